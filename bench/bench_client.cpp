// A skin switch from the login window's selector, as the teacher makes it:
// the seven windows of the client made as the program makes them, the login
// window shown, each iteration making the next stored skin the skin of the
// one skin data component, which re-skins all seven (the hidden ones too).
// Baseline in the same run: reading the same packages into a skin data
// component that no window draws from.
//
// Opening a page's script dialog (a confirm in a built-in skin: built,
// shown, painted once, closed), against a QMessageBox with the same text
// and buttons taking the same steps.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QUrl>
#include <sys/resource.h>
#include <cstdlib>
#include <memory>

#include "app/client/browser_requests.h"
#include "app/client/client_shared.h"
#include "app/client/course_form_choice.h"
#include "app/core/reply_text.h"
#include "platform/browser/html_document.h"
#include "platform/browser/web_browser.h"
#include "skin/dialogs/skin_message.h"
#include "app/client/login_form.h"
#include "app/program/teacher_program.h"
#include "resources/builtin_skins.h"
#include "skin/data/compressed_stored_skin.h"
#include "skin/data/skin_data.h"
#include "skin/dialogs/skin_message.h"
#include "ui/application.h"
#include "ui/graphics/font.h"

namespace {

void BM_SwitchSkin_ClientWindows(benchmark::State& state) {
  QTemporaryDir dir;
  app::ClientShared::Options options;
  options.crashFolder = dir.path().toStdString();
  options.installSignalHandlers = false;
  app::TeacherProgram program(options);
  program.createWindows();
  program.windows().LoginForm->show();
  QApplication::processEvents();
  int next = 0;
  for (auto _ : state) {
    program.shared().selectStoredSkin(next);
    next = (next + 1) % app::kStoredSkinCount;
    QApplication::processEvents();  // the repaints the switch asked for
  }
  program.windows().LoginForm->hide();
}
BENCHMARK(BM_SwitchSkin_ClientWindows)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ReadPackageOnly(benchmark::State& state) {
  std::vector<std::unique_ptr<skin::TbsCompressedStoredSkin>> stored;
  for (const app::BuiltinSkin& b : app::BuiltinSkins()) {
    stored.push_back(std::make_unique<skin::TbsCompressedStoredSkin>());
    app::LoadBuiltinSkin(b, *stored.back());
  }
  skin::TbsSkinData data;
  std::size_t next = 0;
  for (auto _ : state) {
    data.setCompressedStoredSkin(stored[next].get());
    next = (next + 1) % stored.size();
  }
}
BENCHMARK(BM_ReadPackageOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A course page of about `inputs` inputs (an "id", a "docbase" and a
// "coursetypeid" input per class, the last class selected) loaded into
// `browser`; the number of classes, or 0 when the page did not load.
int loadCoursePage(platform::WebBrowser& browser, int inputs) {
  const int classes = inputs / 3;
  std::string body;
  for (int i = 1; i <= classes; ++i) {
    const std::string n = std::to_string(i);
    body += "<input type=radio name=id value='" + n + "#db" + n + "'" +
            (i == classes ? " checked" : "") + "><input type=hidden name=docbase" + n +
            " value=sim" + n + "><input type=hidden name=coursetypeid" + n + " value=1>";
  }
  browser.resize(400, 300);
  const std::string url =
      "data:text/html;charset=utf-8;base64," +
      QByteArray::fromStdString("<html><head><title>classes</title></head><body>" + body +
                                "</body></html>")
          .toBase64()
          .toStdString();
  browser.Navigate(url);
  QElapsedTimer waited;
  waited.start();
  // The address the engine reports is its own spelling of it: wait for the title.
  while (browser.LocationName() != "classes" || browser.Busy()) {
    if (waited.elapsed() > 60000) return 0;
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  return classes;
}

// Reading the chosen class out of a course page of N inputs, as the course
// window's button does: /100 is the baseline of /20000 (goal: at most 5
// times, and under 200 ms).
void BM_ReadClassChoice(benchmark::State& state) {
  platform::WebBrowser browser;
  const int classes = loadCoursePage(browser, static_cast<int>(state.range(0)));
  if (classes == 0) {
    state.SkipWithError("the page did not load");
    return;
  }
  for (auto _ : state) {
    app::LoginState s;
    const app::ClassChoice c = app::ReadClassChoice(app::ReadPageInputs(browser.Document().all()), s);
    if (c != app::ClassChoice::Chosen || s.CourseId != classes) state.SkipWithError("wrong class");
  }
  state.counters["inputs"] = static_cast<double>(classes) * 3;
}
BENCHMARK(BM_ReadClassChoice)->Arg(100)->Arg(20000)->Unit(benchmark::kMillisecond);

// The engine's own cost of one call into the same pages that does nothing
// in them: what every call of the reading above pays before any work.
void BM_EmptyPageCall(benchmark::State& state) {
  platform::WebBrowser browser;
  if (loadCoursePage(browser, static_cast<int>(state.range(0))) == 0) {
    state.SkipWithError("the page did not load");
    return;
  }
  for (auto _ : state) {
    if (browser.evaluate(QStringLiteral("1")).toInt() != 1) state.SkipWithError("no answer");
  }
}
BENCHMARK(BM_EmptyPageCall)->Arg(100)->Arg(20000)->Unit(benchmark::kMillisecond);

long peakRssKb() {
  rusage u{};
  ::getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// A server message from the reply's bytes to the first paint of its message
// window: /0 a short message, the baseline; /1 a reply of 16 MiB (goal:
// under 300 ms, and under 64 MB of added peak memory beyond the reply).
void BM_ShowReplyMessage(benchmark::State& state) {
  const std::string body = state.range(0) == 0 ? std::string("进入口令错误")
                                                : std::string(16u << 20, 'x');
  skin::TbsSkinMessage message;
  const long before = peakRssKb();
  for (auto _ : state) {
    const std::string text = app::DisplayTextOfReply(body);
    std::unique_ptr<skin::TbsMessageForm> form(
        message.BuildMessageForm(text, skin::TMsgDlgType::mtInformation,
                                 skin::MessageButtons({skin::TMsgDlgBtn::mbOK})));
    form->show();
    benchmark::DoNotOptimize(form->widget()->grab());  // the first paint
    form->hide();
  }
  state.counters["added_peak_mb"] = static_cast<double>(peakRssKb() - before) / 1024.0;
  state.counters["reply_bytes"] = static_cast<double>(body.size());
}
BENCHMARK(BM_ShowReplyMessage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
const char* const kDialogText = "确定要提交本轮决策吗？";

void BM_ScriptDialogOpen(benchmark::State& state) {
  QTemporaryDir dir;
  app::ClientShared::Options options;
  options.crashFolder = dir.path().toStdString();
  options.installSignalHandlers = false;
  app::ClientShared shared(options);
  shared.selectStoredSkin(0);
  platform::WebBrowser::ScriptQuestion q;
  q.kind = platform::WebBrowser::ScriptQuestion::Kind::Confirm;
  q.text = kDialogText;
  for (auto _ : state) {
    std::unique_ptr<skin::TbsMessageForm> form = app::BuildScriptDialog(shared, q);
    form->show();
    form->widget()->repaint();
    form->hide();
  }
}
BENCHMARK(BM_ScriptDialogOpen)->Unit(benchmark::kMicrosecond);

void BM_QMessageBoxOpen(benchmark::State& state) {
  for (auto _ : state) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, QString::fromUtf8("确认"),
                                             QString::fromUtf8(kDialogText),
                                             QMessageBox::Ok | QMessageBox::Cancel);
    box->show();
    box->repaint();
    box->hide();
  }
}
BENCHMARK(BM_QMessageBoxOpen)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
  gfx::InstallProjectFontConfig();
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The windows hold browser engine parts that need no orderly teardown.
  std::_Exit(0);
}
