#!/usr/bin/env bash
# The exam's two dialogs on a desktop with a panel (TALVORI_E2E_ESCRITORIO), left with the keyboard
# alone: Escape opens the exit confirmation, S answers it, any key closes the results. At both
# dialogs the exam still covers every pixel of the panel and the dialog has the focus. A tap on the
# confirmation's backdrop (press and release 1 ms apart, as a touchpad gives) must not leave the
# window moving with the pointer nor take its keys.
#   dialogos.sh CARPETA_PROGRAMA CARPETA_CAPTURAS
source "$(dirname "$0")/escritorio.sh"

BIN="$(cd "$1" && pwd)"
DATOS="$BIN/talvori-datos"
inicia_escritorio "$2"
[ -n "$ESCRITORIO" ] || falla "esta prueba necesita un escritorio (TALVORI_E2E_ESCRITORIO)"
readonly FICHA=30301

paso "arranca el programa; registro y examen"
abre_entrada
captura entrada
registra_y_continua "$FICHA" "EVA TECLADO" 1
pantalla_completa "$EXAMEN"
cubre_el_panel
captura examen
tecla Return
tecla a

paso "Escape: la confirmación, con el foco y el panel tapado"
tecla Escape
espera_ventana "" "$(px 279)" 0 10
SALIR=$VENTANA
pertenece_a "$SALIR" "$EXAMEN"
al_frente "$SALIR"
cubre_el_panel
captura confirmacion

paso "un toque de 1 ms en el fondo de la confirmación no la arrastra"
eval "$(xdotool getwindowgeometry --shell "$SALIR" | sed 's/^/ANTES_/')"
xdotool mousemove --window "$SALIR" "$(px 140)" "$(px 6)" mousedown 1 sleep 0.001 mouseup 1
sleep 0.5
xdotool mousemove_relative -- 80 60
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$SALIR" | sed 's/^/TRAS_/')"
[ "$TRAS_X" -eq "$ANTES_X" ] && [ "$TRAS_Y" -eq "$ANTES_Y" ] ||
    falla "la confirmación siguió al puntero tras un toque: de $ANTES_X,$ANTES_Y a $TRAS_X,$TRAS_Y"
al_frente "$SALIR"
cubre_el_panel

paso "S: los resultados, con el foco y el panel tapado"
tecla s
espera_ventana "" "$(px 540)" "$(px 460)" 20
RESULTADOS=$VENTANA
pertenece_a "$RESULTADOS" "$EXAMEN"
sleep 1
al_frente "$RESULTADOS"
cubre_el_panel
captura resultados

paso "una tecla cierra los resultados y el programa termina"
tecla Escape
termina_bien
lee_examen "$CARPETA_TRABAJO/Resultados/$FICHA.dat" "$BIN"
[ "${RESP[1]}" = 1 ] || falla "la posición 1 tiene ${RESP[1]}, se contestó a"
paso "correcto"
