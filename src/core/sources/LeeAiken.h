#pragma once

#include "core/sources/ReactivoFuente.h"

#include <string_view>

namespace talvori {

// Reads a question file in the Aiken format (UTF-8, with or without a byte-order mark):
//
//     // estimulo: LECTURA1.TXX        <- optional: the stimulus of the next question
//     ¿Cuánto es 2 + 2?                <- the question, one or more lines
//     A. 3                             <- options "A." or "A)" and a blank, in order
//     B. 4
//     C. 5
//     ANSWER: B                        <- the letter of the right option
//
// Questions are separated by blank lines; other lines beginning with "//" are remarks. Texts are
// plain: &, < and > are shown as written.
LecturaReactivos LeeAiken(std::string_view texto);

} // namespace talvori
