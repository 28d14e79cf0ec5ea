#!/usr/bin/env bash
# Sets up the machine, builds everything and starts the main program on a
# main folder of its own: build/run, a copy of the main folder the build
# lays out under build/program. The copy is made the first time (or again
# with --fresh) and kept afterwards, so the declarants and returns entered
# stay from one run to the next; build/program itself stays as the build
# made it, since every test copies it.
#
# The copy is a local installation whose first start is already answered
# ("TipoInstalacion" LOCAL, "PrimeraVez" N), so the main window opens
# without a question. --first-run keeps the shipped answers instead: the
# installation dialogue then asks for the installation type.
#
#   bash scripts/run.sh [--fresh] [--first-run] [program arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
fresh=0
first_run=0
while [ $# -gt 0 ]; do
  case "$1" in
    --fresh) fresh=1; shift ;;
    --first-run) first_run=1; fresh=1; shift ;;
    *) break ;;
  esac
done
bash scripts/setup.sh
bash scripts/configure.sh
BUILD="$(pwd)/${BUILD_DIR:-build}"
PROGRAM_DIR="$BUILD/program"
RUN_DIR="$BUILD/run"
if [ ! -x "$PROGRAM_DIR/retdesk" ]; then
  echo "The main folder is laid out in $PROGRAM_DIR, but the main program is not built." >&2
  exit 1
fi
if [ "$fresh" = 1 ] || [ ! -x "$RUN_DIR/retdesk" ]; then
  rm -rf "$RUN_DIR"
  cp -a "$PROGRAM_DIR" "$RUN_DIR"
  if [ "$first_run" = 0 ]; then
    ini="$RUN_DIR/retdesk.INI"
    # The INI is Windows-1252 with CRLF line ends; only ASCII is touched.
    sed -i -e 's/^PrimeraVez=S\r$/PrimeraVez=N\r/' "$ini"
    printf 'TipoInstalacion=LOCAL\r\nCarpetaRed=\r\n' > "$RUN_DIR/.instalacion"
    awk -v add="$RUN_DIR/.instalacion" '
      { print }
      /^\[Instalacion\]\r?$/ { while ((getline line < add) > 0) print line }
    ' "$ini" > "$ini.new" && mv "$ini.new" "$ini"
    rm -f "$RUN_DIR/.instalacion"
  fi
fi
# The program's Windows and System folders (the common INI of the tax
# body's help programs) live beside the copy, not in the user's own.
export RETDESK_WINDOWS_DIR="${RETDESK_WINDOWS_DIR:-$BUILD/run-windows}"
export RETDESK_SYSTEM_DIR="${RETDESK_SYSTEM_DIR:-$BUILD/run-system}"
exec "$RUN_DIR/retdesk" "$@"
