// Loading and saving the teacher's settings file through the profile calls.
#include "app/core/settings_file.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

#include "app/core/reply_text.h"
#include "platform/profile.h"

namespace app {
namespace {

// Starts with a PATH_MAX buffer and doubles it each time getcwd fails with ERANGE; any other
// failure gives ".", so the path becomes "./kavro.ini", relative to wherever the process stands
// when the file is opened.
std::string workingDirectory() {
  std::vector<char> buf(PATH_MAX);
  while (::getcwd(buf.data(), buf.size()) == nullptr) {
    if (errno != ERANGE) return ".";
    buf.resize(buf.size() * 2);
  }
  return buf.data();
}

}  // namespace

SettingsWriteError::SettingsWriteError(const std::string& path, std::string reason)
    : std::runtime_error("Unable to write to " + path), path_(path), reason_(std::move(reason)) {}

// The directory is taken once, when the object is made; later changes of the working directory do
// not move the file.
SettingsFile::SettingsFile() : path_(workingDirectory() + "/" + kSettingsFileName) {}

SettingsFile::SettingsFile(std::string path) : path_(std::move(path)) {}

std::string SettingsFile::ReadString(const std::string& key,
                                     const std::string& defaultValue) const {
  return platform::GetPrivateProfileString(kSettingsSection, key, defaultValue, path_);
}

void SettingsFile::WriteString(const std::string& key, const std::string& value) const {
  platform::ProfileWriteResult r =
      platform::WritePrivateProfileString(kSettingsSection, key, value, path_);
  // A failed write throws with the path and the platform's reason; keys written before it in the
  // same Save stay written.
  if (!r.ok) throw SettingsWriteError(path_, r.reason);
}

// UTF-8 bytes (the default included) are returned as they are and drop any earlier entry for the
// key; other bytes are shown decoded, and both that text and the raw bytes are kept in foreign_
// for storedBytes.
std::string SettingsFile::readShown(const std::string& key,
                                    const std::string& defaultValue) const {
  std::string bytes = ReadString(key, defaultValue);
  if (IsValidUtf8(bytes)) {
    foreign_.erase(key);
    return bytes;
  }
  std::string shown = DisplayTextOfReply(bytes);
  foreign_[key] = {shown, std::move(bytes)};
  return shown;
}

// The remembered bytes come back only when the text is exactly the one shown at load. Example:
// bytes B shown as "X": "X" gives B, while "X1", or any key never loaded as non-UTF-8, gives the
// text itself.
std::string SettingsFile::storedBytes(const std::string& key, const std::string& text) const {
  const auto it = foreign_.find(key);
  return it != foreign_.end() && it->second.first == text ? it->second.second : text;
}

// ParseInteger accepts a sign and leading blanks, so "-1" gives -1, while "3\n" gives 0; a missing
// key reads as "0".
int SettingsFile::readIndex(const std::string& key) const {
  // A stored index that is not a decimal integer selects the first item.
  return ParseInteger(ReadString(key, "0")).value_or(0);
}

// proxyModeChanged runs only after the proxy boxes are filled. Every text key goes through
// readShown, so foreign_ is refreshed for each; blank keys default to a single space, except
// proxypass (empty) and port ("80").
void SettingsFile::Load(SettingsLoadTarget& target) const {
  target.selectSkin(readIndex("skin"));
  target.selectProxyMode(readIndex("proxymode"));
  std::string proxyServer = readShown("proxyserver", " ");
  std::string proxyPort = readShown("proxyport", " ");
  std::string proxyUser = readShown("proxyuser", " ");
  std::string proxyPass = readShown("proxypass", "");
  target.setProxyBoxes(proxyServer, proxyPort, proxyUser, proxyPass);
  target.proxyModeChanged();
  std::string server = readShown("server", " ");
  std::string port = readShown("port", "80");
  std::string classroom = readShown("classroom", " ");
  target.setServerBoxes(server, port, classroom);
}

// Read goes through Load with a local target that copies each value and ignores the change step,
// so both share one reading path and its foreign_ bookkeeping.
LoginSettings SettingsFile::Read() const {
  struct Collect : SettingsLoadTarget {
    LoginSettings v;
    void selectSkin(int index) override { v.skin = index; }
    void selectProxyMode(int index) override { v.proxyMode = index; }
    void setProxyBoxes(const std::string& server, const std::string& port, const std::string& user,
                       const std::string& password) override {
      v.proxyServer = server;
      v.proxyPort = port;
      v.proxyUser = user;
      v.proxyPass = password;
    }
    void proxyModeChanged() override {}
    void setServerBoxes(const std::string& server, const std::string& port,
                        const std::string& classroom) override {
      v.server = server;
      v.port = port;
      v.classroom = classroom;
    }
  } collect;
  Load(collect);
  return collect.v;
}

void SettingsFile::Save(const LoginSettings& values) const {
  WriteString("skin", std::to_string(values.skin));
  WriteString("server", storedBytes("server", values.server));
  // The port is trimmed before the lookup, so remembered bytes are kept only when the shown text
  // had no outer blanks: a port shown as " 8080" is saved as "8080".
  WriteString("port", storedBytes("port", TrimBlanks(values.port)));
  WriteString("classroom", storedBytes("classroom", values.classroom));
  WriteString("proxymode", std::to_string(values.proxyMode));
  WriteString("proxyserver", storedBytes("proxyserver", values.proxyServer));
  WriteString("proxyport", storedBytes("proxyport", values.proxyPort));
  WriteString("proxyuser", storedBytes("proxyuser", values.proxyUser));
  const std::string password = storedBytes("proxypass", values.proxyPass);
  // A stored password makes the file its owner's alone.
  if (password.empty()) {
    WriteString("proxypass", password);
  } else {
    platform::ProfileWriteResult r =
        platform::WritePrivateProfileSecret(kSettingsSection, "proxypass", password, path_);
    if (!r.ok) throw SettingsWriteError(path_, r.reason);
  }
}

}  // namespace app
