#pragma once

namespace talvori {

// The source of the answer sheet's random choices: uniform integers in [0, n), restarted from a
// fresh seed before each shuffling step. The exam uses the clock-seeded GeneradorReloj; tests put
// a generator with a fixed seed in its place.
class GeneradorAzar
{
public:
    virtual ~GeneradorAzar() = default;

    // Starts a new sequence; called at the start of every shuffling step.
    virtual void Reinicia() = 0;

    // A uniform integer in [0, n); n is at least 1.
    virtual int Entero(int n) = 0;
};

} // namespace talvori
