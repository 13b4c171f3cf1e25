#!/usr/bin/env bash
# No answer lost, marks and the review, under a private X display with the demo's own settings
# (GRABA_AL_RESPONDER, MARCAS and REVISION on; periodic saving every 2 minutes). A candidate
# registers, answers two questions and marks the second with M; three seconds later, long before
# any periodic save, the program is killed with SIGKILL. His exam file already holds both answers
# and his marks file the mark. Started again, the same ficha finds them: the grid shows the mark,
# the exit confirmation counts it, and the results screen's "Revisar" (key R) opens the review,
# which Escape leaves for the results again; "Cerrar" ends the program.
#   responde-y-revisa.sh CARPETA_PROGRAMA CARPETA_CAPTURAS
source "$(dirname "$0")/escritorio.sh"

BIN="$(cd "$1" && pwd)"
DATOS="$BIN/talvori-datos"
inicia_escritorio "$2"
readonly FICHA=40011 # Administración de Empresas: the short exam, version 1
DAT="$CARPETA_TRABAJO/Resultados/$FICHA.dat"
MRC="$CARPETA_TRABAJO/Resultados/$FICHA.mrc"

# The exit confirmation: one line more than the classic 92 pixels when marks are kept.
confirma_salida() {
    xdotool key Escape
    espera_ventana "" 279 114 10
    SALIR=$VENTANA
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
sleep 3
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
confirma_salida
captura confirmacion-con-cuentas
clic "$SALIR" 120 91 # Si
espera_ventana "" 540 460 20
RESULTADOS=$VENTANA
sleep 1
captura resultados-con-revisar
ANTES_DE_REVISAR="$(md5sum <"$DAT")"

paso "revisión con la tecla R y vuelta con Escape"
clic "$RESULTADOS" 5 5 # the frame: the keys go to the results screen
tecla r
espera_ventana "^$TITULO\$" "$PANTALLA_ANCHO" "$PANTALLA_ALTO" 10
sleep 1
clic "$EXAMEN" 5 5
captura revision
# The review opens on question 1; a picture's hint balloon, the first of this run, lasts 3 s.
sleep 4
solo_ventana "$EXAMEN"
tecla b
tecla Right
sleep 3
captura revision-2
[ "$(md5sum <"$DAT")" = "$ANTES_DE_REVISAR" ] || falla "la revisión escribió el archivo del examen"
tecla Escape
espera_ventana "" 540 460 10
sleep 1
captura de-vuelta-a-resultados
clic "$VENTANA" 469 433 # Cerrar
espera_fin 20
[ "$ESTADO_PROGRAMA" -eq 0 ] || falla "el programa terminó con estado $ESTADO_PROGRAMA"
lee_examen "$DAT" "$BIN"
[ "${RESP[1]}" = 2 ] && [ "${RESP[2]}" = 3 ] || falla "al final el archivo tiene ${RESP[1]} y ${RESP[2]}"
paso "correcto: las respuestas dadas 3 s antes de SIGKILL sobrevivieron, con su marca"
