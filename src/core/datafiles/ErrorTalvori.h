#pragma once

#include <stdexcept>
#include <string>

namespace talvori {

// An error that stops the action under way. Its text is Windows-1252, ready for the user.
class ErrorTalvori : public std::runtime_error
{
public:
    explicit ErrorTalvori(const std::string& mensaje) : std::runtime_error(mensaje) {}
};

} // namespace talvori
