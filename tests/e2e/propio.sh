#!/usr/bin/env bash
# An office's own exam, made by `talvori-datos arma` from an Aiken file (with a picture) and a CSV
# file (with a reading text), its own name on the windows, taken by one candidate under a private X
# display: the results line on disk is the one computed by hand below.
#   propio.sh CARPETA_BIN FUENTES CARPETA_CAPTURAS
export TALVORI_E2E_TITULO='Instituto Norte'
source "$(dirname "$0")/escritorio.sh"

inicia_escritorio "$3"
BIN="$TRABAJO/programa"
mkdir -p "$BIN"
cp "$1/talvori-demo" "$1/talvori-datos" "$BIN/"
DATOS="$BIN/talvori-datos"
CARPETA_TRABAJO="$XDG_DATA_HOME/QUENDAL/DEMO_TALVORI/PROPIO"
readonly FICHA=5001

paso "talvori-datos arma de las fuentes de la oficina"
"$DATOS" arma "$2" "$BIN" || falla "arma no armó el examen"

paso "la ventana de entrada con el nombre de la oficina"
abre_entrada
solo_ventana "$ENTRADA"
captura entrada

paso "registro y examen: 8 preguntas sin barajar, la correcta siempre en a"
registra_y_continua "$FICHA" "LUIS PEREZ" 1
pantalla_completa "$EXAMEN"
captura examen
tecla Return
tecla a # 1: right
tecla Right
sleep 0.5
captura pregunta-con-imagen
tecla b # 2: wrong (the question on the picture)
tecla Right
tecla e # 3: "No lo sé"
tecla Right
tecla Right # 4: left unanswered
sleep 0.5
captura pregunta-con-lectura
tecla a # 5: right (the question on the reading text)
tecla Right
tecla a # 6: right
tecla Right
tecla c # 7: wrong
tecla Right
tecla a # 8: right
captura respondido

paso "salir: Escape y Si; los resultados"
xdotool key Escape
espera_ventana "" "$(px 279)" 0 10
SALIR=$VENTANA
al_frente "$SALIR"
clic "$SALIR" 120 $(($(diseno "$VH") - 23)) # Si
espera_ventana "" "$(px 540)" "$(px 460)" 20
RESULTADOS=$VENTANA
sleep 1
al_frente "$RESULTADOS"
captura resultados
clic "$RESULTADOS" 469 433 # Cerrar
termina_bien

# By hand: 4 right (1, 5, 6, 8), 2 wrong (2, 7), 1 "No lo sé" (3), 1 omitted (4). Raw score
# 4 - 2/4 = 3.5; with the norms of tipos.txt (mean 4, deviation 2) the standard score is
# (3.5 - 4) / 2 * 100 + 500 = 475.
paso "la línea de resultados"
HOY=$(date +%d/%m/%Y)
ESPERADA="$FICHA,LUIS PEREZ,$HOY,Enfermería,475,,0,475,$HOY,1,4,2,3.500"
RRA="$CARPETA_TRABAJO/Resultados/$FICHA.rra"
[ -f "$RRA" ] || falla "no se escribió $RRA"
LINEA="$(iconv -f WINDOWS-1252 -t UTF-8 "$RRA" | tr -d '\r')"
[ "$LINEA" = "$ESPERADA" ] || falla "resultados: '$LINEA', se esperaba '$ESPERADA'"
paso "listo"
