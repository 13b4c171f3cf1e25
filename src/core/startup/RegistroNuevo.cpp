#include "core/startup/RegistroNuevo.h"

namespace talvori {

std::string ArmaRegistro(const std::string& ficha, const std::string& nombre,
                         const std::optional<std::string>& codigoCarrera,
                         const std::optional<std::string>& codigoCompanero, const std::string& fecha)
{
    std::string registro = ficha + "," + nombre;
    if (codigoCarrera) {
        registro += "," + *codigoCarrera;
    }
    if (codigoCompanero) {
        registro += "," + *codigoCompanero;
    }
    return registro + "," + fecha + ",0";
}

} // namespace talvori
