#!/usr/bin/env bash
# No answer lost, marks and the review, under a private X display with the demo's own settings
# (GRABA_AL_RESPONDER, MARCAS and REVISION on; periodic saving every 2 minutes). A candidate
# registers, answers two questions and marks the second with M; as soon as his exam file holds both
# answers and his marks file the mark (within three seconds, long before any periodic save), the
# program is killed with SIGKILL. Started again, the same ficha finds them: the grid shows the
# mark, the exit confirmation counts it, and the results screen's "Revisar" (key R) hides the
# results and opens the review, which shows the right and wrong options in colour, writes nothing,
# and Escape leaves for the results again; "Cerrar" ends the program.
#   responde-y-revisa.sh CARPETA_PROGRAMA CARPETA_CAPTURAS
source "$(dirname "$0")/escritorio.sh"

BIN="$(cd "$1" && pwd)"
DATOS="$BIN/talvori-datos"
inicia_escritorio "$2"
readonly FICHA=40011 # Administración de Empresas: the short exam, version 1
DAT="$CARPETA_TRABAJO/Resultados/$FICHA.dat"
MRC="$CARPETA_TRABAJO/Resultados/$FICHA.mrc"

# fondo_opcion K ARCHIVO: the colour behind shown option K (1 = a) in a picture of the exam, as
# "r,g,b", taken near the bottom left corner of its viewer (at 63 of the panel; a wide picture
# narrows the viewers from the right).
fondo_opcion() {
    local arriba=(0 168 238 302 365 430) alto=(0 70 65 64 66 35)
    convert "$2" -crop "1x1+$(px $((PX + 63 + 3)))+$(px $((PY + arriba[$1] + alto[$1] - 3)))" \
        -format '%[fx:int(255*r+0.5)],%[fx:int(255*g+0.5)],%[fx:int(255*b+0.5)]' info:
}

paso "primera vez: registro, dos respuestas y una marca"
abre_entrada
registra_y_continua "$FICHA" "EVA RUIZ" 3 # Administración de Empresas
lee_examen "$DAT" "$BIN"
ITEMS_ANTES="${ITEM[*]}"
tecla Return
tecla b
tecla Right
clic_opcion 3
tecla m
limite=$((SECONDS + 3))
until [ "$(lee_datos "$MRC" "$BIN" 2>/dev/null)" = 2 ]; do
    [ $SECONDS -lt $limite ] || falla "la marca no llegó al archivo de marcas en 3 s"
    sleep 0.2
done
espera_respuesta "$DAT" "$BIN" 2 3 3
captura respondido-y-marcado
kill -KILL "$PID_PROGRAMA"
wait "$PID_PROGRAMA" 2>/dev/null || true
PID_PROGRAMA=""

paso "tras SIGKILL: el archivo ya tiene las respuestas y la marca"
lee_examen "$DAT" "$BIN"
[ "${RESP[1]}" = 2 ] && [ "${RESP[2]}" = 3 ] || falla "tras SIGKILL el archivo tiene ${RESP[1]} y ${RESP[2]}"
[ "$COLA_TIEMPO" = 0 ] || falla "tras SIGKILL el archivo tiene $COLA_TIEMPO minutos"
[ "$(lee_datos "$MRC" "$BIN")" = 2 ] || falla "el archivo de marcas tiene '$(lee_datos "$MRC" "$BIN")'"

paso "segunda vez: la misma ficha reanuda con respuestas y marca"
abre_entrada
clic "$ENTRADA" 60 41
teclea "$FICHA"
tecla Return
solo_ventana "$ENTRADA"
continua_al_examen
lee_examen "$DAT" "$BIN"
[ "${ITEM[*]}" = "$ITEMS_ANTES" ] || falla "el examen reanudado tiene otro orden de reactivos"
solo_ventana "$EXAMEN"
captura reanudado-con-marca
# Cell 2 of the grid (25 x 20 at 369 + 25, 11 of the panel): its top right corner is the mark's.
color="$(convert "$CAPTURAS/$(printf '%02d' "$NUM_CAPTURA")-reanudado-con-marca.png" \
    -crop "1x1+$((PX + 394 + 21))+$((PY + 11 + 3))" -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:)"
IFS=, read -r r g b <<<"$color"
[ "$r" -gt 200 ] && [ "$g" -lt 120 ] && [ "$b" -gt 180 ] || falla "la celda 2 no muestra la marca (color $r,$g,$b)"

paso "salir: la confirmación cuenta marcadas y sin contestar"
clic "$EXAMEN" 5 5 # the window's background: the keys go to it
pide_salir
# One line taller than the 92 pixels it has without marks: the counts.
[ "$SALIR_ALTO" -eq "$(px 114)" ] || falla "la confirmación mide $SALIR_ALTO de alto, sin la línea de cuentas"
captura confirmacion-con-cuentas
confirma_salida
captura resultados-con-revisar
ANTES_DE_REVISAR="$(md5sum <"$DAT")"

paso "revisión con la tecla R y vuelta con Escape"
clic "$RESULTADOS" 5 5 # the frame: the keys go to the results screen
tecla r
espera_sin_ventana "$(px 540)" "$(px 460)" # the results make way for the review
espera_sin_globo
espera_quieta "$EXAMEN" # its clock stands still in the review
retrato "$EXAMEN" "$TRABAJO/revision.png"
captura revision
solo_ventana "$EXAMEN"
# The review opens on question 1, answered b: the right option on green, and b on red when it is
# not the right one.
read -ra mapa <<<"${MAPA[1]}"
for k in 1 2 3 4 5; do [ "${mapa[k - 1]}" = 1 ] && break; done
[ "$(fondo_opcion "$k" "$TRABAJO/revision.png")" = 30,112,52 ] ||
    falla "la opción correcta $k no está en verde: $(fondo_opcion "$k" "$TRABAJO/revision.png")"
if [ "$k" -ne 2 ]; then
    [ "$(fondo_opcion 2 "$TRABAJO/revision.png")" = 150,38,38 ] ||
        falla "la respuesta b no está en rojo: $(fondo_opcion 2 "$TRABAJO/revision.png")"
fi
# An answer key and a move in the review: nothing reaches the exam file, not even within the two
# seconds in which an answer is saved.
tecla b
tecla Right
no_cambia "$DAT" 3
[ "$(md5sum <"$DAT")" = "$ANTES_DE_REVISAR" ] || falla "la revisión escribió el archivo del examen"
captura revision-2
tecla Escape
espera_ventana "" "$(px 540)" "$(px 460)" 10
RESULTADOS=$VENTANA
espera_quieta "$RESULTADOS"
captura de-vuelta-a-resultados
cierra_resultados
lee_examen "$DAT" "$BIN"
[ "${RESP[1]}" = 2 ] && [ "${RESP[2]}" = 3 ] || falla "al final el archivo tiene ${RESP[1]} y ${RESP[2]}"
paso "correcto: las respuestas dadas 3 s antes de SIGKILL sobrevivieron, con su marca"
