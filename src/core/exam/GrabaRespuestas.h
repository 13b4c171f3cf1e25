#pragma once

#include <filesystem>
#include <string>

namespace talvori {

class TPermuta;
struct DatosDelPrograma;

// The candidate's exam file in a folder: the ficha + ".dat". A ficha that would leave the folder
// gives an empty path, which no save can write.
std::filesystem::path ArchivoDeExamen(const std::filesystem::path& carpeta, const std::string& ficha);

// Writes the whole answer sheet, with the candidate's minutes used so far, into his exam file:
// the main copy in the results folder, the extra copy in the copy folder when field 8 of his record
// is "1", and the backup copy when the settings ask for one. Each copy is written whole or not at
// all. A main or backup copy that cannot be written is reported in a message box; the extra copy
// is not. With NoGrabaNada nothing is written and nothing shown. Returns whether the main copy
// was written.
bool GrabaRespuestas(TPermuta& permuta, const DatosDelPrograma& datos);

} // namespace talvori
