#pragma once

#include "core/analysis/ResumenTipo.h"
#include "tools/EtiquetasGrafica.h"

#include <string>
#include <vector>

namespace talvori {

// The charts of the analysis report, drawn as inline SVG so that the report needs no other file:
// the spread of right answers, every item's facilidad against its discrimination, and the Rasch
// map of candidates and items and the test's information.

// Bars of candidates per number of right answers, the quartiles and median as dashed lines.
std::string HistogramaSvg(const ResumenTipo& tipo);

// Candidates (by ability of their number of right answers) above a logit axis and items (by
// difficulty) below it; "" without a Rasch analysis.
std::string MapaRaschSvg(const ResumenTipo& tipo);

// The test information over ability; "" without a Rasch analysis.
std::string InformacionSvg(const ResumenTipo& tipo);

// The lines of the scatter that no item number may cross: the frame, the zero line and the
// limits of the flags.
std::vector<Segmento> LineasDispersion();

// One dot per item with a discrimination: facilidad across, discrimination up, the limits of the
// flags as dashed lines; items to review in another colour with their number beside them, clear
// of every dot, line and other number (further out with a leader line when crowded).
std::string DispersionSvg(const ResumenTipo& tipo);

// Text safe inside HTML or SVG (UTF-8 in, UTF-8 out).
std::string EscapaHtml(const std::string& texto);

} // namespace talvori
