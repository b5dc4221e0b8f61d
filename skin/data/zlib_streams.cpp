// zlib compression and decompression streams with fixed 4096-byte buffers.
#include "skin/data/zlib_streams.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace skin {

namespace {
constexpr const char* kInvalidOperation = "Invalid stream operation";

// Converts a zlib result of the compression side; every failure is "error".
int checkCompress(int code) {
  if (code < 0) throw ECompressionError("error");
  return code;
}
}  // namespace

TCustomZlibStream::TCustomZlibStream(Stream& strm)
    : strm_(strm), strmStart_(strm.position()), strmPos_(strmStart_) {}

// --- compression ---------------------------------------------------------

TCompressionStream::TCompressionStream(CompressionLevel level, Stream& dest)
    : TCustomZlibStream(dest) {
  zrec_.next_out = buffer_.data();
  zrec_.avail_out = static_cast<uInt>(buffer_.size());
  checkCompress(deflateInit(&zrec_, static_cast<int>(level)));
}

TCompressionStream::~TCompressionStream() {
  if (!finished_) {
    // A destructor cannot report: callers that need to know whether the
    // stream reached its destination call finish() first. Here a failure
    // of the destination is ignored and the zlib state is released anyway.
    try {
      finish();
    } catch (const std::exception&) {
    }
  }
  deflateEnd(&zrec_);
}

void TCompressionStream::flushBuffer(std::size_t bytes) {
  if (strm_.position() != strmPos_) strm_.setPosition(strmPos_);
  strm_.writeBuffer(buffer_.data(), static_cast<std::int64_t>(bytes));
  strmPos_ = strm_.position();
  zrec_.next_out = buffer_.data();
  zrec_.avail_out = static_cast<uInt>(buffer_.size());
  progress();
}

std::int64_t TCompressionStream::write(const void* buffer, std::int64_t count) {
  if (finished_) throw ECompressionError(kInvalidOperation);
  const auto* in = static_cast<const std::uint8_t*>(buffer);
  std::int64_t left = count;
  while (left > 0) {
    // zlib counts in 32-bit units; feed large writes in slices.
    const uInt slice = static_cast<uInt>(std::min<std::int64_t>(left, 1 << 30));
    zrec_.next_in = const_cast<Bytef*>(in);
    zrec_.avail_in = slice;
    while (zrec_.avail_in > 0) {
      checkCompress(deflate(&zrec_, Z_NO_FLUSH));
      if (zrec_.avail_out == 0) flushBuffer(buffer_.size());
    }
    in += slice;
    left -= slice;
  }
  return count;
}

void TCompressionStream::finish() {
  if (finished_) return;
  zrec_.next_in = nullptr;
  zrec_.avail_in = 0;
  for (;;) {
    const int code = checkCompress(deflate(&zrec_, Z_FINISH));
    const std::size_t produced = buffer_.size() - zrec_.avail_out;
    if (code == Z_STREAM_END) {
      flushBuffer(produced);
      break;
    }
    if (zrec_.avail_out == 0) flushBuffer(produced);
  }
  finished_ = true;
}

std::int64_t TCompressionStream::read(void*, std::int64_t) {
  throw ECompressionError(kInvalidOperation);
}

std::int64_t TCompressionStream::seek(std::int64_t offset, SeekOrigin origin) {
  if (offset == 0 && origin == SeekOrigin::Current) {
    return static_cast<std::int64_t>(zrec_.total_in);
  }
  throw ECompressionError(kInvalidOperation);
}

double TCompressionStream::compressionRate() const {
  if (zrec_.total_in == 0) return 0;
  return (1.0 - static_cast<double>(zrec_.total_out) / static_cast<double>(zrec_.total_in)) * 100.0;
}

// --- decompression -------------------------------------------------------

TDecompressionStream::TDecompressionStream(Stream& source) : TCustomZlibStream(source) {
  zrec_.next_in = buffer_.data();
  zrec_.avail_in = 0;
  if (inflateInit(&zrec_) != Z_OK) throw EDecompressionError("compression error");
}

TDecompressionStream::~TDecompressionStream() { inflateEnd(&zrec_); }

