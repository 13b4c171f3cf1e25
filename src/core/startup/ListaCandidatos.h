#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace talvori {

// One line of a candidate list, its fields in Windows-1252.
struct FilaCandidato
{
    int linea = 0; // counted from 1 in the file
    std::vector<std::string> campos;
    std::string problema; // why the line cannot be read (Windows-1252); empty when it can
};

// A list of pre-registered candidates as an office keeps it in a spreadsheet: a title line naming
// the fields, then one candidate a line.
struct ListaCandidatos
{
    std::vector<std::string> titulos;
    std::vector<FilaCandidato> filas; // blank lines left out
};

// Reads the bytes of a CSV file: UTF-8 (with or without its byte-order mark) when the whole file is
// UTF-8, Windows-1252 otherwise; fields separated by ";" when the title line has a ";" and no ",",
// by "," otherwise; a field may be quoted, with its quotes doubled. Never fails: a line that cannot
// be read says why in its problema.
ListaCandidatos LeeListaCandidatos(std::string_view bytes);

} // namespace talvori
