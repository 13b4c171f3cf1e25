// The HTML normaliser, which every text shown in a viewer passes through (question bank, help
// texts, reading texts).
#include "core/results/NormalizaHtml.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano)
{
    const std::string_view html(reinterpret_cast<const char*>(datos), tamano);
    const std::string una = talvori::NormalizaHtml(html);
    // A second pass changes nothing more: every fix is complete.
    if (talvori::NormalizaHtml(una) != una) {
        __builtin_trap();
    }
    return 0;
}
