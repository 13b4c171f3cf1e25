# Helpers of the end-to-end runs, sourced by every run here: a private X display
# (Xvfb; no window manager, openbox with a tint2 panel when TALVORI_E2E_ESCRITORIO=panel, xfwm4 with
# an xfce4-panel when it is xfce), a fresh home, the program started on it, windows found by the window
# system, mouse and keys through xdotool, and a screenshot of the whole display at every screen.
# Every wait is bounded: a window that never appears fails the run, it does not hang it.

set -euo pipefail

# Ancho y alto de la pantalla virtual: 1024 x 768, u otra medida en TALVORI_E2E_PANTALLA ("1920x1080").
_pantalla="${TALVORI_E2E_PANTALLA:-1024x768}"
readonly PANTALLA_ANCHO="${_pantalla%x*}" PANTALLA_ALTO="${_pantalla#*x}"
# The demo's settings say ESCALA=AUTO: the windows' scale in hundredths, the largest quarter not
# above min(width / 1024, height / 768), from 1 to 4. Places and sizes below are given in design
# pixels and turned into the screen's pixels with px.
_cuartos=$((PANTALLA_ANCHO / 256 < PANTALLA_ALTO / 192 ? PANTALLA_ANCHO / 256 : PANTALLA_ALTO / 192))
_cuartos=$((_cuartos < 4 ? 4 : _cuartos > 16 ? 16 : _cuartos))
# A program folder with another ESCALA names its factor in TALVORI_E2E_ESCALA_CENT (125 for 1.25).
readonly ESCALA_CENT="${TALVORI_E2E_ESCALA_CENT:-$((_cuartos * 25))}"
px() { echo $((($1 * ESCALA_CENT + 50) / 100)); }
# The inverse, for a size read from the screen: design pixels.
diseno() { echo $(($1 * 100 / ESCALA_CENT)); }
# The windows' title: the demo's, or the TITULO of another program folder's settings.
readonly TITULO="${TALVORI_E2E_TITULO:-Demo Oficial del TALVORI}"
# "panel": a window manager (openbox) and a panel (tint2) that reserves the top PANEL_ALTO pixels
# of the screen and is painted COLOR_PANEL, as on a desktop with a top bar; "xfce" the same with
# xfwm4 and xfce4-panel; "sway", "weston" and "weston-xwayland" a Wayland compositor whose bar or
# panel the run itself sets up so.
readonly ESCRITORIO="${TALVORI_E2E_ESCRITORIO:-}"
readonly PANEL_ALTO=32 COLOR_PANEL='#FF00FF'

falla() {
    echo "FALLA: $*" >&2
    captura fallo || true
    exit 1
}

paso() { echo "[$(date +%H:%M:%S)] $*"; }

# inicia_escritorio CARPETA_CAPTURAS: a temporary home and an Xvfb on a free display number.
inicia_escritorio() {
    CAPTURAS="$1"
    rm -rf "$CAPTURAS"
    mkdir -p "$CAPTURAS"
    NUM_CAPTURA=0
    TRABAJO="$(mktemp -d "${TMPDIR:-/tmp}/talvori-e2e.XXXXXX")"
    PID_XVFB=""
    PID_PROGRAMA=""
    OTROS_PROCESOS=() # window manager, panel, compositor: ended before the display
    trap termina_escritorio EXIT
    for orden in Xvfb xdotool import; do
        command -v "$orden" >/dev/null || falla "falta $orden (bash scripts/instala-dependencias.sh pruebas)"
    done
    # -displayfd: Xvfb picks a display number nobody uses and writes it once it accepts clients.
    Xvfb -displayfd 3 -screen 0 "${PANTALLA_ANCHO}x${PANTALLA_ALTO}x24" -nolisten tcp -noreset \
        3>"$TRABAJO/pantalla" >"$TRABAJO/xvfb.log" 2>&1 &
    PID_XVFB=$!
    espera_servicio "$PID_XVFB" Xvfb "$TRABAJO/xvfb.log" 20 "dio número de pantalla" test -s "$TRABAJO/pantalla"
    export DISPLAY=":$(head -n1 "$TRABAJO/pantalla")"
    export HOME="$TRABAJO/home" XDG_DATA_HOME="$TRABAJO/home/datos" XDG_RUNTIME_DIR="$TRABAJO/run"
    export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    CARPETA_TRABAJO="$XDG_DATA_HOME/QUENDAL/DEMO_TALVORI/DEMO"
    paso "pantalla $DISPLAY, casa $HOME"
    case "$ESCRITORIO" in
    "") ;;
    panel) inicia_gestor_y_panel ;;
    xfce) inicia_xfce ;;
    sway | weston | weston-xwayland) ;; # a Wayland compositor with its bar or panel, started by the run
    *) falla "TALVORI_E2E_ESCRITORIO='$ESCRITORIO' no es un escritorio conocido (panel, xfce, sway, weston[-xwayland])" ;;
    esac
}

