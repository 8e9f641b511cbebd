// DEFLATE decoding: blocks stored, with the fixed codes, or with codes of
// their own; codes decoded through canonical Huffman tables counted by
// length, as RFC 1951 describes them.
#include "formats/private/inflate.h"

#include <array>

namespace vanto {

namespace {

// DEFLATE's longest code. The lengths handed to build stay within it: the fixed ones are at most
// 9, the others come from symbols below 16 or from 3 bits, so counts is not indexed past its end.
constexpr int kMaxBits = 15;

// Bits come from each byte lowest first. Reading past the end gives zeros and sets overrun, which
// stays set, so callers may read several values and check once before using them.
struct BitReader {
  std::string_view data;
  std::size_t at = 0;
  std::uint32_t bits = 0;
  int count = 0;
  bool overrun = false;

  int bit() {
    if (count == 0) {
      if (at >= data.size()) {
        overrun = true;
        return 0;
      }
      bits = static_cast<unsigned char>(data[at++]);
      count = 8;
    }
    const int value = static_cast<int>(bits & 1);
    bits >>= 1;
    --count;
    return value;
  }
  int take(int n) {
    int value = 0;
    for (int i = 0; i < n; ++i) value |= bit() << i;
    return value;
  }
};

// counts[n] is the number of codes n bits long; symbols lists the symbols by code length, then by
// value. The codes themselves are not stored, since their canonical order follows from these two.
struct Huffman {
  std::array<std::uint16_t, kMaxBits + 1> counts{};
  std::array<std::uint16_t, 288> symbols{};
};

// False when the lengths do not make a usable code.
bool build(Huffman& code, const std::uint8_t* lengths, int n) {
  code.counts.fill(0);
  for (int i = 0; i < n; ++i) ++code.counts[lengths[i]];
  if (code.counts[0] == n) return true;  // no codes: allowed for distances
  int left = 1;
  for (int length = 1; length <= kMaxBits; ++length) {
    // left is the number of codes still free at this length. Lengths 1, 2, 2 leave 1, then 0;
    // three codes of length 1 leave -1 and are refused. Codes still free at the end are let
    // through, and decode answers -1 on meeting one.
    left = left * 2 - code.counts[length];
    if (left < 0) return false;  // over-subscribed
  }
  // Where each length's run starts in symbols. Lengths 2, 1, 0, 2 for symbols 0 to 3 fill it with
  // 1, 0, 3.
  std::array<std::uint16_t, kMaxBits + 1> offsets{};
  for (int length = 1; length < kMaxBits; ++length) offsets[length + 1] = offsets[length] + code.counts[length];
  for (int i = 0; i < n; ++i) {
    if (lengths[i] != 0) code.symbols[offsets[lengths[i]]++] = static_cast<std::uint16_t>(i);
  }
  return true;
}

// The next symbol, or -1 for a code the table does not hold.
int decode(BitReader& in, const Huffman& code) {
  // first is the lowest code of the current length, index the place of its symbol, value the bits
  // so far, high bit first. With lengths 2, 1, 0, 2 for symbols 0 to 3, bit 0 gives symbol 1 at
  // once; bits 1, 0 make value 2, first 2 and index 1, which is symbol 0.
  int first = 0;
  int index = 0;
  int value = 0;
  for (int length = 1; length <= kMaxBits; ++length) {
    value |= in.bit();
    const int count = code.counts[length];
    if (value - count < first) return in.overrun ? -1 : code.symbols[index + (value - first)];
    index += count;
    first = (first + count) << 1;
    value <<= 1;
  }
  return -1;
}

// Indexed by symbol - 257, the extra bits being added to the base: symbol 266 is place 9, base 13
// with one extra bit, so a length of 13 or 14.
constexpr std::array<std::uint16_t, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                       31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> kDistanceBase = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                                         33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                                         1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                         6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order the code-length code's lengths are stored in.
constexpr std::array<std::uint8_t, 19> kLengthOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                       11, 4,  12, 3, 13, 2, 14, 1, 15};

bool inflateCodes(BitReader& in, std::string& out, std::size_t limit, const Huffman& lengths,
                  const Huffman& distances) {
  for (;;) {
    const int symbol = decode(in, lengths);
    if (symbol < 0) return false;
    if (symbol < 256) {
      if (out.size() >= limit) return false;
      out += static_cast<char>(symbol);
      continue;
    }
    if (symbol == 256) return true;
    const int which = symbol - 257;
    // Symbols 286 and 287 have codes in the fixed table but stand for no length.
    if (which >= 29) return false;
    const std::size_t length = kLengthBase[which] + static_cast<std::size_t>(in.take(kLengthExtra[which]));
    const int place = decode(in, distances);
    if (place < 0 || place >= 30) return false;
    const std::size_t distance = kDistanceBase[place] + static_cast<std::size_t>(in.take(kDistanceExtra[place]));
    // Checked before copying: the extra bits may be zeros from past the end, and a distance beyond
    // the output would reach before its start.
    if (in.overrun || distance > out.size() || out.size() + length > limit) return false;
    // Byte by byte, since the source may overlap what is being written: distance 1 and length 5
    // repeat the last byte five times.
    for (std::size_t i = 0; i < length; ++i) out += out[out.size() - distance];
  }
}

bool inflateStored(BitReader& in, std::string& out, std::size_t limit) {
  // The bit reader holds at most one byte, so at already stands on the next whole byte and just
  // the unread bits are dropped.
  in.bits = 0;
  in.count = 0;  // to the byte boundary
  if (in.at + 4 > in.data.size()) return false;
  const auto byte = [&](std::size_t i) {
    return static_cast<unsigned>(static_cast<unsigned char>(in.data[in.at + i]));
  };
  const unsigned length = byte(0) | byte(1) << 8;
  const unsigned complement = byte(2) | byte(3) << 8;
  if ((length ^ 0xFFFFu) != complement) return false;
  in.at += 4;
  if (in.at + length > in.data.size() || out.size() + length > limit) return false;
  out.append(in.data.substr(in.at, length));
  in.at += length;
  return true;
}

bool inflateFixed(BitReader& in, std::string& out, std::size_t limit) {
  std::array<std::uint8_t, 288> lengths{};
  for (int i = 0; i < 288; ++i) lengths[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
  std::array<std::uint8_t, 30> distanceLengths{};
  distanceLengths.fill(5);
  Huffman lengthCode;
  Huffman distanceCode;
  build(lengthCode, lengths.data(), 288);
  build(distanceCode, distanceLengths.data(), 30);
  return inflateCodes(in, out, limit, lengthCode, distanceCode);
}

bool inflateDynamic(BitReader& in, std::string& out, std::size_t limit) {
  const int literals = in.take(5) + 257;
  const int distances = in.take(5) + 1;
  const int codeLengths = in.take(4) + 4;
  if (literals > 286 || distances > 30) return false;
  std::array<std::uint8_t, 19> order{};
  for (int i = 0; i < codeLengths; ++i) order[kLengthOrder[i]] = static_cast<std::uint8_t>(in.take(3));
  Huffman lengthLengths;
  if (!build(lengthLengths, order.data(), 19)) return false;

  // The lengths of both tables form one sequence, at most 286 + 30 = 316 long, and a repeat may
  // run over from the first table into the second.
  std::array<std::uint8_t, 316> lengths{};
  for (int i = 0; i < literals + distances;) {
    const int symbol = decode(in, lengthLengths);
    if (symbol < 0) return false;
    if (symbol < 16) {
      lengths[i++] = static_cast<std::uint8_t>(symbol);
      continue;
    }
    int repeat = 0;
    std::uint8_t value = 0;
    if (symbol == 16) {
      if (i == 0) return false;
      value = lengths[i - 1];
      repeat = 3 + in.take(2);
    } else {
      repeat = symbol == 17 ? 3 + in.take(3) : 11 + in.take(7);
    }
    if (i + repeat > literals + distances) return false;
    while (repeat-- > 0) lengths[i++] = value;
  }
  if (lengths[256] == 0 || in.overrun) return false;  // no end of block
  Huffman lengthCode;
  Huffman distanceCode;
  if (!build(lengthCode, lengths.data(), literals) || !build(distanceCode, lengths.data() + literals, distances))
    return false;
  return inflateCodes(in, out, limit, lengthCode, distanceCode);
}

}  // namespace

std::optional<std::string> inflate(std::string_view compressed, std::size_t limit) {
  BitReader in{compressed};
  std::string out;
  // The blocks share one out, so a distance may reach back into an earlier block. Type 3 leaves ok
  // false and is refused.
  for (bool last = false; !last;) {
    last = in.bit() == 1;
    const int type = in.take(2);
    bool ok = false;
    if (type == 0)
      ok = inflateStored(in, out, limit);
    else if (type == 1)
      ok = inflateFixed(in, out, limit);
    else if (type == 2)
      ok = inflateDynamic(in, out, limit);
    if (!ok || in.overrun) return std::nullopt;
  }
  return out;
}

std::uint32_t crc32(std::string_view bytes) {
  // Each entry holds the effect of eight one-bit steps, so the loop below can take a byte at a
  // time. The table is built once, on the first call.
  static const std::array<std::uint32_t, 256> kTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    return table;
  }();
  // Starting from ones makes leading zero bytes count; empty input gives 0.
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char byte : bytes) crc = kTable[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

}  // namespace vanto
