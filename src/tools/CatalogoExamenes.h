#pragma once

#include "tools/LecturaExamenes.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace talvori {

// Whether an exam ended: the exam file says so (by its confirmation or its time limit) or that it
// is still in progress; a file written before it said either counts as ended when the candidate's
// results file (ficha + ".rra") lies beside it, and as unknown otherwise.
enum class EstadoExamen
{
    Terminado,
    Inconcluso,
    Desconocido
};

// "terminado", "inconcluso" or "desconocido".
const char* NombreEstado(EstadoExamen estado);

struct ExamenCatalogado
{
    std::string ruta;
    std::string ficha;
    EstadoExamen estado = EstadoExamen::Desconocido;
    long long minutos = -1; // -1 when the file's minutes are not a number
};

// The exam files of a run, each read once, each candidate once.
struct CatalogoExamenes
{
    std::vector<ExamenCatalogado> usados; // in the order the files were given
    long long duplicados = 0;             // files left out: a second copy of a ficha or a name given twice
    long long ilegibles = 0;              // files that cannot be read
    // Files kept at first that a later copy of their ficha replaced.
    long long reemplazados = 0;
};

// What a command does with each file the moment it is read, while the file is the one kept for
// its candidate: a later copy of the same ficha may still replace it (CatalogoExamenes::reemplazados
// then counts it). This lets a command use every sheet as it is read, instead of reading it again.
using AlLeerExamen = std::function<void(const ExamenCatalogado&, const TPermuta&)>;

// Reads every exam file of the run and keeps one per candidate: a file named twice once, and for a
// ficha found in several files the one with the most minutes, then the one saved last. Each file
// left out is named on errores with the one kept; each unreadable one with the reader's reason
// ("no se puede <verbo> ARCHIVO: ..."), except that when most files fail for looking scrambled
// with another key, one line says so instead of one per file.
CatalogoExamenes CatalogaExamenes(const LecturaExamenes& lectura, const std::string& verbo,
                                  std::ostream& errores, const AlLeerExamen& alLeer = {});

// The exam type of a sheet as a number; raises an ErrorTalvori naming the field and its line when it
// is not one.
int TipoExamenDe(const TPermuta& hoja);

// The score tables vardeks3.exf and vardeks7.exf of the data folder can be read: false, with one
// message on errores, when the program folder is broken, so that nothing is graded or written.
bool TablasLegibles(const TConfiguracion& configuracion, std::ostream& errores);

} // namespace talvori
