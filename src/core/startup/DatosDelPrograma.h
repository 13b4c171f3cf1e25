#pragma once

#include "core/datafiles/Lineas.h"
#include "core/datafiles/TFichas.h"
#include "core/settings/TConfiguracion.h"
#include "core/startup/TCandidato.h"

namespace talvori {

// What the entry screen owns for the whole run and every other screen reads: the settings with the
// working folders, the candidate on show, and the candidate store whose loaded record is that
// candidate's record (its fields are read by number with Campo).
struct DatosDelPrograma
{
    TConfiguracion Configuracion;
    TCandidato Candidato;
    TFichas Fichas1;
    Lineas VersionesPorReactivo; // line n - 1: the version of bank item n in the exam being taken
};

} // namespace talvori
