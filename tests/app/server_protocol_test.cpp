// Addresses formed from the login state, reply reading, the integer rule
// and the splitting of request addresses.
#include <gtest/gtest.h>

#include "app/core/http_client.h"
#include "app/core/reply_text.h"
#include "app/core/server_protocol.h"

namespace app {
namespace {

// These tests check the pure helpers of the server protocol: the addresses built from a
// LoginState, the reading of login and class-entry replies, the text shown for a reply, and the
// split of a request address into host, port and target. loggedIn builds a state with every field
// set. The table tests compare each function's output with a literal string or expected kind.
LoginState loggedIn() {
  LoginState s;
  s.BaseUrl = "http://srv:8080/";
  s.ContextPath = "KVRCS";
  s.DocBase = "simA";
  s.ClassroomId = 3;
  s.ClassroomCode = "101";
  s.CourseId = 12;
  s.DatabaseName = "simdb";
  return s;
}

TEST(LoginStateTest, StartsWithNoLoginAndNoClass) {
  LoginState s;
  // -1 in both ids means no class and no login; a default state's logout address shows them as p1
  // and p2.
  EXPECT_EQ(s.CourseId, -1);
  EXPECT_EQ(s.ClassroomId, -1);
  EXPECT_EQ(s.ProxyPort, 0);
  EXPECT_TRUE(s.BaseUrl.empty());
  EXPECT_TRUE(s.ContextPath.empty());
  EXPECT_TRUE(s.ProxyServer.empty());
}

struct UrlRow {
  const char* name;
  std::string url;
  const char* expected;
};

TEST(ServerUrlTest, EveryAddressIsAPlainConcatenation) {
  LoginState s = loggedIn();
  // first uses the reading course id with no database; odd has a blank, an ampersand and a
  // non-ASCII classroom code.
  LoginState first = s;
  first.CourseId = kCourseIdReading;
  first.DatabaseName.clear();
  LoginState odd = s;
  odd.DatabaseName = "a b&c";  // text pieces go out unescaped
  odd.ClassroomCode = "七";
  // Only LoginUrl trims its arguments. The proxy test address and MakeBaseUrl keep blanks, and a
  // default state gives a logout address with no scheme or host.
  const UrlRow rows[] = {
      {"login", LoginUrl(s, " 7 ", " pw "), "http://srv:8080/KVRCS/LoginAction.do?p0=1&p1=7&p2=pw"},
      {"class entry", ClassEntryUrl(s),
       "http://srv:8080/KVRCS/LoginAction.do?p0=2&p1=12&p2=3&databasename=simdb"},
      {"class entry without database", ClassEntryUrl(first),
       "http://srv:8080/KVRCS/LoginAction.do?p0=2&p1=-9999&p2=3&databasename="},
      {"class entry unescaped", ClassEntryUrl(odd),
       "http://srv:8080/KVRCS/LoginAction.do?p0=2&p1=12&p2=3&databasename=a b&c"},
      {"logout", LogoutUrl(s), "http://srv:8080/KVRCS/LoginAction.do?p0=3&p1=12&p2=3"},
      {"logout before a class", LogoutUrl(LoginState{}), "/LoginAction.do?p0=3&p1=-1&p2=-1"},
      {"proxy test keeps blanks", ProxyTestUrl(" srv"), "http:// srv:8081/"},
      {"course list", CourseListUrl(odd),
       "http://srv:8080/KVRCS/kavro_courselist.jsp?classroomid=3&classroomdesc=七"},
      {"database config", DatabaseConfigUrl(s),
       "http://srv:8080/KVRCS/teacher/database_config.jsp"},
      {"function list", FunctionListUrl(s),
       "http://srv:8080/simA/teacher/left.jsp?courseid=12&databasename=simdb"},
      {"teacher start", TeacherStartUrl(s),
       "http://srv:8080/simA/teacher/teacher_default.jsp?courseid=12&databasename=simdb"},
      {"company online", CompanyOnlineUrl(s),
       "http://srv:8080/simA/teacher/"
       "teacher_config_companyonline.jsp?courseid=12&databasename=simdb"},
      {"base url as typed", MakeBaseUrl(" srv ", "80"), "http:// srv :80/"},
  };
  for (const UrlRow& r : rows) EXPECT_EQ(r.url, r.expected) << r.name;
}

TEST(ServerUrlTest, LogoutCarriesNegativeIdsInDecimal) {
  LoginState s = loggedIn();
  s.CourseId = -1;
  EXPECT_EQ(LogoutUrl(s), "http://srv:8080/KVRCS/LoginAction.do?p0=3&p1=-1&p2=3");
  s.CourseId = kCourseIdReading;
  EXPECT_EQ(LogoutUrl(s), "http://srv:8080/KVRCS/LoginAction.do?p0=3&p1=-9999&p2=3");
}

struct ReplyRow {
  const char* body;
  ServerReply::Kind login;
  ServerReply::Kind entry;
  int number;
};

TEST(ServerReplyTest, IntegerConfigureOrMessage) {
  using K = ServerReply::Kind;
  // A reply is a Number only when, after leading blanks, the rest is an optional sign and decimal
  // digits within 32-bit int range. So "12 " and "12\r\n" are Messages, and 2147483648 overflows
  // into a Message. Only the exact lowercase configds is Configure, and only for the login reader;
  // class entry reads it as a message.
  const ReplyRow rows[] = {
      {"12", K::Number, K::Number, 12},
      {" 12", K::Number, K::Number, 12},
      {"   -5", K::Number, K::Number, -5},
      {"+7", K::Number, K::Number, 7},
      {"12\r\n", K::Message, K::Message, 0},
      {"12 ", K::Message, K::Message, 0},
      {"configds", K::Configure, K::Message, 0},
      {"CONFIGDS", K::Message, K::Message, 0},
      {"configds\n", K::Message, K::Message, 0},
      {" configds", K::Message, K::Message, 0},
      {"", K::Message, K::Message, 0},
      {"-", K::Message, K::Message, 0},
      {"0x1A", K::Message, K::Message, 0},
      {"$1A", K::Message, K::Message, 0},
      {"2147483647", K::Number, K::Number, 2147483647},
      {"-2147483648", K::Number, K::Number, -2147483647 - 1},
      {"2147483648", K::Message, K::Message, 0},
      {"99999999999999999999", K::Message, K::Message, 0},
      {"进入口令错误", K::Message, K::Message, 0},
  };
  for (const ReplyRow& r : rows) {
    ServerReply login = ReadLoginReply(r.body);
    EXPECT_EQ(login.kind, r.login) << '"' << r.body << '"';
    // The body is kept exactly as received, whatever its kind.
    EXPECT_EQ(login.body, r.body);
    EXPECT_EQ(ReadClassEntryReply(r.body).kind, r.entry) << '"' << r.body << '"';
    if (r.login == K::Number) {
      EXPECT_EQ(login.number, r.number) << r.body;
    }
  }
}

TEST(ReplyTextTest, TrimBlanksRemovesBlanksAndControlsOnly) {
  EXPECT_EQ(TrimBlanks(" 7 "), "7");
  // Tabs and line ends are trimmed along with spaces; inner blanks and non-ASCII text stay.
  EXPECT_EQ(TrimBlanks("\t a b \r\n"), "a b");
  EXPECT_EQ(TrimBlanks("   "), "");
  EXPECT_EQ(TrimBlanks("教室 一"), "教室 一");
}

TEST(ReplyTextTest, MessagesThatAreNotUtf8AreReadAsGb18030) {
  const std::string utf8 = "进入口令错误";
  // The same text in GBK: 进 BD F8, 入 C8 EB, 口 BF DA, 令 C1 EE, 错 B4 ED, 误 CE F3.
  const std::string gbk = "\xBD\xF8\xC8\xEB\xBF\xDA\xC1\xEE\xB4\xED\xCE\xF3";
  EXPECT_TRUE(IsValidUtf8(utf8));
  // Text that fails UTF-8 validation is converted from GB18030, so the GBK bytes show as the same
  // UTF-8 text.
  EXPECT_FALSE(IsValidUtf8(gbk));
  EXPECT_EQ(DisplayTextOfReply(utf8), utf8);
  EXPECT_EQ(DisplayTextOfReply(gbk), utf8);
  EXPECT_EQ(DisplayTextOfReply("plain"), "plain");
  // A cut-off double-byte character is shown as a replacement, not dropped silently.
  std::string cut = DisplayTextOfReply(gbk + "\xBD");
  EXPECT_EQ(cut, utf8 + "\xEF\xBF\xBD");
  // Overlong UTF-8 and surrogates are not UTF-8.
  EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));
  // A three-byte sequence cut after two bytes is rejected as well.
  EXPECT_FALSE(IsValidUtf8("\xE8\xBF"));
}

