#pragma once

#include <filesystem>

namespace talvori {

// The working folders, computed once at start-up. Every path ends with the platform separator.
struct TCarpetas
{
    std::filesystem::path CarpetaPrograma;   // the settings file vardeks1.exf
    std::filesystem::path CarpetaTrabajo;    // the per-user, per-institution working folder
    std::filesystem::path CarpetaDatos;      // question bank, lists, tables, pictures, sounds, help
    std::filesystem::path CarpetaResultados; // exam files and results files
    std::filesystem::path CarpetaRespaldo;   // backup copies of exam files
    std::filesystem::path CarpetaCopia;      // extra copies and earlier exam files of a record
    std::filesystem::path CarpetaFichas;     // the candidate file and the marker CONTROL.dat
};

} // namespace talvori
