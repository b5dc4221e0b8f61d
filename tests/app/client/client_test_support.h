// The set-up every test of the client's windows repeats: a scratch folder
// holding the browser profile of the test program, and a client object whose
// crash records go to a folder of the test and that leaves the process's
// signal handlers alone.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/client/client_shared.h"
#include "classroom_server_process.h"
#include "platform/browser/browser_profile.h"

namespace windowtest {

// A scratch folder with the browser profile's storage and settings in it.
// Made once per suite, before the first browser: the profile reads both
// when it is first used.
class ProfileFolder {
 public:
  ProfileFolder() {
    platform::BrowserProfile::setStorageRoot(dir_.path() + "/profile");
    platform::BrowserProfile::setSettingsPath(dir_.path() + "/browser-settings.ini");
  }
  const std::string& path() const { return dir_.path(); }

 private:
  testsupport::ScratchDir dir_;
};

// What a suite of window tests shares: the profile folder and a classroom
// server, made before its first test and ended after its last.
struct ClientSuite {
  explicit ClientSuite(std::vector<std::string> serverOptions = {})
      : server(std::move(serverOptions)) {}
  ProfileFolder folder;  // before the server: the browsers' first use comes later
  testsupport::ClassroomServerProcess server;
};

// Options of a client object for a test: crash records in `folder`, no
// signal handlers.
inline app::ClientShared::Options TestClientOptions(const std::string& folder) {
  app::ClientShared::Options o;
  o.crashFolder = folder;
  o.installSignalHandlers = false;
  return o;
}

inline std::unique_ptr<app::ClientShared> MakeTestClient(const std::string& crashFolder) {
  return std::make_unique<app::ClientShared>(TestClientOptions(crashFolder));
}

}  // namespace windowtest