# openbox, then a tint2 panel across the top; ready once the window manager has taken the panel's
# strip out of the work area.
inicia_gestor_y_panel() {
    local orden
    for orden in openbox tint2 xprop; do
        command -v "$orden" >/dev/null || falla "falta $orden (bash scripts/instala-dependencias.sh pruebas)"
    done
    openbox >"$TRABAJO/openbox.log" 2>&1 &
    OTROS_PROCESOS+=($!)
    printf '%s\n' "panel_items = T" "panel_size = 100% $PANEL_ALTO" \
        "panel_position = top center horizontal" "panel_layer = top" "strut_policy = follow_size" \
        "rounded = 0" "border_width = 0" "background_color = $COLOR_PANEL 100" \
        "panel_background_id = 1" "taskbar_name = 0" >"$TRABAJO/tint2rc"
    local limite=$((SECONDS + 20))
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        [ $SECONDS -lt $limite ] || falla "openbox no arrancó: $(cat "$TRABAJO/openbox.log")"
        sleep 0.2
    done
    tint2 -c "$TRABAJO/tint2rc" >"$TRABAJO/tint2.log" 2>&1 &
    OTROS_PROCESOS+=($!)
    until xprop -root _NET_WORKAREA 2>/dev/null | grep -q "= 0, $PANEL_ALTO, "; do
        [ $SECONDS -lt $limite ] || falla "el panel no reservó su franja: $(cat "$TRABAJO/tint2.log")"
        sleep 0.2
    done
    paso "openbox y un panel de $PANEL_ALTO px arriba"
}

# xfwm4 and an xfce4-panel across the top with a menu and task buttons, on a session bus of their
# own (the panel reads its settings through xfconf); ready once the panel's strip is reserved.
inicia_xfce() {
    local orden
    for orden in xfwm4 xfce4-panel dbus-daemon xprop; do
        command -v "$orden" >/dev/null || falla "falta $orden (bash scripts/instala-dependencias.sh pruebas)"
    done
    export XDG_CONFIG_HOME="$TRABAJO/home/config" XDG_CACHE_HOME="$TRABAJO/home/cache"
    local canales="$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
    mkdir -p "$canales"
    # One panel of PANEL_ALTO px painted COLOR_PANEL, with the applications menu and the task list.
    cat >"$canales/xfce4-panel.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="$PANEL_ALTO"/>
      <property name="background-style" type="uint" value="1"/>
      <property name="background-rgba" type="array">
        <value type="double" value="1"/><value type="double" value="0"/>
        <value type="double" value="1"/><value type="double" value="1"/>
      </property>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
        <value type="int" value="2"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="applicationsmenu"/>
    <property name="plugin-2" type="string" value="tasklist"/>
  </property>
</channel>
EOF
    # A bus of the run's own; xfconfd is started by it when the panel first asks for settings.
    dbus-daemon --session --nofork --address="unix:path=$TRABAJO/bus" >"$TRABAJO/bus.log" 2>&1 &
    OTROS_PROCESOS+=($!)
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$TRABAJO/bus"
    local limite=$((SECONDS + 20))
    until [ -S "$TRABAJO/bus" ]; do
        [ $SECONDS -lt $limite ] || falla "el bus de sesión no arrancó: $(cat "$TRABAJO/bus.log")"
        sleep 0.1
    done
    xfwm4 --compositor=off >"$TRABAJO/xfwm4.log" 2>&1 &
    OTROS_PROCESOS+=($!)
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        [ $SECONDS -lt $limite ] || falla "xfwm4 no arrancó: $(cat "$TRABAJO/xfwm4.log")"
        sleep 0.2
    done
    xfce4-panel --disable-wm-check >"$TRABAJO/xfce4-panel.log" 2>&1 &
    OTROS_PROCESOS+=($!)
    limite=$((SECONDS + 30))
    until xprop -root _NET_WORKAREA 2>/dev/null | grep -q "= 0, $PANEL_ALTO, "; do
        [ $SECONDS -lt $limite ] || falla "el panel no reservó su franja: $(cat "$TRABAJO/xfce4-panel.log")"
        sleep 0.2
    done
    paso "xfwm4 y un xfce4-panel de $PANEL_ALTO px arriba"
}

