/*
 * Implements the arma and extrae commands, which both take two folders typed in UTF-8 and convert
 * them to Windows-1252 paths. arma builds a program folder with ArmadoPrograma and the resource
 * list, writes its findings, and exits with 0 only when no finding is a problem. extrae runs
 * ExtraccionFuentes, reports how many files it wrote, and turns an ErrorTalvori into a message
 * with exit code 1. Either command returns 2 on wrong usage.
 */
#include "tools/ComandosFuentes.h"

#include "core/datafiles/Cp1252.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/Numeros.h"
#include "core/datafiles/ResuelveArchivo.h"
#include "tools/ArmadoPrograma.h"
#include "tools/EscribeHallazgos.h"
#include "tools/ExtraccionFuentes.h"
#include "tools/RecursosPrograma.h"

#include <iostream>

namespace talvori {

namespace {

bool DosCarpetas(const std::vector<std::string>& argumentos)
{
    // Exactly two non-empty arguments, neither starting with '-', so an option such as --help
    // counts as wrong usage.
    return argumentos.size() == 2 && !argumentos[0].empty() && argumentos[0].front() != '-' &&
           !argumentos[1].empty() && argumentos[1].front() != '-';
}

// Folders are typed by a person in the terminal's UTF-8.
std::filesystem::path Carpeta(const std::string& utf8)
{
    return TextoARuta(Utf8ACp1252(utf8));
}

} // namespace

int ComandoArma(const std::vector<std::string>& argumentos, std::ostream& salida, std::ostream& errores)
{
    if (!DosCarpetas(argumentos)) {
        errores << "uso: talvori-datos arma FUENTES DESTINO\n";
        return 2;
    }
    ArmadoPrograma armado(Carpeta(argumentos[0]), Carpeta(argumentos[1]),
                          std::set<std::string>(RecursosPrograma.begin(), RecursosPrograma.end()));
    const auto hallazgos = armado.Arma();
    // Only findings that are not warnings are counted as problems. With 5 findings of which 2 are
    // warnings, this gives 3 and the line "3 problemas encontrados".
    const std::size_t problemas = EscribeHallazgos(salida, hallazgos);
    if (problemas == 0) {
        salida << argumentos[1] << ": " << EnteroATexto(static_cast<long long>(armado.Archivos()))
               << " archivos, sin problemas" << CuentaDeAvisos(hallazgos.size() - problemas) << '\n';
    } else {
        salida << EnteroATexto(static_cast<long long>(problemas))
               << (problemas == 1 ? " problema encontrado" : " problemas encontrados") << "; "
               << argumentos[1] << " quedó como estaba\n";
    }
    salida.flush();
    // Any problem makes the exit code 1, even after the summary line has been written.
    return problemas == 0 ? 0 : 1;
}

int ComandoExtrae(const std::vector<std::string>& argumentos, std::ostream& salida, std::ostream& errores)
{
    if (!DosCarpetas(argumentos)) {
        errores << "uso: talvori-datos extrae PROGRAMA FUENTES\n";
        return 2;
    }
    try {
        // The count covers the files recorded by Escribe; the manifest is written separately and
        // is not in that list.
        const auto escritos = ExtraccionFuentes(Carpeta(argumentos[0]), Carpeta(argumentos[1])).Extrae();
        salida << argumentos[1] << ": " << EnteroATexto(static_cast<long long>(escritos.size()))
               << " archivos y fuentes.csv\n";
    } catch (const ErrorTalvori& error) {
        errores << "talvori-datos: " << Cp1252AUtf8(error.what()) << '\n';
        return 1;
    }
    return 0;
}

} // namespace talvori
