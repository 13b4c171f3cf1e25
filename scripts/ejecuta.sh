#!/usr/bin/env bash
# Builds the program and starts it on the bundled demo data: the README's first command.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/instala-dependencias.sh

# A new build folder leaves out the tests and benchmarks, whose packages only the test command
# installs; a folder that scripts/pruebas.sh configured keeps them.
opciones=()
if [ ! -f build/CMakeCache.txt ]; then
    opciones=(-DTALVORI_PRUEBAS=OFF -DTALVORI_BENCH=OFF)
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${opciones[@]}"
# The package's documents too, so that `cpack` in build/ works after this command.
cmake --build build --parallel 2 --target talvori-demo talvori_documentos_paquete

exec build/bin/talvori-demo "$@"
