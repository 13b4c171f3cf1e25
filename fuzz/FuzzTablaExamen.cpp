// The exam table vardeks5.exf: an exam's line read, then its bank files loaded by their patterns.
#include "ArchivoCifradoDeFuzz.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/exam/TPermuta.h"
#include "core/exam/TReactivo.h"
#include "core/settings/TConfiguracion.h"
#include "core/startup/DatosExamen.h"
#include "core/startup/TCandidato.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    // A fixed bank file written once per process: one item line and five texts, each followed by a
    // ##### line.
    static const auto banco = GrabaCifrado("A1.exf", "1,,,,a.txx\nP\n#####\na\n#####\nb\n#####\nc\n#####\n"
                                                     "d\n#####\ne\n#####\n");
    // Written under the exam table's name in the scratch folder that CarpetaDatos points to below.
    GrabaCifrado("vardeks5.exf", ComoTexto(datos, tamano));
    talvori::TConfiguracion configuracion;
    // Appending an empty name gives the folder path a trailing separator.
    configuracion.Carpetas.CarpetaDatos = Carpeta().ruta() / "";
    configuracion.ClaveDatos = ClaveFuzz;
    // Types 1, 2 and a non-numeric type are each looked up. An ErrorTalvori at any step ends only
    // that type's attempt.
    for (const char* tipo : {"1", "2", "x"}) {
        try {
            talvori::TCandidato candidato;
            talvori::LeeDatosExamen(tipo, configuracion, candidato);
            talvori::RutaArchivoBloques(configuracion.Carpetas.CarpetaDatos, candidato.ArchivoBloques);
            talvori::TPermuta hoja;
            hoja.setReactivos(20);
            hoja.GeneraPermutaciones();
            talvori::TReactivo reactivo;
            reactivo.setClave(ClaveFuzz);
            reactivo.setPathDeDatos(configuracion.Carpetas.CarpetaDatos);
            reactivo.PreparaReactivos(20);
            talvori::Lineas versiones;
            talvori::CargaReactivos(tipo, configuracion, hoja, reactivo, versiones);
        } catch (const talvori::ErrorTalvori&) {
        }
    }
    return 0;
}
