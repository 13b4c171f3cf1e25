#pragma once

#include "core/exam/GrabadorEnSegundoPlano.h"

#include <filesystem>
#include <string>
#include <vector>

namespace talvori {

// The candidate's exam file in a folder: the ficha + ".dat". A ficha that would leave the folder
// gives an empty path, which no save can write.
std::filesystem::path ArchivoDeExamen(const std::filesystem::path& carpeta, const std::string& ficha);

// One save of the sheet with its bytes built: every file it writes, in order (for each copy the
// exam file, then its marks file when marks are kept), and where the main and backup exam files
// stand among them. Built on the caller's thread, it may be written on another.
struct GrabacionArmada
{
    std::vector<ArchivoPorGrabar> Archivos;
    int Principal = -1; // index of the main exam file; -1 with NoGrabaNada
    int Respaldo = -1;  // index of the backup exam file; -1 without a backup copy
};

// How a save went: the main copy written, the backup copy tried and failed.
struct ResultadoGrabacion
{
    bool Principal = false;
    bool RespaldoFallido = false;
};

// The outcome of a save from what was written of each of its files.
ResultadoGrabacion ResultadoDe(const GrabacionArmada& grabacion, const std::vector<bool>& grabados);

} // namespace talvori
