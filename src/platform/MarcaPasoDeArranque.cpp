#include "platform/MarcaPasoDeArranque.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace talvori {

void MarcaPasoDeArranque(const char* paso)
{
    static const char* const archivo = std::getenv("TALVORI_PASOS_ARRANQUE");
    if (archivo == nullptr || *archivo == '\0') {
        return;
    }
    // steady_clock is the monotonic clock that every process of the system shares.
    const auto ahora = std::chrono::steady_clock::now().time_since_epoch();
    if (std::FILE* salida = std::fopen(archivo, "a")) {
        std::fprintf(
            salida, "%s %lld\n", paso,
            static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(ahora).count()));
        std::fclose(salida);
    }
}

} // namespace talvori
