#!/usr/bin/env bash
# What a candidate's stray keys must not do, on a real display: a name typed with a leading "#"
# (which would make the field a remark and move every later field of his record) is registered
# without it; Alt+c and Super+d on a question leave it unanswered, since they are shortcuts and not
# letters. On the way: every window carries exactly its own title, and the entry screen is not left
# on the display under the exam.
#   atajos.sh CARPETA_PROGRAMA CARPETA_CAPTURAS
source "$(dirname "$0")/escritorio.sh"

BIN="$(cd "$1" && pwd)"
DATOS="$BIN/talvori-datos"
inicia_escritorio "$2"
readonly FICHA=30301

# titulo_exacto VENTANA TITULO: the window's title is that text, with nothing added.
titulo_exacto() {
    local titulo
    titulo="$(xdotool getwindowname "$1")"
    [ "$titulo" = "$2" ] || falla "la ventana $1 se titula '$titulo', se esperaba '$2'"
}

paso "arranca el programa"
abre_entrada
solo_ventana "$ENTRADA"
titulo_exacto "$ENTRADA" "$TITULO"

paso "registro con el nombre '#ANA PRUEBA'"
clic "$ENTRADA" 60 41 # edtFicha
teclea "$FICHA"
tecla Return
teclea "#ANA PRUEBA"
captura nombre-sin-almohadilla
clic "$ENTRADA" 246 161 # cbCarrera opens its list
espera_ventana "" "$(px 437)" 0 10
clic "$VENTANA" 100 $(($(diseno "$VH") / 6)) # the first carrera
clic "$ENTRADA" 609 192                       # Registrar
solo_ventana "$ENTRADA"
captura registrada
HOY=$(date +%d/%m/%Y)
REGISTRO="$FICHA,ANA PRUEBA,ISC,$HOY,0"
FICHAS="$(lee_datos "$CARPETA_TRABAJO/vardeks2.exf" "$BIN")"
[ "$FICHAS" = "$REGISTRO" ] || falla "vardeks2.exf tiene '$FICHAS', se esperaba '$REGISTRO'"

paso "continuar: el examen, sin la pantalla de entrada debajo"
continua_al_examen
titulo_exacto "$EXAMEN" "$TITULO"
espera_sin_ventana "$(px 637)" "$(px 479)" # the entry screen has left
solo_ventana "$EXAMEN"

paso "Alt+c y Super+d en la pregunta 1 no contestan"
tecla Return # question 1
tecla alt+c
tecla super+d
captura atajos-sin-respuesta
tecla Right # question 2: a plain letter still answers
tecla b
solo_ventana "$EXAMEN"

paso "salir: Escape y Si; la pantalla de resultados"
pide_salir
confirma_salida
titulo_exacto "$RESULTADOS" "Resultados"
captura resultados
cierra_resultados

paso "lo que queda en disco"
lee_examen "$CARPETA_TRABAJO/Resultados/$FICHA.dat" "$BIN"
[ "${RESP[1]}" = 0 ] || falla "la posición 1 quedó con la respuesta ${RESP[1]} tras Alt+c y Super+d"
[ "${RESP[2]}" = 2 ] || falla "la posición 2 tiene ${RESP[2]}, se contestó b"
[ "$COLA_REGISTRO" = "$REGISTRO" ] || falla "el examen guarda el registro '$COLA_REGISTRO'"
paso "correcto: $REGISTRO; posición 1 sin contestar"
