#!/usr/bin/env bash
# A blind candidate with Orca: the real screen reader, with its default settings, speaking Spanish
# through speech-dispatcher into a file (orca-arranque.sh), on openbox, with a session bus and an
# accessibility bus of this run's own (buses.sh). The candidate uses the keyboard only. PASOS is
# the road: each step's keys, what must be heard after them and what must not; a line said twice
# within a step (a double announcement; not an echoed key) fails it too. A failing step prints what was heard.
# With TALVORI_E2E_DIALOGOS_DENTRO=1 the program also sees WAYLAND_DISPLAY, as on a Wayland desktop's
# X11 layer, and draws the exit confirmation and the results inside the exam: Orca must hear the same.
#   orca.sh CARPETA_PROGRAMA CARPETA_CAPTURAS
export TALVORI_E2E_ESCRITORIO=panel
source "$(dirname "$0")/escritorio.sh"
source "$(dirname "$0")/buses.sh"
source "$(dirname "$0")/orca-arranque.sh"

BIN="$(cd "$1" && pwd)"
inicia_escritorio "$2"
inicia_buses
inicia_orca

# One step a line: TECLAS ¦ SE OYE ¦ NO SE OYE. TECLAS are xdotool key names, "t=TEXTO" types
# TEXTO ("_" for a space); "@vivo" checks that the program still runs, "@fin" that it ends,
# "@aviso" that the exit confirmation is a window of its own or, with the dialogs inside, none,
# "@imagen" that a picture's description was heard so far, "@captura=NOMBRE" takes a screenshot. SE OYE: extended regular expressions joined by " && ", each matching a
# line heard in this step, in that order. NO SE OYE: one expression no line of the step may match.
# Orca echoes every key it hears ("tab", "intro"): those words are part of what is heard.
PASOS="$(
    cat <<'TABLA'
t=31415 Tab ¦ ^Buscar botón ¦
shift+Tab ¦ ^Ficha texto && ^31415 seleccionado ¦ 3141([^5]|$)
Return ¦ ^Nombre texto ¦
t=ANA_PEREZ ¦ Z ¦
Tab ¦ ^Carrera caja combinada ¦
Down ¦ ^Ingeniería en Sistemas Computacionales$ ¦
Tab @captura=foco-en-registrar ¦ ^Registrar botón ¦
Return ¦ ^Continuar && Ficha 31415 Nombre ANA PEREZ ¦ ^3141\.?$
Return ¦ Demo Oficial del TALVORI ¦ Tiempo transcurrido
Return ¦ ^Pregunta 1 etiqueta\.$ && \? ¦ Tiempo transcurrido
Right ¦ ^Pregunta 2\.$ && \? ¦ Tiempo transcurrido|^Pregunta 1
Right @imagen ¦ ^Pregunta 3\.$ && \? ¦ Tiempo transcurrido
b ¦ ^b: .+ && seleccionado botón de radio ¦ Pregunta 3
Right ¦ ^Pregunta 4 etiqueta\.$ && \? ¦ Tiempo transcurrido
Tab ¦ ^Marcar la pregunta ¦
space ¦ ^Pregunta 4 marcada$ ¦
m ¦ ^Pregunta 4 sin marca$ ¦
shift+Tab ¦ ^Salir del demo botón ¦
shift+Tab @captura=foco-en-siguiente ¦ ^Siguiente pregunta botón ¦
space ¦ ^Pregunta 5 etiqueta\.$ && \? ¦ Tiempo transcurrido
Right Right Right Right Right Right Right Right ¦ ^Pregunta 13\.$ && Con texto de lectura ¦ Tiempo transcurrido
b ¦ ^b: .+ && seleccionado botón de radio ¦ Pregunta 13
t ¦ ¦ Texto de lectura
t ¦ ^Texto de lectura etiqueta\.$ && [^ ]+( [^ ]+){8} ¦ Tiempo transcurrido
KP_Up ¦ [a-záéíóúñ]{3,} ¦
KP_Right ¦ [a-záéíóúñ]+ ¦
m ¦ ^Pregunta 13 marcada$ ¦
m ¦ ^Pregunta 13 sin marca$ ¦
Escape @aviso ¦ ^Aviso diálogo && Marcadas: 0, Sin contestar: [0-9]+\. && ¿Seguro\(a\) de querer salir ¦ punto centrado
Tab @captura=foco-en-si ¦ ^Si botón ¦
Tab ¦ ^No botón ¦ Si botón
s ¦ ^Resultados diálogo && ^SECCIÓN ACIERTOS ERRORES .* TOTALES [0-9]+ [0-9]+ [0-9]+ [0-9]+ -?[0-9.]+ PUNTUACIÓN ¦
KP_Up ¦ ^SECCIÓN ACIERTOS ERRORES NO SÉ OMITIDAS PUNTAJE$ ¦
KP_Page_Up KP_Page_Up KP_Page_Up KP_Page_Up KP_Page_Up KP_Page_Up KP_Page_Up KP_Page_Up KP_Page_Up ¦ ^Pensamiento matemático +[0-9]+ && ^TOTALES [0-9]+ [0-9]+ [0-9]+ [0-9]+ -?[0-9.]+ *$ ¦
Tab @vivo ¦ ¦
r ¦ ^Pregunta 13 && Tu respuesta: b, (correcta|incorrecta) ¦ Tiempo transcurrido
Right ¦ Tu respuesta: ninguna, omitida; la correcta es la ¦ Tiempo transcurrido
Escape ¦ ^Resultados diálogo ¦
Escape @fin ¦ ¦
TABLA
)"

