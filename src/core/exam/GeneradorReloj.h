#pragma once

#include "core/exam/GeneradorAzar.h"

#include <cstdint>
#include <optional>
#include <random>

namespace talvori {

// Uniform draws from a Mersenne twister, reseeded from the system clock at each Reinicia. A fixed
// seed makes the sequence repeatable for tests. The twister is seeded at the first draw: most
// sheets are only read from files, and never draw.
class GeneradorReloj final : public GeneradorAzar
{
public:
    GeneradorReloj();
    // Reinicia takes its seeds from this one instead of the clock: the same seed, the same draws.
    explicit GeneradorReloj(std::uint64_t semillaFija);

    void Reinicia() override;
    int Entero(int n) override;

private:
    std::mt19937_64& Motor();

    std::optional<std::mt19937_64> m_motor;
    std::uint64_t m_semillaFija = 0;
    std::uint64_t m_reinicios = 0;
    bool m_usaReloj = true;
};

} // namespace talvori
