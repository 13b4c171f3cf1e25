#pragma once

#include "core/datafiles/Lineas.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace talvori {

// The positions the candidate marked to come back to. They live beside his exam file in
// <ficha>.mrc, one position per line in increasing order, scrambled with the data key like every
// data file, and are written whole each time the exam file is; the exam file itself never changes.
// A marks file comes from outside like any other: a line that is not a position of this exam is
// dropped, and a file that cannot be read leaves no mark.
class MarcasRevision final
{
public:
    // Positions 1 to total, none marked.
    void Dimensiona(int total);
    int Total() const { return static_cast<int>(m_marcadas.size()); }

    // Marks an unmarked position and unmarks a marked one; returns whether it is marked now.
    // A position outside 1..Total is left alone (false).
    bool Alterna(int p);
    bool Marcada(int p) const;
    int Cantidad() const;

    Lineas ComoLineas() const;
    void DesdeLineas(const Lineas& lineas);

    // The marks file of a ficha inside a folder: ficha + ".mrc"; empty for a ficha that would
    // leave the folder.
    static std::filesystem::path ArchivoDeMarcas(const std::filesystem::path& carpeta,
                                                 const std::string& ficha);
    // Replaces the marks with those of the file; false, with no mark left, when it is missing or
    // unreadable.
    bool Lee(const std::filesystem::path& archivo, std::uint16_t clave);
    // The file's bytes as Graba writes them.
    std::string Contenido(std::uint16_t clave) const;
    // Writes the file atomically; raises an ErrorTalvori when it cannot.
    void Graba(const std::filesystem::path& archivo, std::uint16_t clave) const;

private:
    std::vector<bool> m_marcadas; // position p at p - 1
};

// The second line of the exit confirmation: "Marcadas: 3 · Sin contestar: 12" (Windows-1252).
std::string ResumenDeSalida(int marcadas, int sinContestar);

} // namespace talvori
