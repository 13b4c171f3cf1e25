#!/usr/bin/env bash
# The program on a Wayland desktop, natively: weston runs nested in a private X display (so that
# xdotool's keys and mouse reach it as they would reach a real seat) and the program sees only
# WAYLAND_DISPLAY. A Wayland client may neither place nor shape its windows, so the entry window is
# found on the screenshot, its outline must show the desktop through it, and a drag must move it
# through the compositor. Then a candidate registers, answers by key and by mouse on the
# full-screen exam, leaves with Escape and S and closes the results; his answers and results are
# on disk. With TALVORI_E2E_ESCRITORIO=weston the desktop shell's panel runs across the top, painted
# COLOR_PANEL: the exam must cover it, and so must it still while each dialog is open. With
# weston-xwayland the same, the program seeing both WAYLAND_DISPLAY and weston's Xwayland display,
# so that it runs on X11 through the desktop's X11 layer.
#   wayland.sh CARPETA_PROGRAMA CARPETA_CAPTURAS
source "$(dirname "$0")/escritorio.sh"

BIN="$(cd "$1" && pwd)"
DATOS="$BIN/talvori-datos"
MASCARA="$(dirname "$0")/../../resources/pantallas/fondo_entrada_mascara.bmp"
readonly FICHA=40401
readonly FONDO_WESTON='#204A87' # the desktop's colour, set in weston.ini below

inicia_escritorio "$2"
command -v weston >/dev/null || falla "falta weston (bash scripts/instala-dependencias.sh pruebas)"

