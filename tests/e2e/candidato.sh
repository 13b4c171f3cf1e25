#!/usr/bin/env bash
# One candidate, as a person would: the built program on the demo data under a private X display,
# driven with the mouse and the keyboard through xdotool. He types a ficha that is not registered,
# registers, continues, answers by key and by mouse, opens a reading text and a picture, plays a
# sound, moves with the arrows, the buttons and the grid, leaves with Escape and "Si", and closes
# the results screen. Then what he would check: the program ended, his record, his exam file and
# his results line are on disk. A screenshot of every screen goes to CARPETA_CAPTURAS.
#   candidato.sh CARPETA_PROGRAMA CARPETA_CAPTURAS
source "$(dirname "$0")/escritorio.sh"

BIN="$(cd "$1" && pwd)"
DATOS="$BIN/talvori-datos"
inicia_escritorio "$2"
readonly FICHA=20261 # the last digit 1: version 1 of every item

paso "arranca el programa"
abre_entrada
solo_ventana "$ENTRADA"
captura entrada

paso "la ventana de entrada se arrastra por su fondo"
X0=$VX Y0=$VY
arrastra "$ENTRADA" 400 15 40 30
# Without a window manager the program moves the window itself, all the way with the pointer.
DX=40
[ -z "$ESCRITORIO" ] || DX=$((40 - ARRANQUE_ARRASTRE))
eval "$(xdotool getwindowgeometry --shell "$ENTRADA" | sed 's/^/ARR_/')"
[ "$ARR_X" -eq $((X0 + DX)) ] && [ "$ARR_Y" -eq $((Y0 + 30)) ] ||
    falla "el arrastre dejó la ventana en $ARR_X,$ARR_Y; se esperaba $((X0 + DX)),$((Y0 + 30))"

paso "ficha no registrada: $FICHA (el guion no entra)"
clic "$ENTRADA" 60 41 # edtFicha
teclea "2026-1"
tecla Return
captura registro

paso "registro: nombre y carrera"
teclea "ANA TORRES"
clic "$ENTRADA" 246 161 # cbCarrera opens its list
espera_ventana "" "$(px 437)" 0 10
LISTA=$VENTANA
captura lista-de-carreras
clic "$LISTA" 100 $(($(diseno "$VH") / 6)) # the first of three: Ingeniería en Sistemas Computacionales
clic "$ENTRADA" 609 192       # Registrar
solo_ventana "$ENTRADA"
captura ficha-registrada
[ -f "$CARPETA_TRABAJO/vardeks2.exf" ] || falla "el registro no creó el archivo de candidatos"

paso "continuar: el examen"
continua_al_examen
pantalla_completa "$EXAMEN"
[ "$VX" -eq 0 ] && [ "$VY" -eq 0 ] || falla "el examen empieza en $VX,$VY, no en la esquina de la pantalla"
cubre_el_panel
captura examen-abierto
DAT="$CARPETA_TRABAJO/Resultados/$FICHA.dat"
[ -f "$DAT" ] || falla "la preparación no escribió $DAT"
lee_examen "$DAT" "$BIN"
lee_estimulos "$BIN" "$COLA_TIPO"
P_IMAGEN=$(primera_posicion imagen)
P_TEXTO=$(primera_posicion texto)
P_SONIDO=$(primera_posicion sonido)
paso "$TOTAL posiciones; imagen en $P_IMAGEN, lectura en $P_TEXTO, sonido en $P_SONIDO"
[ "$P_SONIDO" -lt "$TOTAL" ] || falla "el sonido no debe estar en la última posición"
declare -A DADA=()

# Enter shows question 1; "a" answers it. The first question with a picture (most often this one,
# else its cell): I hides the picture (the grid shows), a click on the picture button shows it
# again, a click on the picture or its frame hides it. A click on cell 1 goes back.
tecla Return
tecla a
DADA[1]=1
[ "$P_IMAGEN" -eq 1 ] || clic_celda "$P_IMAGEN"
captura pregunta-con-imagen
tecla i
clic_panel 427 450 # BtnImg
captura imagen-otra-vez
clic_panel 494 210 # on the picture: it hides, the grid comes back
clic_celda 1

# The right arrow, then option b with the mouse; Down (10 columns), then the right answer by key
# (in capitals): the letter that shows bank option 1.
tecla Right
clic_opcion 2
DADA[2]=2
if [ "$(estimulo_en 2)" = imagen ]; then tecla i; fi
tecla Down
read -ra mapa <<<"${MAPA[12]}"
for k in 1 2 3 4 5; do [ "${mapa[k - 1]}" = 1 ] && break; done
tecla "$(tr 1-5 A-E <<<"$k")"
DADA[12]=$k
captura pregunta-12
case "$(estimulo_en 12)" in imagen) tecla i ;; texto) tecla t ;; esac

