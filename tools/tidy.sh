#!/usr/bin/env bash
# Runs clang-tidy over every source file, or over those whose paths match: tools/tidy.sh src/shell
# It needs the package clang-tidy-19; Debian 12's default version cannot read C++20's ranges.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset release >/dev/null
run-clang-tidy-19 -quiet -p build "$@"
