/*
 * Character tests for the entry screen's ficha and name boxes; FichaSegura combines the refused
 * punctuation with the control-character test.
 */
#include "core/startup/ReglasDeCaptura.h"

#include <algorithm>

namespace talvori {

namespace {

constexpr std::string_view RechazadosEnFicha = ".,!@#$%^&*()\" ?><:;~`/\\[]+=-_";

bool EsControl(char caracter)
{
    const auto byte = static_cast<unsigned char>(caracter);
    // The cast to unsigned keeps bytes above 0x7F from turning negative, so they pass; bytes below
    // 0x20 and DEL do not.
    return byte < 0x20 || byte == 0x7F;
}

} // namespace

bool CaracterRechazadoEnFicha(char caracter)
{
    return RechazadosEnFicha.find(caracter) != std::string_view::npos;
}

bool FichaSegura(std::string_view ficha)
{
    // The size counts bytes, and an empty ficha is refused.
    if (ficha.empty() || ficha.size() > static_cast<std::size_t>(LargoMaximoFicha)) {
        return false;
    }
    return std::none_of(ficha.begin(), ficha.end(),
                        [](char c) { return CaracterRechazadoEnFicha(c) || EsControl(c); });
}

bool CaracterRechazadoEnNombre(char caracter)
{
    return caracter == ',' || EsControl(caracter);
}

bool CaracterRechazadoAlInicioDeNombre(char caracter)
{
    return caracter == '#';
}

} // namespace talvori
