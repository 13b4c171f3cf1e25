// The carrera list loader over an arbitrary stored file.
#include "ArchivoDeFuzz.h"
#include "core/datafiles/TLista.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    const auto archivo = ArchivoDeFuzz(datos, tamano, "carreras.exf");
    talvori::TLista lista;
    // The key comes from the first two bytes, low byte first. Inputs shorter than two bytes use 0.
    lista.setClave(tamano > 1 ? static_cast<std::uint16_t>(datos[0] | (datos[1] << 8)) : 0);
    lista.Carga(archivo);
    for (int i = 0; i < lista.Cantidad(); ++i) {
        lista.CodigoDe(i);
        lista.NombreDe(i);
    }
    // DejaSolo is given a code that exists in the list: the last entry's.
    if (lista.Cantidad() > 0) {
        lista.DejaSolo(lista.CodigoDe(lista.Cantidad() - 1));
    }
    return 0;
}
