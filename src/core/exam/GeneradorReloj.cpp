#include "core/exam/GeneradorReloj.h"

#include <atomic>
#include <chrono>

namespace talvori {

namespace {

std::uint64_t SemillaDelReloj()
{
    // Two reseeds within one clock tick must not repeat the sequence: mix in a counter, shared
    // safely by sheets made on several threads (the data command reads exam files on several).
    static std::atomic<std::uint64_t> contador = 0;
    const auto ahora = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<std::uint64_t>(ahora) ^ (++contador * 0x9E3779B97F4A7C15ULL);
}

} // namespace

GeneradorReloj::GeneradorReloj() = default;

GeneradorReloj::GeneradorReloj(std::uint64_t semillaFija) : m_semillaFija(semillaFija), m_usaReloj(false)
{}

std::mt19937_64& GeneradorReloj::Motor()
{
    if (!m_motor) {
        m_motor.emplace(m_usaReloj ? SemillaDelReloj() : m_semillaFija);
    }
    return *m_motor;
}

void GeneradorReloj::Reinicia()
{
    if (m_usaReloj) {
        m_motor.emplace(SemillaDelReloj());
        return;
    }
    // Each restart of a fixed-seed generator gets its own, repeatable sequence.
    std::seed_seq semillas{m_semillaFija, ++m_reinicios};
    m_motor.emplace(semillas);
}

int GeneradorReloj::Entero(int n)
{
    if (n <= 1) {
        return 0;
    }
    return std::uniform_int_distribution<int>(0, n - 1)(Motor());
}

} // namespace talvori
