#include "extlibs/clsCompresorPkwareCodes.h"

#include <string_view>

namespace dcl::detail {
namespace {

// Every table of the format is a canonical prefix code given by its code
// lengths alone (shorter codes first, equal lengths in symbol order), with
// one twist: the stream carries each code with its bits inverted. So only
// the lengths are written down here; the codes follow from them.

// ASCII-mode literal code lengths, one hexadecimal digit per byte value,
// sixteen values a row. Letters, digits and blanks are short; control and
// upper-half bytes take 12 or 13 bits.
constexpr std::string_view kLiteralLengths[16] = {
    "BCCCCCCCC87CC7CC",  // 0x00
    "CCCCCCCCCCDCCCCC",  // 0x10
    "4A8CACA877897678",  // 0x20  blank ! " # $ % & ' ( ) * + , - . /
    "76777787788CB79B",  // 0x30  digits : ; < = > ?
    "C676657886B96766",  // 0x40  @ A-O
    "7B66679899B8B9C8",  // 0x50  P-Z [ \ ] ^ _
    "C566656665B75655",  // 0x60  ` a-o
    "6A55558788ABBCCC",  // 0x70  p-z { | } ~ DEL
    "DDDDDDDDDDDDDDDD",  // 0x80
    "DDDDDDDDDDDDDDDD",  // 0x90
    "DDDDDDDDDDDDDDDD",  // 0xA0
    "CCCCCCCCCCCCCCCC",  // 0xB0
    "CCCCCCCCCCCCCCCC",  // 0xC0
    "CCCCCCCCCCCCCCCC",  // 0xD0
    "DCDDDCDDDCDDDDCD",  // 0xE0
    "DDCCCDDDDDDDDDDD",  // 0xF0
};

// Length classes: the shortest length of each class, its plain extra bits
// and its code length. Lengths 2 to 9 have a code each; from 10 on a class
// covers 2^extra lengths, and the last one reaches 519, the end code.
struct LengthRow {
    std::uint16_t base;
    std::uint8_t extraBits;
    std::uint8_t codeLength;
};
constexpr LengthRow kLengthRows[kLengthCount] = {
    {2, 0, 3},  {3, 0, 2},  {4, 0, 3},  {5, 0, 3},  {6, 0, 4},  {7, 0, 4},  {8, 0, 4},   {9, 0, 5},
    {10, 1, 5}, {12, 2, 5}, {16, 3, 5}, {24, 4, 6}, {40, 5, 6}, {72, 6, 6}, {136, 7, 7}, {264, 8, 7},
};

// Distance codes (the distance's high bits): runs of symbols with one code
// length, from symbol 0 on.
struct Run {
    int count;
    int codeLength;
};
constexpr Run kDistanceRuns[] = {{1, 2}, {2, 4}, {4, 5}, {15, 6}, {26, 7}, {16, 8}};

int hexDigit(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }

std::uint16_t reverseBits(std::uint32_t value, int length) {
    std::uint32_t r = 0;
    for (int i = 0; i < length; ++i) r |= ((value >> i) & 1u) << (length - 1 - i);
    return static_cast<std::uint16_t>(r);
}

// Codes from lengths, and the decoding slots: every `maxBits`-bit pattern
// whose first bits are a code points at that code.
void buildCode(const std::uint8_t* lengths, int count, int maxBits, Code* codes, DecodeSlot* slots) {
    std::uint32_t next = 0;
    for (int len = 1; len <= maxBits; ++len) {
        for (int s = 0; s < count; ++s) {
            if (lengths[s] != len) continue;
            const std::uint32_t inverted = ~next & ((1u << len) - 1);
            // The code's first bit is its most significant one.
            codes[s].bits = reverseBits(inverted, len);
            codes[s].length = static_cast<std::uint8_t>(len);
            for (std::uint32_t e = codes[s].bits; e < (1u << maxBits); e += 1u << len)
                slots[e] = DecodeSlot{static_cast<std::uint16_t>(s), static_cast<std::uint8_t>(len)};
            ++next;
        }
        next <<= 1;
    }
}

Tables build() {
    Tables t{};
    std::uint8_t lengths[kLiteralCount];
    for (int s = 0; s < kLiteralCount; ++s)
        lengths[s] = static_cast<std::uint8_t>(hexDigit(kLiteralLengths[s / 16][s % 16]));
    buildCode(lengths, kLiteralCount, kLiteralMaxBits, t.literal, t.literalSlots);

    for (int s = 0; s < kLengthCount; ++s) {
        lengths[s] = kLengthRows[s].codeLength;
        t.lengthClass[s] = LengthClass{kLengthRows[s].base, kLengthRows[s].extraBits};
        const int last = kLengthRows[s].base + (1 << kLengthRows[s].extraBits) - 1;
        for (int len = kLengthRows[s].base; len <= last && len <= kEndOfStream; ++len)
            t.lengthClassOf[len] = static_cast<std::uint8_t>(s);
    }
    buildCode(lengths, kLengthCount, kLengthMaxBits, t.length, t.lengthSlots);

    int s = 0;
    for (const Run& run : kDistanceRuns)
        for (int i = 0; i < run.count; ++i) lengths[s++] = static_cast<std::uint8_t>(run.codeLength);
    buildCode(lengths, kDistanceCount, kDistanceMaxBits, t.distance, t.distanceSlots);
    return t;
}

}  // namespace

const Tables& tables() {
    static const Tables t = build();
    return t;
}

}  // namespace dcl::detail
