// An exam file: read as a sheet, its versions listed, written again, scored and reported, counted
// twice in an item analysis, and a range of it taken over into another sheet.
#include "ArchivoCifradoDeFuzz.h"
#include "core/analysis/AnalisisReactivos.h"
#include "core/datafiles/EncryptIt.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/exam/Calificador.h"
#include "core/exam/TPermuta.h"
#include "core/startup/DatosExamen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    // Both tables are written once per process (exam type 1 and two sections), so scoring and
    // analysis have fixed tables while only the exam file varies.
    static const auto tipos = GrabaCifrado("vardeks3.exf", "1,20,8,1,2\n2,0,1,2");
    static const auto secciones = GrabaCifrado("vardeks7.exf", "s,10,A\ns,995,B");
    const auto archivo = GrabaCifrado("examen.dat", ComoTexto(datos, tamano));
    talvori::TPermuta hoja;
    hoja.setClave(ClaveFuzz);
    // Everything that needs a read sheet runs only when LeeExamen succeeds. The range import at
    // the end runs on every input.
    if (hoja.LeeExamen(archivo)) {
        try {
            talvori::Lineas versiones;
            talvori::ArmaVersiones(hoja, versiones);
        } catch (const talvori::ErrorTalvori&) {
        }
        // Writes the accepted sheet back to another file, so the writer sees whatever the reader
        // let through.
        hoja.GrabaExamen(Carpeta().ruta() / "copia.dat", "1", "1", "0", "R");
        try {
            hoja.Califica(tipos, secciones, 9.5, 8, 1, 50, 50);
            talvori::Lineas reporte;
            hoja.ReporteHTML(reporte, true, true, true, true, "E", "P");
        } catch (const talvori::ErrorTalvori&) {
        }
        try {
            talvori::Lineas lineasTipos;
            talvori::Lineas lineasSecciones;
            talvori::LeeEncriptado(tipos, ClaveFuzz, lineasTipos);
            talvori::LeeEncriptado(secciones, ClaveFuzz, lineasSecciones);
            // The norms are read back from the same scrambled files that Califica used, with the
            // same key.
            const auto normas = talvori::Calificador::LeeNormas(lineasTipos, lineasSecciones, "1");
            talvori::AnalisisReactivos analisis;
            // The same sheet is added twice: the first call takes the type's sections from the
            // norms, and the second counts a second candidate without doing so.
            analisis.Agrega(1, normas, hoja);
            analisis.Agrega(1, normas, hoja);
            const auto resultados = analisis.Resultados();
            static_cast<void>(resultados);
        } catch (const talvori::ErrorTalvori&) {
        }
    }
    // A fresh 20-position sheet takes positions 2 to 15 from the fuzzed file, even when LeeExamen
    // rejected it.
    talvori::TPermuta otra;
    otra.setClave(ClaveFuzz);
    otra.setReactivos(20);
    otra.GeneraPermutaciones();
    otra.ImportaRango(2, 15, archivo);
    return 0;
}
