#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace talvori {

// Number conversions that never depend on the user's locale: "." is the decimal separator.

// A 32-bit integer written as an optional sign and decimal digits, or "$" and hexadecimal digits.
// Nothing else may surround it.
std::optional<int> ConvierteEntero(std::string_view texto);

// Like ConvierteEntero, but raises an ErrorTalvori naming the text when it is not an integer.
int EnteroObligatorio(std::string_view texto);

// A real number with "." as its decimal separator and an optional exponent.
std::optional<double> ConvierteReal(std::string_view texto);

// Like ConvierteReal, but raises an ErrorTalvori naming the text when it is not a number.
double RealObligatorio(std::string_view texto);

std::string EnteroATexto(long long valor);

// Fixed notation with the given number of decimals: 523.00, 28.000. A half rounds away from zero,
// judged on the shortest decimal form of the value: 8.125 gives 8.13 and -2.675 gives -2.68.
std::string RealFijo(double valor, int decimales);
// RealFijo worked out from the exact binary value whatever it is; RealFijo gives the same text,
// faster for the usual figures.
std::string RealFijoExacto(double valor, int decimales);

// The shortest form up to 15 significant digits, without trailing zeros: 28, 28.25.
std::string RealGeneral(double valor);

} // namespace talvori
