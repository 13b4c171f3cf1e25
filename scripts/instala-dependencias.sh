#!/usr/bin/env bash
# Installs the Debian packages that building and running the program need; with "pruebas", also
# what the tests need. Safe to run again: only missing packages are installed.
#   bash scripts/instala-dependencias.sh            # what scripts/ejecuta.sh needs
#   bash scripts/instala-dependencias.sh pruebas    # what scripts/pruebas.sh needs
set -euo pipefail

# Building the program and running it: compilers, Qt, the X11 client library (the screen's size
# for ESCALA=AUTO, the hint balloon's compositor check), the picture, sound and print client
# libraries, the spreadsheet writer of the data command's workbooks, and the Arial-metric font of
# the screens.
programa=(
    build-essential cmake ninja-build pkgconf g++
    qt6-base-dev libgl-dev libxcb1-dev
    libturbojpeg0-dev libsdl2-dev libcups2-dev libxlsxwriter-dev
    fonts-liberation
)
# The tests: GoogleTest and Google Benchmark, Qt's SVG renderer to draw the analysis report's
# charts into its picture, a print service to print to, a virtual X display with a keyboard and
# mouse driver, a screenshot tool and the window-property reader for the end-to-end runs, a window
# manager with a panel and a Wayland compositor with Qt's Wayland plugin for the runs on a desktop,
# a session bus, the accessibility bus and the AT-SPI reading library for the screen-reader run,
# the screen reader itself with its speech service and the Spanish locale's sources for the Orca run,
# the package's checkers (lintian, AppStream, the menu entry) and the manual-page tools that show
# the pages, clang with its sanitizer runtime for the fuzz targets, the formatter, R with eRm and
# psych that the item analysis is checked against, and the spreadsheet reader that reads the
# workbooks back.
pruebas=(
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-svg-dev
    cups-daemon cups-client
    xvfb xdotool imagemagick x11-utils
    openbox tint2 weston xwayland qt6-wayland
    xfwm4 xfce4-panel xfconf sway
    lintian appstream desktop-file-utils groff-base man-db
    dbus at-spi2-core python3-pyatspi
    orca speech-dispatcher locales
    clang libclang-rt-14-dev clang-format
    r-base-core r-cran-erm r-cran-psych
    python3-openpyxl
)

case "${1:-programa}" in
programa) paquetes=("${programa[@]}") ;;
pruebas) paquetes=("${programa[@]}" "${pruebas[@]}") ;;
*)
    echo "uso: $0 [programa|pruebas]" >&2
    exit 2
    ;;
esac

faltan=()
for p in "${paquetes[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltan+=("$p")
done
[ "${#faltan[@]}" -eq 0 ] && exit 0

# apt-get runs as root: directly, or through sudo when the user may use it (asking for the
# password on a terminal). Otherwise say what root must run, before anything is done.
orden_apt="apt-get install -y --no-install-recommends ${faltan[*]}"
if [ "$(id -u)" -eq 0 ]; then
    como_root=()
elif command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || { [ -t 0 ] && sudo -v; }; }; then
    como_root=(sudo)
else
    echo "Faltan paquetes y no hay permiso de administrador; ejecute como root: apt-get update && DEBIAN_FRONTEND=noninteractive $orden_apt" >&2
    exit 1
fi

# sudo resets the environment, so the non-interactive front end is passed through env: debconf
# must never stop to ask.
"${como_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
"${como_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${faltan[@]}"