# oye ACCION OIR NO_OIR N: runs step N and checks what Orca said after it.
oye() {
    local accion="$1" oir="$2" no_oir="$3" n="$4" desde tecla comprobaciones=()
    desde=$(($(wc -l <"$OIDO") + 1))
    for tecla in $accion; do
        case "$tecla" in
        t=*) xdotool type --delay 90 "$(tr _ ' ' <<<"${tecla#t=}")" ;;
        @*) comprobaciones+=("$tecla") ;;
        *) xdotool key --delay 90 "$tecla" ;;
        esac
    done
    # What must be heard, each in turn, within 15 s; then until Orca has been quiet for a second,
    # in speech and in its log: a key that reaches Orca while it still works through the
    # program's events can leave it waiting on the accessibility bus for half a minute.
    local limite=$((SECONDS + 15)) patron resto="$oir" oido
    while [ -n "$resto" ]; do
        patron="${resto%% && *}"
        [ "$patron" = "$resto" ] && resto="" || resto="${resto#* && }"
        until tail -n +"$desde" "$OIDO" | grep -Eq -- "$patron"; do
            [ $SECONDS -lt $limite ] || falla_paso "$n" "$accion" "$desde" "no se oyó /$patron/"
            sleep 0.2
        done
    done
    local lineas=-1 quieto=0
    limite=$((SECONDS + 8))
    while [ $quieto -lt 5 ] && [ $SECONDS -lt $limite ]; do
        oido="$(wc -l <"$OIDO") $(stat -c %s "$TRABAJO/orca-debug.txt")"
        [ "$oido" = "$lineas" ] && quieto=$((quieto + 1)) || quieto=0
        lineas=$oido
        sleep 0.2
    done
    if [ -n "$no_oir" ] && tail -n +"$desde" "$OIDO" | grep -Eq -- "$no_oir"; then
        falla_paso "$n" "$accion" "$desde" "se oyó /$no_oir/"
    fi
    for tecla in "${comprobaciones[@]}"; do
        case "$tecla" in
        @vivo) kill -0 "$PID_PROGRAMA" 2>/dev/null || falla_paso "$n" "$accion" "$desde" "el programa terminó" ;;
        # Of the demo's first positions, all but one item have a picture: two of three at least.
        @imagen) grep -q "Imagen: [[:upper:]]" "$OIDO" || falla_paso "$n" "$accion" "$desde" "no se oyó ninguna imagen" ;;
        @captura=*) captura "${tecla#@captura=}" ;;
        @aviso)
            [ "$(ventanas_visibles | awk -v ancho="$(px 279)" '$2 == ancho' | wc -l)" -eq $((DENTRO ? 0 : 1)) ] ||
                falla_paso "$n" "$accion" "$desde" "ventanas: $(ventanas_visibles | tr '\n' ';')"
            ;;
        @fin)
            espera_fin 20
            [ "$ESTADO_PROGRAMA" -eq 0 ] || falla_paso "$n" "$accion" "$desde" "estado $ESTADO_PROGRAMA"
            ;;
        esac
    done
    local doble
    doble="$(tail -n +"$desde" "$OIDO" | awk 'length($0) >= 12 && !/ $/' | sort | uniq -d | head -n1)"
    [ -z "$doble" ] || falla_paso "$n" "$accion" "$desde" "se oyó dos veces: $doble"
    paso "paso $n ($accion): $(tail -n +"$desde" "$OIDO" | paste -sd'|' -)"
}

falla_paso() {
    echo "--- paso $1 ($2): lo que se oyó ---" >&2
    tail -n +"$3" "$OIDO" | sed 's/^/  /' >&2
    falla "paso $1 ($2): $4"
}

paso "arranca el programa con la accesibilidad encendida"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
DENTRO=${TALVORI_E2E_DIALOGOS_DENTRO:-0}
[ "$DENTRO" -eq 0 ] || export WAYLAND_DISPLAY="sin-compositor-$$"
inicia_programa "$BIN/talvori-demo"
espera_ventana "^$TITULO\$" "$(px 637)" "$(px 479)" 60
limite=$((SECONDS + 20))
until grep -q "^Ficha texto" "$OIDO" && grep -qi "ficha" <(tail -n +2 "$OIDO" | grep -v "^Ficha texto"); do
    [ $SECONDS -lt $limite ] || falla "Orca no llegó a la ficha: $(cat "$OIDO")"
    sleep 0.2
done
captura entrada

n=0
while IFS= read -r fila; do
    n=$((n + 1))
    IFS='¦' read -r accion oir no_oir <<<"$fila"
    oye "$(xargs <<<"$accion")" "$(sed 's/^ *//; s/ *$//' <<<"$oir")" "$(sed 's/^ *//; s/ *$//' <<<"$no_oir")" "$n"
done <<<"$PASOS"
captura final
paso "correcto"
