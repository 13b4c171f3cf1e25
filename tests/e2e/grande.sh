#!/usr/bin/env bash
# Large inputs through the real screens, under a private X display: a copy of the program folder
# whose first exam type has 999 items (a grid of 1,000 cells, 100 rows: most of them below the
# panel, reached with the arrow keys) and a candidate file of 10,000 records, all written with
# talvori-datos graba. A new ficha is searched through the whole file and registered after the
# last record; the candidate answers the first and the last position, leaves, and sees his results.
#   grande.sh CARPETA_PROGRAMA CARPETA_CAPTURAS
source "$(dirname "$0")/escritorio.sh"

ORIGEN="$(cd "$1" && pwd)"
DATOS="$ORIGEN/talvori-datos"
inicia_escritorio "$2"
readonly FICHA=8888881 REACTIVOS=999 REGISTROS=10000

graba_datos() { # graba_datos ARCHIVO < texto UTF-8
    "$DATOS" graba "$1" --datos "$BIN" --utf8
}

paso "datos grandes en una copia de la carpeta del programa"
BIN="$TRABAJO/programa"
mkdir -p "$BIN"
cp -r "$ORIGEN/talvori-demo" "$ORIGEN/vardeks1.exf" "$ORIGEN/Datos" "$BIN/"
# Exam type 1: one block of 999 items from the banks GRA1.EXF and GRA2.EXF, one report row.
printf 'GRANDE.EXF,%d,GRA?.EXF\nBLOQUES2.EXF,12,MAT?.EXF,10,LEC?.EXF\n' $REACTIVOS | graba_datos "$BIN/Datos/vardeks5.exf"
echo $REACTIVOS | graba_datos "$BIN/Datos/GRANDE.EXF"
{ lee_datos "$BIN/Datos/vardeks7.exf" "$ORIGEN" | iconv -f CP1252 -t UTF-8; echo "8,$REACTIVOS,Examen grande"; } |
    graba_datos "$BIN/Datos/vardeks7.exf"
printf 'Examen grande,400,100,8\nExamen breve,10,4,7,2,3\n' | graba_datos "$BIN/Datos/vardeks3.exf"
for v in 1 2; do
    awk -v n=$REACTIVOS -v v=$v 'BEGIN {
        for (i = 1; i <= n; i++) {
            printf "R%03d,Grande,versión %d,,\n<p>Pregunta %d de %d, versión %d.</p>\n#####\n", i, v, i, n, v
            printf "Correcta %d\n#####\nFalsa A %d\n#####\nFalsa B %d\n#####\nFalsa C %d\n#####\nNo lo sé\n#####\n", i, i, i, i
        } }' | graba_datos "$BIN/Datos/GRA$v.EXF"
done
# The large set is a sound one: the data check finds nothing to say about it.
"$DATOS" revisa "$BIN" >"$TRABAJO/revisa.txt" 2>&1 || falla "revisa rechaza los datos grandes: $(cat "$TRABAJO/revisa.txt")"
[ "$(cat "$TRABAJO/revisa.txt")" = "sin problemas" ] || falla "revisa dice de los datos grandes: $(cat "$TRABAJO/revisa.txt")"
# The candidate file, in the working folder the program would create.
mkdir -p "$CARPETA_TRABAJO/Resultados"
awk -v n=$REGISTROS 'BEGIN { for (i = 1; i <= n; i++) printf "5%06d,CANDIDATO %d,MED,01/02/2026,0\n", i, i }' \
    >"$TRABAJO/fichas.txt"
graba_datos "$CARPETA_TRABAJO/vardeks2.exf" <"$TRABAJO/fichas.txt"

paso "una ficha nueva tras $REGISTROS registros"
abre_entrada
clic "$ENTRADA" 60 41
teclea "$FICHA"
inicio=$SECONDS
tecla Return
# The search went through all 10,000 records: registration starts (its name box takes keys).
teclea "MARIA GRANDE"
clic "$ENTRADA" 246 161
espera_ventana "" "$(px 437)" 0 10
clic "$VENTANA" 100 $(($(diseno "$VH") / 6)) # Ingeniería en Sistemas Computacionales: exam type 1
clic "$ENTRADA" 609 192                       # Registrar
solo_ventana "$ENTRADA"
captura registrada-tras-10000
clic "$ENTRADA" 609 192 # Continuar
espera_ventana "^$TITULO\$" "$PANTALLA_ANCHO" "$PANTALLA_ALTO" 60
EXAMEN=$VENTANA
paso "examen de $REACTIVOS reactivos abierto a los $((SECONDS - inicio)) s de la búsqueda"
panel_examen
espera_sin_ventana "$(px 637)" "$(px 479)" # the entry screen has left
solo_ventana "$EXAMEN"
captura malla-de-1000

# Enter and "a" on position 1; 99 rows down and 8 cells right is position 999: "b" answers it.
tecla Return
tecla a
inicio=$SECONDS
xdotool key --delay 40 $(printf 'Down %.0s' $(seq 99)) $(printf 'Right %.0s' $(seq 8))
tecla b
# Right from 999 meets the unused cell 1000: it stays.
tecla Right
tecla c
paso "107 teclas de flecha en $((SECONDS - inicio)) s"
captura posicion-999
pide_salir
confirma_salida 30
captura resultados
cierra_resultados 30

paso "lo que queda en disco"
lee_datos "$CARPETA_TRABAJO/vardeks2.exf" "$ORIGEN" >"$TRABAJO/fichas-despues.txt"
{ cat "$TRABAJO/fichas.txt"; echo "$FICHA,MARIA GRANDE,ISC,$(date +%d/%m/%Y),0"; } |
    cmp -s - "$TRABAJO/fichas-despues.txt" || falla "el archivo de candidatos no es el de antes más el registro nuevo"
lee_examen "$CARPETA_TRABAJO/Resultados/$FICHA.dat" "$ORIGEN"
[ "$TOTAL" -eq $REACTIVOS ] || falla "el examen tiene $TOTAL posiciones"
for ((p = 1; p <= TOTAL; p++)); do
    case $p in 1) esperada=1 ;; 999) esperada=3 ;; *) esperada=0 ;; esac
    [ "${RESP[p]}" = "$esperada" ] || falla "posición $p: respuesta ${RESP[p]}, se esperaba $esperada"
done
campos="$(tr -d '\r\n' <"$CARPETA_TRABAJO/Resultados/$FICHA.rra" | cut -d, -f1,10)"
[ "$campos" = "$FICHA,997" ] || falla "la línea de resultados da ficha y omitidas '$campos'"
paso "correcto: 10001 registros, 999 posiciones con las respuestas 1 y 999, 997 omitidas"
