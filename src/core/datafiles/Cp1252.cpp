#include "core/datafiles/Cp1252.h"

#include <array>
#include <optional>

namespace talvori {

namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> TablaAltos = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void AgregaUtf8(std::string& destino, char32_t c)
{
    if (c < 0x80) {
        destino += static_cast<char>(c);
    } else if (c < 0x800) {
        destino += static_cast<char>(0xC0 | (c >> 6));
        destino += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        destino += static_cast<char>(0xE0 | (c >> 12));
        destino += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        destino += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        destino += static_cast<char>(0xF0 | (c >> 18));
        destino += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        destino += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        destino += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 sequence at texto[i] and advances i past it. For a malformed sequence, nullopt,
// with i past the bytes read up to the first that breaks it: a stray continuation byte, a lead
// byte that no character uses (C0, C1, F5 to FF), a cut sequence, an over-long form such as C0 80,
// a surrogate or a code point past U+10FFFF.
std::optional<char32_t> SiguienteCodigo(std::string_view texto, std::size_t& i)
{
    const auto b0 = static_cast<unsigned char>(texto[i++]);
    if (b0 < 0x80) {
        return b0;
    }
    int resto = 0;
    char32_t codigo = 0;
    // The second byte's range is what rules out over-long forms, surrogates and values past U+10FFFF.
    unsigned char minimo = 0x80;
    unsigned char maximo = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        resto = 1;
        codigo = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        resto = 2;
        codigo = b0 & 0x0F;
        minimo = b0 == 0xE0 ? 0xA0 : 0x80;
        maximo = b0 == 0xED ? 0x9F : 0xBF;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        resto = 3;
        codigo = b0 & 0x07;
        minimo = b0 == 0xF0 ? 0x90 : 0x80;
        maximo = b0 == 0xF4 ? 0x8F : 0xBF;
    } else {
        return std::nullopt;
    }
    for (int k = 0; k < resto; ++k) {
        if (i >= texto.size()) {
            return std::nullopt;
        }
        const auto b = static_cast<unsigned char>(texto[i]);
        if (b < (k == 0 ? minimo : 0x80) || b > (k == 0 ? maximo : 0xBF)) {
            return std::nullopt;
        }
        codigo = (codigo << 6) | (b & 0x3F);
        ++i;
    }
    return codigo;
}

} // namespace

char32_t CodigoUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F) {
        return TablaAltos[byte - 0x80];
    }
    return byte;
}

int ByteCp1252(char32_t codigo)
{
    if (codigo < 0x80 || (codigo >= 0xA0 && codigo <= 0xFF)) {
        return static_cast<int>(codigo);
    }
    for (std::size_t k = 0; k < TablaAltos.size(); ++k) {
        if (TablaAltos[k] == codigo) {
            return static_cast<int>(0x80 + k);
        }
    }
    return -1;
}

std::string Cp1252AUtf8(std::string_view texto)
{
    std::string resultado;
    resultado.reserve(texto.size() + texto.size() / 8);
    for (const char c : texto) {
        AgregaUtf8(resultado, CodigoUnicode(static_cast<unsigned char>(c)));
    }
    return resultado;
}

std::string Utf8ACp1252(std::string_view texto)
{
    std::string resultado;
    resultado.reserve(texto.size());
    std::size_t i = 0;
    while (i < texto.size()) {
        const auto codigo = SiguienteCodigo(texto, i);
        const int byte = codigo ? ByteCp1252(*codigo) : -1;
        resultado += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return resultado;
}

ConversionUtf8 Utf8ACp1252Exacto(std::string_view texto)
{
    ConversionUtf8 conversion;
    conversion.texto.reserve(texto.size());
    std::size_t i = 0;
    for (std::size_t columna = 1; i < texto.size(); ++columna) {
        const std::size_t inicio = i;
        const auto codigo = SiguienteCodigo(texto, i);
        const int byte = codigo ? ByteCp1252(*codigo) : -1;
        if (byte < 0) {
            conversion.falla = codigo ? FallaUtf8::FueraDeCp1252 : FallaUtf8::SecuenciaInvalida;
            conversion.columna = columna;
            conversion.primerByte = static_cast<unsigned char>(texto[inicio]);
            conversion.codigo = codigo.value_or(0);
            conversion.texto.clear();
            return conversion;
        }
        conversion.texto += static_cast<char>(byte);
    }
    return conversion;
}

std::string MayusculasCp1252(std::string_view texto)
{
    std::string resultado(texto);
    for (char& c : resultado) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7)) {
            c = static_cast<char>(b - 0x20);
        } else if (b == 0x9A || b == 0x9C || b == 0x9E) {
            c = static_cast<char>(b - 0x10);
        } else if (b == 0xFF) {
            c = static_cast<char>(0x9F);
        }
    }
    return resultado;
}

} // namespace talvori
