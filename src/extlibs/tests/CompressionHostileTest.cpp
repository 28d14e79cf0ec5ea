// Explode on input that is not a good stream: random bytes, cut streams,
// flipped bits, streams that expand too far or copy from before the start.
// It must never read or write out of range (this program is also built
// under AddressSanitizer and UBSan), never pass the caller's maximum, and
// answer a failure for everything that is not a whole stream.

#include "extlibs/clsCompresorPkwareDcl.h"
#include "common/testing/CompressionCorpus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using dcl::LiteralMode;
using dcl::Result;
using dcltest::Bytes;

Bytes imploded(const Bytes& in, LiteralMode mode, int dictionary) {
    Bytes out;
    EXPECT_EQ(dcl::implode(in, mode, dictionary, out), Result::Ok);
    return out;
}

bool isPrefixOf(const Bytes& part, const Bytes& whole) {
    return part.size() <= whole.size() && std::equal(part.begin(), part.end(), whole.begin());
}

// Streams built bit by bit, for faults an encoder never writes. Each piece
// is (value, bit count), packed from the lowest bit on; codes are given as
// strings of their bits in stream order.
class StreamBuilder {
public:
    StreamBuilder(std::uint8_t mode, std::uint8_t dictionaryBits) : bytes_{mode, dictionaryBits} {}
    StreamBuilder& bits(std::uint32_t value, int n) {
        for (int i = 0; i < n; ++i) push((value >> i) & 1u);
        return *this;
    }
    StreamBuilder& code(const std::string& stream) {
        for (const char c : stream) push(c == '1');
        return *this;
    }
    Bytes done() const { return bytes_; }

private:
    void push(bool bit) {
        if (used_ == 0) bytes_.push_back(0);
        if (bit) bytes_.back() = static_cast<std::uint8_t>(bytes_.back() | (1u << used_));
        used_ = (used_ + 1) % 8;
    }
    Bytes bytes_;
    int used_ = 0;
};

// Codes of the format, as their bits go into the stream.
const std::string kLength3 = "11";
const std::string kLength2 = "101";
const std::string kDistanceHigh0 = "11";  // distance high bits 0
const std::string kEndClass = "0000000";  // the class of lengths 264..519

TEST(ExplodeHostile, BadHeadersAreRefused) {
    const struct {
        Bytes input;
        Result expected;
    } cases[] = {
        {{}, Result::TruncatedStream},
        {{0}, Result::TruncatedStream},
        {{1, 6}, Result::TruncatedStream},
        {{2, 6, 0x01, 0xFF}, Result::InvalidMode},
        {{0xFF, 4, 0x01, 0xFF}, Result::InvalidMode},
        {{0, 3, 0x01, 0xFF}, Result::InvalidDictionarySize},
        {{1, 7, 0x01, 0xFF}, Result::InvalidDictionarySize},
        {{0, 0, 0x01, 0xFF}, Result::InvalidDictionarySize},
        {{0, 4, 0x01, 0xFF}, Result::Ok},  // the shortest whole stream
    };
    for (const auto& c : cases) {
        Bytes out;
        EXPECT_EQ(dcl::explode(c.input, 1000, out), c.expected) << ::testing::PrintToString(c.input);
        EXPECT_TRUE(out.empty());
    }
}

TEST(ExplodeHostile, CopyFromBeforeTheStartIsCorrupt) {
    const struct {
        const char* name;
        Bytes stream;
        std::size_t goodPrefix;
    } cases[] = {
        // First token a copy of 3 at distance 1: nothing to copy from.
        {"copyFirst", StreamBuilder(0, 4).bits(1, 1).code(kLength3).code(kDistanceHigh0).bits(0, 4).done(), 0},
        // One literal, then a copy of 2 at distance 2.
        {"copyPastOne",
         StreamBuilder(0, 6).bits(0, 1).bits('x', 8).bits(1, 1).code(kLength2).code(kDistanceHigh0).bits(1, 2).done(),
         1},
        // One literal, then distance 1 is fine, then distance 3 is not.
        {"laterCopy",
         StreamBuilder(1, 5)
             .bits(0, 1)
             .code("1111")
             .bits(1, 1)
             .code(kLength3)
             .code(kDistanceHigh0)
             .bits(0, 5)
             .bits(1, 1)
             .code(kLength3)
             .code(kDistanceHigh0)
             .bits(4, 5)
             .done(),
         4},
    };
    for (const auto& c : cases) {
        Bytes out;
        EXPECT_EQ(dcl::explode(c.stream, 1000, out), Result::CorruptStream) << c.name;
        EXPECT_EQ(out.size(), c.goodPrefix) << c.name;
    }
}

