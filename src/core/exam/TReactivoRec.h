#pragma once

#include "core/datafiles/Lineas.h"

#include <array>
#include <string>

namespace talvori {

// One item of the question bank: its question, its options in bank order (option 1 is the correct
// one, option 5 the don't-know answer) and the names of its reading text and stimulus.
struct TReactivoRec
{
    Lineas Pregunta;
    std::array<Lineas, 5> Opciones; // bank option k at k - 1
    std::string ArchTexto;          // reading text (.TXX), at most 25 characters
    std::string ArchMedio;          // picture, sound or picture resource, at most 25 characters
};

} // namespace talvori
