// Blank trimming, the integer rule and reply decoding.
#include "app/core/reply_text.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <vector>

namespace app {

// Every byte up to 0x20, whether a control or a space, counts as blank at both ends; an all-blank
// text gives an empty string.
std::string TrimBlanks(std::string_view text) {
  std::size_t b = 0;
  std::size_t e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
  return std::string(text.substr(b, e - b));
}

// Only spaces may precede the optional sign, and nothing may follow the digits: " -7" gives -7,
// "12 " and "-" give nothing. Digits build up in 64 bits and parsing stops as soon as the value
// passes the limit, so no overflow occurs. The negative limit is 2147483648, which lets
// "-2147483648" through.
std::optional<std::int32_t> ParseInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i == text.size()) return std::nullopt;
  std::int64_t value = 0;
  const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT32_MIN) : INT32_MAX;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > limit) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

// Lead bytes 0xC0, 0xC1 and anything above 0xF4 are rejected at once; a sequence cut short by the
// end of the text also fails.
bool IsValidUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    std::size_t len = 0;
    std::uint32_t cp = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (i + len > bytes.size()) return false;
    for (std::size_t k = 1; k < len; ++k) {
      unsigned char n = static_cast<unsigned char>(bytes[i + k]);
      if ((n & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (n & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF.
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF)) {
      return false;
    }
    i += len;
  }
  return true;
}

namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";

// The bytes decoded from GB18030; unreadable bytes become U+FFFD.
std::string decodeGb18030(std::string_view bytes) {
  iconv_t cd = iconv_open("UTF-8", "GB18030");
  // When the converter cannot be opened, the bytes come back unchanged.
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(bytes);
  std::string out;
  std::vector<char> buf(4096);
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  while (inLeft > 0) {
    char* dst = buf.data();
    std::size_t dstLeft = buf.size();
    std::size_t r = iconv(cd, &in, &inLeft, &dst, &dstLeft);
    out.append(buf.data(), buf.size() - dstLeft);
    if (r == static_cast<std::size_t>(-1)) {
      // E2BIG only means the buffer is full: what was converted is already appended, so the loop
      // goes on with the buffer empty.
      if (errno == E2BIG) continue;
      // An unreadable or cut-off sequence: show a replacement and go on.
      out += kReplacement;
      // One byte is skipped and the converter's shift state reset before decoding resumes from the
      // next byte.
      ++in;
      --inLeft;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace

std::string DisplayTextOfReply(std::string_view bytes) {
  // No character takes more than four bytes in either encoding: the first
  // bytes are enough for every character shown, and one more tells that
  // the message goes on.
  constexpr std::size_t kEnough = (kMaxShownMessageChars + 1) * 4;
  bool cut = bytes.size() > kEnough;
  std::string_view head = bytes;
  if (cut) {
    // Cut before the character the limit falls into.
    std::size_t end = kEnough;
    while (end > 0 && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80) --end;
    head = bytes.substr(0, end);
  }
  // Valid UTF-8 is used as it is; otherwise the first kEnough bytes (not the trimmed head) are
  // decoded as GB18030.
  const std::string text = IsValidUtf8(head) ? std::string(head)
                                             : decodeGb18030(bytes.substr(0, kEnough));
  std::string out;
  out.reserve(std::min(text.size(), kEnough) + 8);
  std::size_t chars = 0;
  // Characters are counted by their lead byte, and the length is clamped so a cut-off last
  // character never reads past the end.
  for (std::size_t i = 0; i < text.size();) {
    std::size_t len = 1;
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0xF0) len = 4;
    else if (c >= 0xE0) len = 3;
    else if (c >= 0xC0) len = 2;
    len = std::min(len, text.size() - i);
    // Text beyond the character limit marks the message as cut.
    if (chars == kMaxShownMessageChars) {
      cut = true;
      break;
    }
    // A NUL byte is shown as the replacement character.
    if (c == 0) {
      out += kReplacement;
    } else {
      out.append(text, i, len);
    }
    ++chars;
    i += len;
  }
  // The ellipsis appears both when the bytes were cut and when the decoded text had more
  // characters than the limit.
  if (cut) out += "\xE2\x80\xA6";  // "…"
  return out;
}

}  // namespace app
