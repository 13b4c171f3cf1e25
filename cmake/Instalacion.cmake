# How the program is installed, as a desktop program of the platform:
#
#   lib/talvori-demo/talvori-demo      the program, in its own program folder with
#   lib/talvori-demo/vardeks1.exf      the settings and
#   lib/talvori-demo/Datos/            the data set (the demo's, until an institution puts its own)
#   bin/talvori-demo                   a link to the program, which finds its folder through the link
#   bin/talvori-datos                  the data command
#   share/applications/talvori-demo.desktop, share/icons/hicolor/<n>x<n>/apps/talvori-demo.png
#
# `cmake --install build` lays it out under CMAKE_INSTALL_PREFIX; `cpack` in the build folder makes a
# Debian package of the same files under /usr.
# The layout is that of Linux desktops (the Freedesktop menu entry and icon theme).
if(NOT UNIX OR APPLE)
    return()
endif()
include(GNUInstallDirs)

set(talvori_carpeta_programa lib/talvori-demo)

if(TARGET talvori-demo)
    install(TARGETS talvori-demo RUNTIME DESTINATION ${talvori_carpeta_programa})

    # The link is relative, so the same files work under any prefix and in a package.
    file(RELATIVE_PATH talvori_destino_enlace /prefijo/${CMAKE_INSTALL_BINDIR}
         /prefijo/${talvori_carpeta_programa}/talvori-demo)
    set(talvori_enlace ${CMAKE_CURRENT_BINARY_DIR}/instalacion/talvori-demo)
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/instalacion)
    file(CREATE_LINK ${talvori_destino_enlace} ${talvori_enlace} SYMBOLIC)
    install(FILES ${talvori_enlace} DESTINATION ${CMAKE_INSTALL_BINDIR})

    install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/cmake/talvori-demo.desktop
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

install(FILES README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/talvori-demo)

# ---------------------------------------------------------------- Debian package

set(TALVORI_MANTENEDOR "Demo Oficial del TALVORI <talvori-demo@localhost>"
    CACHE STRING "Maintainer named in the Debian package (name <e-mail>)")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME talvori-demo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${TALVORI_MANTENEDOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Demo Oficial del TALVORI: examen de práctica de admisión")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Examen de práctica del examen de admisión TALVORI: el aspirante escribe su ficha, se registra y "
    "presenta un examen de opción múltiple con tiempo, lecturas, imágenes y audios; al final ve sus "
    "puntajes por sección. Incluye el comando talvori-datos para preparar los datos de una institución "
    "y calificar los exámenes.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# What the program opens at run time without linking to it: Qt's X11/Wayland platform plugins, the
# Arial-metric fonts its fixed layouts are measured in, and SDL and CUPS, loaded with the first sound
# or print.
set(talvori_dependencias_de_uso "qt6-qpa-plugins, fonts-liberation, libsdl2-2.0-0, libcups2")
find_program(TALVORI_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(TALVORI_DPKG_SHLIBDEPS)
    # The libraries the executables link to, with the versions this build needs, from the system.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${talvori_dependencias_de_uso}")
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "libc6, libstdc++6, libgcc-s1, libqt6core6, libqt6gui6, libqt6widgets6, libturbojpeg0, ${talvori_dependencias_de_uso}")
endif()

include(CPack)
