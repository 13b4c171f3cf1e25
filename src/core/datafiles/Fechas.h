#pragma once

#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace talvori {

// The local calendar time of that moment.
std::tm HoraLocal(std::chrono::system_clock::time_point momento);

// The local date of that moment as dd/mm/yyyy, whatever the user's regional settings.
std::string FechaCorta(std::chrono::system_clock::time_point momento);

// The local date, as dd/mm/yyyy, on which the file was last written; nothing when the system cannot
// tell (the file is missing or unreadable).
std::optional<std::string> FechaDeModificacion(const std::filesystem::path& archivo);

// Text written exactly as dd/mm/yyyy that names a day of the calendar (29/02 only in leap years).
bool EsFechaCorta(std::string_view texto);

} // namespace talvori