// A huge reply is shown as its first characters and "…"; a NUL byte in it
// no longer ends the text shown.
TEST(ReplyTextTest, LongMessagesAreCutAndNulBytesShown) {
  const std::string kEllipsis = "\xE2\x80\xA6";
  const std::string kReplacement = "\xEF\xBF\xBD";
  // The length is given explicitly so the string really contains the NUL, which comes out as the
  // replacement character with the text after it kept.
  EXPECT_EQ(DisplayTextOfReply(std::string("ab\0cd", 5)), "ab" + kReplacement + "cd");
  // Exactly kMaxShownMessageChars characters are shown whole; one more character brings the cut
  // and the ellipsis.
  const std::size_t n = kMaxShownMessageChars;
  EXPECT_EQ(DisplayTextOfReply(std::string(n, 'x')), std::string(n, 'x'));
  EXPECT_EQ(DisplayTextOfReply(std::string(n + 1, 'x')), std::string(n, 'x') + kEllipsis);
  // 16 MiB: only the first characters are looked at.
  EXPECT_EQ(DisplayTextOfReply(std::string(16u << 20, 'y')), std::string(n, 'y') + kEllipsis);
  // Characters are counted, not bytes, in UTF-8 and in GBK alike.
  std::string chinese;
  for (std::size_t i = 0; i < n + 10; ++i) chinese += "错";
  std::string shown;
  for (std::size_t i = 0; i < n; ++i) shown += "错";
  EXPECT_EQ(DisplayTextOfReply(chinese), shown + kEllipsis);
  std::string gbk;
  // 3n double-byte GBK characters come out as n shown characters, so the count is taken after
  // conversion.
  for (std::size_t i = 0; i < 3 * n; ++i) gbk += "\xB4\xED";
  EXPECT_EQ(DisplayTextOfReply(gbk), shown + kEllipsis);
  // A four-byte character that straddles the bytes looked at is not split.
  const std::string emoji = "\xF0\x9F\x98\x80";
  std::string emojis;
  for (std::size_t i = 0; i < n + 2; ++i) emojis += emoji;
  std::string firstEmojis;
  for (std::size_t i = 0; i < n; ++i) firstEmojis += emoji;
  // The leading a counts as one of the n characters, leaving room for n-1 whole four-byte
  // characters, which is what the substr keeps before the ellipsis.
  EXPECT_EQ(DisplayTextOfReply("a" + emojis), "a" + firstEmojis.substr(0, firstEmojis.size() - 4) + kEllipsis);
}

