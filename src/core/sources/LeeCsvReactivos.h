#pragma once

#include "core/sources/ReactivoFuente.h"

#include <string_view>

namespace talvori {

// Reads questions from a CSV file as a spreadsheet saves it: a title line naming the columns
// pregunta, correcta, incorrecta1, incorrecta2, incorrecta3 (more incorrectaN may follow) and,
// optionally, estimulo, in any order and letter case; one question a line after it. Comma or
// semicolon separates the fields; the text is UTF-8 (with or without a byte-order mark) or, when
// it is not valid UTF-8, Windows-1252. Texts are plain: &, < and > are shown as written.
LecturaReactivos LeeCsvReactivos(std::string_view texto);

// The text of a CSV file as UTF-8: without its byte-order mark, or converted from Windows-1252
// when it is not valid UTF-8.
std::string TextoCsvComoUtf8(std::string_view texto);

} // namespace talvori
