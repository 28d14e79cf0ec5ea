#!/usr/bin/env bash
# Builds and runs the benchmarks (never part of the tests).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD_TYPE=RelWithDebInfo BUILD_DIR="${BUILD_DIR:-build-bench}" bash scripts/configure.sh -DRD_BUILD_TESTS=OFF
for b in "${BUILD_DIR:-build-bench}"/bench/*_bench; do
  [ -x "$b" ] && "$b"
done
