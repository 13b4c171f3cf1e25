#!/usr/bin/env bash
# Builds everything on a fresh machine and passes the tests: the README's test command.
set -euo pipefail
cd "$(dirname "$0")/.."

# Each step says how long it took, so that a slow one shows in the CI log.
paso() {
    local nombre="$1" inicio=$SECONDS
    shift
    "$@"
    echo "pruebas: $nombre en $((SECONDS - inicio)) s"
}

paso "dependencias" bash scripts/instala-dependencias.sh pruebas
paso "configuración" cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVORI_WERROR=ON \
    -DTALVORI_PRUEBAS=ON -DTALVORI_BENCH=ON
paso "compilación" cmake --build build --parallel 2
paso "fuzz" bash scripts/fuzz-breve.sh
paso "pruebas" ctest --test-dir build --output-on-failure -j2 --timeout 300 -E '^PantallaReal\.'
# The real-display runs drive other programs (window managers, compositors, Orca) on a busy machine:
# one that fails is run once more, and fails the build only if it fails again.
paso "pruebas en pantalla real" ctest --test-dir build --output-on-failure -j2 --timeout 300 \
    -R '^PantallaReal\.' --repeat until-pass:2
