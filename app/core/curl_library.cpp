// The one place that loads libcurl and looks up its functions.
#include "app/core/curl_library.h"

#include <dlfcn.h>

#include <map>
#include <mutex>

namespace app {
namespace {

// One load attempt per file name: on success ok is set and library holds every function; on
// failure error holds the message given on every later call for that name.
struct Loaded {
  CurlLibrary library;
  bool ok = false;
  std::string error;
};

// Resolves `name` in `handle` into `slot`; false when the library lacks it.
template <typename Function>
bool Resolve(void* handle, const char* name, Function& slot, std::string& missing) {
  // Every name is looked up even after one is missing, but only the first missing name is kept for
  // the message.
  slot = reinterpret_cast<Function>(::dlsym(handle, name));
  if (slot == nullptr && missing.empty()) missing = name;
  return slot != nullptr;
}

void Load(const std::string& file, Loaded& out) {
  // Never closed: curl keeps global state (TLS back end, resolver threads)
  // that outlives every handle the client frees.
  void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    // dlerror may give no text; the message then names the file as not found.
    const char* why = ::dlerror();
    out.error = "the HTTP library cannot be loaded: " +
                (why != nullptr ? std::string(why) : file + ": not found");
    return;
  }
  CurlLibrary& l = out.library;
  std::string missing;
  Resolve(handle, "curl_global_init", l.global_init, missing);
  Resolve(handle, "curl_easy_init", l.easy_init, missing);
  Resolve(handle, "curl_easy_setopt", l.easy_setopt, missing);
  Resolve(handle, "curl_easy_getinfo", l.easy_getinfo, missing);
  Resolve(handle, "curl_easy_cleanup", l.easy_cleanup, missing);
  Resolve(handle, "curl_easy_strerror", l.easy_strerror, missing);
  Resolve(handle, "curl_multi_init", l.multi_init, missing);
  Resolve(handle, "curl_multi_add_handle", l.multi_add_handle, missing);
  Resolve(handle, "curl_multi_remove_handle", l.multi_remove_handle, missing);
  Resolve(handle, "curl_multi_perform", l.multi_perform, missing);
  Resolve(handle, "curl_multi_poll", l.multi_poll, missing);
  Resolve(handle, "curl_multi_info_read", l.multi_info_read, missing);
  Resolve(handle, "curl_multi_cleanup", l.multi_cleanup, missing);
  Resolve(handle, "curl_slist_append", l.slist_append, missing);
  Resolve(handle, "curl_slist_free_all", l.slist_free_all, missing);
  // Any missing function fails the whole load, so a caller never gets a library with a null slot.
  if (!missing.empty()) {
    out.error = "the HTTP library " + file + " has no " + missing + " (too old a libcurl?)";
    return;
  }
  // curl_global_init runs once per file name, under the lock held by LoadCurlLibrary, before any
  // handle is made.
  const CURLcode code = l.global_init(CURL_GLOBAL_DEFAULT);
  if (code != CURLE_OK) {
    out.error =
        "the HTTP library " + file + " could not be initialised (" + l.easy_strerror(code) + ")";
    return;
  }
  out.ok = true;
}

}  // namespace

const CurlLibrary* LoadCurlLibrary(const std::string& file, std::string* error) {
  // Map nodes never move and entries are never erased, so the returned pointer stays valid for the
  // process; a failed load is cached and not retried.
  static std::mutex mutex;
  static std::map<std::string, Loaded> loaded;
  std::lock_guard<std::mutex> lock(mutex);
  // try_emplace adds the entry only at the first call for a name; later calls just read the stored
  // result.
  auto [it, added] = loaded.try_emplace(file);
  if (added) Load(file, it->second);
  if (!it->second.ok) {
    if (error != nullptr) *error = it->second.error;
    return nullptr;
  }
  return &it->second.library;
}

}  // namespace app
