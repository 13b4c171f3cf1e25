#pragma once

#include "core/exam/GrabadorEnSegundoPlano.h"

#include <filesystem>
#include <string>
#include <vector>

namespace talvori {

class MarcasRevision;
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

// The files of one save, the sheet's identification updated as a save updates it. marcas: the
// candidate's marks, written beside each exam file as <ficha>.mrc when the settings keep marks;
// nullptr for none.
GrabacionArmada ArmaGrabacion(TPermuta& permuta, const DatosDelPrograma& datos, const MarcasRevision* marcas);
// The outcome of a save from what was written of each of its files.
ResultadoGrabacion ResultadoDe(const GrabacionArmada& grabacion, const std::vector<bool>& grabados);
// The message boxes of a save: the main copy's failure, the backup copy's failure followed by where
// the main copy went; each only when its flag allows it.
void AvisaGrabacion(const DatosDelPrograma& datos, const ResultadoGrabacion& resultado, bool avisaPrincipal,
                    bool avisaRespaldo);
// GrabaRespuestas with the marks: writes every file of the save here and now and shows its messages.
ResultadoGrabacion GrabaHojaYMarcas(TPermuta& permuta, const DatosDelPrograma& datos,
                                    const MarcasRevision* marcas);

} // namespace talvori
