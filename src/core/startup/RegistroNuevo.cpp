/*
 * Builds the comma-separated record of a new registration: CodigosDeCarrera takes the codes at the
 * chosen index of two lists, leaving each optional empty when its list has no lines, and
 * ArmaRegistro joins ficha, name, the codes present and the date, passing each field through
 * Registrable, which throws an ErrorTalvori naming any field that CampoRegistrable refuses.
 */
#include "core/startup/RegistroNuevo.h"

#include "core/datafiles/Cp1252.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/Numeros.h"
#include "core/datafiles/TLista.h"

namespace talvori {

namespace {

// Returns the very string it was given, so the check fits inside the concatenation that builds the
// record.
const std::string& Registrable(const std::string& campo)
{
    if (!CampoRegistrable(campo)) {
        throw ErrorTalvori(Utf8ACp1252("No se puede registrar el dato \"") + campo +
                           Utf8ACp1252("\": un dato no puede empezar con \"#\" ni llevar comas. "));
    }
    return campo;
}

} // namespace

CodigosElegidos CodigosDeCarrera(const TLista& lista1, const TLista& lista2, int indice,
                                 const std::string& archivoCompanera)
{
    CodigosElegidos codigos;
    if (lista1.Cantidad() > 0) {
        codigos.carrera = lista1.CodigoDe(indice);
    }
    if (lista2.Cantidad() > 0) {
        if (indice < 0 || indice >= lista2.Cantidad()) {
            throw ErrorTalvori(Utf8ACp1252("La lista ") + archivoCompanera +
                               Utf8ACp1252(" no tiene la línea ") + EnteroATexto(indice + 1) +
                               Utf8ACp1252(", la que corresponde a la carrera elegida: no se registraron los "
                                           "datos. "));
        }
        codigos.companero = lista2.CodigoDe(indice);
    }
    return codigos;
}

bool CampoRegistrable(std::string_view campo)
{
    // An empty field passes, and a carriage return counts as a line break too.
    return !campo.starts_with('#') && campo.find_first_of(",\r\n") == std::string_view::npos;
}

std::string ArmaRegistro(const std::string& ficha, const std::string& nombre,
                         const std::optional<std::string>& codigoCarrera,
                         const std::optional<std::string>& codigoCompanero, const std::string& fecha)
{
    std::string registro = Registrable(ficha) + "," + Registrable(nombre);
    if (codigoCarrera) {
        registro += "," + Registrable(*codigoCarrera);
    }
    if (codigoCompanero) {
        registro += "," + Registrable(*codigoCompanero);
    }
    // Example: ficha A1, name ANA, carrera code 07, no companion code and fecha F give
    // "A1,ANA,07,F,0".
    return registro + "," + Registrable(fecha) + ",0";
}

} // namespace talvori
