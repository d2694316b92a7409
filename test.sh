#!/usr/bin/env bash
# Installs what is missing, then builds and runs all tests: optimised, and under the sanitizers.
# To run one of the two, name it: ./test.sh release
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh
for preset in ${*:-release sanitize}; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset" -j "$(nproc)"
done
