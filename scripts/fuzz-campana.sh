#!/usr/bin/env bash
# A long fuzz campaign, run by hand (CI runs the short one, scripts/fuzz-breve.sh). Every target runs
# for several minutes, one after another, in a single job, over a corpus that grows from campaign to
# campaign under fuzz-campana/ (not committed). Prints per target the executions, executions per
# second, coverage (cov and ft of libFuzzer's last status), the crashes found and the distinct
# sanitizer reports. Every crash is copied into fuzz/corpus/<target>/ as a seed: fix it, and the
# short runs keep checking it from then on.
#
#   scripts/fuzz-campana.sh [SECONDS_PER_TARGET] [TARGET...]
#
# SECONDS_PER_TARGET defaults to $TALVORI_FUZZ_SEGUNDOS_CAMPANA, else 300. TARGET is a name such as
# "banco"; none means every target. $TALVORI_FUZZ_CAMPANA moves the campaign folder.
set -euo pipefail
cd "$(dirname "$0")/.."
raiz="$PWD"

segundos="${1:-${TALVORI_FUZZ_SEGUNDOS_CAMPANA:-300}}"
[ $# -gt 0 ] && shift
campana="${TALVORI_FUZZ_CAMPANA:-$raiz/fuzz-campana}"
# A target that crashes is started again for the time left, at most this many times.
vueltas_maximas=10

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTALVORI_FUZZ=ON -DTALVORI_GUI=OFF -DTALVORI_BENCH=OFF -DTALVORI_PRUEBAS=OFF -DTALVORI_WERROR=ON >/dev/null
cmake --build build-fuzz --parallel 2

if [ $# -gt 0 ]; then
    nombres=("$@")
else
    nombres=()
    for objetivo in build-fuzz/bin/fuzz_*; do
        [ -x "$objetivo" ] && nombres+=("$(basename "${objetivo#build-fuzz/bin/fuzz_}")")
    done
fi

# The scratch folders that the fuzzers of dead processes left behind (a crash skips their cleanup).
limpia_carpetas_huerfanas() {
    local carpeta pid
    for carpeta in /dev/shm/talvori-fuzz-* "${TMPDIR:-/tmp}"/talvori-fuzz-*; do
        [ -d "$carpeta" ] || continue
        pid="${carpeta##*-}"
        kill -0 "$pid" 2>/dev/null || rm -rf "$carpeta"
    done
}

# The artifacts of failures: crashes, leaks, timeouts and running out of memory.
cuenta_fallas() {
    find "$1" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l
}

# The distinct places of the undefined-behaviour reports in the logs given. While the sanitizers
# may recover, such a report does not stop the fuzzer and leaves no artifact.
informes_ubsan() {
    cat "$@" 2>/dev/null | { grep -o 'SUMMARY: UndefinedBehaviorSanitizer: [^ ]* [^ ]*' || true; } | sort -u
}

resumen="$campana/resumen.txt"
mkdir -p "$campana"
printf '%-16s %12s %9s %7s %8s %7s %7s\n' objetivo ejecuciones "ejec/s" cov ft fallas ubsan | tee "$resumen"
total_fallas=0
for nombre in "${nombres[@]}"; do
    ejecutable="$raiz/build-fuzz/bin/fuzz_$nombre"
    [ -x "$ejecutable" ] || { echo "fuzz: no existe el objetivo $nombre" >&2; exit 2; }
    corpus="$campana/corpus/$nombre"
    fallas="$campana/fallas/$nombre"
    registros="$campana/registros/$nombre"
    mkdir -p "$corpus" "$fallas" "$registros"
    rm -f "$registros"/*
    semillas=()
    [ -d "fuzz/corpus/$nombre" ] && semillas=("$raiz/fuzz/corpus/$nombre")
    fallas_antes="$(cuenta_fallas "$fallas")"

    inicio="$(date +%s)"
    vuelta=0
    while [ "$vuelta" -lt "$vueltas_maximas" ]; do
        resto=$((segundos - ($(date +%s) - inicio)))
        [ "$resto" -gt 0 ] || break
        antes="$(cuenta_fallas "$fallas")"
        # New inputs go to the first folder, the growing corpus; the seeds are only read.
        (cd "$registros" && "$ejecutable" -jobs=1 -workers=1 -max_total_time="$resto" -timeout=10 \
            -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$fallas/" \
            "$corpus" "${semillas[@]}" >/dev/null 2>&1) || true
        [ -f "$registros/fuzz-0.log" ] && mv "$registros/fuzz-0.log" "$registros/vuelta-$vuelta.log"
        limpia_carpetas_huerfanas
        vuelta=$((vuelta + 1))
        [ "$(cuenta_fallas "$fallas")" -gt "$antes" ] || break
    done
    duracion=$(($(date +%s) - inicio))

    ejecuciones=0
    cov=-
    ft=-
    for registro in "$registros"/vuelta-*.log; do
        [ -f "$registro" ] || continue
        # The final statistics; a run cut short by a crash may lack them, and then its last status counts.
        n="$(awk '/^stat::number_of_executed_units:/ { s = $2 } /^#[0-9]+/ { u = substr($1, 2) + 0 }
                  END { print (s != "" ? s : u + 0) }' "$registro")"
        ejecuciones=$((ejecuciones + n))
        read -r c f < <(awk '/^#[0-9]+.*cov: / { for (i = 1; i < NF; i++) { if ($i == "cov:") c = $(i + 1); if ($i == "ft:") f = $(i + 1) } }
                             END { print (c == "" ? "-" : c), (f == "" ? "-" : f) }' "$registro")
        if [ "$c" != "-" ]; then
            cov="$c"
            ft="$f"
        fi
    done
    ubsan="$(informes_ubsan "$registros"/vuelta-*.log | wc -l)"
    nuevas=$(($(cuenta_fallas "$fallas") - fallas_antes))
    total_fallas=$((total_fallas + nuevas))
    printf '%-16s %12d %9d %7s %8s %7d %7d\n' "$nombre" "$ejecuciones" $((ejecuciones / (duracion > 0 ? duracion : 1))) \
        "$cov" "$ft" "$nuevas" "$ubsan" | tee -a "$resumen"

    # Every failure becomes a seed of the short runs, named by its kind and content.
    find "$fallas" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) |
        while read -r artefacto; do
            mkdir -p "fuzz/corpus/$nombre"
            cp -n "$artefacto" "fuzz/corpus/$nombre/falla-$(basename "$artefacto")"
        done
done

informes="$(informes_ubsan "$campana"/registros/*/vuelta-*.log)"
if [ -n "$informes" ]; then
    echo "Informes del sanitizador de comportamiento indefinido:" | tee -a "$resumen"
    echo "$informes" | tee -a "$resumen"
fi
echo "Corpus y registros en $campana; resumen en $resumen"
if [ "$total_fallas" -gt 0 ]; then
    echo "fuzz: $total_fallas fallas nuevas, copiadas a fuzz/corpus/ como semillas" >&2
    exit 1
fi
