#!/usr/bin/env bash
# Builds the Debian package from build/ (which scripts/pruebas.sh configured and built), checks it
# with lintian (no error and no warning, but the placeholder maintainer's while it is the default),
# validates its AppStream metadata and menu entry, installs it, reads its manual page with man,
# starts the installed program under Xvfb through its menu entry's command, waits for the entry
# window, takes a screenshot into build/paquete/, closes the program and removes the package.
#
# As root, and when no talvori-demo package is installed already, the package is really installed
# with apt-get and purged afterwards; otherwise, or with --raiz-temporal, it is unpacked into a
# temporary root instead. Every wait is bounded: the test fails, it never hangs.
#   bash scripts/prueba-paquete.sh [--raiz-temporal]
set -euo pipefail
cd "$(dirname "$0")/.."
readonly BUILD=$PWD/build
readonly SALIDA=$BUILD/paquete
readonly TITULO="Demo Oficial del TALVORI"
# The entry window's size, which tells it from the busy screen and from a message box.
readonly ANCHO_ENTRADA=637 ALTO_ENTRADA=479

falla() {
    echo "prueba-paquete: $*" >&2
    exit 1
}

[ -f "$BUILD/CPackConfig.cmake" ] || falla "no hay $BUILD configurado; ejecute antes scripts/pruebas.sh"
for programa in cpack dpkg-deb lintian appstreamcli desktop-file-validate man Xvfb xdotool import convert; do
    command -v "$programa" >/dev/null || falla "falta $programa (bash scripts/instala-dependencias.sh pruebas)"
done

