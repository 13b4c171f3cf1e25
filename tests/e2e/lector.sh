#!/usr/bin/env bash
# A candidate who cannot see the screen, as a screen reader (Orca) finds the program: the built
# program under a private X display, with its own session bus and accessibility bus (at-spi2-core)
# and Qt's accessibility on, read and driven through AT-SPI by lector_atspi.py. He finds the ficha
# box by its name, registers and starts his exam by AT-SPI actions and keys, hears the question,
# the five options by letter and text, the checked state of his answer and the state of every grid
# cell, the position, the clock (read when asked, never announced) and the ficha, and is told when
# the question changes and when his answer is checked; leaves through the confirmation, reads the
# numbers of the results report as a table and closes it. Then the exam file and the results line
# agree with what he heard. A screenshot of every screen goes to CARPETA_CAPTURAS.
#   lector.sh CARPETA_PROGRAMA CARPETA_CAPTURAS
source "$(dirname "$0")/escritorio.sh"
source "$(dirname "$0")/buses.sh"

BIN="$(cd "$1" && pwd)"
DATOS="$BIN/talvori-datos"
LECTOR=(/usr/bin/python3 "$(cd "$(dirname "$0")" && pwd)/lector_atspi.py")
readonly FICHA=20262 # the last digit 2: version 2 of every item
inicia_escritorio "$2"

"${LECTOR[0]}" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    falla "falta python3-pyatspi (bash scripts/instala-dependencias.sh pruebas)"
inicia_buses

# lee ORDEN ROL NOMBRE [...]: lector_atspi.py, bounded; its output in LEIDO.
lee() {
    LEIDO="$(timeout 60 "${LECTOR[@]}" "$@")" || falla "lector: $* (estado $?): $LEIDO"
}
# campo N: field N of the last object read (1 rol, 2 nombre, 3 estados, 4 descripción, 5 texto).
campo() { cut -d'|' -f"$1" <<<"$LEIDO"; }

paso "arranca el programa con la accesibilidad encendida"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
inicia_programa "$BIN/talvori-demo"
espera_ventana "^$TITULO\$" 637 479 60
ENTRADA=$VENTANA
lee espera text Ficha editable
lee espera "push button" Buscar
lee espera label Instrucciones
[ -n "$(campo 5)" ] || falla "las instrucciones no tienen texto: $LEIDO"
captura entrada

paso "la ficha por AT-SPI, el registro"
lee escribe text Ficha "$FICHA"
lee pulsa "push button" Buscar
lee espera text Nombre enabled
lee escribe text Nombre "LUIS LECTOR"
lee espera "combo box" Carrera enabled
# The carrera by keys, as a reader's user chooses it: the name box has the focus.
clic "$ENTRADA" 200 110
tecla Tab Down
lee pulsa "push button" Registrar
lee espera label "Datos del candidato"
[[ "$(campo 4)" == *"LUIS LECTOR"* ]] || falla "los datos del candidato no se leen: $LEIDO"
captura registrado

paso "continuar: el examen"
lee pulsa "push button" Continuar
espera_ventana "^$TITULO\$" "$PANTALLA_ANCHO" "$PANTALLA_ALTO" 30
EXAMEN=$VENTANA
panel_examen
lee espera table Preguntas
lee espera label "Ficha: $FICHA"
lee espera label "Tiempo transcurrido: 00:00:00"
captura examen-abierto

paso "Enter: la pregunta 1, sus cinco opciones"
tecla Return
lee espera label "Pregunta 1"
[ -n "$(campo 4)" ] && [ "$(campo 4)" = "$(campo 5 | tr '\n' ' ' | sed 's/\\n/ /g; s/  */ /g; s/^ //; s/ $//')" ] ||
    falla "la pregunta 1 no se lee entera: $LEIDO"
for letra in a b c d e; do
    lee espera label "Opción $letra"
    opcion="$(campo 4)"
    lee espera "radio button" "$letra: .+"
    [ "$(campo 2)" = "$letra: $opcion" ] || falla "el botón $letra se llama '$(campo 2)', su opción dice '$opcion'"
    [[ ",$(campo 3)," == *,enabled,* ]] && [[ ",$(campo 3)," != *,checked,* ]] ||
        falla "el botón $letra no es una opción sin marcar: $LEIDO"
done
lee espera label "Pregunta mostrada: 1"
captura pregunta-1

