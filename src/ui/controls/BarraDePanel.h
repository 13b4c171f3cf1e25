#pragma once

class QScrollBar;

namespace talvori {

// A slim vertical scroll bar in the colours of the exam's dark panel, which takes no focus: for
// the long grid and a reading text longer than its room.
void PonBarraDePanel(QScrollBar& barra);

// Its width in pixels.
constexpr int AnchoBarraDePanel = 10;

} // namespace talvori
