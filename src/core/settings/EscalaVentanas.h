#pragma once

#include <optional>
#include <string_view>

namespace talvori {

// The one scale of every window, asked for by the setting INTERFACE ESCALA: empty or "1" keeps the
// windows at their design size; "AUTO" takes the largest multiple of 0.25 that is not above
// min(screen width / 1024, screen height / 768), never below 1 nor above 4, so that the exam fills a
// big screen as it fills 1024 x 768; a decimal number from 1 to 4 ("." as the separator) is the
// factor itself. Blanks around the value and the letter case of AUTO do not matter.

constexpr double EscalaMinima = 1.0;
constexpr double EscalaMaxima = 4.0;

// The factor for a screen of the given size in pixels (0 when it is not known: AUTO then gives 1);
// nothing when the value is none of the above.
std::optional<double> EscalaPedida(std::string_view escala, int anchoPantalla, int altoPantalla);

// True for AUTO, the one value whose factor depends on the screen.
bool EscalaDependeDeLaPantalla(std::string_view escala);

// The same, with 1 for a value that cannot be used: the program starts at design size.
double EscalaDeVentanas(std::string_view escala, int anchoPantalla, int altoPantalla);

} // namespace talvori
