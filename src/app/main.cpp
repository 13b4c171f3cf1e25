// Demo Oficial del TALVORI: the busy screen while the four screens are made, then the entry
// screen until the program ends.
#include "platform/AplicacionTalvori.h"
#include "platform/CajasDeMensaje.h"
#include "ui/screens/TFEntrada.h"
#include "ui/screens/TFExamen.h"
#include "ui/screens/TFOcupado.h"
#include "ui/screens/TFResult.h"
#include "ui/screens/TFSalir.h"

#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace talvori;

namespace {

// Only for measuring start-up: with this variable set the program ends once its entry screen is up.
bool MideArranque()
{
    const char* valor = std::getenv("TALVORI_MIDE_ARRANQUE");
    return valor != nullptr && *valor != '\0';
}

} // namespace

int main(int argc, char** argv)
{
    if (!AplicacionTalvori::HayPantalla()) {
        std::fputs("Demo Oficial del TALVORI: no hay pantalla gráfica (DISPLAY o WAYLAND_DISPLAY); "
                   "inicia el programa desde una sesión gráfica.\n",
                   stderr);
        return 1;
    }
    AplicacionTalvori aplicacion(argc, argv);
    InstalaCajasDeMensaje();

    auto ocupado = std::make_unique<TFOcupado>();
    ocupado->show();
    ocupado->repaint();
    QApplication::processEvents();

    // The application's name only: a display name would be added to every window's title
    // ("Resultados — Demo Oficial del TALVORI"), and each window has its own exact title.
    QApplication::setApplicationName(QStringLiteral("Demo Oficial del TALVORI"));
    auto entrada = std::make_unique<TFEntrada>();
    auto examen = std::make_unique<TFExamen>(entrada->Datos());
    auto resultados = std::make_unique<TFResult>(entrada->Datos(), examen->Permuta1());
    // The exit confirmation takes its button pictures from the exam screen, made before it.
    auto salir = std::make_unique<TFSalir>(*examen);
    examen->setPantallaResultados(resultados.get());
    examen->setPantallaSalida(salir.get());
    entrada->setPantallaExamen(examen.get());
    ocupado.reset();

    entrada->show();
    if (MideArranque()) {
        QTimer::singleShot(0, &aplicacion, [] { QCoreApplication::exit(0); });
    }
    return QApplication::exec();
}
