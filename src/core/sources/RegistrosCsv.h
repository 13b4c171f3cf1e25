#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace talvori {

// One record of a CSV file: the line it begins on (from 1) and its fields.
struct RegistroCsv
{
    int linea = 0;
    std::vector<std::string> campos;
};

// The records of a CSV text as spreadsheets write it: fields split by the delimiter, a field in
// double quotes may hold the delimiter, line ends and "" for a quote; LF, CR LF or CR end a record.
// Empty lines give no record. A quote left open runs to the end of the text (cerradas false).
struct TablaCsv
{
    std::vector<RegistroCsv> registros;
    bool comillasCerradas = true;
};
TablaCsv LeeRegistrosCsv(std::string_view texto, char delimitador);

// The delimiter of a CSV text, judged on its first line: ";" when it has more semicolons than
// commas outside quotes (as spreadsheets in Spanish save it), else ",".
char DelimitadorCsv(std::string_view texto);

} // namespace talvori