// A whole stream cut anywhere before its last byte has lost part of its
// end code: every cut is a failure, and what came out is the start of the
// original data.
TEST(ExplodeHostile, EveryCutStreamFails) {
    const Bytes text = dcltest::spanishText(3000, 9);
    const Bytes noise = dcltest::randomBytes(1500, 9);
    for (const auto mode : {LiteralMode::Ascii, LiteralMode::Binary}) {
        for (const int dictionary : {1024, 2048, 4096}) {
            for (const Bytes* original : {&text, &noise}) {
                const Bytes packed = imploded(*original, mode, dictionary);
                for (std::size_t cut = 0; cut < packed.size(); ++cut) {
                    const Bytes part(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(cut));
                    Bytes out;
                    const Result r = dcl::explode(part, original->size(), out);
                    ASSERT_NE(r, Result::Ok) << "cut at " << cut << " of " << packed.size();
                    ASSERT_TRUE(isPrefixOf(out, *original)) << "cut at " << cut;
                }
            }
        }
    }
}

TEST(ExplodeHostile, LargeCutStreamsFail) {
    const Bytes data = dcltest::spanishText(200000, 4);
    const Bytes packed = imploded(data, LiteralMode::Ascii, 4096);
    dcltest::Random r(11);
    for (int i = 0; i < 40; ++i) {
        const std::size_t cut = i == 0 ? packed.size() - 1 : r.below(packed.size());
        const Bytes part(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(cut));
        Bytes out;
        EXPECT_EQ(dcl::explode(part, data.size(), out), Result::TruncatedStream) << cut;
        EXPECT_TRUE(isPrefixOf(out, data)) << cut;
    }
}

TEST(ExplodeHostile, ExpansionStopsAtTheCallersMaximum) {
    const Bytes zeros(1 << 20, 0);
    const Bytes packed = imploded(zeros, LiteralMode::Binary, 4096);
    ASSERT_LT(packed.size(), 8000u);  // a small file that expands 150 times
    for (const std::size_t limit :
         {std::size_t{0}, std::size_t{1}, std::size_t{517}, std::size_t{65536}, zeros.size() - 1}) {
        Bytes out;
        EXPECT_EQ(dcl::explode(packed, limit, out), Result::OutputLimitExceeded) << limit;
        EXPECT_LE(out.size(), limit);
        EXPECT_TRUE(isPrefixOf(out, zeros));
    }
    Bytes out;
    EXPECT_EQ(dcl::explode(packed, zeros.size(), out), Result::Ok);
    EXPECT_EQ(out.size(), zeros.size());
}

