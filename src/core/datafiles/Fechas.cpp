/*
 * Formats and checks dates in the fixed dd/mm/yyyy form. FechaCorta builds that form from the
 * local time that HoraLocal gives, FechaDeModificacion applies it to a file's last write time, and
 * EsFechaCorta validates text written in it.
 */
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
    // tm_mon counts from 0 and tm_year from 1900, hence the adjustments; for example, tm_mon 0
    // prints as 01.
    std::snprintf(texto.data(), texto.size(), "%02d/%02d/%04d", local.tm_mday, local.tm_mon + 1,
                  local.tm_year + 1900);
    return texto.data();
}

std::optional<std::string> FechaDeModificacion(const std::filesystem::path& archivo)
{
    std::error_code error;
    const auto escrito = std::filesystem::last_write_time(archivo, error);
    if (error) {
        return std::nullopt;
    }
    // The file clock is converted to the system clock and then cast to its duration, because
    // FechaCorta takes a system_clock time_point.
    const auto momento = std::chrono::file_clock::to_sys(escrito);
    return FechaCorta(std::chrono::time_point_cast<std::chrono::system_clock::duration>(momento));
}

bool EsFechaCorta(std::string_view texto)
{
    const auto digitos = [texto](std::size_t desde, std::size_t cuantos) {
        int valor = 0;
        for (std::size_t i = desde; i < desde + cuantos; ++i) {
            if (texto[i] < '0' || texto[i] > '9') {
                return -1;
            }
            valor = valor * 10 + (texto[i] - '0');
        }
        return valor;
    };
    if (texto.size() != 10 || texto[2] != '/' || texto[5] != '/') {
        return false;
    }
    const int dia = digitos(0, 2);
    const int mes = digitos(3, 2);
    const int anio = digitos(6, 4);
    // A non-digit makes digitos return -1, which fails here. A day such as 31 with month 04 passes
    // this check but fails ok(), since April has 30 days.
    if (dia < 1 || mes < 1 || mes > 12 || anio < 1) {
        return false;
    }
    return std::chrono::year_month_day(std::chrono::year(anio),
                                       std::chrono::month(static_cast<unsigned>(mes)),
                                       std::chrono::day(static_cast<unsigned>(dia)))
        .ok();
}

} // namespace talvori
