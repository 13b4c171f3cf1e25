/*
 * Runs a command through the shell with its standard input, output and errors in hidden files
 * inside the given folder. It reads and removes those files afterwards.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

namespace talvori::pruebas {

struct ResultadoComando
{
    int codigo = -1;
    std::string salida;
    std::string errores;
};

// A file that cannot be opened reads as an empty string.
inline std::string LeeTodo(const std::filesystem::path& archivo)
{
    std::ifstream entrada(archivo, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
}

// Quotes text for a POSIX shell: each single quote becomes '\'' (close, escaped quote, reopen), so
// it's becomes 'it'\''s'.
inline std::string Citado(const std::string& texto)
{
    std::string citado = "'";
    for (const char c : texto) {
        citado += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return citado + "'";
}

// Runs a real executable with the given arguments and standard input, in a scratch folder.
inline ResultadoComando EjecutaComando(const std::filesystem::path& carpeta, const std::string& ejecutable,
                                       const std::string& argumentos, const std::string& entrada = {})
{
    const auto archivoEntrada = carpeta / ".entrada";
    const auto archivoSalida = carpeta / ".salida";
    const auto archivoErrores = carpeta / ".errores";
    // The temporary stream is flushed and closed at the end of this statement, before the command
    // reads the file.
    std::ofstream(archivoEntrada, std::ios::binary) << entrada;
    // argumentos is passed unquoted, so the caller quotes any part of it that needs quoting.
    const std::string orden = Citado(ejecutable) + " " + argumentos + " <" + Citado(archivoEntrada.string()) +
                              " >" + Citado(archivoSalida.string()) + " 2>" + Citado(archivoErrores.string());
    const int estado = std::system(orden.c_str());
    ResultadoComando resultado;
    // A process ended by a signal, rather than by exiting, reports -1.
    resultado.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    resultado.salida = LeeTodo(archivoSalida);
    resultado.errores = LeeTodo(archivoErrores);
    std::filesystem::remove(archivoEntrada);
    std::filesystem::remove(archivoSalida);
    std::filesystem::remove(archivoErrores);
    return resultado;
}

} // namespace talvori::pruebas
