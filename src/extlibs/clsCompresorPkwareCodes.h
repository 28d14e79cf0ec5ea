#pragma once
// The fixed code tables of the implode stream, shared by the coder and the
// decoder. Internal to the compression files.

#include <cstdint>

namespace dcl::detail {

inline constexpr int kMinMatch = 2;
inline constexpr int kMaxMatch = 518;  // 519 is the end-of-stream code
inline constexpr int kEndOfStream = 519;
inline constexpr int kMaxShortDistance = 256;  // a copy of 2 keeps only 2 low bits

inline constexpr int kLiteralCount = 256;
inline constexpr int kLengthCount = 16;
inline constexpr int kDistanceCount = 64;
inline constexpr int kLiteralMaxBits = 13;
inline constexpr int kLengthMaxBits = 7;
inline constexpr int kDistanceMaxBits = 8;

// A code as it goes into the stream: `bits` holds the first bit sent in its
// lowest bit, so it can be or-ed straight into a little-end bit buffer.
struct Code {
    std::uint16_t bits = 0;
    std::uint8_t length = 0;
};

// One slot of a decoding table indexed by the next `maxBits` stream bits.
struct DecodeSlot {
    std::uint16_t symbol = 0;
    std::uint8_t length = 0;
};

struct LengthClass {
    std::uint16_t base;      // the shortest length of the class
    std::uint8_t extraBits;  // plain bits after the code
};

struct Tables {
    Code literal[kLiteralCount];
    Code length[kLengthCount];
    Code distance[kDistanceCount];
    LengthClass lengthClass[kLengthCount];
    std::uint8_t lengthClassOf[kEndOfStream + 1];  // for 2..519
    DecodeSlot literalSlots[1 << kLiteralMaxBits];
    DecodeSlot lengthSlots[1 << kLengthMaxBits];
    DecodeSlot distanceSlots[1 << kDistanceMaxBits];
};

// Built once, on first use.
const Tables& tables();

}  // namespace dcl::detail
