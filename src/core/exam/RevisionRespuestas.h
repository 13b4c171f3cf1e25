#pragma once

#include <string_view>
#include <vector>

namespace talvori {

class TPermuta;

// How an answer went, as the review after the results shows it: the same four kinds the score
// counts (the bank's first option is the right one, its fifth the don't-know answer).
enum class ClaseRevision
{
    Omitida,
    Correcta,
    Incorrecta,
    NoSe,
};

// The kind in words, as a screen reader says it: "correcta", "incorrecta", "no lo sé", "omitida".
std::string_view PalabraDeRevision(ClaseRevision clase);
// The kind of position p's answer; Omitida for an unanswered position and for one outside the sheet.
ClaseRevision ClasificaRespuesta(const TPermuta& hoja, int p);
// Every position's kind, position p at p - 1.
std::vector<ClaseRevision> ClasificaHoja(const TPermuta& hoja);
// The shown option (1 to 5) that holds the bank's right option at position p; 0 when none does.
int OpcionCorrectaMostrada(const TPermuta& hoja, int p);
// Positions 1..Total without an answer.
int SinContestar(const TPermuta& hoja);

} // namespace talvori
