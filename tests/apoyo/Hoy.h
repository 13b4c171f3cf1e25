#pragma once

#include <ctime>
#include <string>

namespace talvori::pruebas {

// Today's local date as DD/MM/AAAA, read here from the C library rather than through the
// program's own date code, so that a test compares the program with something it did not make.
inline std::string Hoy()
{
    const std::time_t ahora = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &ahora);
#else
    localtime_r(&ahora, &local);
#endif
    char texto[16] = {};
    std::strftime(texto, sizeof texto, "%d/%m/%Y", &local);
    return texto;
}

} // namespace talvori::pruebas
