#pragma once

#include "core/datafiles/Numeros.h"

#include <string>

namespace talvori {

// "1 línea", "3 líneas" (UTF-8).
inline std::string CuentaDeLineas(long long cuantas)
{
    return EnteroATexto(cuantas) + (cuantas == 1 ? " línea" : " líneas");
}

} // namespace talvori
