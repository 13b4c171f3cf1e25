#pragma once

#include <string>

namespace talvori {

class TPermuta;
struct DatosResultado;

// The one line of the results file (ficha + ".rra"): ficha, name, record field 4, carrera, exam
// score, the grade as recorded, grade score, final score, date, omitted, correct, wrong answers and
// raw score with three decimals, joined by "," and neither quoted nor escaped. The caller ends it
// with CR LF.
std::string LineaResultado(const TPermuta& hoja, const DatosResultado& datos);

} // namespace talvori
