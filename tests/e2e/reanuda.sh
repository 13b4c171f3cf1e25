#!/usr/bin/env bash
# Resuming after a crash, under a private X display: a copy of the program folder whose settings
# save the answers every minute (GRABAR=1); a candidate registers, answers two questions and works
# on until the real clock has passed a minute and the periodic save has written his exam file; the
# program is then killed with SIGKILL. Started again, the same ficha finds its exam with those
# answers and the minute used: leaving at once writes them back with the minute still counted.
#   reanuda.sh CARPETA_PROGRAMA CARPETA_CAPTURAS
source "$(dirname "$0")/escritorio.sh"

ORIGEN="$(cd "$1" && pwd)"
DATOS="$ORIGEN/talvori-datos"
inicia_escritorio "$2"
readonly FICHA=30011 # Administración de Empresas: the short exam, version 1

paso "copia de la carpeta del programa con GRABAR=1"
BIN="$TRABAJO/programa"
mkdir -p "$BIN"
cp -r "$ORIGEN/talvori-demo" "$ORIGEN/vardeks1.exf" "$ORIGEN/Datos" "$BIN/"
"$DATOS" lee "$BIN/vardeks1.exf" --config --utf8 | sed 's/^GRABAR=.*/GRABAR=1/' >"$TRABAJO/ajustes.txt"
grep -q '^GRABAR=1' "$TRABAJO/ajustes.txt" || falla "los ajustes del demo no tienen GRABAR"
"$DATOS" graba "$BIN/vardeks1.exf" --config --utf8 <"$TRABAJO/ajustes.txt"
DAT="$CARPETA_TRABAJO/Resultados/$FICHA.dat"

# reloj ARCHIVO: the exam's clock label (Lreloj, 61 x 25 at 552,432 of the panel) as a picture;
# prints the signature of its pixels.
reloj() {
    timeout 20 import -window "$EXAMEN" -crop "$(px 61)x$(px 25)+$(px $((PX + 552)))+$(px $((PY + 432)))" \
        +repage "$1"
    identify -format '%#' "$1"
}

paso "primera vez: registro y examen"
abre_entrada
registra_y_continua "$FICHA" "LUIS PEREZ" 3 # Administración de Empresas
lee_examen "$DAT" "$ORIGEN"
[ "$TOTAL" -eq 22 ] && [ "$COLA_TIEMPO" = 0 ] || falla "examen nuevo con $TOTAL posiciones y $COLA_TIEMPO minutos"
ITEMS_ANTES="${ITEM[*]}"

# Enter shows question 1 and starts the clock; "b" answers it; the right arrow and a click on c.
tecla Return
inicio=$SECONDS
tecla b
tecla Right
clic_opcion 3
captura antes-del-minuto

paso "el reloj corre de verdad: la grabación periódica al minuto"
# The clock's pictures from 45 s on, and for ten seconds after the save, on question 2: the
# resumed clock, on the same question, must show one of them (00:01:00 or a few seconds later).
declare -A RELOJES=()
limite=$((SECONDS + 90)) grabado=""
while [ -z "$grabado" ] || [ $SECONDS -lt $((grabado + 10)) ]; do
    [ $SECONDS -lt $limite ] || falla "no hubo grabación periódica en 90 s"
    if [ -z "$grabado" ] && lee_examen "$DAT" "$ORIGEN" && [ "$COLA_TIEMPO" = 1 ]; then
        grabado=$SECONDS
        paso "grabado con 1 minuto a los $((SECONDS - inicio)) s del primer reactivo"
        [ "${RESP[1]}" = 2 ] && [ "${RESP[2]}" = 3 ] || falla "la grabación periódica tiene ${RESP[1]} y ${RESP[2]}"
    fi
    if [ $((SECONDS - inicio)) -ge 45 ]; then
        RELOJES["$(reloj "$TRABAJO/reloj.png")"]=1
    fi
    sleep 0.3
done
[ "${#RELOJES[@]}" -ge 20 ] || falla "el reloj mostró solo ${#RELOJES[@]} horas distintas desde los 45 s"
captura grabado
kill -KILL "$PID_PROGRAMA"
wait "$PID_PROGRAMA" 2>/dev/null || true
PID_PROGRAMA=""
captura tras-sigkill

paso "segunda vez: la misma ficha reanuda su examen"
abre_entrada
clic "$ENTRADA" 60 41
teclea "$FICHA"
tecla Return
solo_ventana "$ENTRADA"
captura ficha-encontrada
continua_al_examen
solo_ventana "$EXAMEN"
captura reanudado
lee_examen "$DAT" "$ORIGEN"
[ "${ITEM[*]}" = "$ITEMS_ANTES" ] || falla "el examen reanudado tiene otro orden de reactivos"

# The clock goes on from the minute restored: on question 2 it shows what it showed there at
# 00:01:00 and the seconds after, not a new exam's 00:00:00.
tecla Return
tecla Right
espera_sin_globo
[ -n "${RELOJES["$(reloj "$CAPTURAS/reloj-reanudado.png")"]:-}" ] ||
    falla "el reloj reanudado no muestra el minuto grabado (véase reloj-reanudado.png)"

# Leaving at once writes the sheet again: the answers and the minute came back from the file.
pide_salir
confirma_salida
captura resultados
cierra_resultados

lee_examen "$DAT" "$ORIGEN"
[ "${RESP[1]}" = 2 ] && [ "${RESP[2]}" = 3 ] || falla "tras reanudar: respuestas ${RESP[1]} y ${RESP[2]}"
for ((p = 3; p <= TOTAL; p++)); do
    [ "${RESP[p]}" = 0 ] || falla "posición $p respondida sin que nadie la tocara"
done
[ "$COLA_TIEMPO" = 1 ] || falla "tras reanudar el archivo tiene $COLA_TIEMPO minutos, se esperaba 1"
[ "$(lee_datos "$CARPETA_TRABAJO/vardeks2.exf" "$ORIGEN" | wc -l)" -eq 1 ] ||
    falla "la ficha se registró dos veces"
campos="$(tr -d '\r\n' <"$CARPETA_TRABAJO/Resultados/$FICHA.rra" | cut -d, -f10-12)"
[ "${campos%%,*}" = 20 ] || falla "la línea de resultados cuenta '$campos' (omitidas,aciertos,errores)"
paso "correcto: respuestas 2 y 3 y 1 minuto tras SIGKILL; omitidas,aciertos,errores = $campos"
