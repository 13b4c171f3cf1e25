# How the program is installed, as a desktop program of the platform:
#
#   lib/talvori-demo/talvori-demo      the program, in its own program folder with
#   lib/talvori-demo/vardeks1.exf      the settings and
#   lib/talvori-demo/Datos/            the data set (the demo's, until an institution puts its own)
#   bin/talvori-demo                   a link to the program, which finds its folder through the link
#   bin/talvori-datos                  the data command
#   share/applications/talvori-demo.desktop, share/icons/hicolor/<n>x<n>/apps/talvori-demo.png
#   share/metainfo/mx.quendal.demo_talvori.metainfo.xml   what software centres show, with
#   share/talvori-demo/capturas/examen.png                its screenshot
#   share/man/man1/talvori-demo.1.gz, talvori-datos.1.gz  the manual pages, in Spanish
#   share/doc/talvori-demo/copyright, changelog.gz, README.md, README-demo.md
#
# `cmake --install build` lays it out under CMAKE_INSTALL_PREFIX; `cpack` in the build folder makes a
# Debian package of the same files under /usr.
# The layout is that of Linux desktops (the Freedesktop menu entry and icon theme).
if(NOT UNIX OR APPLE)
    return()
endif()
include(GNUInstallDirs)

set(talvori_carpeta_programa lib/talvori-demo)

# The program's name in the menu entry and the manual pages: an institution that packages its own
# exam gives its own (its windows take theirs from TITULO in the settings).
set(TALVORI_NOMBRE "Demo Oficial del TALVORI"
    CACHE STRING "Name of the program in the package's menu entry and manual pages")
if(TALVORI_NOMBRE STREQUAL "" OR TALVORI_NOMBRE MATCHES "[\\\\\"\n;@]")
    message(FATAL_ERROR "TALVORI_NOMBRE: un nombre de una línea, sin barra invertida, comillas, arrobas ni punto y coma")
endif()
set(talvori_documentos ${CMAKE_CURRENT_BINARY_DIR}/instalacion/documentos)
file(MAKE_DIRECTORY ${talvori_documentos})
# talvori_con_nombre(FUENTE DESTINO): the file with the demo's name replaced by TALVORI_NOMBRE.
function(talvori_con_nombre fuente destino)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${fuente})
    file(READ ${fuente} contenido)
    string(REPLACE "Demo Oficial del TALVORI" "${TALVORI_NOMBRE}" contenido "${contenido}")
    file(CONFIGURE OUTPUT ${destino} CONTENT "${contenido}" @ONLY)
endfunction()

if(TARGET talvori-demo)
    install(TARGETS talvori-demo RUNTIME DESTINATION ${talvori_carpeta_programa})

    # The link is relative, so the same files work under any prefix and in a package.
    file(RELATIVE_PATH talvori_destino_enlace /prefijo/${CMAKE_INSTALL_BINDIR}
         /prefijo/${talvori_carpeta_programa}/talvori-demo)
    set(talvori_enlace ${CMAKE_CURRENT_BINARY_DIR}/instalacion/talvori-demo)
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/instalacion)
    file(CREATE_LINK ${talvori_destino_enlace} ${talvori_enlace} SYMBOLIC)
    install(FILES ${talvori_enlace} DESTINATION ${CMAKE_INSTALL_BINDIR})

    talvori_con_nombre(${CMAKE_CURRENT_SOURCE_DIR}/cmake/talvori-demo.desktop
                       ${talvori_documentos}/talvori-demo.desktop)
    install(FILES ${talvori_documentos}/talvori-demo.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    foreach(lado 32 48 64 128 256)
        install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/resources/icono/talvori-demo-${lado}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${lado}x${lado}/apps
                RENAME talvori-demo.png)
    endforeach()
endif()

