#pragma once

#include "core/settings/TConfiguracion.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace talvori {

class TPermuta;

// How the commands that work on collected exam files (califica, analiza) find and read them: the
// settings of a program folder, the exam files named or else every .dat of the institution's
// results folder, and each file read with the settings' key, option count, fixed options and
// versions, as the exam screen would read it back.

// CARPETA_PROGRAMA [EXAMEN.dat ...] [--utf8], and with a place for each [--html INFORME.html],
// [--fecha DD/MM/AAAA], [--xlsx LIBRO.xlsx] and [--con-inconclusos]. The
// exam files are kept as the text of their names, once: a day may bring thousands of them.
struct PedidoExamenes
{
    std::filesystem::path programa;
    std::vector<std::string> examenes;
    bool utf8 = false;
};

// The settings and the exam files to read.
struct LecturaExamenes
{
    TConfiguracion configuracion;
    std::vector<std::string> examenes;
};

// The settings of a program folder, with the folders of the institution they name; nullopt after
// writing the reason to errores.
std::optional<TConfiguracion> LeeAjustes(const std::filesystem::path& programa, std::ostream& errores);

// nullopt when the arguments are wrong (an unknown option, no program folder, --html or --xlsx
// without a file or twice, --fecha without a real day or twice, an option when its place is null).
std::optional<PedidoExamenes> LeePedidoExamenes(const std::vector<std::string>& argumentos,
                                                std::optional<std::filesystem::path>* informe = nullptr,
                                                std::optional<std::string>* fecha = nullptr,
                                                std::optional<std::filesystem::path>* libro = nullptr,
                                                bool* conInconclusos = nullptr);

// The settings of the program folder with the institution's working folders, and the exam files:
// those named, or every .dat of the results folder in name order. nullopt after writing the reason
// to errores (no settings file, settings of another version, no results folder).
std::optional<LecturaExamenes> PreparaLectura(PedidoExamenes&& pedido, std::ostream& errores);

// The answer sheet of one exam file. Raises an ErrorTalvori with the reader's reason when it cannot
// be read.
TPermuta LeeHojaExamen(const std::filesystem::path& examen, const TConfiguracion& configuracion);

// A path as a message shows it (UTF-8).
std::string ParaMostrar(const std::filesystem::path& ruta);

} // namespace talvori
