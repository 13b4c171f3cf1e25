#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace talvori {

// Reads a whole file as bytes. Raises an ErrorTalvori naming the file when it cannot be read.
std::string LeeArchivoCompleto(const std::filesystem::path& archivo);

// Reads a whole regular file as bytes; nullopt when the name holds no regular file (none at all, a
// folder, a pipe: a pipe is never waited on). Raises an ErrorTalvori naming the file when a regular
// file cannot be read. One look at the file instead of a check and then a read.
std::optional<std::string> LeeArchivoRegular(const std::filesystem::path& archivo);

// Replaces a whole file: the bytes go to a temporary file in the same folder, which is flushed to
// disk and then renamed over the target, so a crash or a full disk leaves the old file whole.
// Raises an ErrorTalvori naming the file, and a full disk when that is the cause, when it cannot be
// written; the old file is then untouched and no temporary file is left. Before writing, it removes
// the temporary files of this same target that an earlier save, killed half-way, left behind.
//
// The temporary file is named "." + the target's name + ".grabando-" + six letters or digits; the
// writer holds it (a lock on POSIX, an open handle that shares nothing on Windows) until it is renamed.
void GrabaArchivoAtomico(const std::filesystem::path& archivo, std::string_view contenido);

// Removes from a folder the temporary files that killed saves left: only names this writer makes,
// only when no writer holds them and they were last written some seconds ago. Anything it cannot
// remove stays; it never fails.
void QuitaTemporalesHuerfanos(const std::filesystem::path& carpeta);

} // namespace talvori