if(TARGET talvori-datos)
    install(TARGETS talvori-datos RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The demo data set: exactly the files the build made from demo/ (TALVORI_ARCHIVOS_DEMO), in the
# same places relative to the program, and nothing else that may lie in bin/.
foreach(archivo IN LISTS TALVORI_ARCHIVOS_DEMO)
    file(RELATIVE_PATH relativo ${CMAKE_BINARY_DIR}/bin ${archivo})
    get_filename_component(subcarpeta ${relativo} DIRECTORY)
    install(FILES ${archivo} DESTINATION ${talvori_carpeta_programa}/${subcarpeta})
endforeach()

# ---------------------------------------------------------------- Documents of the package

# The package's maintainer, named in the package and in its changelog. The default is a placeholder
# at localhost, which lintian reports (bogus-mail-host): an institution that publishes the package
# sets its own name and address.
set(TALVORI_MANTENEDOR_PROVISIONAL "Demo Oficial del TALVORI <talvori-demo@localhost>")
set(TALVORI_MANTENEDOR "${TALVORI_MANTENEDOR_PROVISIONAL}"
    CACHE STRING "Maintainer named in the Debian package and its changelog (name <e-mail>)")
# AppStream names screenshots by web address only; the same picture is in the package.
set(TALVORI_URL_CAPTURAS_PROVISIONAL "https://talvori-demo.invalid/capturas")
set(TALVORI_URL_CAPTURAS "${TALVORI_URL_CAPTURAS_PROVISIONAL}"
    CACHE STRING "Web folder where the package's screenshots are published (AppStream metadata)")
if(TALVORI_MANTENEDOR STREQUAL TALVORI_MANTENEDOR_PROVISIONAL)
    message(STATUS "Debian package: TALVORI_MANTENEDOR is the placeholder \"${TALVORI_MANTENEDOR}\"")
endif()
if(TALVORI_URL_CAPTURAS STREQUAL TALVORI_URL_CAPTURAS_PROVISIONAL)
    message(STATUS "Debian package: TALVORI_URL_CAPTURAS is the placeholder ${TALVORI_URL_CAPTURAS}")
endif()

set(talvori_paquete talvori-demo)
set(talvori_carpeta_doc ${CMAKE_INSTALL_DATADIR}/doc/${talvori_paquete})
find_program(TALVORI_GZIP gzip REQUIRED)
set(talvori_documentos_hechos "")

# The changelog in Debian's format, from CHANGELOG.md. gzip -n9: the most compression, and no
# name or time in the header, so that the same sources give the same package.
set(talvori_cambios ${talvori_documentos}/changelog.gz)
add_custom_command(OUTPUT ${talvori_cambios}
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/cmake/cambios-debian.sh ${CMAKE_CURRENT_SOURCE_DIR}/CHANGELOG.md
            ${talvori_cambios} ${talvori_paquete} ${PROJECT_VERSION} ${TALVORI_MANTENEDOR}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/CHANGELOG.md ${CMAKE_CURRENT_SOURCE_DIR}/cmake/cambios-debian.sh
    COMMENT "Changelog of the package from CHANGELOG.md"
    VERBATIM)
list(APPEND talvori_documentos_hechos ${talvori_cambios})
install(FILES ${talvori_cambios} ${CMAKE_CURRENT_SOURCE_DIR}/cmake/copyright README.md
        DESTINATION ${talvori_carpeta_doc})
# How the demo's sources are written, for an office that starts from `talvori-datos extrae`.
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/demo/README.md DESTINATION ${talvori_carpeta_doc} RENAME README-demo.md)

# The pictures' descriptions beside the pictures are Windows-1252 text, as every data file the
# program reads: that encoding is the data format, not an oversight.
set(talvori_lintian ${CMAKE_CURRENT_BINARY_DIR}/lintian-overrides)
file(WRITE ${talvori_lintian}
    "${talvori_paquete}: national-encoding [usr/${talvori_carpeta_programa}/Datos/*.txt]\n")
install(FILES ${talvori_lintian} DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${talvori_paquete})

