/*
 * Finds and writes the hand-off file. RutaLlave gives its place, and GrabaLlave writes its two
 * lines there, returning false both for an empty path and for an ErrorTalvori raised by the write.
 */
#include "core/startup/Llave.h"

#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/LineasPlanas.h"
#include "core/datafiles/TMyStringData.h"

#include <cstdlib>

namespace talvori {

std::filesystem::path RutaLlave()
{
#ifdef _WIN32
    return std::filesystem::path("C:\\llave.txt");
#else
    if (const char* casa = std::getenv("HOME"); casa && *casa) {
        return std::filesystem::path(casa) / "llave.txt";
    }
    return {};
#endif
}

bool GrabaLlave(const std::filesystem::path& archivo, const std::string& registro)
{
    if (archivo.empty()) {
        return false;
    }
    TMyStringData campos;
    campos.Separa(registro, ",");
    try {
        GrabaLineasPlanas(archivo, {campos.Dato(3), registro});
        return true;
    } catch (const ErrorTalvori&) {
        return false;
    }
}

} // namespace talvori
