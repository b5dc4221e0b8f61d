// The teacher's settings file: first start, load order, round trips and
// write errors.
#include "app/core/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "classroom_server_process.h"

namespace app {
namespace {

// Records what loading hands to the login window, in order.
struct Recorder : SettingsLoadTarget {
  std::vector<std::string> calls;
  void selectSkin(int index) override { calls.push_back("skin " + std::to_string(index)); }
  void selectProxyMode(int index) override {
    calls.push_back("proxymode " + std::to_string(index));
  }
  void setProxyBoxes(const std::string& s, const std::string& p, const std::string& u,
                     const std::string& w) override {
    calls.push_back("proxy [" + s + "][" + p + "][" + u + "][" + w + "]");
  }
  void proxyModeChanged() override { calls.push_back("proxy mode changed"); }
  void setServerBoxes(const std::string& s, const std::string& p, const std::string& c) override {
    calls.push_back("server [" + s + "][" + p + "][" + c + "]");
  }
};

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(SettingsFileTest, LivesInTheWorkingDirectoryAtCreation) {
  testsupport::ScratchDir dir;
  char here[4096];
  ASSERT_NE(::getcwd(here, sizeof here), nullptr);
  ASSERT_EQ(::chdir(dir.path().c_str()), 0);
  SettingsFile file;
  ASSERT_EQ(::chdir(here), 0);
  char real[4096];
  ASSERT_NE(::realpath(dir.path().c_str(), real), nullptr);
  EXPECT_EQ(file.path(), std::string(real) + "/kavro.ini");
}

TEST(SettingsFileTest, FirstStartLoadsTheDefaultsInOrder) {
  testsupport::ScratchDir dir;
  SettingsFile file(dir.path() + "/kavro.ini");
  Recorder r;
  file.Load(r);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"skin 0", "proxymode 0", "proxy [][][][]",
                                               "proxy mode changed", "server [][80][]"}));
}

TEST(SettingsFileTest, SaveWritesEveryKeyAndLoadStripsBlanks) {
  testsupport::ScratchDir dir;
  SettingsFile file(dir.path() + "/kavro.ini");
  file.Save({3, "  srv.lan  ", " 8080 ", " 7 ", 1, "px", "3128", "teacher", "p w"});
  EXPECT_EQ(readFile(file.path()),
            "[teacher]\nskin=3\nserver=  srv.lan  \nport=8080\nclassroom= 7 \nproxymode=1\n"
            "proxyserver=px\nproxyport=3128\nproxyuser=teacher\nproxypass=p w\n");
  Recorder r;
  file.Load(r);
  EXPECT_EQ(r.calls,
            (std::vector<std::string>{"skin 3", "proxymode 1", "proxy [px][3128][teacher][p w]",
                                      "proxy mode changed", "server [srv.lan][8080][7]"}));
  // Nothing selected in a selector is stored as -1 and read back as -1.
  file.Save({-1, "s", "80", "1", -1, "", "", "", ""});
  LoginSettings back = file.Read();
  EXPECT_EQ(back.skin, -1);
  EXPECT_EQ(back.proxyMode, -1);
}

TEST(SettingsFileTest, IndexesThatAreNotIntegersLoadAsZero) {
  testsupport::ScratchDir dir;
  const std::string path = dir.path() + "/kavro.ini";
  std::ofstream(path) << "[teacher]\nskin=blue\nproxymode=2x\n";
  SettingsFile file(path);
  EXPECT_EQ(file.Read().skin, 0);
  EXPECT_EQ(file.Read().proxyMode, 0);
  std::ofstream(path) << "[teacher]\nskin= 9 \nproxymode=-2\n";
  EXPECT_EQ(file.Read().skin, 9);  // handed to the selector unchanged
  EXPECT_EQ(file.Read().proxyMode, -2);
}

TEST(SettingsFileTest, SaveKeepsTheRestOfTheFile) {
  testsupport::ScratchDir dir;
  const std::string path = dir.path() + "/kavro.ini";
  std::ofstream(path, std::ios::binary)
      << "[window]\r\nleft=10\r\n[Teacher]\r\nSkin=2\r\nnote=mine";
  SettingsFile(path).Save({4, "s", "80", "7", 0, "", "", "", ""});
  const std::string text = readFile(path);
  EXPECT_EQ(
      text.rfind("[window]\r\nleft=10\r\n[Teacher]\r\nSkin=4\r\nnote=mine\r\nserver=s\r\n", 0), 0u)
      << text;
}