# The manual page of each command that this build makes, gzipped as above.
foreach(comando talvori-demo talvori-datos)
    if(TARGET ${comando})
        set(pagina ${talvori_documentos}/${comando}.1)
        talvori_con_nombre(${CMAKE_CURRENT_SOURCE_DIR}/cmake/man/${comando}.1 ${talvori_documentos}/con-nombre/${comando}.1)
        add_custom_command(OUTPUT ${pagina}.gz
            COMMAND ${CMAKE_COMMAND} -E copy ${talvori_documentos}/con-nombre/${comando}.1 ${pagina}
            COMMAND ${TALVORI_GZIP} -n9 -f ${pagina}
            DEPENDS ${talvori_documentos}/con-nombre/${comando}.1
            COMMENT "Manual page ${comando}(1)"
            VERBATIM)
        list(APPEND talvori_documentos_hechos ${pagina}.gz)
        install(FILES ${pagina}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    endif()
endforeach()
add_custom_target(talvori_documentos_paquete ALL DEPENDS ${talvori_documentos_hechos})

# The AppStream metadata, with one release for each entry of CHANGELOG.md, and its screenshot.
if(TARGET talvori-demo)
    set(talvori_id_appstream mx.quendal.demo_talvori)
    set(talvori_captura examen.png)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/CHANGELOG.md)
    file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/CHANGELOG.md talvori_encabezados REGEX "^## ")
    set(talvori_versiones_appstream "")
    foreach(encabezado IN LISTS talvori_encabezados)
        if(encabezado MATCHES "^## ([^ ]+) \\(([0-9-]+)\\)$")
            string(APPEND talvori_versiones_appstream
                   "    <release version=\"${CMAKE_MATCH_1}\" date=\"${CMAKE_MATCH_2}\"/>\n")
        endif()
    endforeach()
    configure_file(${CMAKE_CURRENT_SOURCE_DIR}/cmake/talvori-demo.metainfo.xml.in
                   ${talvori_documentos}/${talvori_id_appstream}.metainfo.xml @ONLY)
    install(FILES ${talvori_documentos}/${talvori_id_appstream}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/resources/capturas/${talvori_captura}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/${talvori_paquete}/capturas)
endif()

# ---------------------------------------------------------------- Debian package

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${talvori_paquete})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${TALVORI_MANTENEDOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Demo Oficial del TALVORI: examen de práctica de admisión")
# One line a string, each under 80 columns with the space the control file puts before it.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Examen de práctica del examen de admisión TALVORI: el aspirante escribe su"
    "ficha, se registra y presenta un examen de opción múltiple con tiempo,"
    "lecturas, imágenes y audios; al final ve sus puntajes por sección."
    "Incluye el comando talvori-datos para preparar los datos de una institución"
    "y calificar los exámenes.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# What the program opens at run time without linking to it: the Arial-metric fonts its fixed layouts
# are measured in, and SDL and CUPS, loaded with the first sound or print. Qt's X11 platform plugin
# needs nothing more: Debian ships it in libqt6gui6, which the program links to (qt6-qpa-plugins
# holds only the VNC and touch plugins, never used). Qt's Wayland plugin, in qt6-wayland, is only
# suggested: on a Wayland desktop with its X11 layer the program runs on X11, and natively on
# Wayland only where there is no X11 at all.
set(talvori_dependencias_de_uso "fonts-liberation, libsdl2-2.0-0, libcups2")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")
find_program(TALVORI_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(TALVORI_DPKG_SHLIBDEPS)
    # The libraries the executables link to, with the versions this build needs, from the system.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${talvori_dependencias_de_uso}")
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "libc6, libstdc++6, libgcc-s1, libqt6core6, libqt6gui6, libqt6widgets6, libturbojpeg0, libxlsxwriter4, ${talvori_dependencias_de_uso}")
endif()

# For scripts/prueba-paquete.sh, which lets lintian's placeholder tags pass only while the
# maintainer is the placeholder.
set(CPACK_TALVORI_MANTENEDOR_PROVISIONAL "${TALVORI_MANTENEDOR_PROVISIONAL}")
include(CPack)
