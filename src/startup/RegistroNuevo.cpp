/*
 * Builds a new comma-separated record and the short local date written into it.
 */
#include "startup/RegistroNuevo.h"

#include <cstdio>
#include <ctime>

namespace talvori {

std::string ArmaRegistro(const std::string& ficha, const std::string& nombre,
                         const std::optional<std::string>& codigoCarrera,
                         const std::optional<std::string>& codigoCompanero, const std::string& fecha)
{
    // Absent optional codes are left out entirely, so the field count varies: ficha 12, nombre
    // Ana, no codes and fecha F give "12,Ana,F,0".
    std::string registro = ficha + "," + nombre;
    if (codigoCarrera) {
        registro += "," + *codigoCarrera;
    }
    if (codigoCompanero) {
        registro += "," + *codigoCompanero;
    }
    return registro + "," + fecha + ",0";
}

std::string FechaCorta(std::chrono::system_clock::time_point momento)
{
    const std::time_t segundos = std::chrono::system_clock::to_time_t(momento);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &segundos);
#else
    localtime_r(&segundos, &local);
#endif
    // Each int can print several digits, so 48 bytes leave room for any values the format writes.
    char texto[48];
    std::snprintf(texto, sizeof texto, "%02d/%02d/%04d", local.tm_mday, local.tm_mon + 1,
                  local.tm_year + 1900);
    return texto;
}

} // namespace talvori
