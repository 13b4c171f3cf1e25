#pragma once

namespace talvori {

// Whether a window can have see-through parts (a soft shadow, the corners around a rounded shape).
// On an X server without a compositing manager it cannot: the transparent parts come out black, so
// a window with a shape must cut itself out with a mask instead.
bool VentanasTranslucidas();

} // namespace talvori
