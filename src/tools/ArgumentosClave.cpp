/*
 * Parses the command line of a file tool: one positional file name, exactly one of --clave,
 * --config or --datos, and an optional --utf8 flag.
 */
#include "tools/ArgumentosClave.h"

#include "core/datafiles/ClavesConfiguracion.h"

#include <charconv>

namespace talvori {

std::optional<std::uint16_t> ConvierteClave(std::string_view texto)
{
    int base = 10;
    // A leading $ selects hexadecimal: "$1F" gives 31 and "65535" gives 65535, while "$" alone or
    // "70000" give nothing.
    if (!texto.empty() && texto.front() == '$') {
        base = 16;
        texto.remove_prefix(1);
    }
    unsigned long valor = 0;
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor, base);
    if (texto.empty() || error != std::errc() || fin != texto.data() + texto.size() || valor > 0xFFFF) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(valor);
}

std::optional<ArgumentosArchivo> LeeArgumentosArchivo(const std::vector<std::string>& argumentos)
{
    ArgumentosArchivo resultado;
    bool conClave = false;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        const std::string& a = argumentos[i];
        // conClave makes the three key options exclusive; a second one, or an option missing its
        // value, falls through to the last branch and rejects the whole line.
        if (a == "--clave" && i + 1 < argumentos.size() && !conClave) {
            const auto clave = ConvierteClave(argumentos[++i]);
            if (!clave) {
                return std::nullopt;
            }
            resultado.clave = *clave;
            conClave = true;
        } else if (a == "--config" && !conClave) {
            resultado.clave = ClaveConfiguracion;
            conClave = true;
        } else if (a == "--datos" && i + 1 < argumentos.size() && !conClave && !argumentos[i + 1].empty()) {
            // --datos names a program folder in place of a key, and an empty folder argument is
            // refused.
            resultado.carpetaPrograma = std::filesystem::path(argumentos[++i]);
            conClave = true;
        } else if (a == "--utf8") {
            resultado.utf8 = true;
        } else if (resultado.archivo.empty() && !a.empty() && a.front() != '-') {
            resultado.archivo = a;
        } else {
            return std::nullopt;
        }
    }
    if (resultado.archivo.empty() || !conClave) {
        return std::nullopt;
    }
    return resultado;
}

} // namespace talvori
