/*
 * Classifies each sheet position for the post-results review by the bank option behind the shown
 * answer. It also names the classes in words, finds which shown option holds the right answer, and
 * counts unanswered positions. Everything reads the sheet through TPermuta's accessors.
 */
#include "core/exam/RevisionRespuestas.h"

#include "core/exam/TPermuta.h"

namespace talvori {

std::string_view PalabraDeRevision(ClaseRevision clase)
{
    switch (clase) {
    case ClaseRevision::Correcta:
        return "correcta";
    case ClaseRevision::Incorrecta:
        return "incorrecta";
    case ClaseRevision::NoSe:
        return "no lo sé";
    case ClaseRevision::Omitida:
        break;
    }
    // Omitida, and any value outside the four named cases, falls through to "omitida".
    return "omitida";
}

ClaseRevision ClasificaRespuesta(const TPermuta& hoja, int p)
{
    // Scoring reads the same code: the bank option of the answer, from 1; 0 when there is none.
    switch (hoja.OpcionEn(p, hoja.RespuestaDe(p)) + 1) {
    case 1:
        return ClaseRevision::Correcta;
    case 2:
    case 3:
    case 4:
        return ClaseRevision::Incorrecta;
    case 5:
        return ClaseRevision::NoSe;
    default:
        return ClaseRevision::Omitida;
    }
}

std::vector<ClaseRevision> ClasificaHoja(const TPermuta& hoja)
{
    std::vector<ClaseRevision> clases;
    for (int p = 1; p <= hoja.Total_Reactivos(); ++p) {
        clases.push_back(ClasificaRespuesta(hoja, p));
    }
    return clases;
}

int OpcionCorrectaMostrada(const TPermuta& hoja, int p)
{
    // Capped at 5, matching the five shown slots of the exam screen.
    for (int k = 1; k <= hoja.CantOpciones() && k <= 5; ++k) {
        if (hoja.OpcionEn(p, k) == 0) {
            return k;
        }
    }
    return 0;
}

int SinContestar(const TPermuta& hoja)
{
    int cuenta = 0;
    for (int p = 1; p <= hoja.Total_Reactivos(); ++p) {
        // RespuestaDe also answers 0 for any position the sheet cannot show, so those count here
        // too.
        if (hoja.RespuestaDe(p) == 0) {
            ++cuenta;
        }
    }
    return cuenta;
}

} // namespace talvori
