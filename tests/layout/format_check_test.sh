#!/usr/bin/env bash
# The format check passes on the tree and refuses a file that breaks the style.
set -euo pipefail
root=$1
"$root/tools/format-check"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$root/.clang-format" "$scratch/"
printf 'int  main( ){return 0 ;}\n' > "$scratch/bad.cpp"
if "$root/tools/format-check" "$scratch/bad.cpp" 2>/dev/null; then
  echo "a misformatted file passed the format check" >&2
  exit 1
fi
