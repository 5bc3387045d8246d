#!/usr/bin/env bash
# Checks that every tracked C++ file (.h, .cpp) is formatted as the repository's .clang-format
# says, with the clang-format the machine has: lists each file that is not and exits 1.
# `clang-format -i FILE...` formats them.
set -euo pipefail
cd "$(dirname "$0")/.."
count=$(git ls-files -- '*.h' '*.cpp' | wc -l)
# clang-format reports each place as "FILE:LINE:COLUMN: error: ..." on its error output.
report=$(git ls-files -z -- '*.h' '*.cpp' | xargs -0 -n 100 -P 4 clang-format --dry-run 2>&1 || true)
unformatted=$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: \(error\|warning\): .*/\1/p' <<<"$report" | sort -u)
if [[ -n "$unformatted" ]]; then
    echo "$unformatted"
    echo "check_format: $(wc -l <<<"$unformatted") file(s) not formatted with .clang-format" \
        "($(clang-format --version))" >&2
    exit 1
fi
if grep -q . <<<"$report"; then
    echo "$report" >&2
    echo "check_format: clang-format failed" >&2
    exit 1
fi
echo "check_format: all $count C++ files are formatted"
