#pragma once

#include "core/exam/GrabaRespuestas.h"

namespace talvori {

class MarcasRevision;
class TPermuta;
struct DatosDelPrograma;

// Saving the candidate's answer sheet with what the program knows of him: his ficha, exam type and
// minutes, his record, and the folders and copies the settings ask for.

// Writes the whole answer sheet, with the candidate's minutes used so far, into his exam file:
// the main copy in the results folder, the extra copy in the copy folder when field 8 of his record
// is "1", and the backup copy when the settings ask for one. Each copy is written whole or not at
// all. A main or backup copy that cannot be written is reported in a message box; the extra copy
// is not. With NoGrabaNada nothing is written and nothing shown. Returns whether the main copy
// was written.
bool GrabaRespuestas(TPermuta& permuta, const DatosDelPrograma& datos);

// The files of one save, the sheet's identification updated as a save updates it. marcas: the
// candidate's marks, written beside each exam file as <ficha>.mrc when the settings keep marks;
// nullptr for none.
GrabacionArmada ArmaGrabacion(TPermuta& permuta, const DatosDelPrograma& datos, const MarcasRevision* marcas);
// The message boxes of a save: the main copy's failure, the backup copy's failure followed by where
// the main copy went; each only when its flag allows it.
void AvisaGrabacion(const DatosDelPrograma& datos, const ResultadoGrabacion& resultado, bool avisaPrincipal,
                    bool avisaRespaldo);
// GrabaRespuestas with the marks: writes every file of the save here and now and shows its messages.
ResultadoGrabacion GrabaHojaYMarcas(TPermuta& permuta, const DatosDelPrograma& datos,
                                    const MarcasRevision* marcas);

} // namespace talvori
