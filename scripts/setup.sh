#!/usr/bin/env bash
# Installs every Debian package that building, testing and running the
# programs need. Idempotent: when everything is present it returns at once.
set -euo pipefail

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build pkg-config git clang-format
  # runtime libraries
  qt6-base-dev qt6-svg-dev libqt6svg6 libgl-dev
  qt6-translations-l10n
  libsqlite3-dev sqlite3 libzint-dev libzip-dev mdbtools-dev libcups2-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libstorm-dev libdynamite-dev libzxing-dev poppler-utils xvfb unzip python3 mdbtools
  # GNU time: a benchmark's child process's own peak memory
  time
  # a CUPS scheduler of the printer tests' own, on a socket in their folder
  cups-daemon cups-client
  # fuzzing (scripts/fuzz.sh): clang and its libFuzzer runtime
  clang libclang-rt-dev
  # fonts (metric twins of Courier New / Arial / Times)
  fonts-liberation2 fonts-dejavu-core fontconfig
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