paso "weston dentro de la pantalla $DISPLAY${ESCRITORIO:+, con su panel arriba}"
# No animations and no on-screen keyboard: the desktop is one plain colour, with the panel or without.
PANEL=none ARRIBA=0 XWAYLAND=""
[ -z "$ESCRITORIO" ] || PANEL=top ARRIBA=$PANEL_ALTO
[ "$ESCRITORIO" != weston-xwayland ] || XWAYLAND=--xwayland
cat >"$TRABAJO/weston.ini" <<EOF
[core]
idle-time=0
[shell]
background-color=0xff${FONDO_WESTON#\#}
panel-position=$PANEL
panel-color=0xff${COLOR_PANEL#\#}
locking=false
animation=none
startup-animation=none
close-animation=none
focus-animation=none
[input-method]
path=
EOF
readonly ZOCALO="talvori-e2e-$$"
weston --backend=x11-backend.so --width="$PANTALLA_ANCHO" --height="$PANTALLA_ALTO" --use-pixman \
    --socket="$ZOCALO" --config="$TRABAJO/weston.ini" $XWAYLAND >"$TRABAJO/weston.log" 2>&1 &
PID_WESTON=$!
OTROS_PROCESOS+=("$PID_WESTON")
espera_servicio "$PID_WESTON" weston "$TRABAJO/weston.log" 20 "abrió su zócalo" test -S "$XDG_RUNTIME_DIR/$ZOCALO"
limite=$((SECONDS + 20))
if [ -n "$XWAYLAND" ]; then
    until PANTALLA_X="$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$TRABAJO/weston.log")" &&
        [ -n "$PANTALLA_X" ]; do
        [ $SECONDS -lt $limite ] || falla "weston no abrió su pantalla X11: $(cat "$TRABAJO/weston.log")"
        sleep 0.2
    done
fi
sleep 1 # the desktop's background is drawn by its own client
if [ "$PANEL" = top ]; then
    until se_ve_el_panel; do
        [ $SECONDS -lt $limite ] || falla "el panel de weston no apareció: $(cat "$TRABAJO/weston.log")"
        sleep 0.3
    done
fi

# The screenshot of weston's output (its X window covers the private display from 0,0).
PANTALLAZO="$TRABAJO/pantallazo.png"
fotografia() { timeout 20 import -window root "$PANTALLAZO"; }
pixel() { convert "$PANTALLAZO" -format "%[hex:p{$1,$2}]" info:; }
es_escritorio() { [ "#$(pixel "$1" "$2" | cut -c1-6)" = "$FONDO_WESTON" ]; }
# The box around what is neither desktop nor panel: sets CX, CY, CW, CH.
caja_sin_escritorio() {
    fotografia
    local caja
    caja="$(convert "$PANTALLAZO" -crop "${PANTALLA_ANCHO}x$((PANTALLA_ALTO - ARRIBA))+0+$ARRIBA" +repage \
        -fill black -opaque "$FONDO_WESTON" -trim -format '%w %h %X %Y' info:)"
    read -r CW CH CX CY <<<"${caja//+/}"
    CY=$((CY + ARRIBA))
}
# clic_en X Y: a left click at X,Y of weston's output.
clic_en() {
    xdotool mousemove "$1" "$2" click 1
    sleep 0.4
}

# Where the entry window's outline begins inside the window: its mask's own box.
read -r MX MY < <(convert "$MASCARA" -trim -format '%X %Y\n' info: | tr -d +)
# entrada_a_la_vista: the entry window is on the screen. Natively it is found on the screenshot by
# its outline, and EX, EY are set to its top-left corner. weston's X11 layer neither cuts an X11
# window to its shape nor draws it where its X server says it is (it shows the whole rectangle with
# a shadow around it), so there only the X server is asked whether it is shown, and the run goes on
# with the keyboard alone.
entrada_a_la_vista() {
    if [ -z "$XWAYLAND" ]; then
        caja_sin_escritorio
        EX=$((CX - MX)) EY=$((CY - MY))
        [ "$CW" -eq $((637 - 2 * MX)) ] && [ "$CH" -eq $((479 - 2 * MY)) ]
        return
    fi
    local id
    id=$(DISPLAY="$PANTALLA_X" timeout 5 xdotool search --onlyvisible --name "^$TITULO\$" 2>/dev/null | head -n1)
    [ -n "$id" ] || return 1
    eval "$(DISPLAY="$PANTALLA_X" xdotool getwindowgeometry --shell "$id" | sed 's/^/local G_/')"
    CW=$G_WIDTH CH=$G_HEIGHT
    [ "$CW" -eq 637 ] && [ "$CH" -eq 479 ]
}

if [ -n "$XWAYLAND" ]; then
    paso "arranca el programa con X11 ($PANTALLA_X, de weston) y Wayland"
    env -u QT_QPA_PLATFORM DISPLAY="$PANTALLA_X" WAYLAND_DISPLAY="$ZOCALO" "$BIN/talvori-demo" \
        >"$TRABAJO/programa1.log" 2>&1 &
else
    paso "arranca el programa con Wayland solamente"
    env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY="$ZOCALO" "$BIN/talvori-demo" \
        >"$TRABAJO/programa1.log" 2>&1 &
fi
PID_PROGRAMA=$!
limite=$((SECONDS + 60))
while :; do
    kill -0 "$PID_PROGRAMA" 2>/dev/null || falla "el programa terminó al arrancar"
    entrada_a_la_vista && break
    [ $SECONDS -lt $limite ] || falla "no apareció la pantalla de entrada (se ve ${CW:-0}x${CH:-0})"
    sleep 0.5
done
sleep 1
captura entrada
HOY=$(date +%d/%m/%Y)
REGISTRO="$FICHA,LUIS WAYLAND,ISC,$HOY,0"
registrado() {
    FICHAS="$(lee_datos "$CARPETA_TRABAJO/vardeks2.exf" "$BIN" 2>/dev/null || true)"
    [ "$FICHAS" = "$REGISTRO" ] || falla "vardeks2.exf tiene '$FICHAS', se esperaba '$REGISTRO'"
}

if [ -z "$XWAYLAND" ]; then
    paso "pantalla de entrada en $EX,$EY"
    paso "la forma: el escritorio se ve fuera de la máscara"
    fotografia
    es_escritorio "$EX" "$EY" || falla "la esquina de la ventana de entrada no deja ver el escritorio: $(pixel "$EX" "$EY")"
    es_escritorio $((EX + 560)) $((EY + 60)) || falla "el hueco de la derecha no deja ver el escritorio"
    ! es_escritorio $((EX + 300)) $((EY + 15)) || falla "la ventana de entrada no se pintó dentro de su forma"

    paso "arrastre por el fondo: lo mueve el compositor"
    xdotool mousemove $((EX + 400)) $((EY + 15)) mousedown 1
    sleep 0.3
    xdotool mousemove $((EX + 430)) $((EY + 35))
    sleep 0.2
    xdotool mousemove $((EX + 460)) $((EY + 55))
    sleep 0.3
    xdotool mouseup 1
    sleep 0.5
    caja_sin_escritorio
    [ $((CX - MX)) -eq $((EX + 60)) ] && [ $((CY - MY)) -eq $((EY + 40)) ] ||
        falla "el arrastre llevó la ventana a $((CX - MX)),$((CY - MY)), se esperaba $((EX + 60)),$((EY + 40))"
    EX=$((EX + 60)) EY=$((EY + 40))
    captura entrada-movida

    paso "registro: ficha, nombre y carrera"
    clic_en $((EX + 60)) $((EY + 41)) # edtFicha
    teclea "$FICHA"
    tecla Return
    teclea "LUIS WAYLAND"
    tecla Tab Down # cbCarrera: the first carrera
    captura registro
    clic_en $((EX + 609)) $((EY + 192)) # Registrar
    registrado
    paso "continuar: el examen cubre toda la salida"
    clic_en $((EX + 609)) $((EY + 192)) # Continuar
else
    paso "registro con el teclado: ficha, nombre, carrera y Registrar"
    teclea "$FICHA"
    tecla Return
    teclea "LUIS WAYLAND"
    tecla Tab Down # cbCarrera: the first carrera
    tecla Tab      # Registrar
    captura registro
    tecla Return
    registrado
    paso "continuar (Enter): el examen cubre toda la salida"
    tecla Return
fi
limite=$((SECONDS + 30))
until fotografia && ! convert "$PANTALLAZO" -format %c histogram:info:- | grep -qi "$FONDO_WESTON"; do
    kill -0 "$PID_PROGRAMA" 2>/dev/null || falla "el programa terminó al abrir el examen"
    [ $SECONDS -lt $limite ] || falla "el examen no cubre la pantalla: se ve el escritorio"
    sleep 0.5
done
sleep 1
cubre_el_panel examen
captura examen
# The panel of 639 x 513 is centred on the full-screen window.
PX=$((PANTALLA_ANCHO / 2 - 320)) PY=$((PANTALLA_ALTO / 2 - 270))

paso "respuestas: a con la tecla, b con el ratón en la pregunta 2"
tecla Return
tecla a
tecla Right
clic_en $((PX + 41)) $((PY + 231 + 21)) # option b
captura respuestas

paso "salir: Escape y S; los resultados encima del examen"
guarda_examen
xdotool key Escape
espera_sobre_examen 279 92 "la confirmación de salida"
panel_cubierto 2 confirmación
captura confirmacion
xdotool key s
espera_sobre_examen 540 460 "los resultados"
panel_cubierto 2 resultados
captura resultados
tecla Escape # any key closes the results
termina_bien
[ -n "$XWAYLAND" ] || ! grep -qi 'xcb' "$TRABAJO/programa1.log" ||
    falla "el programa buscó X11: $(cat "$TRABAJO/programa1.log")"

paso "lo que queda en disco"
lee_examen "$CARPETA_TRABAJO/Resultados/$FICHA.dat" "$BIN"
[ "${RESP[1]}" = 1 ] || falla "la posición 1 tiene ${RESP[1]}, se contestó a"
[ "${RESP[2]}" = 2 ] || falla "la posición 2 tiene ${RESP[2]}, se contestó b"
[ "$COLA_REGISTRO" = "$REGISTRO" ] || falla "el examen guarda el registro '$COLA_REGISTRO'"
RRA="$CARPETA_TRABAJO/Resultados/$FICHA.rra"
[ -f "$RRA" ] || falla "no se escribió $RRA"
grep -q "^$FICHA,LUIS WAYLAND,$HOY," "$RRA" || falla "$RRA tiene '$(tr -d '\r' <"$RRA")'"
paso "correcto: $(iconv -f CP1252 -t UTF-8 <"$RRA" | tr -d '\r')"
