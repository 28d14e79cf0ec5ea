#!/usr/bin/env bash
# Builds and runs the benchmarks (never part of the tests), then prints one
# table of every figure they measured against its goal.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build="${BUILD_DIR:-build-bench}"
BUILD_TYPE=RelWithDebInfo BUILD_DIR="$build" bash scripts/configure.sh -DRD_BUILD_TESTS=OFF
# Every benchmark's table appends its rows here (bench/support/MedidaPares.h).
figuras="$(mktemp)"
trap 'rm -f "$figuras"' EXIT
export RD_BENCH_FIGURAS="$figuras"
fallidos=()
for b in "$build"/bench/*_bench; do
  [ -x "$b" ] || continue
  "$b" || fallidos+=("$(basename "$b")")
done
echo
echo "All figures against their goals"
awk -F'\t' '
  BEGIN { printf "%-44s %-36s %9s %11s %11s %4s %7s %6s %4s %14s\n", "benchmark", "measure", "size", "product",
          "baseline", "unit", "ratio", "goal", "met", "growth/size" }
  {
    printf "%-44.44s %-36.36s %9s %11s %11s %4s %7s %6s %4s %14s\n", $1, $2, $3, $4, $5, $6, $7, $8, $9, $10
    if ($8 != "-") { goals++; if ($9 == "yes") met++ }
  }
  END { printf "%d of %d goals met\n", met, goals }
' "$figuras"
if [ "${#fallidos[@]}" -gt 0 ]; then
  echo "benchmarks that failed: ${fallidos[*]}"
  exit 1
fi
