// A marks file: read for a 100-position exam, its marks counted and written again.
#include "ArchivoCifradoDeFuzz.h"
#include "core/exam/MarcasRevision.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    const auto archivo = GrabaCifrado("marcas.mrc", ComoTexto(datos, tamano));
    talvori::MarcasRevision marcas;
    marcas.Dimensiona(100);
    marcas.Lee(archivo, ClaveFuzz);
    if (marcas.Cantidad() > marcas.Total() ||
        marcas.ComoLineas().size() != static_cast<std::size_t>(marcas.Cantidad())) {
        __builtin_trap();
    }
    marcas.Graba(Carpeta().ruta() / "copia.mrc", ClaveFuzz);
    return 0;
}
