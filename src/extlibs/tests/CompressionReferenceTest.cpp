// Our implode stream against two independent implementations of the
// format: StormLib (its public SCompExplode and SCompImplode, and the
// callback-style implode/explode it exports without declaring them) and
// libdynamite. Our streams must expand byte for byte with both decoders,
// and theirs with ours, in every literal mode and dictionary size, over
// text, random bytes, an internet filing document, padded records, real
// SQLite databases (generated, and the ones the data pipeline builds) and
// the edge cases.
// libdynamite has no ASCII literal table (it answers "not implemented"),
// so it checks the binary streams only.

#include "extlibs/clsCompresorPkwareDcl.h"
#include "common/testing/CompressionCorpus.h"

#include <StormLib.h>
extern "C" {
#include <libdynamite.h>

// Exported by libstorm, declared in no installed header: the classic
// callback interface of the compression library.
unsigned int implode(unsigned int (*readBuffer)(char*, unsigned int*, void*),
                     void (*writeBuffer)(char*, unsigned int*, void*), char* workBuffer, void* param,
                     unsigned int* type, unsigned int* dictionarySize);
unsigned int explode(unsigned int (*readBuffer)(char*, unsigned int*, void*),
                     void (*writeBuffer)(char*, unsigned int*, void*), char* workBuffer, void* param);
}

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {

using dcl::LiteralMode;
using dcl::Result;
using dcltest::Bytes;

// Larger than either work structure of the library on any platform.
constexpr std::size_t kWorkBufferSize = 1 << 18;
// The reference decoders have no maximum of their own; this stops a
// runaway one.
constexpr std::size_t kReferenceLimit = 64u << 20;

struct CallbackIo {
    const Bytes* in = nullptr;
    std::size_t position = 0;
    Bytes out;
    bool overflow = false;
};

unsigned int readCallback(char* buffer, unsigned int* size, void* param) {
    auto* io = static_cast<CallbackIo*>(param);
    const std::size_t n = std::min<std::size_t>(*size, io->in->size() - io->position);
    if (n > 0) std::memcpy(buffer, io->in->data() + io->position, n);
    io->position += n;
    return static_cast<unsigned int>(n);
}

void writeCallback(char* buffer, unsigned int* size, void* param) {
    auto* io = static_cast<CallbackIo*>(param);
    if (io->out.size() + *size > kReferenceLimit) {
        io->overflow = true;
        return;
    }
    io->out.insert(io->out.end(), buffer, buffer + *size);
}

size_t dynamiteRead(void* buffer, size_t size, void* cookie) {
    unsigned int n = static_cast<unsigned int>(size);
    return readCallback(static_cast<char*>(buffer), &n, cookie);
}

size_t dynamiteWrite(void* buffer, size_t size, void* cookie) {
    unsigned int n = static_cast<unsigned int>(size);
    writeCallback(static_cast<char*>(buffer), &n, cookie);
    return size;
}

Bytes stormImplode(const Bytes& in, LiteralMode mode, int dictionary) {
    std::vector<char> work(kWorkBufferSize);
    CallbackIo io;
    io.in = &in;
    unsigned int type = static_cast<unsigned int>(mode);
    unsigned int size = static_cast<unsigned int>(dictionary);
    EXPECT_EQ(implode(readCallback, writeCallback, work.data(), &io, &type, &size), 0u);
    return io.out;
}

std::optional<Bytes> stormExplode(const Bytes& packed) {
    std::vector<char> work(kWorkBufferSize);
    CallbackIo io;
    io.in = &packed;
    if (explode(readCallback, writeCallback, work.data(), &io) != 0 || io.overflow) return std::nullopt;
    return io.out;
}

struct DynamiteOutcome {
    DynamiteResult result;
    Bytes out;
};

DynamiteOutcome dynamiteExplode(const Bytes& packed) {
    CallbackIo io;
    io.in = &packed;
    const DynamiteResult r = dynamite_explode(dynamiteRead, dynamiteWrite, &io);
    return {io.overflow ? DYNAMITE_WRITE_ERROR : r, io.out};
}

// SCompExplode takes the room for the expanded data. It refuses a room of
// exactly the expanded size and input larger than the room (its archives
// store such data plain), so it gets a little more than both; it treats
// input as stored when room and input are equal, which is avoided too.
std::optional<Bytes> stormSCompExplode(const Bytes& packed, std::size_t expandedSize) {
    std::size_t room = std::max(expandedSize, packed.size()) + 64;
    if (room == packed.size()) ++room;
    Bytes out(room);
    int size = static_cast<int>(room);
    Bytes in = packed;
    if (SCompExplode(out.data(), &size, in.data(), static_cast<int>(in.size())) == 0) return std::nullopt;
    out.resize(static_cast<std::size_t>(size));
    return out;
}

Bytes ours(const Bytes& in, LiteralMode mode, int dictionary) {
    Bytes out;
    EXPECT_EQ(dcl::implode(in, mode, dictionary, out), Result::Ok);
    return out;
}

struct Sample {
    std::string name;
    Bytes data;
};

// A database the data pipeline built, as bytes (the shipped file itself is
// only read).
Bytes programFile(const char* name) {
    std::ifstream file(std::string(RD_PROGRAM_DIR) + "/" + name, std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(bytes.empty()) << name;
    return bytes;
}

const std::vector<Sample>& corpus() {
    static const std::vector<Sample> samples = {
        {"empty", {}},
        {"oneByte", {'K'}},
        {"text200k", dcltest::spanishText(200 * 1024)},
        {"random1m", dcltest::randomBytes(1 << 20, 20040560)},
        {"sqlite", dcltest::sqliteImage()},
        {"repeats", dcltest::repeatsForEveryLength(4096)},
        {"filingDocument", dcltest::filingDocument()},
        {"record2k", dcltest::paddedRecord(2004)},
        {"records", dcltest::paddedRecords(100)},
        {"TD560W04.mdb", programFile("TD560W04.mdb")},
        {"TD560R04.MDB", programFile("TD560R04.MDB")},
    };
    return samples;
}

struct Setting {
    LiteralMode mode;
    int dictionary;
};

std::string settingName(const Setting& s) {
    return std::string(s.mode == LiteralMode::Ascii ? "Ascii" : "Binary") + std::to_string(s.dictionary);
}

const Setting kAllSettings[] = {
    {LiteralMode::Ascii, 4096}, {LiteralMode::Binary, 1024}, {LiteralMode::Ascii, 1024},
    {LiteralMode::Ascii, 2048}, {LiteralMode::Binary, 2048}, {LiteralMode::Binary, 4096},
};

class Reference : public ::testing::TestWithParam<Setting> {};

TEST_P(Reference, OurStreamsExpandIdenticallyWithBothDecoders) {
    const Setting s = GetParam();
    for (const Sample& sample : corpus()) {
        SCOPED_TRACE(sample.name);
        const Bytes packed = ours(sample.data, s.mode, s.dictionary);

        // StormLib's reader wants more than the shortest stream before it
        // starts; the empty input is checked by libdynamite and by us.
        if (!sample.data.empty()) {
            const auto storm = stormExplode(packed);
            EXPECT_TRUE(storm.has_value() && *storm == sample.data) << "StormLib explode";
            const auto scomp = stormSCompExplode(packed, sample.data.size());
            EXPECT_TRUE(scomp.has_value() && *scomp == sample.data) << "SCompExplode";
        }
        const DynamiteOutcome dynamite = dynamiteExplode(packed);
        if (s.mode == LiteralMode::Binary) {
            EXPECT_EQ(dynamite.result, DYNAMITE_SUCCESS);
            EXPECT_TRUE(dynamite.out == sample.data) << "libdynamite";
        } else {
            EXPECT_EQ(dynamite.result, DYNAMITE_NOT_IMPLEMENTED);
        }

        Bytes back;
        ASSERT_EQ(dcl::explode(packed, sample.data.size(), back), Result::Ok);
        EXPECT_TRUE(back == sample.data);
    }
}

TEST_P(Reference, ReferenceStreamsExpandWithOurDecoder) {
    const Setting s = GetParam();
    for (const Sample& sample : corpus()) {
        SCOPED_TRACE(sample.name);
        const Bytes packed = stormImplode(sample.data, s.mode, s.dictionary);
        ASSERT_GE(packed.size(), 2u);
        EXPECT_EQ(packed[0], static_cast<std::uint8_t>(s.mode));
        Bytes back;
        ASSERT_EQ(dcl::explode(packed, sample.data.size(), back), Result::Ok);
        EXPECT_TRUE(back == sample.data);
    }
}

// The backups and barcodes depend on the compression: our parse must not
// lose to the reference encoder on data like theirs (text, the filing
// document, padded records, databases, noise). The synthetic repeats are left out: copies nested in copies
// reward an exhaustive search more than they say anything about real data.
TEST_P(Reference, CompressesAtLeastAsWellAsTheReferenceEncoder) {
    const Setting s = GetParam();
    for (const Sample& sample : corpus()) {
        if (sample.data.size() < 1000 || sample.name == "repeats") continue;
        SCOPED_TRACE(sample.name);
        const std::size_t mine = ours(sample.data, s.mode, s.dictionary).size();
        const std::size_t theirs = stormImplode(sample.data, s.mode, s.dictionary).size();
        EXPECT_LE(mine, theirs) << "ours " << mine << ", reference " << theirs;
    }
}

// A single literal shows each code of the literal table bit for bit: our
// stream must equal the reference encoder's for every byte value, and for
// no byte at all (header and end code alone).
TEST_P(Reference, EveryLiteralIsCodedAsTheReferenceCodesIt) {
    const Setting s = GetParam();
    EXPECT_TRUE(ours({}, s.mode, s.dictionary) == stormImplode({}, s.mode, s.dictionary));
    for (int b = 0; b < 256; ++b) {
        const Bytes one{static_cast<std::uint8_t>(b)};
        EXPECT_TRUE(ours(one, s.mode, s.dictionary) == stormImplode(one, s.mode, s.dictionary)) << b;
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, Reference, ::testing::ValuesIn(kAllSettings),
                         [](const auto& info) { return settingName(info.param); });

// The public SCompImplode writes binary mode only, with a dictionary chosen
// by the input's size.
TEST(ReferencePublicEncoder, SCompImplodeStreamsExpandWithOurDecoder) {
    for (const Sample& sample : corpus()) {
        if (sample.data.empty()) continue;
        SCOPED_TRACE(sample.name);
        Bytes in = sample.data;
        Bytes packed(in.size() * 2 + 64);
        int size = static_cast<int>(packed.size());
        ASSERT_NE(SCompImplode(packed.data(), &size, in.data(), static_cast<int>(in.size())), 0);
        packed.resize(static_cast<std::size_t>(size));
        EXPECT_EQ(packed[0], 0);  // binary
        Bytes back;
        ASSERT_EQ(dcl::explode(packed, sample.data.size(), back), Result::Ok);
        EXPECT_TRUE(back == sample.data);
    }
}

}  // namespace
