// The names downloads are saved under. A page proposes a name; what reaches
// the disk is a plain file name of the download folder: no folder parts, no
// hidden name, no control characters, at most 200 bytes, and never the name
// of a file that is already there ("报表.xls" becomes "报表 (2).xls").
#pragma once

#include <set>
#include <string>

namespace platform {

inline constexpr std::size_t kMaxDownloadNameBytes = 200;

// The proposed name made safe: only the part after the last "/" or "\",
// control characters dropped, blanks and dots cut at both ends, cut to
// kMaxDownloadNameBytes at a character boundary (the extension kept), and
// "下载" when nothing is left.
std::string SafeDownloadName(const std::string& proposed);

// name (already safe) or the first of "stem (2).ext", "stem (3).ext", ...
// that neither exists in folder nor is in reserved; each candidate is also
// kept within kMaxDownloadNameBytes.
std::string FreeDownloadName(const std::string& folder, const std::string& name,
                             const std::set<std::string>& reserved = {});

// Moves the finished file `from` to folder/name without ever replacing a
// file: when name is taken meanwhile the next free name is used. The file
// is left readable and writable by its owner and readable by others, never
// executable. The final path, or "" when the move failed (from is then
// removed).
std::string PlaceDownloadedFile(const std::string& from, const std::string& folder,
                                const std::string& name);

}  // namespace platform
