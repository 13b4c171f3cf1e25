// The candidate store over an arbitrary stored file, scrambled and plain.
#include "ArchivoDeFuzz.h"
#include "core/datafiles/Mensajes.h"
#include "core/datafiles/TFichas.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    static const auto silencio =
        talvori::CambiaMostradorMensajes([](talvori::TipoMensaje, const std::string&) {});
    const auto archivo = ArchivoDeFuzz(datos, tamano, "vardeks2.exf");
    // With more than three bytes, the first three double as the ficha searched for, so the file
    // can hold a matching record; shorter inputs search "100".
    const std::string ficha =
        tamano > 3 ? std::string(reinterpret_cast<const char*>(datos), 3) : std::string("100");
    for (const bool encriptado : {true, false}) {
        talvori::TFichas fichas;
        // The first byte times 257 puts the same value in both bytes of the key; an empty input
        // uses 0.
        fichas.setClave(tamano > 0 ? datos[0] * 257u : 0u);
        fichas.setEncriptado(encriptado);
        if (fichas.Busca(ficha, archivo)) {
            fichas.Campo(1);
            fichas.Campo(100);
        }
        // Adds a record and searches for it again, so the writer runs on every file the reader was
        // given, in both modes.
        fichas.Agrega("999,NUEVO", archivo);
        fichas.Busca("999", archivo);
    }
    return 0;
}
