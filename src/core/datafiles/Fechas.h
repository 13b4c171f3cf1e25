#pragma once

#include <chrono>
#include <ctime>
#include <string>

namespace talvori {

// The local calendar time of that moment.
std::tm HoraLocal(std::chrono::system_clock::time_point momento);

// The local date of that moment as dd/mm/yyyy, whatever the user's regional settings.
std::string FechaCorta(std::chrono::system_clock::time_point momento);

} // namespace talvori
