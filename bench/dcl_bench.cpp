// Throughput of the implode coder and decoder on 200 KB of Windows-1252
// Spanish text, in the system's setting (ASCII literals, 4096-byte
// dictionary) and in binary mode with the smallest dictionary. Bytes per
// second count the uncompressed text in both directions; "ratio" is the
// compressed size over the original.

#include "extlibs/clsCompresorPkwareDcl.h"
#include "common/testing/CompressionCorpus.h"

#include <benchmark/benchmark.h>

namespace {

const dcltest::Bytes& text() {
    static const dcltest::Bytes t = dcltest::spanishText(200 * 1024);
    return t;
}

dcl::LiteralMode modeOf(const benchmark::State& state) {
    return state.range(0) == 1 ? dcl::LiteralMode::Ascii : dcl::LiteralMode::Binary;
}

void BM_Implode(benchmark::State& state) {
    const auto& in = text();
    dcltest::Bytes out;
    for (auto _ : state) {
        dcl::implode(in, modeOf(state), static_cast<int>(state.range(1)), out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * in.size()));
    state.counters["ratio"] = static_cast<double>(out.size()) / static_cast<double>(in.size());
}

void BM_Explode(benchmark::State& state) {
    const auto& in = text();
    dcltest::Bytes packed;
    dcl::implode(in, modeOf(state), static_cast<int>(state.range(1)), packed);
    dcltest::Bytes out;
    for (auto _ : state) {
        if (dcl::explode(packed, in.size(), out) != dcl::Result::Ok) state.SkipWithError("explode failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * in.size()));
}

}  // namespace

BENCHMARK(BM_Implode)->ArgNames({"ascii", "dict"})->Args({1, 4096})->Args({0, 1024})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Explode)->ArgNames({"ascii", "dict"})->Args({1, 4096})->Args({0, 1024})->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
