#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and runs each one briefly over its seed corpus.
# A crash, a leak or a sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

segundos="${TALVORI_FUZZ_SEGUNDOS:-6}"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTALVORI_FUZZ=ON -DTALVORI_GUI=OFF -DTALVORI_BENCH=OFF -DTALVORI_PRUEBAS=OFF -DTALVORI_WERROR=ON >/dev/null
cmake --build build-fuzz --parallel 2

trabajo="$(mktemp -d)"
trap 'rm -rf "$trabajo"' EXIT
for objetivo in build-fuzz/bin/fuzz_*; do
    [ -x "$objetivo" ] || continue
    nombre="$(basename "$objetivo")"
    corpus="$trabajo/$nombre"
    mkdir -p "$corpus"
    semillas="fuzz/corpus/${nombre#fuzz_}"
    [ -d "$semillas" ] && cp -r "$semillas"/. "$corpus"/
    echo "fuzz: $nombre durante ${segundos}s"
    if ! "$objetivo" -max_total_time="$segundos" -timeout=10 -rss_limit_mb=2048 -artifact_prefix=build-fuzz/ "$corpus" >"$trabajo/$nombre.log" 2>&1; then
        tail -40 "$trabajo/$nombre.log"
        echo "fuzz: $nombre encontró una falla" >&2
        exit 1
    fi
done
