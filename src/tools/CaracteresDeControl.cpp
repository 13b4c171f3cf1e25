/*
 * Finds the first line holding a byte below 0x20 other than the tab, and returns its 1-based
 * number or 0.
 */
#include "tools/CaracteresDeControl.h"

#include <algorithm>

namespace talvori {

namespace {

bool EsControl(char c)
{
    // The cast makes bytes from 0x80 up count as text, not control.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 && byte != '\t';
}

} // namespace

int PrimeraLineaConControl(const Lineas& lineas)
{
    const auto linea = std::find_if(lineas.begin(), lineas.end(), [](const std::string& texto) {
        return std::any_of(texto.begin(), texto.end(), EsControl);
    });
    return linea == lineas.end() ? 0 : static_cast<int>(linea - lineas.begin()) + 1;
}

} // namespace talvori
