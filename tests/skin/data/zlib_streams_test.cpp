// The zlib streams: round trips through the 4096-byte buffers, the seek
// rules, the refused operations and the errors of damaged data.
#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "package_bytes.h"
#include "skin/data/stream.h"
#include "skin/data/zlib_streams.h"

namespace {

using skin::ECompressionError;
using skin::EDecompressionError;
using skin::EZlibError;
using skin::MemoryStream;
using skin::SeekOrigin;
using skin::TCompressionStream;
using skin::TDecompressionStream;
using testpkg::Bytes;

// Bytes that compress poorly, so the output spans several buffers.
Bytes noise(std::size_t n) {
  std::mt19937 rng(7);
  Bytes b(n);
  for (auto& v : b) v = static_cast<std::uint8_t>(rng());
  return b;
}

Bytes inflateAll(const Bytes& compressed) {
  MemoryStream src(compressed);
  TDecompressionStream z(src);
  Bytes out;
  std::uint8_t buf[1000];
  for (std::int64_t n; (n = z.read(buf, sizeof buf)) > 0;) out.insert(out.end(), buf, buf + n);
  return out;
}

TEST(ZlibStreams, RoundTripAtEveryLevelAndMaxWritesTheBestCompressionHeader) {
  const Bytes data = noise(20000);
  for (auto level : {skin::CompressionLevel::None, skin::CompressionLevel::Fastest,
                     skin::CompressionLevel::Default, skin::CompressionLevel::Max}) {
    const Bytes packed = skin::ZlibCompress(data, level);
    EXPECT_EQ(inflateAll(packed), data);
  }
  const Bytes best = skin::ZlibCompress(data, skin::CompressionLevel::Max);
  ASSERT_GE(best.size(), 2u);
  EXPECT_EQ(best[0], 0x78);
  EXPECT_EQ(best[1], 0xDA);
}

TEST(ZlibStreams, CompressionPassesFullBuffersOnAndReportsEachExchange) {
  const Bytes data = noise(30 * 4096 + 100);
  MemoryStream dest;
  int exchanges = 0;
  std::vector<std::int64_t> sizes;
  {
    TCompressionStream z(skin::CompressionLevel::None, dest);
    z.OnProgress = [&] {
      ++exchanges;
      sizes.push_back(dest.size());
    };
    z.writeBuffer(data.data(), static_cast<std::int64_t>(data.size()));
    // Before finishing, only whole 4096-byte buffers have reached the destination.
    EXPECT_EQ(dest.size() % 4096, 0);
    EXPECT_GE(dest.size(), 2 * 4096);
    EXPECT_EQ(z.seek(0, SeekOrigin::Current), static_cast<std::int64_t>(data.size()));
    z.finish();
  }
  // One report after each buffer handed to the destination, seen with the
  // destination already grown by it: whole buffers one at a time, then the
  // rest that finishing flushed, ending at the stream's full size.
  ASSERT_GE(sizes.size(), 4u);
  EXPECT_EQ(exchanges, static_cast<int>(sizes.size()));
  for (std::size_t i = 0; i + 1 < sizes.size(); ++i)
    EXPECT_EQ(sizes[i], static_cast<std::int64_t>(4096 * (i + 1))) << "exchange " << i;
  EXPECT_GT(sizes.back(), sizes[sizes.size() - 2]);
  EXPECT_LE(sizes.back() - sizes[sizes.size() - 2], 4096);
  EXPECT_EQ(sizes.back(), dest.size());
  EXPECT_EQ(static_cast<std::int64_t>(sizes.size()), (dest.size() + 4095) / 4096);
  EXPECT_EQ(inflateAll(Bytes(dest.bytes().begin(), dest.bytes().end())), data);
}

TEST(ZlibStreams, TheDestructorFinishesAnUnfinishedStream) {
  const Bytes data = noise(5000);
  MemoryStream dest;
  {
    TCompressionStream z(skin::CompressionLevel::Max, dest);
    z.writeBuffer(data.data(), static_cast<std::int64_t>(data.size()));
  }
  EXPECT_EQ(inflateAll(Bytes(dest.bytes().begin(), dest.bytes().end())), data);
}

TEST(ZlibStreams, RefusedOperationsRaiseInvalidStreamOperation) {
  MemoryStream dest;
  TCompressionStream c(skin::CompressionLevel::Default, dest);
  std::uint8_t b[4] = {};
  const auto expectInvalid = [](auto&& op, auto tag) {
    try {
      op();
      ADD_FAILURE() << "no error";
    } catch (const decltype(tag)& e) {
      EXPECT_STREQ(e.what(), "Invalid stream operation");
    }
  };
  expectInvalid([&] { c.read(b, 4); }, ECompressionError(""));
  expectInvalid([&] { c.seek(1, SeekOrigin::Current); }, ECompressionError(""));
  expectInvalid([&] { c.seek(0, SeekOrigin::Beginning); }, ECompressionError(""));

  MemoryStream src(skin::ZlibCompress(noise(100)));
  TDecompressionStream d(src);
  expectInvalid([&] { d.write(b, 4); }, EDecompressionError(""));
  expectInvalid([&] { d.seek(0, SeekOrigin::End); }, EDecompressionError(""));
  expectInvalid([&] { d.seek(-1, SeekOrigin::Current); }, EDecompressionError(""));
  d.readBuffer(b, 4);
  // From the beginning, only offsets beyond what was produced are reachable.
  expectInvalid([&] { d.seek(4, SeekOrigin::Beginning); }, EDecompressionError(""));
  expectInvalid([&] { d.seek(2, SeekOrigin::Beginning); }, EDecompressionError(""));
}

TEST(ZlibStreams, DecompressionSeeksDiscardForwardAndRestartAtZero) {
  Bytes data(10000);
  std::iota(data.begin(), data.end(), 0);
  // The zlib data sits behind a prefix: a restart goes back to where it began.
  Bytes src = {9, 9, 9};
  testpkg::Append(src, skin::ZlibCompress(data));
  MemoryStream in(src);
  in.setPosition(3);
  TDecompressionStream z(in);
  std::uint8_t b = 0;

  EXPECT_EQ(z.seek(5000, SeekOrigin::Current), 5000);
  z.readBuffer(&b, 1);
  EXPECT_EQ(b, data[5000]);
  EXPECT_EQ(z.seek(6000, SeekOrigin::Beginning), 6000);
  z.readBuffer(&b, 1);
  EXPECT_EQ(b, data[6000]);
  EXPECT_EQ(z.seek(0, SeekOrigin::Current), 6001);
  EXPECT_EQ(z.seek(0, SeekOrigin::Beginning), 0);
  z.readBuffer(&b, 1);
  EXPECT_EQ(b, data[0]);
  // Past the end of the data the discarding read runs short.
  EXPECT_THROW(z.seek(20000, SeekOrigin::Current), skin::EReadError);
}

TEST(ZlibStreams, TheSourcePositionIsRestoredBeforeEveryRead) {
  const Bytes data = noise(30000);
  MemoryStream src(skin::ZlibCompress(data, skin::CompressionLevel::None));
  TDecompressionStream z(src);
  Bytes out(data.size());
  z.readBuffer(out.data(), 10000);
  src.setPosition(0);  // someone else moves the shared source
  z.readBuffer(out.data() + 10000, 20000);
  EXPECT_EQ(out, data);
}

TEST(ZlibStreams, DamagedDataRaisesCompressionError) {
  const Bytes good = skin::ZlibCompress(noise(20000));
  Bytes corrupt = good;
  for (std::size_t i = 10; i < 60; ++i) corrupt[i] ^= 0x5A;
  Bytes truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
  const Bytes notZlib = {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'};
  for (const Bytes* bad : std::vector<const Bytes*>{&corrupt, &truncated, &notZlib}) {
    try {
      inflateAll(*bad);
      ADD_FAILURE() << "no error for damaged input of " << bad->size() << " bytes";
    } catch (const EZlibError& e) {
      EXPECT_NE(dynamic_cast<const EDecompressionError*>(&e), nullptr);
      EXPECT_STREQ(e.what(), "compression error");
    }
  }
}

TEST(ZlibStreams, BytesBehindTheEndOfTheZlibStreamAreNotRead) {
  const Bytes data = noise(500);
  Bytes src = skin::ZlibCompress(data);
  testpkg::Append(src, Bytes(100, 0xEE));
  EXPECT_EQ(inflateAll(src), data);
}

// Writing into a memory stream: at the end it appends, inside it overwrites
// and may run on past the end, and past the end it leaves a gap of zeros.
TEST(MemoryStreamWrite, AppendsOverwritesAndFillsAGapWithZeros) {
  struct Case {
    const char* what;
    Bytes start;
    std::int64_t seekTo;
    Bytes written;
    Bytes expected;
  };
  const std::vector<Case> cases = {
      {"append to empty", {}, 0, {1, 2, 3}, {1, 2, 3}},
      {"append at the end", {1, 2}, 2, {3, 4}, {1, 2, 3, 4}},
      {"overwrite inside", {1, 2, 3, 4}, 1, {9, 8}, {1, 9, 8, 4}},
      {"overwrite running past the end", {1, 2, 3}, 2, {7, 6, 5}, {1, 2, 7, 6, 5}},
      {"gap past the end", {1}, 3, {5}, {1, 0, 0, 5}},
  };
  for (const Case& c : cases) {
    MemoryStream m(c.start);
    m.seek(c.seekTo, SeekOrigin::Beginning);
    EXPECT_EQ(m.write(c.written.data(), static_cast<std::int64_t>(c.written.size())),
              static_cast<std::int64_t>(c.written.size()))
        << c.what;
    EXPECT_EQ(Bytes(m.bytes().begin(), m.bytes().end()), c.expected) << c.what;
    EXPECT_EQ(m.seek(0, SeekOrigin::Current),
              c.seekTo + static_cast<std::int64_t>(c.written.size()))
        << c.what;
  }
  // Many small writes into a stream with room reserved keep every byte.
  MemoryStream grown;
  grown.reserve(64);
  const Bytes data = noise(10000);
  for (std::size_t i = 0; i < data.size(); i += 7)
    grown.write(data.data() + i,
                static_cast<std::int64_t>(std::min<std::size_t>(7, data.size() - i)));
  EXPECT_EQ(Bytes(grown.bytes().begin(), grown.bytes().end()), data);
}

// The checksum against zlib's own, across the lengths where runs of sixteen
// bytes and the modulo steps begin and end, for bytes that give the largest
// sums and from a checksum already near its modulus.
TEST(Adler32, MatchesZlibAtEveryBoundary) {
  const Bytes random = noise(20000);
  const Bytes ones(20000, 0xFF);
  for (const Bytes* data : {&random, &ones}) {
    for (const std::size_t n : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u, 5551u, 5552u, 5553u, 5568u,
                                11104u, 11105u, 20000u}) {
      for (const std::uint32_t start : {1u, 0xFFF0FFF0u}) {
        const std::uint32_t expected =
            static_cast<std::uint32_t>(::adler32(start, data->data(), static_cast<uInt>(n)));
        EXPECT_EQ(skin::Adler32(start, std::span(data->data(), n)), expected)
            << n << " bytes of " << (data == &ones ? "0xFF" : "noise") << " from " << start;
      }
    }
  }
}

Bytes inflated(const Bytes& zlibStream, std::size_t hint, std::size_t limit) {
  const skin::InflatedBytes out = skin::ZlibInflate(zlibStream, hint, limit);
  return {out.begin(), out.end()};
}

TEST(ZlibInflate, WholeStreamsWithAnyRoomFirstTaken) {
  const Bytes data = noise(100000);
  const Bytes z = skin::ZlibCompress(data);
  // Room for all, too little (it grows), none at all.
  for (const std::size_t hint : {std::size_t{200000}, std::size_t{1000}, std::size_t{0}})
    EXPECT_EQ(inflated(z, hint, 1 << 20), data) << hint;
  // Exactly at the limit is accepted; a byte past it is refused.
  EXPECT_EQ(inflated(z, 0, data.size()), data);
  EXPECT_THROW(inflated(z, 0, data.size() - 1), skin::EInflateLimitError);
  EXPECT_THROW(inflated(z, data.size(), data.size() - 1), skin::EInflateLimitError);
  // Nothing packed is nothing unpacked; bytes behind the stream are ignored.
  EXPECT_TRUE(inflated(skin::ZlibCompress({}), 64, 64).empty());
  Bytes trailing = z;
  testpkg::Append(trailing, Bytes(100, 0xEE));
  EXPECT_EQ(inflated(trailing, 0, 1 << 20), data);
}

TEST(ZlibInflate, DamagedStreamsAreErrors) {
  const Bytes data = noise(5000);
  const Bytes z = skin::ZlibCompress(data);
  Bytes badChecksum = z;
  badChecksum.back() ^= 1;
  Bytes badData = z;
  badData[z.size() / 2] ^= 0x5A;
  const Bytes truncated(z.begin(), z.end() - 3);
  const Bytes cut(z.begin(), z.begin() + static_cast<std::ptrdiff_t>(z.size() / 2));
  const Bytes notZlib = {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'};
  const Bytes nothing;
  for (const Bytes* bad :
       std::vector<const Bytes*>{&badChecksum, &badData, &truncated, &cut, &notZlib, &nothing}) {
    try {
      inflated(*bad, 0, 1 << 20);
      ADD_FAILURE() << "no error for damaged input of " << bad->size() << " bytes";
    } catch (const skin::EInflateLimitError&) {
      ADD_FAILURE() << "a damaged stream reported as too large";
    } catch (const EDecompressionError& e) {
      EXPECT_STREQ(e.what(), "compression error");
    }
  }
}

// A limit below the first piece of room still holds: not one byte past it.
TEST(ZlibInflate, SmallLimitsHold) {
  const Bytes data = noise(3000);
  const Bytes z = skin::ZlibCompress(data);
  for (const std::size_t limit : {std::size_t{0}, std::size_t{1}, std::size_t{1000}, std::size_t{2999}}) {
    EXPECT_THROW(inflated(z, 0, limit), skin::EInflateLimitError) << limit;
    EXPECT_THROW(inflated(z, 100000, limit), skin::EInflateLimitError) << limit;
  }
  EXPECT_EQ(inflated(z, 0, 3000), data);
  EXPECT_TRUE(inflated(skin::ZlibCompress({}), 0, 0).empty());
}

}  // namespace
