/*
 * Writes the exam's minutes into a text in place of each MarcaLimite.
 */
#include "core/settings/PoneLimite.h"

#include "core/datafiles/Numeros.h"

#include <string_view>

namespace talvori {

std::string PoneLimite(std::string texto, int limite)
{
    const std::string_view marca = MarcaLimite;
    const std::string minutos = EnteroATexto(limite);
    for (std::size_t p = texto.find(marca); p != std::string::npos;
         p = texto.find(marca, p + minutos.size())) {
        texto.replace(p, marca.size(), minutos);
    }
    return texto;
}

} // namespace talvori
