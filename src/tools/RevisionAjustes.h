#pragma once

#include "core/datafiles/Lineas.h"
#include "tools/Hallazgo.h"

#include <string>
#include <vector>

namespace talvori {

// Faults of a settings file that the program passes over in silence: a key it does not know in a
// section it reads (a misspelt LIMITE leaves the limit at 180 minutes), and a value it reads as
// something else (TIENE_LIMITE=SI is FALSE, LIMITE=20m is 180). Texts are Windows-1252.
std::vector<Hallazgo> RevisaClavesDeAjustes(const Lineas& lineas, const std::string& archivo);

// The first line (from 1) holding text that looks like UTF-8 read as Windows-1252 ("Ã©" for "é"),
// 0 when none, and how many such lines there are.
struct TextoMalCodificado
{
    int linea = 0;
    int lineas = 0;
    std::string muestra; // the two characters as they stand, and as they were meant (Windows-1252)
};
TextoMalCodificado BuscaTextoMalCodificado(const Lineas& lineas);

// The finding's text for such a file.
std::string DescribeTextoMalCodificado(const TextoMalCodificado& texto);

} // namespace talvori
