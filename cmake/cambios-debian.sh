#!/bin/sh
# Turns CHANGELOG.md into the Debian changelog of the package, gzipped with -n9 so that the same
# input gives the same bytes (no name, no time stamp in the gzip header).
#   cambios-debian.sh CHANGELOG.md SALIDA.gz PAQUETE VERSION "Nombre <correo>"
#
# CHANGELOG.md: a preamble, then one entry per release, newest first:
#   ## 1.0 (2026-12-15)
#   - a change, which may go on in
#     lines that start with two spaces.
# Each entry becomes "PAQUETE (VERSION) stable; urgency=medium", its changes as "  * " items, and a
# trailer naming the maintainer and the entry's date. The newest entry must be VERSION: a release
# without its entry stops the build.
set -eu

entrada=$1 salida=$2 paquete=$3 version=$4 mantenedor=$5
temporal="$salida.tmp"
trap 'rm -f "$temporal"' EXIT

LC_ALL=C awk -v paquete="$paquete" -v version="$version" -v mantenedor="$mantenedor" '
function falla(texto) {
    printf "%s:%d: %s\n", FILENAME, FNR, texto > "/dev/stderr"
    error = 1
    exit 1
}
function cierra() {
    if (!abierta) return
    if (!cambios) falla("la versión " actual " no tiene cambios")
    printf "\n -- %s  %s\n", mantenedor, fecha
    abierta = 0
}
/^## / {
    if (!match($0, /^## [0-9][0-9A-Za-z.+~-]* \([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]\)$/))
        falla("se esperaba \"## VERSIÓN (AAAA-MM-DD)\"")
    cierra()
    actual = $2
    dia = substr($3, 2, 10)
    orden = "date -u -R -d \"" dia " 12:00:00\""
    fecha = ""
    orden | getline fecha
    close(orden)
    if (fecha == "") falla("fecha no válida: " dia)
    if (entradas == 0 && actual != version)
        falla("la entrada más reciente es la versión " actual ", no la " version " que se empaqueta")
    if (entradas > 0) printf "\n"
    printf "%s (%s) stable; urgency=medium\n\n", paquete, actual
    entradas++
    abierta = 1
    cambios = 0
    next
}
!abierta { next }
/^- / { printf "  * %s\n", substr($0, 3); cambios++; next }
/^  [^ ]/ && cambios { printf "    %s\n", substr($0, 3); next }
/^[ \t]*$/ { next }
{ falla("se esperaba un cambio (\"- \") o su continuación (dos espacios)") }
END {
    if (error) exit 1
    if (entradas == 0) { printf "%s: no hay ninguna entrada \"## VERSIÓN (AAAA-MM-DD)\"\n", FILENAME > "/dev/stderr"; exit 1 }
    cierra()
}
' "$entrada" >"$temporal"

gzip -n9 -c "$temporal" >"$salida"
