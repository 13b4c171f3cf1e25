#pragma once

#include "core/datafiles/Lineas.h"

#include <functional>
#include <optional>
#include <string>

namespace talvori {

// The structure of one bank file as the question bank reads it: per item a header line, whose
// field 5 names the item's reading text, picture or sound, then the question block and one block
// per option, each closed by the delimiter line.
class RevisionBanco final
{
public:
    // Receives a finding: the line (from 1; 0 for the whole file) and its Windows-1252 text.
    using Aviso = std::function<void(int linea, const std::string& texto)>;
    // Receives the stimulus name of an item and the line of its header.
    using Estimulo = std::function<void(int linea, const std::string& nombre)>;

    static constexpr const char* Delimitador = "#####";

    RevisionBanco(int cantOpciones, Aviso aviso, Estimulo estimulo);

    // Walks the lines; returns the number of items found, or nothing when the blocks are out of
    // step (reported once), since then the items cannot be counted.
    std::optional<int> Revisa(const Lineas& lineas);

private:
    // Reads a block from line i; false when the file ends before its delimiter.
    bool LeeBloque(const Lineas& lineas, std::size_t& i, int& largo) const;

    int m_cantOpciones;
    Aviso m_aviso;
    Estimulo m_estimulo;
};

} // namespace talvori
