#!/usr/bin/env bash
# The program on sway, with the keyboard alone: sway runs nested in the private X display (keys from
# xdotool reach it as a real keyboard's would) with a bar across the top painted COLOR_PANEL, and
# the program sees only WAYLAND_DISPLAY. A registered candidate types his ficha and Enter twice to
# open the exam, answers with a, leaves with Escape and S, and closes the results with a key. At the
# confirmation and at the results the dialog must show over the exam, the exam must keep sway's
# focus and still cover every pixel of the bar. sway refuses to run as root: as root, sway and the program run as
# "nobody".
#   sway.sh CARPETA_PROGRAMA CARPETA_CAPTURAS
TALVORI_E2E_ESCRITORIO=sway
source "$(dirname "$0")/escritorio.sh"

BIN="$(cd "$1" && pwd)"
DATOS="$BIN/talvori-datos"
readonly FICHA=50505
inicia_escritorio "$2"
for orden in sway swaymsg python3 setpriv; do
    command -v "$orden" >/dev/null || falla "falta $orden (bash scripts/instala-dependencias.sh pruebas)"
done

# Who runs the desktop and the program: this user, or "nobody" for root, in a home of its own.
COMO=()
[ "$(id -u)" -ne 0 ] || COMO=(setpriv --reuid=65534 --regid=65534 --clear-groups)
CASA="$TRABAJO/casa"
mkdir -p "$CASA/run" "$CASA/datos"
chmod 700 "$CASA/run"
chmod 755 "$TRABAJO"
CARPETA_TRABAJO="$CASA/datos/QUENDAL/DEMO_TALVORI/DEMO"
sesion=(env -i PATH="$PATH" HOME="$CASA" XDG_RUNTIME_DIR="$CASA/run" XDG_DATA_HOME="$CASA/datos")

paso "sway dentro de la pantalla $DISPLAY, con una barra de $PANEL_ALTO px arriba"
cat >"$CASA/sway.conf" <<EOF
output * resolution ${PANTALLA_ANCHO}x${PANTALLA_ALTO} bg #204A87 solid_color
xwayland disable
bar {
    position top
    height $PANEL_ALTO
    colors {
        background $COLOR_PANEL
    }
}
EOF
HOY=$(date +%d/%m/%Y)
mkdir -p "$CARPETA_TRABAJO/Resultados"
echo "$FICHA,IRMA TECLADO,ISC,$HOY,0" | "$DATOS" graba "$CARPETA_TRABAJO/vardeks2.exf" --datos "$BIN" --utf8
[ "$(id -u)" -ne 0 ] || chown -R 65534:65534 "$CASA"
"${COMO[@]}" "${sesion[@]}" DISPLAY="$DISPLAY" WLR_BACKENDS=x11 WLR_X11_OUTPUTS=1 WLR_RENDERER=pixman \
    sway -c "$CASA/sway.conf" >"$TRABAJO/sway.log" 2>&1 &
PID_SWAY=$!
OTROS_PROCESOS+=("$PID_SWAY")
limite=$((SECONDS + 20))
until ZOCALO="$(cd "$CASA/run" && ls wayland-? 2>/dev/null | head -n1)" && [ -n "$ZOCALO" ] &&
    SWAYSOCK="$(ls "$CASA"/run/sway-ipc.*.sock 2>/dev/null | head -n1)" && [ -n "$SWAYSOCK" ]; do
    kill -0 "$PID_SWAY" 2>/dev/null || falla "sway no arrancó: $(cat "$TRABAJO/sway.log")"
    [ $SECONDS -lt $limite ] || falla "sway no abrió su zócalo en 20 s: $(cat "$TRABAJO/sway.log")"
    sleep 0.2
done

until se_ve_el_panel; do
    [ $SECONDS -lt $limite ] || falla "la barra de sway no apareció: $(cat "$TRABAJO/sway.log")"
    sleep 0.3
done

# The program's windows in sway's tree, one a line: "foco completa ancho alto".
ventanas_sway() {
    "${COMO[@]}" "${sesion[@]}" SWAYSOCK="$SWAYSOCK" swaymsg -r -t get_tree | python3 -c '
import json, sys
pid = int(sys.argv[1])
def recorre(nodo):
    if nodo.get("pid") == pid:
        r = nodo["rect"]
        print(int(nodo["focused"]), nodo.get("fullscreen_mode", 0), r["width"], r["height"])
    for hijo in nodo.get("nodes", []) + nodo.get("floating_nodes", []):
        recorre(hijo)
recorre(json.load(sys.stdin))' "$PID_PROGRAMA"
}
# espera_foco ANCHO ALTO: the program's window of that size (0 = any) is there and has the focus.
espera_foco() {
    local limite=$((SECONDS + 20)) foco completa ancho alto
    while [ $SECONDS -lt $limite ]; do
        kill -0 "$PID_PROGRAMA" 2>/dev/null || falla "el programa terminó esperando una ventana de $1x$2"
        while read -r foco completa ancho alto; do
            { [ "$1" -eq 0 ] || [ "$ancho" -eq "$1" ]; } && { [ "$2" -eq 0 ] || [ "$alto" -eq "$2" ]; } &&
                [ "$foco" -eq 1 ] && return 0
        done < <(ventanas_sway)
        sleep 0.3
    done
    falla "la ventana de $1x$2 no tiene el foco (foco completa ancho alto): $(ventanas_sway | tr '\n' ';')"
}

paso "un candidato ya registrado; el programa con Wayland solamente"
# Started straight, without a shell function in between: its process is the program's own.
"${COMO[@]}" "${sesion[@]}" WAYLAND_DISPLAY="$ZOCALO" SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=wayland \
    "$BIN/talvori-demo" >"$TRABAJO/programa1.log" 2>&1 &
PID_PROGRAMA=$!
espera_foco 637 479
sleep 1
captura entrada

paso "la ficha y Enter dos veces: el examen"
teclea "$FICHA"
tecla Return
tecla Return
espera_foco "$PANTALLA_ANCHO" "$PANTALLA_ALTO"
sleep 1
cubre_el_panel examen
captura examen
tecla Return
tecla a

# On a Wayland desktop both dialogs are drawn inside the exam window: it keeps sway's focus, and
# the keys that answer them are the proof that they have the keyboard.
paso "Escape: la confirmación sobre el examen, que tiene el foco"
guarda_examen
tecla Escape
espera_sobre_examen 279 92 "la confirmación de salida"
espera_foco "$PANTALLA_ANCHO" "$PANTALLA_ALTO"
panel_cubierto 2 confirmación
captura confirmacion

paso "S: los resultados sobre el examen"
tecla s
espera_sobre_examen 540 460 "los resultados"
espera_foco "$PANTALLA_ANCHO" "$PANTALLA_ALTO"
panel_cubierto 2 resultados
captura resultados

paso "una tecla cierra los resultados"
tecla Escape
termina_bien
lee_examen "$CARPETA_TRABAJO/Resultados/$FICHA.dat" "$BIN"
[ "${RESP[1]}" = 1 ] || falla "la posición 1 tiene ${RESP[1]}, se contestó a"
paso "correcto"
