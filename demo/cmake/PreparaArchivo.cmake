# Lays one file of the demo into the program folder. Run with cmake -P and these variables:
#   MODO     graba: scramble FUENTE with talvori-datos (CLAVE is a number, or "config" for the
#                   settings key), converting its UTF-8 text to Windows-1252;
#            iconv: convert FUENTE from UTF-8 to Windows-1252 (the plain help texts);
#   FUENTE   the source file; DESTINO the file to write; DATOS the talvori-datos executable;
#   ICONV    the iconv executable.
# A failure removes the half-written file so that the next build tries again.
cmake_minimum_required(VERSION 3.25)

get_filename_component(carpeta "${DESTINO}" DIRECTORY)
file(MAKE_DIRECTORY "${carpeta}")

if(MODO STREQUAL "graba")
    if(CLAVE STREQUAL "config")
        set(opcion_clave --config)
    else()
        set(opcion_clave --clave ${CLAVE})
    endif()
    execute_process(COMMAND "${DATOS}" graba "${DESTINO}" ${opcion_clave} --utf8
                    INPUT_FILE "${FUENTE}" RESULT_VARIABLE resultado ERROR_VARIABLE errores)
elseif(MODO STREQUAL "iconv")
    execute_process(COMMAND "${ICONV}" -f UTF-8 -t WINDOWS-1252 "${FUENTE}"
                    OUTPUT_FILE "${DESTINO}" RESULT_VARIABLE resultado ERROR_VARIABLE errores)
else()
    message(FATAL_ERROR "PreparaArchivo: MODO desconocido '${MODO}'")
endif()

if(NOT resultado EQUAL 0)
    file(REMOVE "${DESTINO}")
    message(FATAL_ERROR "No se pudo preparar ${DESTINO} desde ${FUENTE}: ${errores}")
endif()
