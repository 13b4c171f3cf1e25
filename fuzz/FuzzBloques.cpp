// A block file: a fresh answer sheet generated from it, items, options and versions shuffled.
#include "ArchivoCifradoDeFuzz.h"
#include "core/datafiles/Mensajes.h"
#include "core/exam/TPermuta.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    // Held in a static, so the silent message display is installed once for the whole process
    // rather than once per input.
    static const auto silencio =
        talvori::CambiaMostradorMensajes([](talvori::TipoMensaje, const std::string&) {});
    const auto archivo = GrabaCifrado("bloques.exf", ComoTexto(datos, tamano));
    talvori::TPermuta hoja;
    hoja.setClave(ClaveFuzz);
    hoja.setPermutaReactivos(true);
    hoja.setPermutaOpciones(true);
    hoja.setVersiones("1,2,3");
    hoja.setPermutaVersiones(true);
    hoja.setArchPerm(archivo);
    // The positions are only queried when GeneraPermutaciones reports success.
    if (hoja.GeneraPermutaciones()) {
        // p runs from 0 to the total plus one, so positions outside the sheet at both ends are
        // asked for too. 1 + p % 6 cycles the option asked through 1 to 6.
        for (int p = 0; p <= hoja.Total_Reactivos() + 1; ++p) {
            hoja.ReactivoEn(p);
            hoja.OpcionEn(p, 1 + p % 6);
            hoja.VersionDe(p);
        }
    }
    return 0;
}
