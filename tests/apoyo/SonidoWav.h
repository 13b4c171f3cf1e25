#pragma once

#include <cstdint>
#include <string>

namespace talvori::pruebas {

// The bytes of an 8-bit mono PCM ".WAV" sound of `muestras` samples at 8000 samples per second
// (8000 make a second): a square tone, so that a played sound is not silence.
inline std::string SonidoWav(std::uint32_t muestras)
{
    std::string bytes;
    const auto agrega = [&bytes](std::uint32_t valor, int cuantos) {
        for (int k = 0; k < cuantos; ++k) {
            bytes += static_cast<char>((valor >> (8 * k)) & 0xFF);
        }
    };
    bytes += "RIFF";
    agrega(36 + muestras, 4);
    bytes += "WAVEfmt ";
    agrega(16, 4);
    agrega(1, 2); // PCM
    agrega(1, 2); // mono
    agrega(8000, 4);
    agrega(8000, 4); // bytes a second
    agrega(1, 2);    // bytes a sample
    agrega(8, 2);    // bits a sample
    bytes += "data";
    agrega(muestras, 4);
    for (std::uint32_t k = 0; k < muestras; ++k) {
        bytes += static_cast<char>(k % 32 < 16 ? 0x40 : 0xC0);
    }
    return bytes;
}

} // namespace talvori::pruebas
