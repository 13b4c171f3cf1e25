#pragma once

#include "core/datafiles/Lineas.h"
#include "core/exam/TSeccionRec.h"

#include <string>
#include <vector>

namespace talvori {

class TPermuta;

// The norms of one exam type and the rows of its report, as the two score tables give them.
struct NormasExamen
{
    double Media = 0;
    double Desviacion = 1;
    std::vector<TSeccionRec> Secciones;
};

// The arithmetic of scoring: the norms from vardeks3.exf and vardeks7.exf, the counts by section
// and the conversion to the standard score.
class Calificador final
{
public:
    // Line tipoExamen of the exam-type table and the section-table lines it lists. Raises an
    // ErrorTalvori for a missing line, a field that is not a number, or a deviation of 0.
    static NormasExamen LeeNormas(const Lineas& tipos, const Lineas& secciones,
                                  const std::string& tipoExamen);

    // Counts every position of the sheet in the section holding its bank item, and sets Puntaje.
    static void Clasifica(const TPermuta& hoja, std::vector<TSeccionRec>& secciones);

    // (x - media) / desviacion x 100 + 500, kept as a 32-bit float, truncated, held in 200..800.
    static double PuntuacionEstandar(double x, double media, double desviacion);

    // The weighted combination as a 32-bit float, rounded to the nearest integer, halves to even.
    static double PuntuacionCombinada(double pesoExamen, double puntuacionExamen, double pesoPromedio,
                                      double puntuacionPromedio);
};

} // namespace talvori
