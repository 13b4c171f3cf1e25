# Orca itself listening to the program, sourced after escritorio.sh and buses.sh: a Spanish locale
# of the run's own, speech-dispatcher with a configuration whose only output module writes each
# utterance as a line of $OIDO, and Orca with a preferences folder of its own and its debug log in
# $TRABAJO/orca-debug.txt. Every wait is bounded.

# inicia_orca: after inicia_buses; OIDO names the file of what Orca said.
inicia_orca() {
    local orden limite
    for orden in orca speech-dispatcher localedef; do
        command -v "$orden" >/dev/null || falla "falta $orden (bash scripts/instala-dependencias.sh pruebas)"
    done
    # es_ES.UTF-8 compiled into the run's folder: the machine need not have it generated.
    mkdir -p "$TRABAJO/locale"
    localedef -i es_ES -f UTF-8 "$TRABAJO/locale/es_ES.UTF-8" >"$TRABAJO/localedef.log" 2>&1 ||
        falla "no se pudo preparar es_ES.UTF-8: $(cat "$TRABAJO/localedef.log")"
    export LOCPATH="$TRABAJO/locale"
    # (bash itself cannot take the locale from LOCPATH: its warning says nothing about the run's own.)
    export LANG=es_ES.UTF-8 LANGUAGE=es LC_ALL=es_ES.UTF-8 2>/dev/null

    OIDO="$TRABAJO/oido.txt"
    : >"$OIDO"
    local conf="$TRABAJO/speechd"
    mkdir -p "$conf/modules"
    printf '%s\n' 'AddModule "archivo" "sd_generic" "archivo.conf"' 'DefaultModule archivo' \
        'DefaultLanguage "es"' 'LogLevel 3' \
        'AudioOutputMethod "alsa"' 'AudioALSADevice "null"' >"$conf/speechd.conf"
    # Each utterance one line; the module's own quoting makes $DATA safe inside the single quotes.
    printf '%s\n' "GenericExecuteSynth \"printf '%s\\\\n' '\$DATA' >> $OIDO\"" \
        'GenericLanguage "es" "es" "utf-8"' 'AddVoice "es" "MALE1" "es"' \
        'GenericStripPunctChars ""' >"$conf/modules/archivo.conf"
    local enchufe="$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"
    mkdir -p "$(dirname "$enchufe")"
    export SPEECHD_ADDRESS="unix_socket:$enchufe"
    speech-dispatcher -s -t 0 -C "$conf" -c unix_socket -S "$enchufe" -L "$TRABAJO" \
        -P "$TRABAJO/speechd.pid" >"$TRABAJO/speechd.log" 2>&1 &
    local pid_voz=$!
    espera_servicio "$pid_voz" speech-dispatcher "$TRABAJO/speechd.log" 10 "abrió su enchufe" test -S "$enchufe"

    mkdir -p "$TRABAJO/orca"
    # Orca refuses to start beside any other Orca of the same user (pgrep -x orca; it names its
    # process so, however started): another run on this machine is waited for, for a while.
    limite=$((SECONDS + 120))
    while pgrep -u "$(id -u)" -x orca >/dev/null; do
        [ $SECONDS -lt $limite ] || falla "otro Orca de este usuario sigue en marcha tras 120 s"
        sleep 1
    done
    # Through python3, so that its process is not named "orca" before it names itself.
    /usr/bin/python3 "$(command -v orca)" -u "$TRABAJO/orca" --debug-file="$TRABAJO/orca-debug.txt" \
        >"$TRABAJO/orca.log" 2>&1 &
    local pid_orca=$!
    OTROS_PROCESOS=("$pid_orca" "$pid_voz" "${OTROS_PROCESOS[@]}")
    # Orca greets once it listens: "Lector de pantalla activado".
    limite=$((SECONDS + 40))
    until grep -qi 'lector de pantalla' "$OIDO"; do
        kill -0 "$pid_orca" 2>/dev/null || falla "orca no arrancó: $(cat "$TRABAJO/orca.log")"
        [ $SECONDS -lt $limite ] || falla "orca no habló en 40 s: $(cat "$OIDO" "$TRABAJO/orca.log")"
        sleep 0.2
    done
    paso "orca escucha: $(head -n1 "$OIDO")"
}
