#!/usr/bin/env bash
# Takes the screenshot that software centres show of the program (the package's AppStream
# metadata): the built program on the demo data, under a private Xvfb of 1024x768 with a fresh
# home, driven by xdotool as a candidate would. He registers ficha 20261, continues, and answers
# question after question up to one with nothing beside it but the grid; the exam window is then
# saved as resources/capturas/examen.png.
#   bash arte/captura_examen.sh [CARPETA_PROGRAMA]     # build/bin unless told
# Needs Xvfb, xdotool and ImageMagick (bash scripts/instala-dependencias.sh pruebas).
raiz="$(cd "$(dirname "$0")/.." && pwd)"
# shellcheck source=tests/e2e/escritorio.sh
source "$raiz/tests/e2e/escritorio.sh"

BIN="$(cd "${1:-$raiz/build/bin}" && pwd)"
# shellcheck disable=SC2034 # read by lee_datos of escritorio.sh
DATOS="$BIN/talvori-datos"
readonly DESTINO="$raiz/resources/capturas/examen.png"
[ -x "$BIN/talvori-demo" ] || { echo "no hay $BIN/talvori-demo: compile antes el programa" >&2; exit 1; }
inicia_escritorio "$(mktemp -d "${TMPDIR:-/tmp}/talvori-captura.XXXXXX")/capturas"

inicia_programa "$BIN/talvori-demo"
espera_ventana "^$TITULO\$" 637 479 60
ENTRADA=$VENTANA
sleep 1
clic "$ENTRADA" 60 41 # edtFicha
teclea "20261"
tecla Return
teclea "ANA TORRES"
clic "$ENTRADA" 246 161 # cbCarrera opens its list
espera_ventana "" 437 0 10
clic "$VENTANA" 100 $((VH / 6)) # the first carrera
clic "$ENTRADA" 609 192         # Registrar
clic "$ENTRADA" 609 192         # Continuar
espera_ventana "^$TITULO\$" "$PANTALLA_ANCHO" "$PANTALLA_ALTO" 30
EXAMEN=$VENTANA
panel_examen
sleep 1

# Enter shows question 1; each answer is followed by Right, up to the fourth question or later
# that has no reading text, picture or sound, so that the grid shows beside it.
lee_examen "$CARPETA_TRABAJO/Resultados/20261.dat" "$BIN"
lee_estimulos "$BIN" "$COLA_TIPO"
for ((p = 4; p <= TOTAL; p++)); do
    [ "$(estimulo_en "$p")" = nada ] && break
done
[ "$p" -le "$TOTAL" ] || falla "ninguna pregunta sin estímulo desde la cuarta"
respuestas=(b d a c e a b)
tecla Return
for ((i = 1; i < p; i++)); do
    tecla "${respuestas[i % ${#respuestas[@]}]}"
    tecla Right
done
sleep 1
solo_ventana "$EXAMEN"

# No time stamps in the file: the same screen gives the same bytes.
mkdir -p "$(dirname "$DESTINO")"
timeout 20 import -window "$EXAMEN" -strip -define png:exclude-chunks=date,time "$DESTINO"
paso "captura en $DESTINO ($(identify -format '%wx%h' "$DESTINO"))"
kill -TERM "$PID_PROGRAMA"
espera_fin 20
