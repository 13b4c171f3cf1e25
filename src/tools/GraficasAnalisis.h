#pragma once

#include "core/analysis/ResumenTipo.h"

#include <string>

namespace talvori {

// The two charts of the analysis report, drawn as inline SVG so that the report needs no other
// file: the spread of standard scores and every item's facilidad against its discrimination.

// Bars of candidates per class of 50 points from 200 to 800, the count above each bar.
std::string HistogramaSvg(const ResumenTipo& tipo);

// One dot per item with a discrimination: facilidad across, discrimination up, the limits of the
// flags as dashed lines; items to review in another colour with their number beside them.
std::string DispersionSvg(const ResumenTipo& tipo);

// Text safe inside HTML or SVG (UTF-8 in, UTF-8 out).
std::string EscapaHtml(const std::string& texto);

} // namespace talvori
