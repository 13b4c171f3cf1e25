/*
 * Builds the candidate's results line from his record, his carrera and the sheet's scores and
 * counts, as 13 fields in a fixed order.
 */
#include "core/results/LineaResultado.h"

#include "core/datafiles/Numeros.h"
#include "core/exam/TPermuta.h"
#include "core/results/DatosResultado.h"

#include <array>

namespace talvori {

std::string LineaResultado(const TPermuta& hoja, const DatosResultado& datos)
{
    const std::array<std::string, 13> campos = {
        datos.Campo(1),
        datos.Campo(2),
        datos.Campo(4),
        datos.NombreCarrera,
        RealFijo(hoja.PuntuacionExamen(), 0),
        datos.CampoCalificacion(),
        RealFijo(hoja.PuntuacionPromedio(), 0),
        RealFijo(hoja.PuntuacionFinal(), 0),
        datos.Fecha,
        EnteroATexto(hoja.TotOmitidas()),
        EnteroATexto(hoja.TotAciertos()),
        EnteroATexto(hoja.TotErrores()),
        RealFijo(hoja.PuntajeTotal(), 3),
    };
    std::string linea;
    for (std::size_t i = 0; i < campos.size(); ++i) {
        // A "," goes before every field but the first, so an empty field still holds its place: 13
        // fields always give 12 commas.
        linea += (i > 0 ? "," : "") + campos[i];
    }
    return linea;
}

} // namespace talvori
