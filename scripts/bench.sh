#!/usr/bin/env bash
# Builds and runs the benchmarks (never part of the tests), then prints one
# table of every figure they measured against its goal.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build="${BUILD_DIR:-build-bench}"
BUILD_TYPE=RelWithDebInfo BUILD_DIR="$build" bash scripts/configure.sh -DRD_BUILD_TESTS=OFF
# Each benchmark's tables append their rows to the file RD_BENCH_FIGURAS
# names (bench/support/MedidaPares.h); one file a benchmark, named after it.
figuras="$(mktemp -d)"
trap 'rm -rf "$figuras"' EXIT
fallidos=()
for b in "$build"/bench/*_bench; do
  [ -x "$b" ] || continue
  nombre="$(basename "$b" _bench)"
  RD_BENCH_FIGURAS="$figuras/$nombre.tsv" "$b" || fallidos+=("$(basename "$b")")
done
echo
echo "All figures against their goals: the paired ratios (product over baseline) of each measure and size,"
echo "their least, median and greatest; a goal marked \"flat\" also asks that the ratio not rise with size."
for f in "$figuras"/*.tsv; do
  [ -e "$f" ] || continue
  awk -F'\t' -v programa="$(basename "$f" .tsv)" 'BEGIN { OFS = "\t" } { print programa, $0 }' "$f"
done | awk -F'\t' '
  BEGIN { printf "%-11s %-44s %9s %7s %7s %7s %10s %5s\n", "benchmark", "measure", "size", "min", "median",
          "max", "goal", "holds" }
  {
    printf "%-11s %-44.44s %9s %7s %7s %7s %10s %5s\n", $1, $3, $4, $12, $8, $13, $9, $10
    if ($10 != "-") { goals++; if ($10 == "yes") met++ }
  }
  END { printf "%d of %d goals hold\n", met, goals }
'
if [ "${#fallidos[@]}" -gt 0 ]; then
  echo "benchmarks that exited with a failure (a run that went wrong, or a goal missed where the benchmark says so): ${fallidos[*]}"
  exit 1
fi
