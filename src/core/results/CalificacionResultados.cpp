#include "core/results/CalificacionResultados.h"

#include "core/datafiles/ArchivoAtomico.h"
#include "core/datafiles/Cp1252.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/ResuelveArchivo.h"
#include "core/exam/TPermuta.h"
#include "core/results/DatosResultado.h"
#include "core/results/LineaResultado.h"
#include "core/settings/TConfiguracion.h"

namespace talvori {

bool CalificaResultados(TPermuta& hoja, const TConfiguracion& configuracion, double calificacion)
{
    const auto& datos = configuracion.Carpetas.CarpetaDatos;
    // The results screen gives no weight to either score: the final score is the exam score
    // without a grade average, and 0 with one.
    return hoja.Califica(ResuelveArchivo(datos, "vardeks3.exf"), ResuelveArchivo(datos, "vardeks7.exf"),
                         calificacion, configuracion.MedPrepa, configuracion.DesvPrepa, 0, 0);
}

Lineas ReporteResultados(const TPermuta& hoja, const TConfiguracion& configuracion)
{
    Lineas reporte;
    hoja.ReporteHTML(reporte, configuracion.VerTotal, configuracion.VerSecciones, configuracion.VerNomSecc,
                     configuracion.VerParcial, {}, {});
    reporte.insert(reporte.begin(), "<FONT SIZE=2>");
    reporte.emplace_back("</FONT>");
    return reporte;
}

void GrabaArchivoResultado(const std::filesystem::path& carpetaResultados, const TPermuta& hoja,
                           const DatosResultado& datos)
{
    const std::string ficha = datos.Campo(1);
    // The file sits beside the exam files: a ficha holding a folder separator names no file here.
    if (ficha.find_first_of("/\\") != std::string::npos) {
        throw ErrorTalvori(Utf8ACp1252("La ficha '") + ficha +
                           Utf8ACp1252("' no sirve como nombre de archivo"));
    }
    const std::filesystem::path archivo = ResuelveArchivo(carpetaResultados, ficha + ".rra");
    GrabaArchivoAtomico(archivo, LineaResultado(hoja, datos) + "\r\n");
}

} // namespace talvori
