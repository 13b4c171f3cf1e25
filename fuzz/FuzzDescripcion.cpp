// A picture's description file, as outside text.
#include "core/datafiles/DescripcionImagen.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    const std::string limpia =
        talvori::LimpiaDescripcion(std::string_view(reinterpret_cast<const char*>(datos), tamano));
    // Traps when the cleaned text breaks what the cleaner keeps: no longer than
    // LargoMaximoDescripcion, and no leading or trailing space.
    if (limpia.size() > talvori::LargoMaximoDescripcion ||
        (!limpia.empty() && (limpia.front() == ' ' || limpia.back() == ' '))) {
        __builtin_trap();
    }
    return 0;
}
