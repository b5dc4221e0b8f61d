// libcurl, loaded at the first request rather than at process start: the
// library and the two dozen libraries it pulls in (TLS, Kerberos, LDAP, SSH,
// ...) cost several milliseconds of start-up, and the login window needs no
// request before the teacher presses a button. The code still compiles
// against curl's header for its types and constants; only the functions come
// from the loaded library.
#pragma once

#include <curl/curl.h>

#include <string>

namespace app {

// The file the client loads: the run-time name of libcurl's current ABI.
inline constexpr const char* kCurlLibraryFile = "libcurl.so.4";

// The functions of libcurl the HTTP client calls.
struct CurlLibrary {
  decltype(&::curl_global_init) global_init = nullptr;
  decltype(&::curl_easy_init) easy_init = nullptr;
  decltype(&::curl_easy_setopt) easy_setopt = nullptr;
  decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&::curl_easy_strerror) easy_strerror = nullptr;
  decltype(&::curl_multi_init) multi_init = nullptr;
  decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&::curl_multi_perform) multi_perform = nullptr;
  decltype(&::curl_multi_poll) multi_poll = nullptr;
  decltype(&::curl_multi_info_read) multi_info_read = nullptr;
  decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
  decltype(&::curl_slist_append) slist_append = nullptr;
  decltype(&::curl_slist_free_all) slist_free_all = nullptr;
};

// The library at `file` (a name the dynamic loader searches for, or a
// path), loaded and initialised (curl_global_init) at the first call for
// that name and kept for the life of the process. nullptr when it cannot be
// loaded, lacks one of the functions or fails to initialise; `error` then
// says why, on this and every later call for the same name.
const CurlLibrary* LoadCurlLibrary(const std::string& file, std::string* error);

}  // namespace app
