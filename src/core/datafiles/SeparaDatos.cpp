/*
 * Cuts the text at each occurrence of the delimiter, copying the items and skipping those that
 * start with "#". An empty delimiter keeps the whole text as one item.
 */
#include "core/datafiles/SeparaDatos.h"

namespace talvori {

std::vector<std::string> SeparaDatos(std::string_view texto, std::string_view delimitador)
{
    std::vector<std::string> datos;
    std::string_view resto = texto;
    while (!resto.empty()) {
        const std::size_t posicion = delimitador.empty() ? std::string_view::npos : resto.find(delimitador);
        const std::string_view dato = resto.substr(0, posicion);
        // Empty items between adjacent delimiters are kept: "a,,b" gives "a","","b".
        if (dato.empty() || dato.front() != '#') {
            datos.emplace_back(dato);
        }
        if (posicion == std::string_view::npos) {
            break;
        }
        resto.remove_prefix(posicion + delimitador.size());
    }
    return datos;
}

} // namespace talvori