std::int64_t TDecompressionStream::read(void* buffer, std::int64_t count) {
  if (count <= 0 || ended_) return 0;
  auto* out = static_cast<std::uint8_t*>(buffer);
  std::int64_t done = 0;
  if (strm_.position() != strmPos_) strm_.setPosition(strmPos_);
  while (done < count && !ended_) {
    if (zrec_.avail_in == 0) {
      const std::int64_t got =
          strm_.read(buffer_.data(), static_cast<std::int64_t>(buffer_.size()));
      // The source ended inside the zlib stream: the data is truncated.
      if (got <= 0) throw EDecompressionError("compression error");
      zrec_.next_in = buffer_.data();
      zrec_.avail_in = static_cast<uInt>(got);
      strmPos_ = strm_.position();
      progress();
    }
    const uInt want = static_cast<uInt>(std::min<std::int64_t>(count - done, 1 << 30));
    zrec_.next_out = out + done;
    zrec_.avail_out = want;
    const int code = inflate(&zrec_, Z_NO_FLUSH);
    done += want - zrec_.avail_out;
    if (code == Z_STREAM_END) {
      ended_ = true;
    } else if (code != Z_OK) {
      // Corrupt data, a preset dictionary we cannot supply, or no progress
      // possible: all are a damaged stream.
      throw EDecompressionError("compression error");
    }
  }
  return done;
}

std::int64_t TDecompressionStream::write(const void*, std::int64_t) {
  throw EDecompressionError(kInvalidOperation);
}

std::int64_t TDecompressionStream::seek(std::int64_t offset, SeekOrigin origin) {
  const auto produced = static_cast<std::int64_t>(zrec_.total_out);
  if (offset == 0 && origin == SeekOrigin::Beginning) {
    if (inflateReset(&zrec_) != Z_OK) throw EDecompressionError("compression error");
    zrec_.next_in = buffer_.data();
    zrec_.avail_in = 0;
    ended_ = false;
    strm_.setPosition(strmStart_);
    strmPos_ = strmStart_;
    return 0;
  }
  std::int64_t skip = -1;
  if (origin == SeekOrigin::Current && offset >= 0) skip = offset;
  if (origin == SeekOrigin::Beginning && offset > produced) skip = offset - produced;
  if (skip < 0) throw EDecompressionError(kInvalidOperation);
  std::uint8_t scratch[kZlibBufferSize];
  while (skip > 0) {
    const std::int64_t n = std::min<std::int64_t>(skip, sizeof scratch);
    if (read(scratch, n) != n) throw EReadError("Stream read error");
    skip -= n;
  }
  return static_cast<std::int64_t>(zrec_.total_out);
}

// --- whole streams in memory ----------------------------------------------

namespace {
constexpr std::uint32_t kAdlerBase = 65521;
// The most bytes whose sums cannot overflow 32 bits before the modulo.
constexpr std::size_t kAdlerRun = 5552;

#if defined(__SSE2__)
std::uint32_t sumLanes(__m128i v) {
  v = _mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(1, 0, 3, 2)));
  v = _mm_add_epi32(v, _mm_shuffle_epi32(v, _MM_SHUFFLE(2, 3, 0, 1)));
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(v));
}
#endif
}  // namespace

std::uint32_t Adler32(std::uint32_t adler, std::span<const std::uint8_t> bytes) {
  std::uint32_t a = adler & 0xFFFFu;
  std::uint32_t b = adler >> 16;
  const std::uint8_t* p = bytes.data();
  std::size_t n = bytes.size();
#if defined(__SSE2__)
  // Per block of sixteen bytes x0..x15 from (a, b): a grows by their sum and
  // b by 16 a + 16 x0 + 15 x1 + ... + 1 x15. Over a run of blocks, the a
  // each block starts from is the run's first a plus the sums of the blocks
  // before it: those sums are gathered and multiplied by 16 at the end.
  const __m128i zero = _mm_setzero_si128();
  const __m128i firstWeights = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
  const __m128i lastWeights = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
  while (n >= 16) {
    const std::size_t blocks = std::min(n, kAdlerRun) / 16;
    n -= blocks * 16;
    b += a * static_cast<std::uint32_t>(blocks * 16);
    __m128i sums = zero;        // bytes of the blocks so far
    __m128i sumsBefore = zero;  // per block, the bytes of the blocks before it
    __m128i weighted = zero;    // per block, its bytes by their weights
    for (std::size_t i = 0; i < blocks; ++i, p += 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      sumsBefore = _mm_add_epi32(sumsBefore, sums);
      sums = _mm_add_epi32(sums, _mm_sad_epu8(v, zero));
      weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(v, zero), firstWeights));
      weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(v, zero), lastWeights));
    }
    a += sumLanes(sums);
    b += sumLanes(weighted) + 16u * sumLanes(sumsBefore);
    a %= kAdlerBase;
    b %= kAdlerBase;
  }
