#pragma once

#include "core/datafiles/Lineas.h"
#include "core/sources/ReactivoFuente.h"

#include <vector>

namespace talvori {

// The lines of a bank file made from questions read from a source, in Windows-1252, and for each
// line the source line it comes from (for findings about the bank to name the source).
struct BancoDeFuente
{
    Lineas lineas;
    std::vector<int> origen;
    std::vector<FallaFuente> fallas;
};

// Writes questions as bank items: a header whose field 5 is the stimulus, the question, the right
// answer as option 1, the wrong ones as options 2 to 4 in their order and, when cantOpciones is 5,
// "No lo sé" as option 5; every block closed by "#####". A question with another number of wrong
// answers than the options need, or with a character that Windows-1252 lacks, is a fault.
BancoDeFuente EscribeBancoDeFuente(const std::vector<ReactivoFuente>& reactivos, int cantOpciones);

} // namespace talvori
