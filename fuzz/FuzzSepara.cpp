// The delimited-item splitters; the first byte chooses the delimiter.
#include "core/datafiles/SeparaDatos.h"
#include "core/datafiles/TMyStringData.h"
#include "core/datafiles/TStringData.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    // The first byte is needed for the delimiter, so an empty input is skipped.
    if (tamano == 0) {
        return 0;
    }
    const std::string delimitador(1, static_cast<char>(datos[0]));
    const std::string_view texto(reinterpret_cast<const char*>(datos + 1), tamano - 1);
    talvori::TMyStringData mio;
    mio.Separa(texto, delimitador);
    // The indices run from 0 to Count() + 1, one past each end of the items.
    for (int n = 0; n <= mio.Count() + 1; ++n) {
        mio.Dato(n);
    }
    talvori::TStringData componente;
    componente.setDelimitador(delimitador);
    componente.Separa(texto);
    // Reads item 1 and then removes it until none remain. The loop ends only because each removal
    // lowers Count.
    while (componente.Count() > 0) {
        componente.Dato(1);
        componente.BorraDato(1);
    }
    talvori::SeparaDatos(texto, "#####");
    return 0;
}