termina_escritorio() {
    local estado=$?
    if [ -n "$PID_PROGRAMA" ] && kill -0 "$PID_PROGRAMA" 2>/dev/null; then
        kill -KILL "$PID_PROGRAMA" 2>/dev/null || true
    fi
    local otro
    for otro in "${OTROS_PROCESOS[@]}"; do
        kill "$otro" 2>/dev/null || true
    done
    if [ -n "$PID_XVFB" ]; then
        kill "$PID_XVFB" 2>/dev/null || true
        wait "$PID_XVFB" 2>/dev/null || true
    fi
    if [ "$estado" -ne 0 ] && [ -d "$TRABAJO" ]; then
        echo "--- salida del programa ---" >&2
        cat "$TRABAJO"/programa*.log >&2 2>/dev/null || true
    fi
    [ -n "${TALVORI_E2E_GUARDA:-}" ] && cp -r "$TRABAJO" "$TALVORI_E2E_GUARDA" 2>/dev/null; rm -rf "$TRABAJO"
    exit "$estado"
}

# inicia_programa EJECUTABLE: starts it in the background; PID_PROGRAMA is its process.
inicia_programa() {
    ARRANQUES=$((${ARRANQUES:-0} + 1))
    "$1" >"$TRABAJO/programa$ARRANQUES.log" 2>&1 &
    PID_PROGRAMA=$!
}

# espera_ventana NOMBRE ANCHO ALTO [SEGUNDOS]: prints the id of a visible window whose title
# matches NOMBRE (an extended regular expression) and whose size is ANCHO x ALTO (0 = any); sets
# VX, VY, VW, VH to its place and size.
espera_ventana() {
    local nombre="${1:-.*}" ancho="$2" alto="$3" limite=$((SECONDS + ${4:-20})) id
    while [ $SECONDS -lt $limite ]; do
        kill -0 "$PID_PROGRAMA" 2>/dev/null || falla "el programa terminó esperando la ventana '$nombre'"
        for id in $(timeout 2 xdotool search --sync --onlyvisible --all --pid "$PID_PROGRAMA" --name "$nombre" 2>/dev/null || true); do
            eval "$(xdotool getwindowgeometry --shell "$id" | sed 's/^/local G_/')"
            if { [ "$ancho" -eq 0 ] || [ "$G_WIDTH" -eq "$ancho" ]; } &&
                { [ "$alto" -eq 0 ] || [ "$G_HEIGHT" -eq "$alto" ]; }; then
                VENTANA=$id VX=$G_X VY=$G_Y VW=$G_WIDTH VH=$G_HEIGHT
                return 0
            fi
        done
        sleep 0.2
    done
    falla "no apareció la ventana '$nombre' de ${ancho}x${alto}"
}

# espera_sin_ventana ANCHO ALTO [SEGUNDOS]: the program shows no window of that size (0 = any)
# within that time, as when a screen has left.
espera_sin_ventana() {
    local limite=$((SECONDS + ${3:-10})) quedan
    while :; do
        quedan="$(ventanas_visibles | awk -v w="$1" -v h="$2" '(w == 0 || $2 == w) && (h == 0 || $3 == h)')"
        [ -z "$quedan" ] && return 0
        [ $SECONDS -lt $limite ] || falla "sigue en la pantalla tras ${3:-10} s: $quedan"
        sleep 0.2
    done
}

# retrato VENTANA ARCHIVO: the window's pixels as they are on the display.
retrato() { timeout 20 import -window "$1" "$2"; }

# espera_quieta VENTANA [SEGUNDOS]: the window has painted what it shows: two pictures of it taken
# a moment apart are the same (bounded; a window that keeps changing, such as the exam with its
# running clock, is taken as it is after that time).
espera_quieta() {
    local limite=$((SECONDS + ${2:-5})) antes="$TRABAJO/quieta-antes.rgb" ahora="$TRABAJO/quieta-ahora.rgb"
    retrato "$1" "rgb:$antes"
    while [ $SECONDS -lt $limite ]; do
        sleep 0.2
        retrato "$1" "rgb:$ahora"
        cmp -s "$antes" "$ahora" && return 0
        mv "$ahora" "$antes"
    done
}

