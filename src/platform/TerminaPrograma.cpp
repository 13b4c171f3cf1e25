#include "platform/TerminaPrograma.h"

#include <QApplication>

#include <utility>

namespace talvori {

namespace {

void CierraTodo()
{
    QApplication::closeAllWindows();
    // exit() also ends the nested loops of modal windows, so a modal screen cannot keep the run alive.
    QCoreApplication::exit(0);
}

Terminador& TerminadorActual()
{
    static Terminador terminador = CierraTodo;
    return terminador;
}

} // namespace

void TerminaPrograma()
{
    if (TerminadorActual()) {
        TerminadorActual()();
    }
}

Terminador CambiaTerminador(Terminador nuevo)
{
    return std::exchange(TerminadorActual(), std::move(nuevo));
}

} // namespace talvori
