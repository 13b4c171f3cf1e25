#include "core/datafiles/Numeros.h"

#include "core/datafiles/Cp1252.h"
#include "core/datafiles/ErrorTalvori.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace talvori {

std::optional<int> ConvierteEntero(std::string_view texto)
{
    // Most integers of the data files are a few plain digits (an exam file is little else): they
    // are read directly. Nine digits always fit in an int.
    if (!texto.empty() && texto.size() <= 9) {
        int directo = 0;
        bool soloDigitos = true;
        for (const char c : texto) {
            if (c < '0' || c > '9') {
                soloDigitos = false;
                break;
            }
            directo = directo * 10 + (c - '0');
        }
        if (soloDigitos) {
            return directo;
        }
    }
    bool negativo = false;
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
    if (error != std::errc() || fin != texto.data() + texto.size() || texto.front() == '-' ||
        texto.front() == '+') {
        return std::nullopt;
    }
    if (negativo) {
        valor = -valor;
    }
    // Hexadecimal texts cover the whole 32-bit pattern, as "$FFFFFFFF" is -1.
    if (base == 16 && valor > std::numeric_limits<int>::max() && valor <= 0xFFFFFFFFLL) {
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
    if (texto.empty() || texto.front() == '+') {
        return std::nullopt;
    }
    double valor = 0;
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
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

namespace {

// The shortest decimal form of the value ends in a 5 just after the last decimal kept: 8.125 for two
// decimals, and also 2.675, whose binary value lies just below the 5.
bool EsEmpateDecimal(double valor, int decimales)
{
    std::array<char, 64> buffer{};
    const auto [fin, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), valor, std::chars_format::scientific);
    if (error != std::errc()) {
        return false;
    }
    // d.ddddde±x: the digits without sign or point, and the power of ten of the first one.
    const std::string_view forma(buffer.data(), static_cast<std::size_t>(fin - buffer.data()));
    const std::size_t e = forma.find('e');
    std::string digitos;
    for (const char c : forma.substr(0, e)) {
        if (c >= '0' && c <= '9') {
            digitos += c;
        }
    }
    int exponente = 0;
    const std::string_view textoExponente = forma.substr(e + 1);
    const char* inicioExponente = textoExponente.data() + (textoExponente.front() == '+' ? 1 : 0);
    if (std::from_chars(inicioExponente, textoExponente.data() + textoExponente.size(), exponente).ec !=
        std::errc()) {
        return false;
    }
    const long long corte = static_cast<long long>(exponente) + 1 + decimales;
    return corte >= 0 && static_cast<long long>(digitos.size()) == corte + 1 && digitos.back() == '5';
}

} // namespace

namespace {

// Most figures of a report are small and lie well clear of a half: their digits come from one
// product and one rounding, kept only when the product's error (below 1e-7 here) cannot reach the
// half. Each of thousands of figures then spares two exact conversions.
std::optional<std::string> RealFijoRapido(double valor, int decimales)
{
    static constexpr std::array<double, 7> Potencias = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    if (decimales < 0 || decimales >= static_cast<int>(Potencias.size())) {
        return std::nullopt;
    }
    const double escalado = std::abs(valor) * Potencias[static_cast<std::size_t>(decimales)];
    if (!(escalado < 1e9)) { // also NaN
        return std::nullopt;
    }
    const double piso = std::floor(escalado);
    const double fraccion = escalado - piso;
    if (std::abs(fraccion - 0.5) < 1e-6) {
        return std::nullopt;
    }
    std::string digitos = std::to_string(static_cast<long long>(piso) + (fraccion > 0.5 ? 1 : 0));
    const auto largo = static_cast<std::size_t>(decimales) + 1;
    if (digitos.size() < largo) {
        digitos.insert(0, largo - digitos.size(), '0');
    }
    if (decimales > 0) {
        digitos.insert(digitos.size() - static_cast<std::size_t>(decimales), 1, '.');
    }
    return std::signbit(valor) ? "-" + digitos : digitos;
}

} // namespace

std::string RealFijo(double valor, int decimales)
{
    if (auto rapido = RealFijoRapido(valor, decimales)) {
        return std::move(*rapido);
    }
    return RealFijoExacto(valor, decimales);
}

std::string RealFijoExacto(double valor, int decimales)
{
    // Halves go away from zero, as a person rounding the printed figure by hand expects: the tie
    // is printed from the next value away from zero, which rounds the same way whatever the binary
    // value's last bits.
    if (std::isfinite(valor) && decimales >= 0 && EsEmpateDecimal(valor, decimales)) {
        valor = std::nextafter(valor, std::copysign(std::numeric_limits<double>::infinity(), valor));
    }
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
    const auto [fin, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), valor, std::chars_format::general, 15);
    if (error != std::errc()) {
        return {};
    }
    return std::string(buffer.data(), fin);
}

} // namespace talvori