# no_cambia ARCHIVO SEGUNDOS: the file keeps its bytes for that long; fails as soon as it changes.
no_cambia() {
    local antes limite=$((SECONDS + $2))
    antes="$(md5sum <"$1")"
    while [ $SECONDS -lt $limite ]; do
        [ "$(md5sum <"$1")" = "$antes" ] || falla "$1 cambió"
        sleep 0.2
    done
}

# Visible windows of the program (a window manager's frames and a panel are not), one
# "id ancho alto nombre" a line.
ventanas_visibles() {
    local id
    for id in $(timeout 5 xdotool search --onlyvisible --pid "$PID_PROGRAMA" 2>/dev/null || true); do
        eval "$(xdotool getwindowgeometry --shell "$id" | sed 's/^/local G_/')"
        [ "$G_WIDTH" -eq "$PANTALLA_ANCHO" ] && [ "$G_HEIGHT" -eq "$PANTALLA_ALTO" ] && [ "$G_X" -eq 0 ] &&
            [ "$(xdotool getwindowname "$id")" = "" ] && continue # the root window
        echo "$id $G_WIDTH $G_HEIGHT $(xdotool getwindowname "$id")"
    done
}

# No message box (or other window) besides the one expected: a message means something failed.
# The hint balloon over a picture or text button is a tooltip the program shows by itself, on
# whichever question first has one: it is not a message and does not count.
solo_ventana() {
    local esperada="$1" otras="" id resto
    while read -r id resto; do
        [ "$id" = "$esperada" ] && continue
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_TOOLTIP && continue
        otras+="$id $resto; "
    done < <(ventanas_visibles)
    [ -z "$otras" ] || falla "ventanas inesperadas sobre la pantalla: $otras"
}

# espera_sin_globo [SEGUNDOS]: no hint balloon is on the display (one lasts a few seconds).
espera_sin_globo() {
    local limite=$((SECONDS + ${1:-10})) id resto globo
    while :; do
        globo=""
        while read -r id resto; do
            if xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_TOOLTIP; then
                globo=$id
            fi
        done < <(ventanas_visibles)
        [ -z "$globo" ] && return 0
        [ $SECONDS -lt $limite ] || falla "el globo de ayuda sigue en la pantalla tras ${1:-10} s"
        sleep 0.2
    done
}

# pantalla_completa VENTANA: the window asked the window system for the full-screen state, which a
# desktop honours by putting it over its panels.
pantalla_completa() {
    xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN ||
        falla "la ventana $1 no pidió la pantalla completa: $(xprop -id "$1" _NET_WM_STATE)"
}

# se_ve_el_panel: one of the panel's pixels is on the screen, in its strip across the top.
se_ve_el_panel() {
    local franja="$TRABAJO/franja.png"
    timeout 20 import -window root -crop "${PANTALLA_ANCHO}x${PANEL_ALTO}+0+0" "$franja" &&
        convert "$franja" -format %c histogram:info:- | grep -qi "$COLOR_PANEL"
}

# cubre_el_panel [DONDE]: with a panel, not one of the panel's pixels is left on the screen.
cubre_el_panel() {
    [ -n "$ESCRITORIO" ] || return 0
    ! se_ve_el_panel || falla "el panel del escritorio se ve sobre el examen${1:+ ($1)}"
}

# panel_cubierto SEGUNDOS DONDE: with a panel, none of its pixels shows during that time; fails as
# soon as one does (a compositor may lower the exam a moment after a dialog opens).
panel_cubierto() {
    local limite=$((SECONDS + $1))
    while :; do
        cubre_el_panel "$2"
        [ $SECONDS -lt $limite ] || return 0
        sleep 0.3
    done
}

# al_frente VENTANA: with a window manager, the window has the focus and lies above the exam
# (later in the manager's bottom-to-top list of windows).
al_frente() {
    [ -n "$ESCRITORIO" ] || return 0
    local activa pila id ultima=""
    activa=$(xdotool getactivewindow 2>/dev/null || echo 0)
    [ "$activa" -eq $(($1)) ] || falla "la ventana $1 no tiene el foco (lo tiene $activa)"
    pila=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
    for id in $pila; do
        if [ $((id)) -eq $(($1)) ] || [ $((id)) -eq $((EXAMEN)) ]; then ultima=$id; fi
    done
    { [ -n "$ultima" ] && [ $((ultima)) -eq $(($1)) ]; } || falla "la ventana $1 no está sobre el examen: $pila"
}

