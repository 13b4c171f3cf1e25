#pragma once

#include <functional>

namespace talvori {

// Ends the run: the results screen and a finished exam leave the program this way. The default
// closes every window, the main one included, and leaves every running event loop, modal ones too.
// Tests put a recorder in its place to see that the program would end.
void TerminaPrograma();

using Terminador = std::function<void()>;

// Replaces the function that ends the program and returns the one that was in place.
Terminador CambiaTerminador(Terminador nuevo);

} // namespace talvori
