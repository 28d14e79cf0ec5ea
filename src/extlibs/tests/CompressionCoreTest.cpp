// The implode coder and decoder on their own: round trips in every literal
// mode and dictionary size, the bits of the format where they are fixed,
// and the refusals of bad arguments. Also built under the sanitizers.

#include "extlibs/clsCompresorPkwareDcl.h"
#include "common/testing/CompressionCorpus.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using dcl::LiteralMode;
using dcl::Result;
using dcltest::Bytes;

struct Setting {
    LiteralMode mode;
    int dictionary;
};

const Setting kSettings[] = {
    {LiteralMode::Ascii, 1024},  {LiteralMode::Ascii, 2048},  {LiteralMode::Ascii, 4096},
    {LiteralMode::Binary, 1024}, {LiteralMode::Binary, 2048}, {LiteralMode::Binary, 4096},
};

std::string settingName(const Setting& s) {
    return std::string(s.mode == LiteralMode::Ascii ? "Ascii" : "Binary") + std::to_string(s.dictionary);
}

Bytes imploded(const Bytes& in, const Setting& s) {
    Bytes out;
    EXPECT_EQ(dcl::implode(in, s.mode, s.dictionary, out), Result::Ok);
    return out;
}

struct Sample {
    const char* name;
    Bytes data;
};

std::vector<Sample> samples() {
    Bytes zeros(300000, 0);
    Bytes runs;
    for (int i = 0; i < 4000; ++i)
        runs.insert(runs.end(), static_cast<std::size_t>(1 + i % 37), static_cast<std::uint8_t>(i));
    Bytes allBytes;
    for (int round = 0; round < 3; ++round)
        for (int b = 0; b < 256; ++b) allBytes.push_back(static_cast<std::uint8_t>(b));
    return {
        {"empty", {}},
        {"oneByte", {0xF1}},
        {"twoEqual", {'a', 'a'}},
        {"threeEqual", {'a', 'a', 'a'}},
        {"allByteValues", allBytes},
        {"zeros", zeros},
        {"runs", runs},
        {"text", dcltest::spanishText(60000)},
        {"random", dcltest::randomBytes(70000, 7)},
        {"repeats1024", dcltest::repeatsForEveryLength(1024)},
        {"repeats4096", dcltest::repeatsForEveryLength(4096)},
    };
}

class RoundTrip : public ::testing::TestWithParam<Setting> {};

TEST_P(RoundTrip, EverySampleExpandsToItself) {
    const Setting s = GetParam();
    for (const Sample& sample : samples()) {
        SCOPED_TRACE(sample.name);
        const Bytes packed = imploded(sample.data, s);
        ASSERT_GE(packed.size(), 2u);
        EXPECT_EQ(packed[0], s.mode == LiteralMode::Ascii ? 1 : 0);
        EXPECT_EQ(packed[1], s.dictionary == 1024 ? 4 : s.dictionary == 2048 ? 5 : 6);
        Bytes out;
        ASSERT_EQ(dcl::explode(packed, sample.data.size(), out), Result::Ok);
        EXPECT_TRUE(out == sample.data);
    }
}

