#pragma once

#include <string>
#include <string_view>

namespace talvori {

// Prepares the program's HTML for the viewer, which reads a slightly stricter HTML than the texts
// were written for: a FONT COLOR of six hex digits without "#" gains the "#", FONT NAME is read as
// FACE, a TABLE BORDER without a value gets 1, and a table whose first cell comes before any TR
// gets the TR. Everything else, text and unknown tags alike, passes unchanged. Windows-1252 in,
// Windows-1252 out.
std::string NormalizaHtml(std::string_view html);

} // namespace talvori
