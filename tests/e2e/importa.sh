#!/usr/bin/env bash
# A candidate list loaded by the office, then the program under a private X display: the imported
# ficha is found at the entry screen (no registration), the exam opens, the candidate leaves at
# once through the confirmation, and his exam file carries the imported record and says the exam
# ended; califica counts it as finished.
#   importa.sh CARPETA_PROGRAMA CARPETA_CAPTURAS
source "$(dirname "$0")/escritorio.sh"

BIN="$(cd "$1" && pwd)"
DATOS="$BIN/talvori-datos"
inicia_escritorio "$2"
readonly FICHA=40021

paso "la oficina carga su lista de candidatos"
printf 'Ficha;Nombre;Carrera\r\n%s;ROSA MARTINEZ;ADM\r\n40022;#MAL;ADM\r\n' "$FICHA" >"$TRABAJO/lista.csv"
if "$DATOS" candidatos "$TRABAJO/lista.csv" --programa "$BIN" 2>"$TRABAJO/errores.txt"; then
    falla "una lista con un renglón malo se cargó"
fi
grep -q "lista.csv:3:Nombre: no puede empezar con \"#\"" "$TRABAJO/errores.txt" ||
    falla "el problema no se nombró: $(cat "$TRABAJO/errores.txt")"
[ ! -e "$CARPETA_TRABAJO/vardeks2.exf" ] || falla "una lista con problemas escribió el archivo de fichas"
"$DATOS" candidatos "$TRABAJO/lista.csv" --programa "$BIN" --omite-errores >/dev/null 2>&1 ||
    falla "la lista no se cargó con --omite-errores"
registro="$(lee_datos "$CARPETA_TRABAJO/vardeks2.exf" "$BIN")"
[[ "$registro" == "$FICHA,ROSA MARTINEZ,ADM,"*",0" ]] || falla "el archivo de fichas tiene '$registro'"

paso "el programa encuentra la ficha cargada"
abre_entrada
clic "$ENTRADA" 60 41 # edtFicha
teclea "$FICHA"
tecla Return
sleep 1
solo_ventana "$ENTRADA"
captura ficha-cargada
continua_al_examen
solo_ventana "$EXAMEN"
captura examen

paso "sale en seguida por la confirmación"
tecla Return
xdotool key Escape
espera_ventana "" 279 0 10
clic "$VENTANA" 120 $(($(diseno "$VH") - 23)) # Si
espera_ventana "" 540 460 20
clic "$VENTANA" 469 433 # Cerrar
termina_bien

DAT="$CARPETA_TRABAJO/Resultados/$FICHA.dat"
lee_examen "$DAT" "$BIN"
[ "$COLA_REGISTRO" = "$registro" ] || falla "el examen guarda el registro '$COLA_REGISTRO'"
[ "$COLA_ESTADO" = Terminado ] || falla "el examen terminado dice '$COLA_ESTADO'"
"$DATOS" califica "$BIN" "$DAT" >/dev/null 2>"$TRABAJO/califica.txt" || falla "califica: $(cat "$TRABAJO/califica.txt")"
grep -q "1 examen calificado: 1 terminado" "$TRABAJO/califica.txt" ||
    falla "califica dice: $(cat "$TRABAJO/califica.txt")"
paso "correcto: la ficha cargada se encontró, su examen dice Terminado"
