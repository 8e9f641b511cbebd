// Word-wide scans and writes over a row of pixels, for the flood fill and the
// lines: finding the first pixel of a colour or of any other colour, counting
// from the end, testing a run for a colour, eight pixels per step (memchr where
// the C library's vector code is faster still), and setting a run.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vanto::scan {

inline constexpr std::uint64_t kLowBits = 0x0101010101010101ull;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
inline constexpr std::uint64_t kSevenBits = 0x7f7f7f7f7f7f7f7full;

inline std::uint64_t load(const std::uint8_t* p) {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

// The high bit of each byte of `word` that is zero, and no other bit.
inline std::uint64_t zeroBytes(std::uint64_t word) { return ~(((word & kSevenBits) + kSevenBits) | word | kSevenBits); }

// Memory positions (0..7) of the lowest / highest flagged byte.
inline std::size_t firstFlagged(std::uint64_t flags) {
  if constexpr (std::endian::native == std::endian::little)
    return static_cast<std::size_t>(std::countr_zero(flags)) / 8;
  return static_cast<std::size_t>(std::countl_zero(flags)) / 8;
}
inline std::size_t lastFlagged(std::uint64_t flags) {
  if constexpr (std::endian::native == std::endian::little)
    return 7 - static_cast<std::size_t>(std::countl_zero(flags)) / 8;
  return 7 - static_cast<std::size_t>(std::countr_zero(flags)) / 8;
}

// Index of the first byte of p[0..n) that differs from value, or n.
inline std::size_t findOther(const std::uint8_t* p, std::size_t n, std::uint8_t value) {
  const std::uint64_t pattern = kLowBits * value;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const std::uint64_t differing = load(p + i) ^ pattern;
    if (differing != 0) return i + firstFlagged(~zeroBytes(differing) & kHighBits);
  }
  for (; i < n; ++i)
    if (p[i] != value) return i;
  return n;
}

// Index of the first byte of p[0..n) equal to value, or n.
inline std::size_t findEqual(const std::uint8_t* p, std::size_t n, std::uint8_t value) {
  if (n == 0 || p[0] == value) return 0;
  const void* found = std::memchr(p, value, n);
  return found ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(found) - p) : n;
}

// Number of bytes at the end of p[0..n) that differ from value.
inline std::size_t trailingOthers(const std::uint8_t* p, std::size_t n, std::uint8_t value) {
  const std::uint64_t pattern = kLowBits * value;
  std::size_t i = n;
  for (; i >= 8; i -= 8) {
    const std::uint64_t equal = zeroBytes(load(p + i - 8) ^ pattern);
    if (equal != 0) return n - (i - 8 + lastFlagged(equal)) - 1;
  }
  while (i > 0 && p[i - 1] != value) --i;
  return n - i;
}

// Whether any byte of p[0..n) differs from value.
inline bool anyOther(const std::uint8_t* p, std::size_t n, std::uint8_t value) {
  if (n == 0) return false;
  if (p[0] != value) return true;
  const std::uint64_t pattern = kLowBits * value;
  std::size_t i = 0;
  std::uint64_t differing = 0;
  for (; i + 32 <= n; i += 32)
    differing |= (load(p + i) ^ pattern) | (load(p + i + 8) ^ pattern) | (load(p + i + 16) ^ pattern) |
                 (load(p + i + 24) ^ pattern);
  for (; i + 8 <= n; i += 8) differing |= load(p + i) ^ pattern;
  if (differing != 0) return true;
  for (; i < n; ++i)
    if (p[i] != value) return true;
  return false;
}

// Bit masks of the 32 bytes p[0..32): bit i set where p[i] equals `first`,
// respectively `second`. One read of the bytes serves both.
struct ByteMasks {
  std::uint32_t first, second;
};
inline ByteMasks equalMasks32(const std::uint8_t* p, std::uint8_t first, std::uint8_t second) {
#if defined(__SSE2__)
  const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
  const auto mask = [&](std::uint8_t value) {
    const __m128i pattern = _mm_set1_epi8(static_cast<char>(value));
    const auto lowBits = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(low, pattern)));
    const auto highBits = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(high, pattern)));
    return lowBits | highBits << 16;
  };
  return {mask(first), mask(second)};
#else
  ByteMasks masks{0, 0};
  for (int i = 0; i < 32; ++i) {
    masks.first |= std::uint32_t(p[i] == first) << i;
    masks.second |= std::uint32_t(p[i] == second) << i;
  }
  return masks;
#endif
}

// Sets p[i] to colour for every bit i of `bits` in p[0..32), in one pass over
// the 32 bytes: a few runs of unpredictable lengths cost no branch each.
inline void setMasked32(std::uint8_t* p, std::uint32_t bits, std::uint8_t colour) {
#if defined(__SSE2__)
  // Byte i of the expanded mask takes bit i: each mask byte is spread over
  // eight bytes, then each of those keeps its own bit.
  const __m128i mask = _mm_set1_epi32(static_cast<int>(bits));
  const __m128i pairs = _mm_unpacklo_epi8(mask, mask);
  const __m128i quads = _mm_unpacklo_epi16(pairs, pairs);
  const __m128i select = _mm_set1_epi64x(static_cast<long long>(0x8040201008040201ull));
  const __m128i lowSet = _mm_cmpeq_epi8(_mm_and_si128(_mm_unpacklo_epi32(quads, quads), select), select);
  const __m128i highSet = _mm_cmpeq_epi8(_mm_and_si128(_mm_unpackhi_epi32(quads, quads), select), select);
  const __m128i fill = _mm_set1_epi8(static_cast<char>(colour));
  auto* const low = reinterpret_cast<__m128i*>(p);
  auto* const high = reinterpret_cast<__m128i*>(p + 16);
  const __m128i lowBytes = _mm_loadu_si128(low), highBytes = _mm_loadu_si128(high);
  _mm_storeu_si128(low, _mm_or_si128(_mm_andnot_si128(lowSet, lowBytes), _mm_and_si128(lowSet, fill)));
  _mm_storeu_si128(high, _mm_or_si128(_mm_andnot_si128(highSet, highBytes), _mm_and_si128(highSet, fill)));
#else
  for (int i = 0; i < 32; ++i)
    if ((bits >> i & 1) != 0) p[i] = colour;
#endif
}

// Sets p[0..n) to colour. Short runs, the most common in lines, thin shapes
// and grid squares, are a few overlapping stores instead of a call to memset.
inline void setRun(std::uint8_t* p, std::size_t n, std::uint8_t colour) {
  if (n > 32) {
    std::memset(p, colour, n);
  } else if (n >= 16) {
    std::uint8_t sixteen[16];
    std::memset(sixteen, colour, sizeof sixteen);
    std::memcpy(p, sixteen, 16);
    std::memcpy(p + n - 16, sixteen, 16);
  } else if (n >= 8) {
    const std::uint64_t word = kLowBits * colour;
    std::memcpy(p, &word, 8);
    std::memcpy(p + n - 8, &word, 8);
  } else if (n >= 4) {
    const std::uint32_t word = 0x01010101u * colour;
    std::memcpy(p, &word, 4);
    std::memcpy(p + n - 4, &word, 4);
  } else if (n > 0) {
    p[0] = colour;
    p[n / 2] = colour;
    p[n - 1] = colour;
  }
}

}  // namespace vanto::scan
