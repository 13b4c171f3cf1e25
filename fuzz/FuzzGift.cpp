// A question file as an office writes it, read and written as bank items for 5 and 4 options.
#include "core/sources/BancoDeFuente.h"
#include "core/sources/LeeGift.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    const std::string_view texto(reinterpret_cast<const char*>(datos), tamano);
    const talvori::LecturaReactivos lectura = talvori::LeeGift(texto);
    for (const int opciones : {5, 4}) {
        const talvori::BancoDeFuente banco = talvori::EscribeBancoDeFuente(lectura.reactivos, opciones);
        if (banco.lineas.size() != banco.origen.size()) {
            __builtin_trap();
        }
    }
    return 0;
}
