#!/usr/bin/env bash
# Records the English listening passages of the demo with espeak-ng (Debian: espeak-ng).
# Writes demo/Datos/ing<version>_escucha<n>.wav: mono, 16 kHz, 16-bit, a few seconds each (espeak-ng
# speaks at 22050 Hz; the samples are converted so that the repository stays small).
# The questions that play them are items 10 to 12 of demo/Datos/banco_ing_<version>.txt: when you
# change a passage here, change its question there.
set -euo pipefail
destino="$(cd "$(dirname "$0")/../Datos" && pwd)"

graba() {
    local archivo="$1" voz="$2" texto="$3"
    espeak-ng -v "$voz" -s 140 -p 45 -g 3 -w "$destino/$archivo" "$texto"
    /usr/bin/python3 - "$destino/$archivo" <<'PY'
import audioop, sys, wave
with wave.open(sys.argv[1], "rb") as w:
    canales, ancho, frecuencia = w.getnchannels(), w.getsampwidth(), w.getframerate()
    datos = w.readframes(w.getnframes())
datos, _ = audioop.ratecv(datos, ancho, canales, frecuencia, 16000, None)
with wave.open(sys.argv[1], "wb") as w:
    w.setnchannels(canales)
    w.setsampwidth(ancho)
    w.setframerate(16000)
    w.writeframes(datos)
PY
}

graba ing1_escucha1.wav en-us "Hello, my name is Laura. I am fifteen years old, and I live in Monterrey."
graba ing1_escucha2.wav en-gb "The train to Puebla leaves from platform three at ten thirty."
graba ing1_escucha3.wav en-us "Can I have a cheese sandwich and an orange juice, please?"
graba ing2_escucha1.wav en-us "Hi, I'm Daniel. I am seventeen years old, and I live in Oaxaca."
graba ing2_escucha2.wav en-gb "The bus to Merida leaves from gate seven at nine fifteen."
graba ing2_escucha3.wav en-us "I'd like a chicken salad and a glass of water, please."
