/*
 * Turns the ESCALA setting into a window scale factor. Blanks are trimmed, an empty value is taken
 * as 1, and AUTO is derived from the screen size in quarter steps; any other text is accepted only
 * as a number within the range.
 */
#include "core/settings/EscalaVentanas.h"

#include "core/datafiles/Numeros.h"

#include <algorithm>
#include <cctype>

namespace talvori {

namespace {

std::string_view SinBlancos(std::string_view texto)
{
    // Only spaces and tabs are trimmed.
    const auto blanco = [](char c) {
        return c == ' ' || c == '\t';
    };
    while (!texto.empty() && blanco(texto.front())) {
        texto.remove_prefix(1);
    }
    while (!texto.empty() && blanco(texto.back())) {
        texto.remove_suffix(1);
    }
    return texto;
}

bool EsAuto(std::string_view texto)
{
    constexpr std::string_view Auto = "AUTO";
    // The four-iterator std::equal also requires equal lengths, so "auto" matches and "AUTOX" does
    // not.
    return std::equal(texto.begin(), texto.end(), Auto.begin(), Auto.end(),
                      [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; });
}

// In quarters, so that the steps are exact: 1920 / 256 = 7 and 1080 / 192 = 5 give 5 / 4.
double EscalaAutomatica(int anchoPantalla, int altoPantalla)
{
    if (anchoPantalla <= 0 || altoPantalla <= 0) {
        return EscalaMinima;
    }
    const int cuartos = std::min(anchoPantalla / 256, altoPantalla / 192);
    // For example, 1024 x 768 gives 4 quarters, which is 1.0; 800 x 600 gives 3, raised to 1; 4096
    // x 3072 gives 16, which is 4.0.
    return std::clamp(cuartos / 4.0, EscalaMinima, EscalaMaxima);
}

} // namespace

std::optional<double> EscalaPedida(std::string_view escala, int anchoPantalla, int altoPantalla)
{
    const std::string_view valor = SinBlancos(escala);
    if (valor.empty()) {
        return EscalaMinima;
    }
    if (EsAuto(valor)) {
        return EscalaAutomatica(anchoPantalla, altoPantalla);
    }
    const std::optional<double> factor = ConvierteReal(valor);
    // A value such as "5" or "0.5" is refused rather than clamped.
    if (!factor || *factor < EscalaMinima || *factor > EscalaMaxima) {
        return std::nullopt;
    }
    return *factor;
}

bool EscalaDependeDeLaPantalla(std::string_view escala)
{
    return EsAuto(SinBlancos(escala));
}

double EscalaDeVentanas(std::string_view escala, int anchoPantalla, int altoPantalla)
{
    return EscalaPedida(escala, anchoPantalla, altoPantalla).value_or(EscalaMinima);
}

} // namespace talvori
