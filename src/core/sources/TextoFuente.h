#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace talvori {

// Small text helpers shared by the readers of question files. All work on UTF-8.

// Without the byte-order mark that many Windows editors put at the start of a UTF-8 file.
std::string_view SinMarcaDeOrden(std::string_view texto);

// The lines of a text file: LF, CR LF or CR alone end a line; a final line end adds no line.
std::vector<std::string> LineasDeTexto(std::string_view texto);

// Without blanks, tabs and line ends at either end.
std::string Recorta(std::string_view texto);

// Plain text as HTML that shows it as written: &, < and > become entities.
std::string EscapaHtml(std::string_view texto);

// Letters a-z as A-Z; the rest as it is.
std::string MayusculasAscii(std::string_view texto);

// The source comment that names a question's stimulus: "// estimulo: NOMBRE" (also "estímulo",
// any letter case). The name, or nothing when the line is no such comment.
bool EsComentarioEstimulo(std::string_view lineaRecortada, std::string& nombre);

} // namespace talvori
