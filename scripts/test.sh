#!/usr/bin/env bash
# Sets up the machine, checks the include graph, the documents and the
# style, builds everything with warnings as errors and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
python3 scripts/check_layers.py
python3 scripts/check_docs.py
bash scripts/check_format.sh
bash scripts/configure.sh -DRD_WERROR=ON
BUILD_DIR="${BUILD_DIR:-build}"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)" --timeout 300
