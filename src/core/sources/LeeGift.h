#pragma once

#include "core/sources/ReactivoFuente.h"

#include <string_view>

namespace talvori {

// Reads the multiple-choice questions of a GIFT file (UTF-8, with or without a byte-order mark):
//
//     $CATEGORY: Matemáticas              <- ignored
//     // estimulo: plano.jpg              <- optional: the stimulus of the next question
//     ::Q1:: ¿Cuánto es 2 + 2? {
//        =4                               <- the right answer
//        ~3 # feedback                    <- wrong answers; feedback after "#" is dropped
//        ~5
//     }
//
// Questions are separated by blank lines; other "//" lines are remarks. "\~ \= \# \{ \} \: \\" write
// those characters and "\n" a line break. "[html]" before the text keeps it as HTML; otherwise
// it is plain text. Any other kind of GIFT question (true/false, short answer, numeric, matching,
// essay) is a fault naming its line.
LecturaReactivos LeeGift(std::string_view texto);

} // namespace talvori
