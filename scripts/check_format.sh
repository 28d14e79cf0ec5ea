#!/usr/bin/env bash
# Refuses C++ sources that .clang-format would change: the whole tree is
# kept in the project's style, so a change shows only what it changes.
# Fix with: clang-format -i <file> (or git clang-format for a change).
set -euo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  list() { git ls-files -z -- '*.cpp' '*.h'; }
else
  list() { find src bench tests fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 2>/dev/null; }
fi
report="$(list | xargs -0 -P "$(nproc)" -n 25 clang-format --dry-run --Werror 2>&1 >/dev/null || true)"
bad="$(printf '%s\n' "$report" | sed -n 's/^\([^:]*\.\(cpp\|h\)\):[0-9]*:[0-9]*: error:.*/\1/p' | sort -u)"
if [ -n "$bad" ]; then
  printf 'check_format: not in the style of .clang-format: %s\n' $bad
  echo "check_format: $(printf '%s\n' "$bad" | wc -l) file(s); run clang-format -i on them"
  exit 1
fi
if [ -n "$report" ]; then
  printf '%s\n' "$report" | head -20
  echo "check_format: clang-format failed"
  exit 1
fi
echo "check_format: $(list | tr -cd '\0' | wc -c) files in style"