# pertenece_a VENTANA DUENA: the window is transient for DUENA, so a window manager keeps it over
# DUENA and gives it no task-bar entry of its own.
pertenece_a() {
    local duena
    duena=$(xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*window id # \(0x[0-9a-fA-F]*\).*/\1/p')
    { [ -n "$duena" ] && [ $((duena)) -eq $(($2)) ]; } ||
        falla "la ventana $1 no pertenece a la ventana $2 (WM_TRANSIENT_FOR: ${duena:-ninguna})"
}

# clic VENTANA X Y: a left click at X,Y (design pixels) inside the window.
clic() {
    xdotool mousemove --window "$1" "$(px "$2")" "$(px "$3")" click 1
    sleep 0.4
}

# arrastra VENTANA X Y DX DY: the left button pressed at X,Y (design pixels) inside the window,
# the mouse moved ARRANQUE_ARRASTRE px right (just past the drag distance, where the move begins),
# then by DX,DY screen pixels in all in two more steps, and released. A window manager moves the
# window from where the move began, so by DX - ARRANQUE_ARRASTRE, DY.
readonly ARRANQUE_ARRASTRE=12
arrastra() {
    local x y
    x=$(($(xdotool getwindowgeometry --shell "$1" | sed -n 's/^X=//p') + $(px "$2")))
    y=$(($(xdotool getwindowgeometry --shell "$1" | sed -n 's/^Y=//p') + $(px "$3")))
    xdotool mousemove "$x" "$y" mousedown 1
    sleep 0.3
    xdotool mousemove $((x + ARRANQUE_ARRASTRE)) "$y"
    sleep 0.2
    xdotool mousemove $((x + $4 / 2)) $((y + $5 / 2))
    sleep 0.2
    xdotool mousemove $((x + $4)) $((y + $5))
    sleep 0.3
    xdotool mouseup 1
    sleep 0.4
}

tecla() {
    xdotool key --delay 80 "$@"
    sleep 0.4
}

teclea() {
    xdotool type --delay 60 "$1"
    sleep 0.4
}

# captura NOMBRE: the whole display as CAPTURAS/NN-NOMBRE.png.
captura() {
    NUM_CAPTURA=$((NUM_CAPTURA + 1))
    local archivo
    archivo="$CAPTURAS/$(printf '%02d' "$NUM_CAPTURA")-$1.png"
    timeout 20 import -window root "$archivo"
    paso "captura $(basename "$archivo")"
}

# guarda_examen: a picture of the whole display with the exam alone on it, for espera_sobre_examen.
guarda_examen() { timeout 20 import -window root "$TRABAJO/examen.png"; }

# espera_sobre_examen ANCHO ALTO QUE: within 20 s the display differs from the exam's picture over
# at least ANCHO x ALTO pixels: QUE (a dialog of that size) shows over the exam, as a window or
# drawn inside it (the clock alone changes less).
espera_sobre_examen() {
    local limite=$((SECONDS + 20)) DW DH
    while :; do
        kill -0 "$PID_PROGRAMA" 2>/dev/null || falla "el programa terminó antes de mostrar $3"
        timeout 20 import -window root "$TRABAJO/sobre-examen.png"
        read -r DW DH < <(convert "$TRABAJO/examen.png" "$TRABAJO/sobre-examen.png" -compose difference \
            -composite -threshold 1% -trim -format '%w %h\n' info:)
        [ "$DW" -ge "$1" ] && [ "$DH" -ge "$2" ] && return 0
        [ $SECONDS -lt $limite ] || falla "no aparecieron $3 (cambió ${DW}x${DH})"
        sleep 0.5
    done
}

# espera_servicio PID NOMBRE REGISTRO SEGUNDOS QUE ORDEN...: waits until ORDEN succeeds, for a
# program just started in the background; fails naming NOMBRE, with its REGISTRO, if its process
# PID ends first or QUE ("abrió su zócalo") has not happened within SEGUNDOS.
espera_servicio() {
    local pid="$1" nombre="$2" registro="$3" segundos="$4" que="$5"
    shift 5
    local limite=$((SECONDS + segundos))
    until "$@"; do
        kill -0 "$pid" 2>/dev/null || falla "$nombre no arrancó: $(cat "$registro")"
        [ $SECONDS -lt $limite ] || falla "$nombre no $que en $segundos s: $(cat "$registro")"
        sleep 0.1
    done
}

# termina_bien [SEGUNDOS]: the program ends by itself within that time (20 s), with status 0.
termina_bien() {
    espera_fin "${1:-20}"
    [ "$ESTADO_PROGRAMA" -eq 0 ] || falla "el programa terminó con estado $ESTADO_PROGRAMA"
}

# espera_fin SEGUNDOS: the program ends by itself within that time; ESTADO_PROGRAMA its exit status.
espera_fin() {
    local limite=$((SECONDS + $1))
    while kill -0 "$PID_PROGRAMA" 2>/dev/null; do
        [ $SECONDS -lt $limite ] || falla "el programa no terminó solo en $1 s"
        sleep 0.2
    done
    ESTADO_PROGRAMA=0
    wait "$PID_PROGRAMA" || ESTADO_PROGRAMA=$?
    PID_PROGRAMA=""
}

# lee_datos ARCHIVO CARPETA_PROGRAMA: the unscrambled lines, without CR.
lee_datos() {
    "$DATOS" lee "$1" --datos "$2" | tr -d '\r'
}

# lee_examen ARCHIVO CARPETA_PROGRAMA: the exam file's positions (ITEM, MAPA as "k1 k2 k3 k4 k5",
# RESP and VERSION, indexed by position) and its trailer (COLA_FICHA, COLA_TIPO, COLA_TIEMPO,
# COLA_REGISTRO, COLA_ESTADO). Five options a position, as the demo has.
lee_examen() {
    local lineas
    mapfile -t lineas < <(lee_datos "$1" "$2")
    [ "${lineas[0]:-}" = "Ver 1.0 Permutaciones" ] || falla "$1 no es un archivo de examen"
    TOTAL=${lineas[1]}
    ITEM=() MAPA=() RESP=() VERSION=()
    local p i=4
    for ((p = 1; p <= TOTAL; p++)); do
        [ "${lineas[i]}" = "$p" ] || falla "$1: la posición $p no está en su lugar"
        ITEM[p]=${lineas[i + 1]}
        MAPA[p]="${lineas[i + 2]} ${lineas[i + 3]} ${lineas[i + 4]} ${lineas[i + 5]} ${lineas[i + 6]}"
        RESP[p]=${lineas[i + 7]}
        VERSION[p]=${lineas[i + 8]}
        i=$((i + 9))
    done
    COLA_FICHA=${lineas[i]} COLA_TIPO=${lineas[i + 1]} COLA_TIEMPO=${lineas[i + 2]} COLA_REGISTRO=${lineas[i + 3]:-}
    COLA_ESTADO=${lineas[i + 4]:-}
}

# lee_estimulos CARPETA_PROGRAMA TIPO: ESTIMULO["version,item"] = field 5 of the item's header, for
# the banks of exam type TIPO (line TIPO of vardeks5.exf), in both versions.
lee_estimulos() {
    local bin="$1" linea banco v n campos
    declare -gA ESTIMULO=()
    linea="$(lee_datos "$bin/Datos/vardeks5.exf" "$bin" | sed -n "${2}p")"
    IFS=, read -ra campos <<<"$linea"
    for v in 1 2; do
        n=0
        for banco in "${campos[@]:1}"; do
            [[ "$banco" == *'?'* ]] || continue
            # An item's header is the bank's first line and the line after every sixth "#####".
            while IFS= read -r cabecera; do
                n=$((n + 1))
                ESTIMULO["$v,$n"]="$(cut -d, -f5 <<<"$cabecera")"
            done < <(lee_datos "$bin/Datos/${banco/\?/$v}" "$bin" |
                awk 'BEGIN { h = 1 } h { print; h = 0; c = 0; next } /^#####$/ { if (++c == 6) h = 1 }')
        done
    done
}

# The kind of stimulus at position p: texto, imagen, sonido or nada.
estimulo_en() {
    local e="${ESTIMULO["${VERSION[$1]},${ITEM[$1]}"]:-}"
    case "${e^^}" in
    *.TXX) echo texto ;;
    *.JPG | *.BMP | *_JPG) echo imagen ;;
    *.WAV) echo sonido ;;
    *) echo nada ;;
    esac
}

