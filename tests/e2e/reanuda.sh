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
limite=$((SECONDS + 90))
until lee_examen "$DAT" "$ORIGEN" && [ "$COLA_TIEMPO" = 1 ]; do
    [ $SECONDS -lt $limite ] || falla "no hubo grabación periódica en 90 s"
    sleep 1
done
paso "grabado con 1 minuto a los $((SECONDS - inicio)) s del primer reactivo"
[ "${RESP[1]}" = 2 ] && [ "${RESP[2]}" = 3 ] || falla "la grabación periódica tiene ${RESP[1]} y ${RESP[2]}"
sleep 2
captura grabado
kill -KILL "$PID_PROGRAMA"
wait "$PID_PROGRAMA" 2>/dev/null || true
PID_PROGRAMA=""
sleep 0.5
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
# The clock label (Lreloj, 61 x 25 at 552,432 of the panel) shows the minute restored.
convert "$CAPTURAS/$(printf '%02d' "$NUM_CAPTURA")-reanudado.png" \
    -crop "61x25+$((PX + 552))+$((PY + 432))" +repage "$CAPTURAS/reloj-reanudado.png"
lee_examen "$DAT" "$ORIGEN"
[ "${ITEM[*]}" = "$ITEMS_ANTES" ] || falla "el examen reanudado tiene otro orden de reactivos"

# Leaving at once writes the sheet again: the answers and the minute came back from the file.
tecla Return
xdotool key Escape
espera_ventana "" 279 0 10
clic "$VENTANA" 120 $(($(diseno "$VH") - 23)) # Si, under the question and any second line
espera_ventana "" 540 460 20
sleep 1
captura resultados
clic "$VENTANA" 469 433 # Cerrar
espera_fin 20
[ "$ESTADO_PROGRAMA" -eq 0 ] || falla "el programa terminó con estado $ESTADO_PROGRAMA"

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
