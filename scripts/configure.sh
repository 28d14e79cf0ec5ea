#!/usr/bin/env bash
# Configures and builds everything into ${BUILD_DIR:-build}. Extra arguments
# go to CMake. A compiler cache is used when the machine has one.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
launcher=()
if command -v ccache >/dev/null 2>&1; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${launcher[@]}" "$@" >/dev/null
cmake --build "$BUILD_DIR" --parallel "${BUILD_JOBS:-$(nproc)}"
