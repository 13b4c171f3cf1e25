#pragma once

#include "core/datafiles/Lineas.h"

namespace talvori {

struct TConfiguracion;
struct TCandidato;
class TFichas;

// The HTML lines that show a candidate's record on the entry screen: one line per shown field with
// its title in green and its value, the value of a field linked to a list file being the name of
// the list's entry of that code (looked up with contenedor; a code missing from the list shows the
// entry found before). The linked field at PosEnlace gives the candidate's exam type and carrera
// name. A link outside the shown fields links nothing. Raises an ErrorTalvori when a list file
// cannot be read or names a file outside the data folder.
Lineas LineasDeFicha(const TConfiguracion& configuracion, const TFichas& fichas, TFichas& contenedor,
                     TCandidato& candidato);

// The link of shown field n (from 1), or "-" when the field has none or does not exist.
std::string EnlaceDeCampo(const TConfiguracion& configuracion, int n);

} // namespace talvori