# primera_posicion CLASE: the first position whose item has that kind of stimulus.
primera_posicion() {
    local p
    for ((p = 1; p <= TOTAL; p++)); do
        [ "$(estimulo_en "$p")" = "$1" ] && { echo "$p"; return 0; }
    done
    falla "ninguna posición con estímulo $1"
}

# abre_entrada: the program in BIN started; ENTRADA is its entry window, once shown.
abre_entrada() {
    inicia_programa "$BIN/talvori-demo"
    espera_ventana "^$TITULO\$" "$(px 637)" "$(px 479)" 60
    ENTRADA=$VENTANA
    espera_quieta "$ENTRADA"
}

# continua_al_examen: Continuar on the entry window ENTRADA opens the exam: EXAMEN is its window,
# VX and VY its place, PX and PY its panel's place.
continua_al_examen() {
    clic "$ENTRADA" 609 192 # Continuar
    espera_ventana "^$TITULO\$" "$PANTALLA_ANCHO" "$PANTALLA_ALTO" 30
    EXAMEN=$VENTANA
    panel_examen
    espera_quieta "$EXAMEN" # its clock starts with the first question
}

# registra_y_continua FICHA NOMBRE CARRERA: on the entry window ENTRADA, a ficha not yet registered
# is registered with that name and the CARRERA-th of the demo's three carreras (1 to 3), and
# Continuar opens the exam (continua_al_examen).
registra_y_continua() {
    clic "$ENTRADA" 60 41 # edtFicha
    teclea "$1"
    tecla Return
    teclea "$2"
    clic "$ENTRADA" 246 161 # cbCarrera opens its list
    espera_ventana "" "$(px 437)" 0 10
    clic "$VENTANA" 100 $(($(diseno "$VH") * (2 * $3 - 1) / 6)) # the middle of the carrera's row
    clic "$ENTRADA" 609 192                                       # Registrar
    continua_al_examen
}