instalacion_real=false
if [ "${1:-}" != "--raiz-temporal" ] && [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null &&
    ! dpkg-query -W -f='${Status}' talvori-demo 2>/dev/null | grep -q 'ok installed'; then
    instalacion_real=true
fi

temporal=$(mktemp -d)
pid_xvfb=
pid_programa=
instalado=false
limpia() {
    set +e
    # timeout passes TERM on to the program.
    [ -n "$pid_programa" ] && kill -TERM "$pid_programa" 2>/dev/null
    [ -n "$pid_xvfb" ] && kill -TERM "$pid_xvfb" 2>/dev/null
    if $instalado; then
        timeout 300 apt-get purge -y -q -o DPkg::Lock::Timeout=120 talvori-demo >/dev/null 2>&1 ||
            echo "prueba-paquete: no se pudo quitar el paquete talvori-demo" >&2
    fi
    rm -rf "$temporal"
}
trap limpia EXIT

# --- The package. cpack packs what build/ holds without building it (the Ninja generator has no
# pre-install step), so whatever is out of date is built first: a maintainer set since the last
# build must reach the changelog as well as the control file.
rm -rf "$SALIDA"
mkdir -p "$SALIDA"
timeout 1800 cmake --build "$BUILD" >"$SALIDA/compilacion.log" 2>&1 ||
    { tail -n 50 "$SALIDA/compilacion.log" >&2; falla "no se pudo compilar $BUILD"; }
timeout 900 cpack --config "$BUILD/CPackConfig.cmake" -B "$SALIDA" >"$SALIDA/cpack.log" 2>&1 ||
    { cat "$SALIDA/cpack.log" >&2; falla "cpack falló"; }
paquetes=("$SALIDA"/talvori-demo_*.deb)
[ -f "${paquetes[0]}" ] || falla "cpack no dejó un paquete .deb en $SALIDA"
paquete=${paquetes[0]}
echo "prueba-paquete: $(basename "$paquete"), $(stat -c %s "$paquete") bytes"
depende=$(dpkg-deb -f "$paquete" Depends)
echo "prueba-paquete: Depends: $depende"
for dependencia in libqt6widgets6 libqt6gui6 libsdl2-2.0-0 libturbojpeg0 libcups2 libxlsxwriter4 fonts-liberation; do
    grep -Eq "(^|, )$dependencia( |,|$)" <<<"$depende" || falla "el paquete no depende de $dependencia"
done
# The X11 plugin comes with libqt6gui6; qt6-qpa-plugins would bring only VNC and touch plugins.
! grep -Eq "(^|, )qt6-qpa-plugins( |,|$)" <<<"$depende" || falla "el paquete depende de qt6-qpa-plugins, que no usa"
sugiere=$(dpkg-deb -f "$paquete" Suggests)
echo "prueba-paquete: Suggests: $sugiere"
grep -Eq "(^|, )qt6-wayland( |,|$)" <<<"$sugiere" || falla "el paquete no sugiere qt6-wayland"

# --- lintian: every error and warning fails, but the tags of the placeholder maintainer (an
# address at localhost, in the control file and in the changelog) while the build keeps it.
provisional=$(sed -n 's/^set(CPACK_TALVORI_MANTENEDOR_PROVISIONAL "\(.*\)")$/\1/p' "$BUILD/CPackConfig.cmake")
mantenedor=$(dpkg-deb -f "$paquete" Maintainer)
echo "prueba-paquete: Maintainer: $mantenedor"
permitidas=()
if [ -n "$provisional" ] && [ "$mantenedor" = "$provisional" ]; then
    permitidas=(--suppress-tags "bogus-mail-host,bogus-mail-host-in-debian-changelog")
    echo "prueba-paquete: el mantenedor es el provisional; configure TALVORI_MANTENEDOR para publicar el paquete"
fi
timeout 600 lintian --fail-on error,warning --display-level '>=info' "${permitidas[@]}" "$paquete" \
    >"$SALIDA/lintian.log" 2>&1 || { cat "$SALIDA/lintian.log" >&2; falla "lintian encontró errores o avisos"; }
if grep -Eq '^[EW]: ' "$SALIDA/lintian.log"; then
    cat "$SALIDA/lintian.log" >&2
    falla "lintian encontró errores o avisos"
fi
echo "prueba-paquete: lintian sin errores ni avisos ($(grep -c '^[IP]: ' "$SALIDA/lintian.log" || true) notas en lintian.log)"

# --- What the package holds beside the program, read from the package itself.
contenido=$temporal/contenido
dpkg-deb -x "$paquete" "$contenido"
documentos=$contenido/usr/share/doc/talvori-demo
for archivo in copyright changelog.gz; do
    [ -f "$documentos/$archivo" ] || falla "el paquete no tiene /usr/share/doc/talvori-demo/$archivo"
done
grep -qx 'License: GPL-3+' "$documentos/copyright" || falla "el archivo copyright no da la licencia GPL-3+"
cambios=$(zcat "$documentos/changelog.gz")
grep -qxF "talvori-demo ($(dpkg-deb -f "$paquete" Version)) stable; urgency=medium" <<<"${cambios%%$'\n'*}" ||
    falla "la primera entrada de changelog.gz no es la versión del paquete"
grep -qF " -- $mantenedor  " <<<"$cambios" || falla "changelog.gz no nombra al mantenedor del paquete, $mantenedor"
metainfos=("$contenido"/usr/share/metainfo/*.metainfo.xml)
[ -f "${metainfos[0]}" ] || falla "el paquete no tiene metadatos AppStream en /usr/share/metainfo"
metainfo=${metainfos[0]}
# The file alone, then the whole tree: the menu entry it names and its icon must be there too.
{ appstreamcli validate --no-net --explain "$metainfo" && appstreamcli validate-tree --no-net "$contenido"; } \
    >"$SALIDA/appstream.log" 2>&1 ||
    { cat "$SALIDA/appstream.log" >&2; falla "appstreamcli no valida $(basename "$metainfo")"; }
grep -Eq '^[EW]: ' "$SALIDA/appstream.log" && { cat "$SALIDA/appstream.log" >&2; falla "appstreamcli avisa de problemas"; }
grep -q '<launchable type="desktop-id">talvori-demo.desktop</launchable>' "$metainfo" ||
    falla "los metadatos AppStream no nombran la entrada del menú talvori-demo.desktop"
captura=$(sed -n 's|.*<image[^>]*>.*/\([^/<]*\)</image>.*|\1|p' "$metainfo" | head -n1)
if [ -z "$captura" ] || [ ! -s "$contenido/usr/share/talvori-demo/capturas/$captura" ]; then
    falla "la captura \"$captura\" de los metadatos AppStream no está en /usr/share/talvori-demo/capturas"
fi
desktop-file-validate "$contenido/usr/share/applications/talvori-demo.desktop" ||
    falla "la entrada del menú no es válida"
echo "prueba-paquete: copyright, changelog, AppStream ($(basename "$metainfo")) y entrada del menú válidos"

# --- Installing it.
if $instalacion_real; then
    raiz=
    instalado=true
    timeout 600 apt-get install -y -q --no-install-recommends -o DPkg::Lock::Timeout=120 "$paquete" \
        >"$SALIDA/apt.log" 2>&1 || { cat "$SALIDA/apt.log" >&2; falla "apt-get no pudo instalar el paquete"; }
    echo "prueba-paquete: instalado con apt-get"
else
    raiz=$temporal/raiz
    dpkg-deb -x "$paquete" "$raiz"
    echo "prueba-paquete: desempacado en una raíz temporal"
fi
prefijo=$raiz/usr
for archivo in lib/talvori-demo/talvori-demo lib/talvori-demo/vardeks1.exf lib/talvori-demo/Datos/vardeks5.exf \
    bin/talvori-datos share/applications/talvori-demo.desktop share/icons/hicolor/48x48/apps/talvori-demo.png; do
    [ -f "$prefijo/$archivo" ] || falla "el paquete no instaló $prefijo/$archivo"
done
[ "$(readlink "$prefijo/bin/talvori-demo")" = ../lib/talvori-demo/talvori-demo ] ||
    falla "$prefijo/bin/talvori-demo no es el enlace al programa"
# The manual pages, as man finds them: from the system's manual once installed, else from the
# temporary root. A system whose dpkg leaves out /usr/share/man (as minimal images do) gets the
# package's own copy read.
for comando in talvori-demo talvori-datos; do
    if $instalacion_real && [ -f "/usr/share/man/man1/$comando.1.gz" ]; then
        pagina=$(MANPAGER=cat MANWIDTH=80 man "$comando" 2>&1) || falla "man $comando falló: $pagina"
    elif $instalacion_real; then
        grep -rqs '^path-exclude.*/usr/share/man' /etc/dpkg/dpkg.cfg /etc/dpkg/dpkg.cfg.d/ ||
            falla "el paquete no instaló /usr/share/man/man1/$comando.1.gz"
        echo "prueba-paquete: dpkg no instala /usr/share/man en esta máquina; se lee la página del paquete"
        pagina=$(MANPAGER=cat MANWIDTH=80 man -l "$contenido/usr/share/man/man1/$comando.1.gz" 2>&1) ||
            falla "man $comando falló: $pagina"
    else
        pagina=$(MANPATH="$prefijo/share/man" MANPAGER=cat MANWIDTH=80 man "$comando" 2>&1) ||
            falla "man $comando falló: $pagina"
    fi
    grep -Eq "^ *$comando +- " <<<"$pagina" || falla "man $comando no muestra su página: $pagina"
done
echo "prueba-paquete: man talvori-demo y man talvori-datos muestran sus páginas"
revision=$("$prefijo/bin/talvori-datos" revisa "$prefijo/lib/talvori-demo") ||
    falla "talvori-datos revisa encontró problemas en los datos instalados: $revision"
[ "$revision" = "sin problemas" ] || falla "talvori-datos revisa dijo: $revision"

# --- The menu entry: its name, category and command.
entrada=$prefijo/share/applications/talvori-demo.desktop
grep -qx "Name=$TITULO" "$entrada" || falla "la entrada del menú no se llama \"$TITULO\""
grep -Eq '^Categories=(.*;)?Education;' "$entrada" || falla "la entrada del menú no está en la categoría Education"
# Field codes such as %f stand for files to open; the program opens none.
orden=$(sed -n 's/^Exec=//p' "$entrada" | sed 's/ *%[fFuUick]//g')
[ -n "$orden" ] || falla "la entrada del menú no tiene Exec"
read -r -a orden <<<"$orden"
export PATH="$prefijo/bin:$PATH"
[ "$(command -v "${orden[0]}")" = "$prefijo/bin/talvori-demo" ] ||
    falla "Exec=${orden[0]} no lleva a $prefijo/bin/talvori-demo"

# --- A private X display; Xvfb writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$temporal/pantalla" 2>"$temporal/xvfb.log" &
pid_xvfb=$!
for _ in $(seq 100); do
    [ -s "$temporal/pantalla" ] && break
    sleep 0.1
done
[ -s "$temporal/pantalla" ] || { cat "$temporal/xvfb.log" >&2; falla "Xvfb no arrancó en 10 s"; }
DISPLAY=":$(head -n1 "$temporal/pantalla")"
export DISPLAY

# --- The installed program, started by the menu entry's command in a clean home.
mkdir -p "$temporal/casa" "$temporal/ejecucion"
chmod 700 "$temporal/ejecucion"
inicio=$SECONDS
(
    cd "$temporal/casa"
    exec env HOME="$temporal/casa" XDG_DATA_HOME="$temporal/casa/datos" XDG_RUNTIME_DIR="$temporal/ejecucion" \
        QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy timeout -k 5 120 "${orden[@]}"
) >"$SALIDA/programa.log" 2>&1 &
pid_programa=$!

# Polled: the busy screen comes and goes first, and a window that closes while xdotool reads it
# makes that one search fail (BadWindow), not the wait.
ventana=
medida=
limite=$((SECONDS + 30))
while [ -z "$ventana" ] && [ $SECONDS -lt $limite ]; do
    for id in $(timeout 5 xdotool search --onlyvisible --name "^$TITULO\$" 2>/dev/null || true); do
        geometria=$(xdotool getwindowgeometry --shell "$id" 2>/dev/null) || continue
        eval "$geometria"
        medida="${WIDTH}x$HEIGHT"
        if [ "$WIDTH" -eq "$ANCHO_ENTRADA" ] && [ "$HEIGHT" -eq "$ALTO_ENTRADA" ]; then
            ventana=$id
            break
        fi
    done
    [ -n "$ventana" ] || sleep 0.2
done
if [ -z "$ventana" ]; then
    cat "$SALIDA/programa.log" >&2
    [ -z "$medida" ] || falla "la ventana \"$TITULO\" mide $medida, no ${ANCHO_ENTRADA}x$ALTO_ENTRADA"
    falla "la pantalla de entrada no apareció en 30 s"
fi
echo "prueba-paquete: pantalla de entrada en $((SECONDS - inicio)) s"
# The settings were found through the link: the institution's working folder exists.
[ -d "$temporal/casa/datos/QUENDAL/DEMO_TALVORI/DEMO/Resultados" ] ||
    falla "el programa no preparó su carpeta de trabajo: no leyó su configuración"

# A moment for the first paint, then the picture; an unpainted window would be flat black.
sleep 1
captura=$SALIDA/pantalla-entrada.png
timeout 20 import -window root "$captura" || falla "import no tomó la captura"
variacion=$(convert "$captura" -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage -colorspace gray -format '%[fx:standard_deviation]' info:)
awk -v v="$variacion" 'BEGIN { exit !(v > 0.02) }' || falla "la ventana de entrada está vacía en la captura"
echo "prueba-paquete: captura en $captura"

# --- Closing the program; it must end within a few seconds.
kill -TERM "$pid_programa"
for _ in $(seq 50); do
    kill -0 "$pid_programa" 2>/dev/null || break
    sleep 0.1
done
! kill -0 "$pid_programa" 2>/dev/null || falla "el programa no terminó"
wait "$pid_programa" 2>/dev/null || true
pid_programa=

# --- Removing the package: nothing of it may remain.
if $instalacion_real; then
    timeout 300 apt-get purge -y -q -o DPkg::Lock::Timeout=120 talvori-demo >"$SALIDA/apt-purge.log" 2>&1 ||
        { cat "$SALIDA/apt-purge.log" >&2; falla "apt-get no pudo quitar el paquete"; }
    instalado=false
    ! dpkg-query -W -f='${Status}' talvori-demo 2>/dev/null | grep -q 'ok installed' ||
        falla "el paquete sigue instalado"
    for resto in /usr/lib/talvori-demo /usr/bin/talvori-demo /usr/bin/talvori-datos \
        /usr/share/applications/talvori-demo.desktop /usr/share/icons/hicolor/48x48/apps/talvori-demo.png \
        /usr/share/doc/talvori-demo /usr/share/man/man1/talvori-datos.1.gz /usr/share/talvori-demo \
        "/usr/share/metainfo/$(basename "$metainfo")"; do
        if [ -e "$resto" ] || [ -L "$resto" ]; then
            falla "quedó $resto tras quitar el paquete"
        fi
    done
    echo "prueba-paquete: paquete quitado sin restos"
fi
echo "prueba-paquete: bien"
