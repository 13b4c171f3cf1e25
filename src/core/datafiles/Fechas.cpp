#include "core/datafiles/Fechas.h"

#include <array>
#include <cstdio>

namespace talvori {

std::tm HoraLocal(std::chrono::system_clock::time_point momento)
{
    const std::time_t segundos = std::chrono::system_clock::to_time_t(momento);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &segundos);
#else
    localtime_r(&segundos, &local);
#endif
    return local;
}

std::string FechaCorta(std::chrono::system_clock::time_point momento)
{
    const std::tm local = HoraLocal(momento);
    std::array<char, 48> texto{}; // room for any int the format could print
    std::snprintf(texto.data(), texto.size(), "%02d/%02d/%04d", local.tm_mday, local.tm_mon + 1,
                  local.tm_year + 1900);
    return texto.data();
}

} // namespace talvori
