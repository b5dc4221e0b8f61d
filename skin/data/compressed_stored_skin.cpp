// Building, reading and unpacking compressed skin packages.
#include "skin/data/compressed_stored_skin.h"

#include <algorithm>

#include "skin/data/package_stream.h"
#include "skin/data/skin_definition.h"
#include "skin/data/skin_values.h"
#include "skin/data/zlib_streams.h"
#include "ui/graphics/bmp.h"

namespace skin {

namespace {

// Returns everything after the last '/', or the whole path when it has none: "skins/blue/skin.ini"
// gives "skin.ini". Only '/' counts as a separator here.
std::string fileNamePart(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Keeps the trailing slash so that a file name can be appended directly: "skins/blue/skin.ini"
// gives "skins/blue/", and a bare "skin.ini" gives an empty prefix.
std::string folderPart(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Little-endian read of four bytes: 03 00 00 00 gives 3, and FF FF FF FF gives -1 after the cast.
// The caller must have checked that pos + 4 does not pass the end.
std::int32_t int32At(std::span<const std::uint8_t> b, std::size_t pos) {
  std::uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(b[pos + i]) << (8 * i);
  return static_cast<std::int32_t>(u);
}

}  // namespace

void TbsCompressedStoredSkin::setFileName(const std::string& value) {
  // Only in the designer, outside property loading, is the value a full path that triggers a
  // rebuild; at run time or while stored properties are read it is kept as given, with no file
  // access.
  if (designing() && !loading()) {
    fileName_ = fileNamePart(value);
    PackFolder(value);
  } else {
    fileName_ = value;
  }
}

void TbsCompressedStoredSkin::setCompressedFileName(const std::string& value) {
  // The same split as setFileName: a designer-chosen path reads the packed file and keeps only its
  // name part.
  if (designing() && !loading()) {
    compressedFileName_ = fileNamePart(value);
    ReadPackedFile(value);
  } else {
    compressedFileName_ = value;
  }
}

void TbsCompressedStoredSkin::PackFolder(const std::string& path) {
  const std::vector<std::uint8_t> bytes = ReadFileBytes(path);
  const std::vector<std::string> lines =
      SplitLines(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  // The definition is parsed before anything is cleared, so a file that is not a skin definition
  // leaves the current package untouched.
  const SkinDefinition def = SkinDefinition::Parse(lines);
  if (!IsSkinDefinition(def)) return;

  const std::string dir = folderPart(path);
  // Cleared before any picture is loaded: if a load below throws, the exception propagates with
  // the component empty rather than still holding the previous package.
  compressed_.clear();
  PackageParts parts;
  // Skin authors on other systems write "\\" between folder names.
  const auto fileOf = [&](std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    return dir + name;
  };
  const auto load = [&](const std::string& name) -> gfx::Bitmap {
    // An empty name means the picture is absent; the empty bitmap is later written as flag byte 1.
    if (name.empty()) return {};
    return gfx::ReadBmpFile(fileOf(name));
  };
  parts.picture = load(ReadString(def, "PICTURES", "picture", ""));
  parts.inactivePicture = load(ReadString(def, "PICTURES", "inactivepicture", ""));
  parts.mask = load(ReadString(def, "PICTURES", "mask", ""));
  for (const std::string& name : ReadStringList(def, "PICTURES", "activepictures")) {
    // Every listed active picture must exist: the definition refers to them
    // by position, so none may be left out.
    parts.activePictures.push_back(gfx::ReadBmpFile(fileOf(name)));
  }
  // Lines are joined again with CRLF, so the stored text uses CRLF whatever line endings the
  // source file had.
  for (const std::string& line : lines) {
    parts.definitionText += line;
    parts.definitionText += "\r\n";
  }
  // compressed_ becomes non-empty only here, after every picture has loaded.
  compressed_ = ZlibCompress(WritePackageStream(parts), CompressionLevel::Max);
}

void TbsCompressedStoredSkin::ReadPackedFile(const std::string& path) {
  // Emptied first so that a failure while reading the file also leaves no old package behind.
  compressed_.clear();
  ReadPackedBytes(ReadFileBytes(path));
}

void TbsCompressedStoredSkin::ReadPackedBytes(std::span<const std::uint8_t> file) {
  compressed_.clear();
  if (file.size() < 4) throw EReadError("packed skin file: the version field is truncated");
  const std::int32_t version = int32At(file, 0);
  // Checked before the length, so a newer file shorter than eight bytes still yields an empty
  // component instead of an error.
  if (version > kPackageVersion) return;  // a newer format: the component stays empty
  if (file.size() < 8) throw EReadError("packed skin file: the length field is truncated");
  const std::int32_t length = int32At(file, 4);
  if (length == 0) return;  // an empty package
  if (length < 0) {
    throw EReadError("packed skin file: negative length " + std::to_string(length));
  }
  // file.size() - 8 cannot underflow after the check above. Example: a header claiming 5 bytes
  // with only 3 after it throws.
  if (static_cast<std::uint64_t>(length) > file.size() - 8) {
    throw EReadError("packed skin file: length " + std::to_string(length) + " runs past the " +
                     std::to_string(file.size() - 8) + " bytes that follow the header");
  }
  // Only the L bytes after the header are kept; any bytes past them are ignored.
  compressed_.assign(file.begin() + 8, file.begin() + 8 + length);
}

void TbsCompressedStoredSkin::Unpack(Stream& dest, std::int64_t limit) const {
  if (compressed_.empty()) return;
  SpanStream source(compressed_);
  TDecompressionStream z(source);
  std::uint8_t buffer[kZlibBufferSize];
  std::int64_t total = 0;
  for (;;) {
    const std::int64_t n = z.read(buffer, sizeof buffer);
    if (n == 0) break;
    total += n;
    // The limit is checked before a chunk is written, so dest never receives more than limit
    // bytes. With limit 100 and chunks of 64, the second chunk brings total to 128 and throws
    // after 64 bytes were written.
    if (total > limit) {
      throw EInflateLimitError("more than " + std::to_string(limit) + " unpacked bytes");
    }
    dest.writeBuffer(buffer, n);
  }
}

InflatedBytes TbsCompressedStoredSkin::UnpackBytes(std::int64_t limit) const {
  // An empty component inflates to empty bytes without calling zlib. A negative limit is clamped
  // to 0 below.
  if (compressed_.empty()) return {};
  // Room for the whole package at once (skins' pictures compress about
  // forty to one; only the pages written are ever touched), never past the
  // limit, so that a small file cannot inflate without end.
  return ZlibInflate(compressed_, compressed_.size() * 64,
                     static_cast<std::size_t>(std::max<std::int64_t>(limit, 0)));
}

void TbsCompressedStoredSkin::setCompressedData(std::span<const std::uint8_t> bytes) {
  // Copied without any check; corrupt bytes only surface when Unpack or UnpackBytes runs.
  compressed_.assign(bytes.begin(), bytes.end());
}

void TbsCompressedStoredSkin::WriteCompressedData(Stream& out) const {
  // Also called for an empty buffer, writing zero bytes.
  out.writeBuffer(compressed_.data(), static_cast<std::int64_t>(compressed_.size()));
}

void TbsCompressedStoredSkin::ReadCompressedData(Stream& in) {
  compressed_.clear();
  std::uint8_t buffer[kZlibBufferSize];
  for (;;) {
    const std::int64_t n = in.read(buffer, sizeof buffer);
    // Reading stops at the first read that returns 0 or less; the result replaces the previous
    // bytes entirely.
    if (n <= 0) break;
    compressed_.insert(compressed_.end(), buffer, buffer + n);
  }
}

std::vector<std::uint8_t> PackedSkinFileBytes(const TbsCompressedStoredSkin& skin) {
  const std::span<const std::uint8_t> data = skin.compressedData();
  // The reader takes the length as a signed int32, so a larger package could not be read back.
  if (data.size() > 0x7FFFFFFFu) throw EStreamError("packed skin file: package too large");
  std::vector<std::uint8_t> out;
  out.reserve(8 + data.size());
  // Version, then length, each little-endian: version 3 and 1000 bytes give 03 00 00 00 E8 03 00
  // 00.
  for (const std::uint32_t v :
       {static_cast<std::uint32_t>(kPackageVersion), static_cast<std::uint32_t>(data.size())}) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

void WritePackedFile(const TbsCompressedStoredSkin& skin, const std::string& path) {
  WriteFileBytes(path, PackedSkinFileBytes(skin));
}

}  // namespace skin
