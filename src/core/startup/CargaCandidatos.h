#pragma once

#include "core/datafiles/Lineas.h"
#include "core/startup/ListaCandidatos.h"

#include <string>
#include <vector>

namespace talvori {

struct TConfiguracion;
class TLista;

// A field of a list line that registration would refuse.
struct ProblemaCandidato
{
    int linea = 0;
    std::string campo;       // the title of the column, or empty for the whole line
    std::string descripcion; // Windows-1252
};

// The records a candidate list gives, as registration at the entry screen would have built them,
// and the problems of the lines that registration would refuse.
struct CandidatosCargados
{
    Lineas registros;
    std::vector<ProblemaCandidato> problemas;
};

// What the candidate list must give and where the carrera codes come from.
struct ReglasDeLista
{
    std::string tituloFicha;   // the title of record field 1 in the settings
    std::string tituloNombre;  // field 2
    std::string tituloCarrera; // the linked field; empty when registration offers no list
    const TLista* lista1 = nullptr;
    const TLista* lista2 = nullptr; // the companion list; empty when none
    std::string archivoLista1;
    std::string archivoLista2;
};

// The titles the settings give the ficha, the name and the carrera, and the files of the carrera
// list and its companion; lista1 and lista2 are to hold those lists (empty when the settings link
// none) when the lines are checked.
ReglasDeLista ReglasDeLaConfiguracion(const TConfiguracion& configuracion, const TLista& lista1,
                                      const TLista& lista2);

// Checks every line as registration does (a ficha of 1 to 10 characters without the refused ones,
// a name of 1 to 30 without commas nor a leading "#", a carrera code of the list) plus a ficha given
// twice or already among registradas (the fichas of the candidate file), and builds the record of
// each good line, dated fecha. Columns are matched to the titles ignoring letter case.
CandidatosCargados CargaCandidatos(const ListaCandidatos& lista, const ReglasDeLista& reglas,
                                   const Lineas& registradas, const std::string& fecha);

} // namespace talvori
