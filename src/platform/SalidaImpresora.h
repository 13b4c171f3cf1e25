#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace talvori {

// The text output of the printed result sheet, opened by the name the settings give (ARCH_IMP):
// - "LPT1:" to "LPT9:" and "PRN", in any letter case, are the parallel ports /dev/lp0 to /dev/lp8
//   ("PRN" is the first one); a port is only opened, never created;
// - the name of a CUPS queue receives the text as one raw job, byte for byte;
// - anything else is a file path, created or emptied.
// Names are Windows-1252 text.

// The parallel-port device a name stands for, or nothing when it names no port.
std::optional<std::filesystem::path> PuertoParalelo(std::string_view nombre);

// The name of the default printer: the default CUPS destination (the user's choice first, then the
// server's). Nothing when there is no default printer, no printer server answers or the printing
// library cannot be loaded (MotivoSinImpresoras says why).
std::optional<std::string> ImpresoraPredeterminada();

// Why no printer queue can be used at all: the printing library (CUPS) cannot be loaded, in the
// system's words (Windows-1252). Empty when it loads.
std::string MotivoSinImpresoras();

// Sends the whole text to the target named. False when the target cannot be opened or does not
// take the whole text; a printer queue then cancels the job, so nothing of it is printed. An empty
// text empties a file and opens a port, but sends a queue no job.
bool EnviaTexto(const std::string& destino, std::string_view texto);

} // namespace talvori