TEST_P(RoundTrip, RepeatedDataIsSmallAndRandomDataBarelyGrows) {
    const Setting s = GetParam();
    const Bytes zeros(300000, 0);
    // A copy of 518 bytes costs a few bytes, whatever the mode.
    EXPECT_LT(imploded(zeros, s).size(), zeros.size() / 100);
    // Random bytes cannot shrink: each stays a literal with its flag bit
    // (9 bits in binary mode, up to 14 with the ASCII table).
    const Bytes noise = dcltest::randomBytes(50000, 3);
    const double ratio = static_cast<double>(imploded(noise, s).size()) / static_cast<double>(noise.size());
    EXPECT_LE(ratio, s.mode == LiteralMode::Binary ? 1.126 : 1.75);
    EXPECT_GE(ratio, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Settings, RoundTrip, ::testing::ValuesIn(kSettings),
                         [](const auto& info) { return settingName(info.param); });

TEST(ImplodeFormat, TextShrinksByMoreThanHalfInAsciiMode) {
    const Bytes text = dcltest::spanishText(200000);
    EXPECT_LT(imploded(text, {LiteralMode::Ascii, 4096}).size(), text.size() / 2);
}

// The end of the stream is a copy of length 519: flag 1, the length code of
// the last class (seven 0 bits), and its eight extra bits all 1, packed
// from the lowest bit of each byte: 0x01, 0xFF.
TEST(ImplodeFormat, EmptyInputIsHeaderAndEndCode) {
    for (const Setting& s : kSettings) {
        SCOPED_TRACE(settingName(s));
        const Bytes packed = imploded({}, s);
        const Bytes expected = {static_cast<std::uint8_t>(s.mode),
                                static_cast<std::uint8_t>(s.dictionary == 1024   ? 4
                                                          : s.dictionary == 2048 ? 5
                                                                                 : 6),
                                0x01, 0xFF};
        EXPECT_TRUE(packed == expected);
    }
}

// In binary mode a literal is flag 0 and its 8 bits as they are.
TEST(ImplodeFormat, BinaryLiteralIsItsOwnEightBits) {
    for (int b = 0; b < 256; ++b) {
        const Bytes packed = imploded({static_cast<std::uint8_t>(b)}, {LiteralMode::Binary, 1024});
        ASSERT_EQ(packed.size(), 6u);  // 2 header bytes, 25 bits
        const std::uint32_t bits = packed[2] | (packed[3] << 8) | (packed[4] << 16) | (packed[5] << 24);
        EXPECT_EQ(bits & 1u, 0u);
        EXPECT_EQ((bits >> 1) & 0xFFu, static_cast<std::uint32_t>(b));
        EXPECT_EQ(bits >> 9, 0x01u | (0xFFu << 8));  // the end code follows
    }
}

TEST(ImplodeFormat, RefusesUnknownModesAndDictionarySizes) {
    const struct {
        int mode;
        int dictionary;
        Result expected;
    } cases[] = {
        {0, 512, Result::InvalidDictionarySize}, {1, 8192, Result::InvalidDictionarySize},
        {1, 0, Result::InvalidDictionarySize},   {1, 4095, Result::InvalidDictionarySize},
        {2, 4096, Result::InvalidMode},          {255, 1024, Result::InvalidMode},
    };
    for (const auto& c : cases) {
        Bytes out{1, 2, 3};
        EXPECT_EQ(dcl::implode(Bytes{'x'}, static_cast<LiteralMode>(c.mode), c.dictionary, out), c.expected)
            << c.mode << "/" << c.dictionary;
        EXPECT_TRUE(out.empty());
    }
}

// Copies reach back the whole dictionary and no further, and copies of 2
// bytes 256 bytes at most: data whose only repeats sit exactly there must
// still come back intact, with the repeats used where they are allowed.
TEST(ImplodeFormat, CopiesAtTheEdgesOfTheDictionary) {
    for (const Setting& s : kSettings) {
        SCOPED_TRACE(settingName(s));
        for (const std::size_t distance :
             {std::size_t{255}, std::size_t{256}, std::size_t{257}, std::size_t(s.dictionary - 1),
              std::size_t(s.dictionary), std::size_t(s.dictionary + 1)}) {
            for (const std::size_t length : {std::size_t{2}, std::size_t{3}, std::size_t{40}}) {
                Bytes data = dcltest::randomBytes(distance, distance * 31 + length);
                data.insert(data.end(), data.begin(), data.begin() + static_cast<std::ptrdiff_t>(length));
                Bytes out;
                const Bytes packed = imploded(data, s);
                ASSERT_EQ(dcl::explode(packed, data.size(), out), Result::Ok) << distance << "/" << length;
                EXPECT_TRUE(out == data) << distance << "/" << length;
                // A 40-byte repeat within reach is taken: far fewer bits
                // than 40 literals.
                if (length == 40 && distance <= std::size_t(s.dictionary)) {
                    const Bytes alone = imploded(Bytes(data.begin(), data.end() - 40), s);
                    EXPECT_LT(packed.size(), alone.size() + 10) << distance;
                }
            }
        }
    }
}

}  // namespace
