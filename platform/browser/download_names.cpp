// Safe, free names for downloads and the move of a finished download into
// place without replacing anything.
#include "platform/browser/download_names.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

// The length of the longest prefix of s of at most max bytes that ends on
// a UTF-8 character boundary.
std::size_t Utf8Prefix(const std::string& s, std::size_t max) {
  if (s.size() <= max) return s.size();
  std::size_t n = max;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  return n;
}

// Splits "a.b.xls" into "a.b" and ".xls"; a name without a dot, or with
// an extension longer than 16 bytes, has none.
void SplitExtension(const std::string& name, std::string& stem, std::string& ext) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0 || name.size() - dot > 16) {
    stem = name;
    ext.clear();
    return;
  }
  stem = name.substr(0, dot);
  ext = name.substr(dot);
}

// stem + suffix + ext within the byte limit, the stem shortened first.
std::string Compose(const std::string& stem, const std::string& suffix, const std::string& ext) {
  const std::size_t fixed = suffix.size() + ext.size();
  if (fixed >= kMaxDownloadNameBytes) return stem.substr(0, Utf8Prefix(stem, kMaxDownloadNameBytes));
  return stem.substr(0, Utf8Prefix(stem, kMaxDownloadNameBytes - fixed)) + suffix + ext;
}

bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

std::string SafeDownloadName(const std::string& proposed) {
  std::string name = proposed;
  const std::size_t cut = name.find_last_of("/\\");
  if (cut != std::string::npos) name = name.substr(cut + 1);
  std::string clean;
  clean.reserve(name.size());
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) continue;
    clean += c;
  }
  std::size_t b = 0;
  std::size_t e = clean.size();
  while (b < e && (clean[b] == ' ' || clean[b] == '.')) ++b;
  while (e > b && (clean[e - 1] == ' ' || clean[e - 1] == '.')) --e;
  clean = clean.substr(b, e - b);
  if (clean.empty()) return "下载";
  std::string stem;
  std::string ext;
  SplitExtension(clean, stem, ext);
  std::string result = Compose(stem, "", ext);
  // A stem cut to nothing leaves a name that starts with the dot.
  while (!result.empty() && result.front() == '.') result.erase(0, 1);
  return result.empty() ? "下载" : result;
}

std::string FreeDownloadName(const std::string& folder, const std::string& name,
                             const std::set<std::string>& reserved) {
  auto taken = [&](const std::string& n) {
    return reserved.count(n) != 0 || Exists(folder + "/" + n);
  };
  if (!taken(name)) return name;
  std::string stem;
  std::string ext;
  SplitExtension(name, stem, ext);
  for (int i = 2;; ++i) {
    std::string candidate = Compose(stem, " (" + std::to_string(i) + ")", ext);
    if (!taken(candidate)) return candidate;
  }
}

std::string PlaceDownloadedFile(const std::string& from, const std::string& folder,
                                const std::string& name) {
  ::chmod(from.c_str(), 0644);
  std::string target = name;
  // A file that appears under the name meanwhile is never replaced: the
  // move refuses, and the next free name is tried.
  for (int attempt = 0; attempt < 1000; ++attempt) {
    const std::string path = folder + "/" + target;
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0)
      return path;
    // A file system without the refusing move: a hard link refuses an
    // existing name just the same.
    if (errno == EINVAL || errno == ENOSYS) {
      if (::link(from.c_str(), path.c_str()) == 0) {
        ::unlink(from.c_str());
        return path;
      }
    }
    if (errno != EEXIST) break;
    target = FreeDownloadName(folder, name);
  }
  ::unlink(from.c_str());
  return {};
}

}  // namespace platform
