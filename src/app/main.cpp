// Demo Oficial del TALVORI: the busy screen while the entry screen is made, then the entry
// screen until the program ends; the exam's screens are made when the exam begins.
#include "core/settings/SoloLeeIni.h"
#include "core/settings/TConfiguracion.h"
#include "platform/AplicacionTalvori.h"
#include "platform/CajasDeMensaje.h"
#include "platform/CarpetaDelPrograma.h"
#include "platform/DialogoSobreVentana.h"
#include "platform/EscalaDePantalla.h"
#include "platform/MarcaPasoDeArranque.h"
#include "platform/PlataformaGrafica.h"
#include "ui/screens/TFEntrada.h"
#include "ui/screens/TFExamen.h"
#include "ui/screens/TFOcupado.h"
#include "ui/screens/TFResult.h"
#include "ui/screens/TFSalir.h"

#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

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
    MarcaPasoDeArranque("inicio");
    if (const std::string falta = AplicacionTalvori::FaltaPantalla(); !falta.empty()) {
        std::fprintf(stderr, "Demo Oficial del TALVORI: %s\n", falta.c_str());
        return 1;
    }
    // The settings come first: their scale must be fixed before the application object exists.
    const std::filesystem::path carpetaPrograma = CarpetaDelPrograma();
    TConfiguracion configuracion;
    std::string mensajeInicio = SoloLeeIni(carpetaPrograma, configuracion);
    // The platform too: on a Wayland desktop with its X11 layer the program runs on X11.
    EligePlataforma();
    PreparaEscala(configuracion.Escala);
    AplicacionTalvori aplicacion(argc, argv);
    InstalaCajasDeMensaje();
    MarcaPasoDeArranque("aplicacion");

    auto ocupado = std::make_unique<TFOcupado>();
    ocupado->show();
    ocupado->repaint();
    QApplication::processEvents();
    MarcaPasoDeArranque("ocupado");

    // The application's name only: a display name would be added to every window's title
    // ("Resultados — Demo Oficial del TALVORI"), and each window has its own exact title.
    QApplication::setApplicationName(QStringLiteral("Demo Oficial del TALVORI"));
    auto entrada = std::make_unique<TFEntrada>(carpetaPrograma, configuracion, std::move(mensajeInicio));
    // The exam, results and exit screens are made when the candidate first goes on to his exam:
    // many starts end at the entry screen, and the others need not wait for them.
    std::unique_ptr<TFExamen> examen;
    std::unique_ptr<TFResult> resultados;
    std::unique_ptr<TFSalir> salir;
    entrada->setFabricaExamen([&]() -> TFExamen* {
        examen = std::make_unique<TFExamen>(entrada->Datos());
        // The results and the exit confirmation open over the full-screen exam: windows of their
        // own without taskbar entries, or drawn inside it on a Wayland desktop. They are destroyed
        // first.
        resultados = std::make_unique<TFResult>(entrada->Datos(), examen->Permuta1());
        // The exit confirmation takes its button pictures from the exam screen, made before it.
        salir = std::make_unique<TFSalir>(*examen);
        PonDialogoSobre(*resultados, *examen);
        PonDialogoSobre(*salir, *examen);
        examen->setPantallaResultados(resultados.get());
        examen->setPantallaSalida(salir.get());
        return examen.get();
    });
    ocupado.reset();
    MarcaPasoDeArranque("pantallas");

    entrada->show();
    if (MideArranque()) {
        // Leaves the loop once the events queued now are handled, the entry screen's first paint
        // among them.
        QTimer::singleShot(0, &aplicacion, [] { QCoreApplication::exit(0); });
    }
    const int codigo = QApplication::exec();
    MarcaPasoDeArranque("fin");
    return codigo;
}
