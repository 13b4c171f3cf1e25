#!/usr/bin/env bash
# Installs every Debian package that building, testing and running the program needs.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

paquetes=(
    build-essential cmake ninja-build pkgconf g++ clang clang-format libclang-rt-14-dev
    qt6-base-dev libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libturbojpeg0-dev libsdl2-dev libcups2-dev cups cups-bsd
    fonts-liberation
    espeak-ng sox imagemagick xvfb xdotool
)

sudo_si_hace_falta() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

faltan=()
for p in "${paquetes[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltan+=("$p")
done

if [ "${#faltan[@]}" -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    sudo_si_hace_falta apt-get update
    sudo_si_hace_falta apt-get install -y --no-install-recommends "${faltan[@]}"
fi
