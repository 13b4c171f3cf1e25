# The session bus and the accessibility bus (at-spi2-core) of one end-to-end run, sourced after
# escritorio.sh by the screen-reader runs. Both end with the run; every wait is bounded.
readonly LANZADOR_ATSPI=/usr/libexec/at-spi-bus-launcher

# inicia_buses: a dbus-daemon of the run's own, then the accessibility bus on it. The processes go
# to OTROS_PROCESOS, ended before the display.
inicia_buses() {
    local orden limite
    for orden in dbus-daemon dbus-send; do
        command -v "$orden" >/dev/null || falla "falta $orden (bash scripts/instala-dependencias.sh pruebas)"
    done
    [ -x "$LANZADOR_ATSPI" ] || falla "falta $LANZADOR_ATSPI (bash scripts/instala-dependencias.sh pruebas)"
    dbus-daemon --session --nofork --address="unix:path=$TRABAJO/bus" --print-address=3 \
        3>"$TRABAJO/bus-direccion" >"$TRABAJO/dbus.log" 2>&1 &
    local pid_dbus=$!
    OTROS_PROCESOS+=("$pid_dbus")
    espera_servicio "$pid_dbus" dbus-daemon "$TRABAJO/dbus.log" 10 "dio su dirección" \
        test -s "$TRABAJO/bus-direccion"
    DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$TRABAJO/bus-direccion")"
    export DBUS_SESSION_BUS_ADDRESS
    "$LANZADOR_ATSPI" --launch-immediately >"$TRABAJO/atspi.log" 2>&1 &
    local pid_lanzador=$!
    # Ended first: the list is walked in order, the bus daemon after the launcher.
    OTROS_PROCESOS=("$pid_lanzador" "${OTROS_PROCESOS[@]}")
    limite=$((SECONDS + 10))
    until timeout 5 dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1; do
        kill -0 "$pid_lanzador" 2>/dev/null || falla "el bus de accesibilidad no arrancó: $(cat "$TRABAJO/atspi.log")"
        [ $SECONDS -lt $limite ] || falla "el bus de accesibilidad no respondió en 10 s"
        sleep 0.2
    done
    paso "bus de accesibilidad listo"
}
