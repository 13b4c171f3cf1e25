/*
 * Locates the key file and writes it as two plain lines: the field numbered 3 of the
 * comma-separated record, then the whole record.
 */
#include "startup/Llave.h"

#include "datafiles/ErrorTalvori.h"
#include "datafiles/LineasPlanas.h"
#include "datafiles/TMyStringData.h"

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
    // Without HOME there is no path, and GrabaLlave then refuses the empty path.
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
