/*
 * Reads fields of a result record and formats today's local date as zero-padded day/month/year for
 * the results screen.
 */
#include "screens/DatosResultado.h"

#include "datafiles/TMyStringData.h"

#include <array>
#include <cstdio>
#include <ctime>

namespace talvori {

std::string DatosResultado::Campo(int n) const
{
    TMyStringData campos;
    campos.Separa(Registro, ",");
    return campos.Dato(n);
}

std::string DatosResultado::CampoCalificacion() const
{
    // A position of zero or less stands for no grade field and gives an empty string without
    // splitting the record.
    return PosicionCalif > 0 ? Campo(PosicionCalif) : std::string();
}

std::string FechaDeHoy()
{
    const std::time_t ahora = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &ahora);
#else
    localtime_r(&ahora, &local);
#endif
    std::array<char, 48> texto{}; // room for any int the format could print
    std::snprintf(texto.data(), texto.size(), "%02d/%02d/%04d", local.tm_mday, local.tm_mon + 1,
                  local.tm_year + 1900);
    return texto.data();
}

} // namespace talvori
