/*
 * Turns the shown fields 1 to Visibles of a candidate's record into HTML lines for the entry
 * screen. A field with no link shows its own value. A linked field is looked up in its list file
 * through contenedor and shows that entry's field 2. The lookup at PosEnlace also fills in the
 * candidate's exam type and carrera name.
 */
#include "core/startup/LineasDeFicha.h"

#include "core/datafiles/ResuelveArchivo.h"
#include "core/datafiles/TFichas.h"
#include "core/settings/TConfiguracion.h"
#include "core/startup/TCandidato.h"

namespace talvori {

namespace {

// The title's colour is written without "#", as the program's other HTML texts write their
// colours; NormalizaHtml adds it for the viewer.
constexpr const char* InicioTitulo = "<B><FONT COLOR=\"00FF01\">";

} // namespace

std::string EnlaceDeCampo(const TConfiguracion& configuracion, int n)
{
    // n counts from 1 and Enlaces from 0; an n past the list, such as 5 when there are four links,
    // counts as unlinked.
    if (n < 1 || static_cast<std::size_t>(n) > configuracion.Enlaces.size()) {
        return "-";
    }
    return configuracion.Enlaces[static_cast<std::size_t>(n - 1)];
}

Lineas LineasDeFicha(const TConfiguracion& configuracion, const TFichas& fichas, TFichas& contenedor,
                     TCandidato& candidato)
{
    Lineas lineas;
    for (int n = 1; n <= configuracion.Visibles; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        // A field without a title gets an empty one, so Visibles may be larger than Titulos.
        const std::string titulo =
            i < configuracion.Titulos.size() ? configuracion.Titulos[i] : std::string();
        const std::string enlace = EnlaceDeCampo(configuracion, n);
        const std::string inicio = InicioTitulo + titulo + " </B></FONT>";
        if (enlace == "-") {
            lineas.push_back(inicio + fichas.Campo(n) + "<BR></FONT>");
            continue;
        }
        contenedor.Busca(fichas.Campo(n), ResuelveArchivo(configuracion.Carpetas.CarpetaDatos, enlace));
        lineas.push_back(inicio + contenedor.Campo(2) + "<BR>");
        if (n == configuracion.PosEnlace) {
            candidato.TipoExamen = contenedor.Campo(3);
            candidato.NombreCarrera = contenedor.Campo(2);
        }
    }
    return lineas;
}

} // namespace talvori
