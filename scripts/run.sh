#!/usr/bin/env bash
# Sets up the machine, builds everything, lays out the main folder under
# build/program and starts the main program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/configure.sh
PROGRAM_DIR="$(pwd)/${BUILD_DIR:-build}/program"
if [ -x "$PROGRAM_DIR/retdesk" ]; then
  exec "$PROGRAM_DIR/retdesk" "$@"
fi
echo "The main folder is laid out in $PROGRAM_DIR; the main program is not built yet."