#endif
  while (n > 0) {
    const std::size_t run = std::min(n, kAdlerRun);
    for (std::size_t i = 0; i < run; ++i) {
      a += p[i];
      b += a;
    }
    p += run;
    n -= run;
    a %= kAdlerBase;
    b %= kAdlerBase;
  }
  return (b << 16) | a;
}

InflatedBytes ZlibInflate(std::span<const std::uint8_t> zlibStream, std::size_t sizeHint,
                          std::size_t limit) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) throw EDecompressionError("compression error");
  struct End {
    z_stream& z;
    ~End() { inflateEnd(&z); }
  } release{z};
  // The checksum is computed below over the finished bytes, faster than
  // zlib does it while it inflates.
  if (inflateValidate(&z, 0) != Z_OK) throw EDecompressionError("compression error");
  z.next_in = const_cast<Bytef*>(zlibStream.data());
  z.avail_in = static_cast<uInt>(std::min<std::size_t>(zlibStream.size(), 0xFFFFFFFFu));

  // One byte of room past the limit shows a stream that goes on beyond it.
  const std::size_t room = limit == SIZE_MAX ? limit : limit + 1;
  auto overLimit = [&] {
    return EInflateLimitError("more than " + std::to_string(limit) + " unpacked bytes");
  };
  InflatedBytes out;
  out.resize(std::min(room, std::max<std::size_t>(std::min(sizeHint, limit), 4096)));
  std::size_t done = 0;
  for (;;) {
    if (done == out.size()) {
      if (done >= room) throw overLimit();
      // A fresh buffer and one copy of the bytes so far: growing the
      // vector itself moves them one element at a time wherever the
      // compiler does not turn that into a block copy, which made a
      // package bomb take most of a minute in unoptimised builds.
      InflatedBytes bigger;
      bigger.resize(std::min(room, std::max<std::size_t>(done * 2, 4096)));
      std::memcpy(bigger.data(), out.data(), done);
      out.swap(bigger);
    }
    const std::size_t chunk = std::min<std::size_t>(out.size() - done, 1u << 30);
    z.next_out = out.data() + done;
    z.avail_out = static_cast<uInt>(chunk);
    const int code = inflate(&z, Z_NO_FLUSH);
    done += chunk - z.avail_out;
    if (done > limit) throw overLimit();
    if (code == Z_STREAM_END) break;
    // Corrupt data, a preset dictionary, or input that ends before the
    // stream does: all are a damaged stream.
    if (code != Z_OK) throw EDecompressionError("compression error");
    if (z.avail_out != 0 && z.avail_in == 0) throw EDecompressionError("compression error");
  }
  out.resize(done);
  // The stream's last four bytes are the checksum of what it holds, most
  // significant byte first.
  const std::size_t end = static_cast<std::size_t>(z.total_in);
  if (end < 6) throw EDecompressionError("compression error");
  const std::uint8_t* t = zlibStream.data() + end - 4;
  const std::uint32_t stored = (static_cast<std::uint32_t>(t[0]) << 24) |
                               (static_cast<std::uint32_t>(t[1]) << 16) |
                               (static_cast<std::uint32_t>(t[2]) << 8) | t[3];
  if (Adler32(1, out) != stored) throw EDecompressionError("compression error");
  return out;
}

std::vector<std::uint8_t> ZlibCompress(std::span<const std::uint8_t> bytes,
                                       CompressionLevel level) {
  MemoryStream out;
  {
    TCompressionStream z(level, out);
    z.writeBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    z.finish();
  }
  return out.takeBytes();
}

}  // namespace skin
