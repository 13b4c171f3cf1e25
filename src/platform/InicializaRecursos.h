#pragma once

namespace talvori {

// Registers the pictures compiled into the program (the files resources/*.qrc). The loaders call
// it themselves; code that opens ":/recursos/..." on its own calls it first. Safe to call often.
void InicializaRecursos();

} // namespace talvori