# pide_salir: Escape on the exam; SALIR is the exit confirmation (279 design pixels wide, of any
# height: a second line tells the marked and unanswered questions when marks are kept), SALIR_ALTO
# its height on the screen.
pide_salir() {
    xdotool key Escape
    espera_ventana "" "$(px 279)" 0 10
    SALIR=$VENTANA SALIR_ALTO=$VH
}

# confirma_salida [SEGUNDOS]: "Si" on the exit confirmation SALIR; RESULTADOS is the results window
# once it has painted.
confirma_salida() {
    clic "$SALIR" 120 $(($(diseno "$SALIR_ALTO") - 23)) # Si, under the question and any second line
    espera_ventana "" "$(px 540)" "$(px 460)" "${1:-20}"
    RESULTADOS=$VENTANA
    espera_quieta "$RESULTADOS"
}

# cierra_resultados [SEGUNDOS]: "Cerrar" on the results window RESULTADOS ends the program, with
# status 0, within that time.
cierra_resultados() {
    clic "$RESULTADOS" 469 433 # Cerrar
    termina_bien "${1:-20}"
}

# espera_respuesta ARCHIVO CARPETA_PROGRAMA P R [SEGUNDOS]: the exam file holds answer R at position
# P within that time (the demo saves each answer within two seconds); lee_examen has read it.
espera_respuesta() {
    local limite=$((SECONDS + ${5:-5}))
    until lee_examen "$1" "$2" && [ "${RESP[$3]}" = "$4" ]; do
        [ $SECONDS -lt $limite ] || falla "la posición $3 no llegó a $1 con la respuesta $4 (tiene ${RESP[$3]:-nada})"
        sleep 0.2
    done
}

# Places on the exam screen, from the window's own size: its panel of 639 x 513 is centred
# (in design pixels; on the screen left = width / 2 - 320 f).
panel_examen() {
    PX=$(($(diseno "$VW") / 2 - 320)) PY=$(($(diseno "$VH") / 2 - 270))
}
clic_panel() { clic "$EXAMEN" $((PX + $1)) $((PY + $2)); }
# Option button k (1 = a) and the grid's cell n (10 columns of 25 x 20 from 369,11).
clic_opcion() {
    local arriba=(0 167 231 296 360 424)
    clic_panel 41 $((${arriba[$1]} + 21))
}
clic_celda() { clic_panel $((369 + ($1 - 1) % 10 * 25 + 12)) $((11 + ($1 - 1) / 10 * 20 + 10)); }
