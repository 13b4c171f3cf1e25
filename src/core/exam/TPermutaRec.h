#pragma once

#include "core/exam/OpcionesPosicion.h"

namespace talvori {

// One exam position of the answer sheet.
struct TPermutaRec
{
    int NumReactivo = 0;       // bank item shown here (from 1); 0 only while a block is shuffled
    OpcionesPosicion Opciones; // entry k - 1: the bank option (from 0) shown as option k
    int Version = 0;           // version whose texts the position shows
    int Respuesta = 0;         // shown option chosen, 1 (a) to 5 (e); 0 = not answered

    bool operator==(const TPermutaRec&) const = default;
};

} // namespace talvori