TEST(SettingsFileTest, AFailedWriteNamesTheFile) {
  testsupport::ScratchDir dir;
  const std::string path = dir.path() + "/missing/kavro.ini";
  SettingsFile file(path);
  try {
    file.Save({0, "s", "80", "7", 0, "", "", "", ""});
    FAIL() << "the save should fail";
  } catch (const SettingsWriteError& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
    EXPECT_EQ(e.path(), path);
    EXPECT_FALSE(e.reason().empty());
  }
  // A read-only file stops the save at its first key and stays as it was.
  const std::string ro = dir.path() + "/kavro.ini";
  std::ofstream(ro) << "[teacher]\nskin=1\n";
  ASSERT_EQ(::chmod(ro.c_str(), 0444), 0);
  EXPECT_THROW(SettingsFile(ro).Save({5, "s", "80", "7", 0, "", "", "", ""}), SettingsWriteError);
  EXPECT_EQ(readFile(ro), "[teacher]\nskin=1\n");
}

mode_t modeOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// A file others may read keeps that mode until a save puts a proxy
// password into it; from then on only its owner may read it.
TEST(SettingsFileTest, ASavedProxyPasswordMakesTheFileTheOwnersAlone) {
  testsupport::ScratchDir dir;
  const std::string path = dir.path() + "/kavro.ini";
  std::ofstream(path) << "[teacher]\nskin=1\n";
  ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
  SettingsFile(path).Save({0, "s", "80", "7", 1, "proxy", "3128", "u", ""});
  EXPECT_EQ(modeOf(path), 0644u);
  SettingsFile(path).Save({0, "s", "80", "7", 1, "proxy", "3128", "u", "secret"});
  EXPECT_EQ(modeOf(path), 0600u);
  EXPECT_EQ(SettingsFile(path).Read().proxyPass, "secret");
}

// The kinds of file that aborted or froze the start: each loads the defaults.
TEST(SettingsFileTest, ASettingsFileThatIsNoFileLoadsTheDefaults) {
  testsupport::ScratchDir dir;
  const std::string path = dir.path() + "/kavro.ini";
  ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
  const LoginSettings v = SettingsFile(path).Read();
  EXPECT_EQ(v.port, "80");
  EXPECT_EQ(v.server, "");
  EXPECT_THROW(SettingsFile(path).Save({0, "s", "80", "7", 0, "", "", "", ""}),
               SettingsWriteError);
}

// Lines that end in CR LF keep it, and the lines a save adds get it too.
TEST(SettingsFileTest, ACrLfFileStaysCrLf) {
  testsupport::ScratchDir dir;
  const std::string path = dir.path() + "/kavro.ini";
  std::ofstream(path, std::ios::binary) << "[teacher]\r\nserver=old\r\nport=80\r\n";
  SettingsFile(path).Save({1, "s", "81", "7", 1, "p", "3128", "u", "pw"});
  const std::string text = readFile(path);
  for (std::size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1)) {
    EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "a bare LF at byte " << i << " of\n" << text;
  }
}

// A file of the client of another system holds values in its code page
// (GBK): they are shown decoded and, when the teacher leaves the box as it
// was, written back byte for byte.
TEST(SettingsFileTest, ValuesThatAreNotUtf8KeepTheirBytes) {
  testsupport::ScratchDir dir;
  const std::string path = dir.path() + "/kavro.ini";
  // 教师 and 口令 in GBK.
  const std::string user = "\xBD\xCC\xCA\xA6";
  const std::string pass = "\xBF\xDA\xC1\xEE";
  std::ofstream(path, std::ios::binary)
      << "[teacher]\r\nproxyuser=" << user << "\r\nproxypass=" << pass << "\r\nserver=" << user
      << "\r\n";
  SettingsFile file(path);
  LoginSettings v = file.Read();
  EXPECT_EQ(v.proxyUser, "教师");
  EXPECT_EQ(v.proxyPass, "口令");
  EXPECT_EQ(v.server, "教师");
  v.server = "host";  // the teacher edited this box only
  file.Save(v);
  const std::string text = readFile(path);
  EXPECT_NE(text.find("proxyuser=" + user + "\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("proxypass=" + pass + "\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("server=host\r\n"), std::string::npos) << text;
  // An edited box is written as typed.
  v.proxyUser = "教师2";
  file.Save(v);
  EXPECT_NE(readFile(path).find("proxyuser=教师2\r\n"), std::string::npos);
  EXPECT_NE(readFile(path).find("proxypass=" + pass + "\r\n"), std::string::npos);
}

}  // namespace
}  // namespace app
