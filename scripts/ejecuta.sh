#!/usr/bin/env bash
# Builds the program and starts it on the bundled demo data: the README's first command.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/instala-dependencias.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel 2 --target talvori-demo

exec build/bin/talvori-demo "$@"