struct AddressRow {
  const char* url;
  bool ok;
  const char* host;
  int port;
  const char* target;
  HttpFailure failure;
};

TEST(RequestAddressTest, SplitsHostPortAndTargetByteForByte) {
  using F = HttpFailure;
  // Backslashes become slashes everywhere, even in the query, and the scheme is matched without
  // regard to case. A missing or empty port gives 80, and a missing path gives "/", while blanks
  // and non-ASCII pass into the target unchanged. A blank or empty host is a Resolve failure; no
  // scheme, https, or a port outside 1 to 65535 is BadAddress.
  const AddressRow rows[] = {
      {"http://srv/KVRCS/a.do?p0=1", true, "srv", 80, "/KVRCS/a.do?p0=1", F::None},
      {"http://127.0.0.1:8080/x", true, "127.0.0.1", 8080, "/x", F::None},
      {"HTTP://srv:80/", true, "srv", 80, "/", F::None},
      {"http://srv", true, "srv", 80, "/", F::None},
      {"http://srv:8081/", true, "srv", 8081, "/", F::None},
      {"http://srv:/x", true, "srv", 80, "/x", F::None},
      {"http://srv?x=1", true, "srv", 80, "/?x=1", F::None},
      {"http://srv\\KVRCS\\a.do?p=a\\b", true, "srv", 80, "/KVRCS/a.do?p=a/b", F::None},
      {"http:\\\\srv\\x", true, "srv", 80, "/x", F::None},
      {"http://srv/a b?c=教室&d=%41", true, "srv", 80, "/a b?c=教室&d=%41", F::None},
      {"http://[::1]:9000/x", true, "[::1]", 9000, "/x", F::None},
      {"http:// srv:80/x", false, "", 0, "", F::Resolve},
      {"http://srv x:80/", false, "", 0, "", F::Resolve},
      {"http://:80/x", false, "", 0, "", F::Resolve},
      {"/KVRCS/LoginAction.do?p0=3&p1=-1&p2=-1", false, "", 0, "", F::BadAddress},
      {"", false, "", 0, "", F::BadAddress},
      {"https://srv/", false, "", 0, "", F::BadAddress},
      {"http://srv:http/", false, "", 0, "", F::BadAddress},
      {"http://srv:0/", false, "", 0, "", F::BadAddress},
      {"http://srv:65536/", false, "", 0, "", F::BadAddress},
      {"http://srv:99999999999/", false, "", 0, "", F::BadAddress},
  };
  for (const AddressRow& r : rows) {
    RequestAddress a;
    HttpFailure failure = HttpFailure::None;
    std::string reason;
    ASSERT_EQ(ParseRequestAddress(r.url, a, failure, reason), r.ok) << r.url;
    if (r.ok) {
      EXPECT_EQ(a.host, r.host) << r.url;
      EXPECT_EQ(a.port, r.port) << r.url;
      EXPECT_EQ(a.target, r.target) << r.url;
    } else {
      EXPECT_EQ(failure, r.failure) << r.url;
      // Every rejected address comes with a reason.
      EXPECT_FALSE(reason.empty()) << r.url;
    }
  }
}

}  // namespace
}  // namespace app