// The expansion piece by piece: the writer gets the data in order and in
// pieces of at most 64 KiB, never past the caller's maximum, and a refusal
// by the writer or a failed read ends it with its own result.
TEST(ExplodeHostile, StreamedExpansionHandsOnBoundedPieces) {
    const Bytes zeros(3 << 20, 0);
    const Bytes packed = imploded(zeros, LiteralMode::Binary, 4096);
    struct Run {
        Result result;
        std::size_t written = 0;
        std::size_t received = 0;
        std::size_t largestPiece = 0;
        bool allZero = true;
    };
    auto expand = [&](std::size_t limit, std::size_t refuseAfter, std::ptrdiff_t failReadAt) {
        Run run;
        std::size_t position = 0;
        const dcl::ReadFn read = [&](std::uint8_t* buffer, std::size_t size) -> std::ptrdiff_t {
            if (failReadAt >= 0 && position >= static_cast<std::size_t>(failReadAt)) return -1;
            const std::size_t n = std::min({size, packed.size() - position, std::size_t{1000}});
            std::copy_n(packed.begin() + static_cast<std::ptrdiff_t>(position), n, buffer);
            position += n;
            return static_cast<std::ptrdiff_t>(n);
        };
        const dcl::WriteFn write = [&](const std::uint8_t* data, std::size_t size) {
            if (run.received >= refuseAfter) return false;
            run.received += size;
            run.largestPiece = std::max(run.largestPiece, size);
            run.allZero = run.allZero && std::all_of(data, data + size, [](std::uint8_t b) { return b == 0; });
            return true;
        };
        run.result = dcl::explode(read, limit, write, run.written);
        return run;
    };
    const std::size_t kAll = ~std::size_t{0};

    const Run whole = expand(zeros.size(), kAll, -1);
    EXPECT_EQ(whole.result, Result::Ok);
    EXPECT_EQ(whole.written, zeros.size());
    EXPECT_EQ(whole.received, zeros.size());
    EXPECT_LE(whole.largestPiece, std::size_t{1} << 16);
    EXPECT_TRUE(whole.allZero);

    const Run capped = expand(1 << 20, kAll, -1);
    EXPECT_EQ(capped.result, Result::OutputLimitExceeded);
    EXPECT_LE(capped.received, std::size_t{1} << 20);
    EXPECT_GT(capped.received, (std::size_t{1} << 20) - 519);
    EXPECT_EQ(capped.written, capped.received);

    const Run refused = expand(zeros.size(), 1 << 18, -1);
    EXPECT_EQ(refused.result, Result::WriteFailed);

    const Run unreadable = expand(zeros.size(), kAll, static_cast<std::ptrdiff_t>(packed.size() / 2));
    EXPECT_EQ(unreadable.result, Result::ReadFailed);
    EXPECT_LT(unreadable.received, zeros.size());
}

// Random input: with a valid header the decoder gets past the first bytes
// and into the codes, which is where a careless one goes wrong.
TEST(ExplodeHostile, RandomStreamsNeverCrash) {
    dcltest::Random r(12104);
    int whole = 0;
    for (int i = 0; i < 3000; ++i) {
        Bytes input = dcltest::randomBytes(r.below(i < 2000 ? 64 : 5000), r.next());
        if (input.size() >= 2 && r.chance(90)) {
            input[0] = static_cast<std::uint8_t>(r.below(2));
            input[1] = static_cast<std::uint8_t>(4 + r.below(3));
        }
        const std::size_t limit = r.chance(50) ? 1 << 16 : r.below(300);
        Bytes out;
        const Result res = dcl::explode(input, limit, out);
        ASSERT_LE(out.size(), limit);
        if (res == Result::Ok) ++whole;
        ASSERT_TRUE(res == Result::Ok || res == Result::CorruptStream || res == Result::TruncatedStream ||
                    res == Result::OutputLimitExceeded || res == Result::InvalidMode ||
                    res == Result::InvalidDictionarySize)
            << static_cast<int>(res);
    }
    // Noise rarely holds an end code before a fault: most inputs fail.
    EXPECT_LT(whole, 300);
}

// Every single flipped bit of a small stream: the decoder may read other
// data or fail, but stays in range and within its maximum.
TEST(ExplodeHostile, FlippedBitsNeverCrash) {
    const Bytes data = dcltest::spanishText(800, 5);
    for (const auto mode : {LiteralMode::Ascii, LiteralMode::Binary}) {
        const Bytes packed = imploded(data, mode, 1024);
        for (std::size_t bit = 0; bit < packed.size() * 8; ++bit) {
            Bytes damaged = packed;
            damaged[bit / 8] = static_cast<std::uint8_t>(damaged[bit / 8] ^ (1u << (bit % 8)));
            Bytes out;
            dcl::explode(damaged, 2000, out);
            ASSERT_LE(out.size(), 2000u);
        }
    }
}

}  // namespace
