// The hostile pages and downloads under /hostile/.
#include "hostile_pages.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <thread>
#include <cstdio>
#include <string>

namespace classroom {

namespace {

void Html(httplib::Response& res, const std::string& title, const std::string& body) {
  res.set_content("<!DOCTYPE html><html><head><meta charset='utf-8'><title>" + title +
                      "</title></head><body>" + body + "</body></html>",
                  "text/html; charset=utf-8");
}

// Every byte of s percent-encoded where RFC 5987 asks for it, so that any
// name, NUL and separators included, reaches the client as sent.
std::string PercentEncoded(const std::string& s) {
  std::string out;
  for (unsigned char c : s) {
    if (std::isalnum(c) || c == '.' || c == '-' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  return out;
}

// The download names of the set, by their number in /hostile/name?n=.
const char* const kNames[] = {"../../victim1.txt", "/etc/kavro-victim.txt", "..\\..\\victim2.txt",
                              "nul\x01" "byte\x7f.txt", ".bashrc",            "a.desktop",
                              "成绩.xls",           ""};

}  // namespace

void AddHostilePages(httplib::Server& s) {
  // A file under a name of the list (n), or under the name given (name,
  // raw), or one of 1000 characters (long=1); content "hostile <n>".
  s.Get("/hostile/name", [](const httplib::Request& req, httplib::Response& res) {
    std::string name;
    if (req.has_param("name")) {
      name = req.get_param_value("name");
    } else if (req.has_param("long")) {
      name = std::string(1000, 'x') + ".txt";
    } else {
      const int n = std::atoi(req.get_param_value("n").c_str());
      const int count = static_cast<int>(sizeof kNames / sizeof kNames[0]);
      name = kNames[std::clamp(n, 0, count - 1)];
      if (n == 3) name.insert(3, 1, '\0');  // a NUL inside the name
    }
    res.set_header("Content-Disposition", "attachment; filename*=UTF-8''" + PercentEncoded(name));
    res.set_content("hostile " + req.get_param_value("n") + "\n", "application/octet-stream");
  });
  // 2 GB, sent slowly enough to be cancelled on the way.
  s.Get("/hostile/big.bin", [](const httplib::Request&, httplib::Response& res) {
    constexpr std::size_t kTotal = std::size_t{2} << 30;
    res.set_header("Content-Disposition", "attachment; filename=\"big.bin\"");
    res.set_content_provider(kTotal, "application/octet-stream",
                             [](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                               static const std::string chunk(1 << 20, 'z');
                               // A client that went away ends the sending.
                               if (!sink.is_writable()) return false;
                               const std::size_t n = std::min(length, chunk.size());
                               std::this_thread::sleep_for(std::chrono::milliseconds(2));
                               (void)offset;
                               return sink.write(chunk.data(), n);
                             });
  });
  // A page of links: to downloads (clicked by the user), local files,
  // other programs and a script.
  s.Get("/hostile/links.html", [](const httplib::Request&, httplib::Response& res) {
    Html(res, "链接",
         "<a id='dl' href='/hostile/name?n=6' style='display:block;height:40px'>下载成绩</a>"
         "<a id='file' href='file:///etc/passwd' style='display:block;height:40px'>file</a>"
         "<a id='smb' href='smb://server/share' style='display:block;height:40px'>smb</a>"
         "<a id='other' href='kavro-unknown-scheme:run' style='display:block;height:40px'>x</a>"
         "<a id='js' href='javascript:document.title=\"js ran\"' "
         "style='display:block;height:40px'>js</a>");
  });
  // Script dialogs in a loop: kind=alert|confirm|prompt.
  s.Get("/hostile/dialogs.html", [](const httplib::Request& req, httplib::Response& res) {
    std::string kind = req.get_param_value("kind");
    if (kind != "confirm" && kind != "prompt") kind = "alert";
    Html(res, "对话框",
         "<script>var n=0;function f(){var a=" + kind +
             "('第'+(++n)+'个对话框','默认');document.title='answer '+n+' '+a;"
             "setTimeout(f,0);}setTimeout(f,100);</script>");
  });
  // A page whose title is 10 000 characters, Chinese and Latin mixed (the
  // main pane's title becomes the console's caption).
  s.Get("/hostile/title.html", [](const httplib::Request&, httplib::Response& res) {
    std::string title;
    for (int i = 0; i < 1000; ++i) title += "很长的标题Title";
    Html(res, title, "<p id='long-title'>标题有 10 000 个字符。</p>");
  });
  // A hundred windows at load, and a hundred more on a click.
  s.Get("/hostile/windows.html", [](const httplib::Request&, httplib::Response& res) {
    Html(res, "窗口",
         "<a id='one' href='/hostile/find.html' target='_blank' "
         "style='display:block;height:40px'>one window</a>"
         "<button id='many' style='display:block;height:40px' onclick='for(var i=0;i<100;i++)"
         "window.open(\"/hostile/find.html?\"+i);'>many</button>"
         "<script>for(var i=0;i<100;i++)window.open('/hostile/find.html?load'+i);</script>");
  });
  // print() again and again.
  s.Get("/hostile/print.html", [](const httplib::Request&, httplib::Response& res) {
    Html(res, "打印",
         "<p>班级成绩报表 Kavro report</p><script>setInterval(function(){window.print();},50);"
         "</script>");
  });
  // A page to find text in and to print.
  s.Get("/hostile/find.html", [](const httplib::Request&, httplib::Response& res) {
    Html(res, "查找",
         "<p>Kavro report: apple one, apple two.</p><p>apple three</p><p>班级成绩 apple</p>");
  });
  // Everything a teacher page may ask of its browser, one row each (40
  // pixels high, from the top of the page): an alert, a confirm, a prompt,
  // a print, a file chooser; the answers show in the title, the last rows
  // hold text to find. Reached from the function list's second menu.
  s.Get("/hostile/asks.html", [](const httplib::Request&, httplib::Response& res) {
    const char* row = " style='display:block;margin:0;width:300px;height:40px'";
    Html(res, "浏览器功能",
         std::string("<style>body{margin:0;font-size:14px}</style>") + "<button id='alert'" + row +
             " onclick='alert(\"数据已保存，可以继续下一步操作。\");document.title=\"提醒完毕\"'>"
             "alert</button><button id='confirm'" + row +
             " onclick='document.title=\"确认 \"+confirm(\"确定要删除第 3 组本季度的决策吗？\")'>"
             "confirm</button><button id='prompt'" + row +
             " onclick='document.title=\"输入 \"+prompt(\"请输入新的季度名称：\",\"第 2 季度\")'>"
             "prompt</button><button id='print'" + row +
             " onclick='window.print()'>print</button><input id='file' type='file'" + row +
             " onchange='document.title=\"已选 \"+this.files.length+\" \"+this.files[0].name;"
             "var r=new FileReader();r.onload=function(){document.getElementById(\"content\")"
             ".textContent=r.result.slice(0,200);};r.readAsText(this.files[0]);'>"
             "<p id='content'></p><p>班级成绩报表：apple one, apple two, apple three.</p>");
  });
  // A file chooser whose choice the page shows in its title.
  s.Get("/hostile/file.html", [](const httplib::Request&, httplib::Response& res) {
    Html(res, "文件",
         "<input id='f' type='file' style='display:block;width:300px;height:60px' "
         "onchange='document.title=\"chosen \"+this.files.length+\" \"+this.files[0].name'>");
  });
}

}  // namespace classroom