# A reading text through the grid: it covers the grid; the light, large letters; option d by mouse.
clic_celda "$P_TEXTO"
sleep 0.5
captura lectura
clic_panel 416 401 # ColorTexto3Btn
clic_opcion 4
DADA[$P_TEXTO]=4
captura lectura-clara-y-respuesta
tecla t # the text closes, the grid is back

# A sound through the grid: S plays it, and so does the sound button; "e" answers by key.
clic_celda "$P_SONIDO"
tecla s
clic_panel 469 450 # BtnAudio
tecla e
DADA[$P_SONIDO]=5
# The answer reached the file, so the keys before it were handled: no "No se localiza archivo de audio".
espera_respuesta "$DAT" "$BIN" "$P_SONIDO" 5
solo_ventana "$EXAMEN"
captura sonido

# "Siguiente pregunta" with the mouse, option a by mouse; Left comes back.
clic_panel 264 492
clic_opcion 1
DADA[$((P_SONIDO + 1))]=1
tecla Left
captura de-vuelta

paso "salir: Escape y Si"
pide_salir
pertenece_a "$SALIR" "$EXAMEN"
al_frente "$SALIR"
cubre_el_panel
captura confirmacion
confirma_salida
pertenece_a "$RESULTADOS" "$EXAMEN"
al_frente "$RESULTADOS"
cubre_el_panel
captura resultados
cierra_resultados
captura fin

paso "lo que queda en disco"
HOY=$(date +%d/%m/%Y)
REGISTRO="$FICHA,ANA TORRES,ISC,$HOY,0"
FICHAS="$(lee_datos "$CARPETA_TRABAJO/vardeks2.exf" "$BIN")"
[ "$FICHAS" = "$REGISTRO" ] || falla "vardeks2.exf tiene '$FICHAS', se esperaba '$REGISTRO'"

lee_examen "$DAT" "$BIN"
[ "$COLA_FICHA" = "$FICHA" ] && [ "$COLA_TIPO" = 1 ] && [ "$COLA_REGISTRO" = "$REGISTRO" ] ||
    falla "la cola del examen es '$COLA_FICHA' '$COLA_TIPO' '$COLA_REGISTRO'"
aciertos=0 errores=0 nose=0 omitidas=0
for ((p = 1; p <= TOTAL; p++)); do
    esperada=${DADA[$p]:-0}
    [ "${RESP[p]}" = "$esperada" ] || falla "posición $p: respuesta ${RESP[p]} en el archivo, se dio $esperada"
    [ "${VERSION[p]}" = 1 ] || falla "posición $p en versión ${VERSION[p]}"
    if [ "$esperada" -eq 0 ]; then
        omitidas=$((omitidas + 1))
        continue
    fi
    read -ra mapa <<<"${MAPA[p]}"
    case "${mapa[esperada - 1]}" in
    1) aciertos=$((aciertos + 1)) ;;
    5) nose=$((nose + 1)) ;;
    *) errores=$((errores + 1)) ;;
    esac
done
paso "dadas ${#DADA[@]}: $aciertos aciertos, $errores errores, $nose no sé, $omitidas omitidas"
[ "$aciertos" -ge 1 ] || falla "la respuesta correcta de la posición 12 no cuenta como acierto"

# The results line: the standard score from the norms of exam type 1 (vardeks3.exf).
IFS=, read -r _ media desviacion _ <<<"$(lee_datos "$BIN/Datos/vardeks3.exf" "$BIN" | sed -n 1p)"
read -r puntaje puntuacion < <(awk -v a="$aciertos" -v e="$errores" -v m="$media" -v s="$desviacion" 'BEGIN {
    p = a - 0.25 * e; if (p < 0) p = 0
    x = int((p - m) / s * 100 + 500); if (x < 200) x = 200; if (x > 800) x = 800
    printf "%.3f %d\n", p, x }')
CARRERA="$(lee_datos "$BIN/Datos/carreras.exf" "$BIN" | awk -F, '$1 == "ISC" { print $2 }')"
ESPERADA="$FICHA,ANA TORRES,$HOY,$CARRERA,$puntuacion,,0,$puntuacion,$HOY,$omitidas,$aciertos,$errores,$puntaje"
RRA="$CARPETA_TRABAJO/Resultados/$FICHA.rra"
[ -f "$RRA" ] || falla "no se escribió $RRA"
[ "$(wc -l <"$RRA")" -eq 1 ] && [ "$(tail -c2 "$RRA" | od -An -tx1 | tr -d ' ')" = 0d0a ] ||
    falla "$RRA no es una línea terminada en CR LF"
[ "$(tr -d '\r\n' <"$RRA")" = "$ESPERADA" ] ||
    falla "$RRA tiene '$(tr -d '\r\n' <"$RRA" | iconv -f CP1252 -t UTF-8)', se esperaba '$(iconv -f CP1252 -t UTF-8 <<<"$ESPERADA")'"
paso "correcto: $(iconv -f CP1252 -t UTF-8 <"$RRA" | tr -d '\r')"
