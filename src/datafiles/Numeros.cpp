/*
 * Converts between text and numbers for the data files. ConvierteEntero and ConvierteReal return
 * nullopt for any text that is not wholly one number; the Obligatorio forms throw an ErrorTalvori
 * quoting the text instead. The writers use std::to_chars and return an empty string when their
 * buffer is too small.
 */
#include "datafiles/Numeros.h"

#include "datafiles/Cp1252.h"
#include "datafiles/ErrorTalvori.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace talvori {

std::optional<int> ConvierteEntero(std::string_view texto)
{
    bool negativo = false;
    // One optional sign comes first, then "$" for hexadecimal: "-$1F" is -31.
    if (!texto.empty() && (texto.front() == '-' || texto.front() == '+')) {
        negativo = texto.front() == '-';
        texto.remove_prefix(1);
    }
    int base = 10;
    if (!texto.empty() && texto.front() == '$') {
        base = 16;
        texto.remove_prefix(1);
    }
    if (texto.empty()) {
        return std::nullopt;
    }
    long long valor = 0;
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor, base);
    // from_chars would take a minus sign itself, so "--5" or "+-5" are refused here; trailing text
    // such as "12a" is refused by the end check.
    if (error != std::errc() || fin != texto.data() + texto.size() || texto.front() == '-' ||
        texto.front() == '+') {
        return std::nullopt;
    }
    if (negativo) {
        valor = -valor;
    }
    // Hexadecimal texts cover the whole 32-bit pattern, as "$FFFFFFFF" is -1.
    if (base == 16 && valor > std::numeric_limits<int>::max() && valor <= 0xFFFFFFFFLL) {
        // Example: "$FFFFFFFF" reads as 4294967295 and becomes -1, while "-$FFFFFFFF" stays below
        // int's range and is refused.
        valor -= 0x100000000LL;
    }
    if (valor < std::numeric_limits<int>::min() || valor > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(valor);
}

int EnteroObligatorio(std::string_view texto)
{
    if (const auto valor = ConvierteEntero(texto)) {
        return *valor;
    }
    throw ErrorTalvori("'" + std::string(texto) + Utf8ACp1252("' no es un valor entero válido"));
}

std::optional<double> ConvierteReal(std::string_view texto)
{
    if (!texto.empty() && texto.front() == '+') {
        texto.remove_prefix(1);
    }
    // A second "+" or an empty text is refused; from_chars takes a leading "-", so "-2.5" passes.
    if (texto.empty() || texto.front() == '+') {
        return std::nullopt;
    }
    double valor = 0;
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    // Text such as "inf" or "nan" parses but is refused as not finite.
    if (error != std::errc() || fin != texto.data() + texto.size() || !std::isfinite(valor)) {
        return std::nullopt;
    }
    return valor;
}

double RealObligatorio(std::string_view texto)
{
    if (const auto valor = ConvierteReal(texto)) {
        return *valor;
    }
    throw ErrorTalvori("'" + std::string(texto) + Utf8ACp1252("' no es un número válido"));
}

std::string EnteroATexto(long long valor)
{
    return std::to_string(valor);
}

std::string RealFijo(double valor, int decimales)
{
    std::array<char, 400> buffer{};
    const auto [fin, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), valor,
                                            std::chars_format::fixed, decimales);
    if (error != std::errc()) {
        return {};
    }
    return std::string(buffer.data(), fin);
}

std::string RealGeneral(double valor)
{
    std::array<char, 64> buffer{};
    // Fifteen significant digits with trailing zeros dropped: 0.1 + 0.2 prints as "0.3".
    const auto [fin, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), valor, std::chars_format::general, 15);
    if (error != std::errc()) {
        return {};
    }
    return std::string(buffer.data(), fin);
}

} // namespace talvori
