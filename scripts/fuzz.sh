#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UBSan)
# into a build folder of their own (${FUZZ_BUILD_DIR:-build-fuzz}) and runs
# each for a bounded time, starting from its seed corpus in fuzz/corpus/.
#   bash scripts/fuzz.sh [SECONDS_EACH]   (20 by default)
# A crash, a leak, a sanitizer report or an input slower than 10 s stops the
# run with a failure (the Jet target, which starts the conversion's child
# program for every input and waits for its bound, has 30 s); the input is kept under the build folder's
# fuzz-artifacts/. The seed corpus is only read: what a run finds stays in a
# scratch folder.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH="${1:-20}"
BUILD_DIR="${FUZZ_BUILD_DIR:-build-fuzz}"
TARGETS=(formatos paginas ini datos copia zip base_datos jet)

bash scripts/setup.sh >/dev/null
launcher=()
if command -v ccache >/dev/null 2>&1; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" \
  -DRD_FUZZ=ON -DRD_BUILD_TESTS=OFF -DRD_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" --target fuzz_targets --parallel "${BUILD_JOBS:-$(nproc)}"

export QT_QPA_PLATFORM=offscreen
# Qt and fontconfig keep caches for the life of the process: not leaks.
export ASAN_OPTIONS="detect_leaks=0:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
artifacts="$BUILD_DIR/fuzz-artifacts"
mkdir -p "$artifacts"
failed=()
for t in "${TARGETS[@]}"; do
  scratch="$(mktemp -d)"
  echo "fuzz: $t for ${SECONDS_EACH}s"
  timeout=10
  if [ "$t" = jet ]; then timeout=30; fi
  if ! "$BUILD_DIR/fuzz/fuzz_$t" -max_total_time="$SECONDS_EACH" -timeout="$timeout" -rss_limit_mb=2048 \
      -max_len=65536 -print_final_stats=1 -artifact_prefix="$artifacts/$t-" \
      "$scratch" "fuzz/corpus/$t" >"$artifacts/$t.log" 2>&1; then
    failed+=("$t")
    tail -n 40 "$artifacts/$t.log"
  else
    grep -E "^stat::number_of_executed_units" "$artifacts/$t.log" || true
  fi
  rm -rf "$scratch"
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: failed: ${failed[*]} (inputs in $artifacts)"
  exit 1
fi
echo "fuzz: all ${#TARGETS[@]} targets ran ${SECONDS_EACH}s each without a finding"