paso "la opción c por su acción: marcada, y la celda contestada"
lee pulsa "radio button" "c: .+"
lee espera "radio button" "c: .+" checked
lee todos "radio button" "[abde]: .+"
[[ "$LEIDO" != *checked* ]] || falla "otra opción quedó marcada: $LEIDO"

paso "la pregunta 2 con la flecha: el lector va a ella; la e (no lo sé) con su tecla: se oye marcada"
lee oye object:state-changed:focused label "Pregunta 2" xdotool key --delay 80 Right
lee espera label "Pregunta 2" focused
lee oye object:state-changed:checked "radio button" "e: .+" xdotool key --delay 80 e
lee espera "radio button" "e: .+" checked
[[ ",$(campo 3)," == *,focused,* ]] || falla "el lector no quedó en la opción contestada: $LEIDO"
lee espera label "Pregunta mostrada: 2"
captura pregunta-2

paso "el reloj se lee cuando se pide y no se anuncia cada segundo"
lee espera label "Tiempo transcurrido: [0-9]{2}:[0-9]{2}:[0-9]{2}"
reloj_antes="$(campo 2)"
lee calla object:property-change:accessible-name "Tiempo transcurrido.*" 3
lee espera label "Tiempo transcurrido: [0-9]{2}:[0-9]{2}:[0-9]{2}"
[ "$(campo 2)" != "$reloj_antes" ] || falla "el reloj no avanzó: $reloj_antes"
paso "reloj: $reloj_antes, luego $(campo 2)"

paso "la malla como tabla"
lee tabla table Preguntas
MALLA="$LEIDO"
celda() { tr '\t' '\n' <<<"$MALLA" | sed -n "${1}p"; }
[ "$(celda 1)" = "Pregunta 1, contestada" ] || falla "celda 1: '$(celda 1)'"
[ "$(celda 2)" = "Pregunta 2, no lo sé, actual" ] || falla "celda 2: '$(celda 2)'"
[ "$(celda 3)" = "Pregunta 3, sin contestar" ] || falla "celda 3: '$(celda 3)'"
paso "celdas: $(celda 1) / $(celda 2) / $(celda 3)"
# A cell that changes is announced (so the clock's silence above is the clock's, not a deaf reader).
lee oye object:property-change:accessible-name "table cell" "Pregunta 3, sin contestar, actual" \
    xdotool key --delay 80 Right

paso "salir: Escape, el aviso, Si por su acción"
xdotool key Escape
espera_ventana "" 279 0 10
lee espera dialog Aviso
# The question, and the demo's count of marked and unanswered questions once, in their label,
# read with a pause where the screen shows a dot.
[ "$(campo 4)" = "¿Seguro(a) de querer salir del examen?" ] || falla "el aviso no se lee: $LEIDO"
lee espera label "Marcadas: [0-9]+, Sin contestar: [0-9]+"
lee espera "push button" "No"
captura confirmacion
lee pulsa "push button" "Si"
espera_ventana "" 540 460 20
lee tabla label "Informe de resultados"
INFORME="$LEIDO"
captura resultados

paso "lo que queda en disco y lo que se leyó"
DAT="$CARPETA_TRABAJO/Resultados/$FICHA.dat"
lee_examen "$DAT" "$BIN"
[ "${RESP[1]}" = 3 ] && [ "${RESP[2]}" = 5 ] || falla "respuestas en el archivo: ${RESP[1]} y ${RESP[2]}"
RRA="$CARPETA_TRABAJO/Resultados/$FICHA.rra"
[ -f "$RRA" ] || falla "no se escribió $RRA"
IFS=, read -r _ _ _ _ _ _ _ _ _ omitidas aciertos errores _ < <(tr -d '\r' <"$RRA")
TOTALES="$(grep -m1 '^TOTALES' <<<"$INFORME")" || falla "el informe no tiene la fila TOTALES: $INFORME"
IFS=$'\t' read -r _ t_aciertos t_errores _ t_omitidas _ <<<"$TOTALES"
[ "$t_aciertos" = "$aciertos" ] && [ "$t_errores" = "$errores" ] && [ "$t_omitidas" = "$omitidas" ] ||
    falla "el informe dice '$TOTALES'; el archivo de resultados: $aciertos aciertos, $errores errores, $omitidas omitidas"
paso "informe leído: $(tr '\t' ' ' <<<"$TOTALES")"

lee pulsa "push button" Cerrar
termina_bien
paso "correcto"
