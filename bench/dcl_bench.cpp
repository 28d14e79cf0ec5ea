// The implode coder and decoder beside StormLib's implode and explode (the
// classic callback interface libstorm exports), in the system's setting:
// ASCII literals, 4096-byte dictionary. Each iteration runs ours and then
// StormLib's on the same bytes, so both see the same machine load; the row's
// time is ours, and its counters say:
//   storm_us   StormLib's time for the same work, microseconds
//   x_storm    our time over StormLib's (below 1: we are faster)
//   size_x     implode only: our stream's size over StormLib's
//   ratio      implode only: our stream's size over the input's
// Explode expands our stream with both decoders (both read it).
//
// Inputs: Spanish text, an internet filing document (XML-like markup), the
// working-database template the data pipeline builds (program/TD560W04.mdb
// beside the build's bench folder, read as bytes), a populated SQLite
// database, one 2 KB fixed-width record padded with blanks (a barcode's
// source, the system's most frequent input) and a file of such records.

#include "extlibs/clsCompresorPkwareDcl.h"
#include "common/testing/CompressionCorpus.h"

#include <benchmark/benchmark.h>

#include "support/StormDcl.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

using dcltest::Bytes;
using Clock = std::chrono::steady_clock;

constexpr int kDictionary = 4096;

// ---------------------------------------------------------------- inputs

// The template the data pipeline builds, beside the bench folder; the
// generated database when the build has none.
Bytes workingTemplate() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    const auto path = self.parent_path().parent_path() / "program" / "TD560W04.mdb";
    std::ifstream file(path, std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.empty()) {
        std::fprintf(stderr, "dcl_bench: %s not found, using a generated database\n", path.c_str());
        return dcltest::sqliteImage(560);
    }
    return bytes;
}

const Bytes& input(int which) {
    static const std::map<int, Bytes> inputs = {
        {0, dcltest::spanishText(200 * 1024)}, {1, dcltest::filingDocument()},   {2, workingTemplate()},
        {3, dcltest::sqliteImage()},           {4, dcltest::paddedRecord(2004)}, {5, dcltest::paddedRecords(100)},
    };
    return inputs.at(which);
}

const char* const kInputNames[] = {"text200k", "xml", "TD560W04.mdb", "sqlite", "record2k", "records200k"};

using benchsupport::stormExplode;
using benchsupport::stormImplode;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// ---------------------------------------------------------------- benchmarks

void BM_Implode(benchmark::State& state) {
    const Bytes& in = input(static_cast<int>(state.range(0)));
    state.SetLabel(kInputNames[state.range(0)]);
    Bytes ours;
    Bytes theirs;
    theirs.reserve(in.size() + 1024);
    double oursTotal = 0;
    double theirsTotal = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        dcl::implode(in, dcl::LiteralMode::Ascii, kDictionary, ours);
        benchmark::DoNotOptimize(ours.data());
        const auto t1 = Clock::now();
        if (!stormImplode(in, theirs)) state.SkipWithError("StormLib implode failed");
        benchmark::DoNotOptimize(theirs.data());
        const auto t2 = Clock::now();
        oursTotal += seconds(t1 - t0);
        theirsTotal += seconds(t2 - t1);
        state.SetIterationTime(seconds(t1 - t0));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * in.size()));
    state.counters["storm_us"] = 1e6 * theirsTotal / static_cast<double>(state.iterations());
    state.counters["x_storm"] = oursTotal / theirsTotal;
    state.counters["size_x"] = static_cast<double>(ours.size()) / static_cast<double>(theirs.size());
    state.counters["ratio"] = static_cast<double>(ours.size()) / static_cast<double>(in.size());
}

void BM_Explode(benchmark::State& state) {
    const Bytes& in = input(static_cast<int>(state.range(0)));
    state.SetLabel(kInputNames[state.range(0)]);
    Bytes packed;
    dcl::implode(in, dcl::LiteralMode::Ascii, kDictionary, packed);
    Bytes ours;
    Bytes theirs;
    theirs.reserve(in.size() + 1024);
    double oursTotal = 0;
    double theirsTotal = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        if (dcl::explode(packed, in.size(), ours) != dcl::Result::Ok) state.SkipWithError("explode failed");
        benchmark::DoNotOptimize(ours.data());
        const auto t1 = Clock::now();
        if (!stormExplode(packed, theirs)) state.SkipWithError("StormLib explode failed");
        benchmark::DoNotOptimize(theirs.data());
        const auto t2 = Clock::now();
        oursTotal += seconds(t1 - t0);
        theirsTotal += seconds(t2 - t1);
        state.SetIterationTime(seconds(t1 - t0));
    }
    if (ours != in || theirs != in) state.SkipWithError("the expanded data differs from the input");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * in.size()));
    state.counters["storm_us"] = 1e6 * theirsTotal / static_cast<double>(state.iterations());
    state.counters["x_storm"] = oursTotal / theirsTotal;
}

void inputs(benchmark::internal::Benchmark* b) {
    b->ArgName("input");
    for (int i = 0; i < static_cast<int>(std::size(kInputNames)); ++i) b->Arg(i);
}

}  // namespace

BENCHMARK(BM_Implode)->Apply(inputs)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Explode)->Apply(inputs)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
