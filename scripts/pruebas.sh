#!/usr/bin/env bash
# Builds everything on a fresh machine and passes the tests: the README's test command.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/instala-dependencias.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVORI_WERROR=ON
cmake --build build --parallel 2

bash scripts/fuzz-breve.sh

ctest --test-dir build --output-on-failure -j2 --timeout 300
