// One candidate's whole road through the real screens on the demo data, driven by synthesised keys
// and mouse clicks: type a ficha, register, continue, answer by key and by mouse, leave with Escape
// and "Si", see the results screen, close it; then his candidate record, exam file and results file
// are on disk.
#include "apoyo/CapturaMensajes.h"
#include "apoyo/Hoy.h"
#include "core/datafiles/EncryptIt.h"
#include "core/datafiles/LineasPlanas.h"
#include "core/exam/TPermuta.h"
#include "core/startup/RegistroNuevo.h"
#include "platform/TerminaPrograma.h"
#include "ui/controls/TBtnCool.h"
#include "ui/controls/TNmalla.h"
#include "ui/controls/VisorHtml.h"
#include "ui/screens/TFEntrada.h"
#include "ui/screens/TFExamen.h"
#include "ui/screens/TFResult.h"
#include "ui/screens/TFSalir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

using namespace talvori;
using namespace talvori::pruebas;

namespace {

template <typename T> T* Control(QWidget& pantalla, const char* nombre)
{
    T* control = pantalla.findChild<T*>(QLatin1String(nombre));
    EXPECT_NE(control, nullptr) << nombre;
    return control;
}

// Lets the event loop run (painting included) until `listo` holds, for at most five seconds.
bool EsperaQue(const std::function<bool()>& listo)
{
    QElapsedTimer reloj;
    reloj.start();
    while (!listo() && reloj.elapsed() < 5000) {
        QTest::qWait(10);
    }
    return listo();
}

void Suelta(QWidget* boton)
{
    QTest::mouseClick(boton, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
}

// Runs `accion` as soon as `listo` holds, polling the running (possibly modal) loop; gives up after
// a few seconds so that the test never hangs.
void Cuando(std::function<bool()> listo, std::function<void()> accion, int intentos = 100)
{
    QTimer::singleShot(50, [listo, accion, intentos] {
        if (listo()) {
            accion();
        } else if (intentos > 0) {
            Cuando(listo, accion, intentos - 1);
        }
    });
}

TEST(RecorridoCompleto, DeLaFichaAlArchivoDeResultados)
{
    CapturaMensajes mensajes;
    int terminaciones = 0;
    const Terminador anterior = CambiaTerminador([&] {
        ++terminaciones;
        QApplication::closeAllWindows(); // also ends the modal loops of the last screens
    });
    // Whatever happens, nothing waits longer than this.
    QTimer guardia;
    guardia.setSingleShot(true);
    QObject::connect(&guardia, &QTimer::timeout, [] { QApplication::closeAllWindows(); });
    guardia.start(30000);

    TFEntrada entrada(std::filesystem::path(TALVORI_CARPETA_DEMO));
    TFExamen examen(entrada.Datos());
    TFResult resultados(entrada.Datos(), examen.Permuta1());
    TFSalir salir(examen);
    examen.setPantallaResultados(&resultados);
    examen.setPantallaSalida(&salir);
    entrada.setPantallaExamen(&examen);
    entrada.show();
    entrada.FormActivate();
    ASSERT_TRUE(entrada.MensajeInicio().empty());

    // The ficha ends in 1: every item in version 1. It is not registered yet.
    auto* ficha = Control<QLineEdit>(entrada, "edtFicha");
    QTest::keyClicks(ficha, QStringLiteral("7-0.0 21"));
    EXPECT_EQ(ficha->text(), QStringLiteral("70021"));
    QTest::keyClick(ficha, Qt::Key_Return);
    auto* nombre = Control<QLineEdit>(entrada, "edtNombre");
    ASSERT_TRUE(nombre->isEnabled());
    QTest::keyClicks(nombre, QStringLiteral("ANA, TORRES"));
    auto* carrera = Control<QComboBox>(entrada, "cbCarrera");
    QTest::keyClick(carrera, Qt::Key_Down);
    QTest::keyClick(carrera, Qt::Key_Down); // the second carrera: Medicina
    ASSERT_EQ(carrera->currentIndex(), 1);
    Suelta(Control<QWidget>(entrada, "BtnInicia")); // Registrar
    ASSERT_FALSE(Control<VisorHtml>(entrada, "Visor")->isHidden());

    // The candidate's clicks reach the active window, as on a real display.
    QApplication::setActiveWindow(&entrada);
    Suelta(Control<QWidget>(entrada, "BtnInicia")); // Continuar: the exam opens
    ASSERT_TRUE(examen.isVisible());
    EXPECT_FALSE(entrada.isVisible());
    QApplication::setActiveWindow(&examen);
    // A candidate types once the screen is painted; the grid takes keys from its first paint on.
    ASSERT_TRUE(EsperaQue([&] { return !examen.Nmalla1().Ocupada(); }));

    // Enter shows the first question; "a" answers it; the right arrow goes on; a click answers "b".
    QTest::keyClick(&examen, Qt::Key_Return);
    QTest::keyClick(&examen, Qt::Key_A, Qt::NoModifier);
    QTest::keyClick(&examen, Qt::Key_Right);
    Suelta(Control<QWidget>(examen, "NOpc2"));
    EXPECT_EQ(examen.Permuta1().RespuestaDe(1), 1);
    EXPECT_EQ(examen.Permuta1().RespuestaDe(2), 2);

    // Escape asks; "Si" leaves; the results screen shows and is closed.
    bool vioResultados = false;
    Cuando([&] { return salir.isVisible(); }, [&] { Suelta(Control<QWidget>(salir, "BtnTexto")); });
    Cuando([&] { return resultados.isVisible(); },
           [&] {
               vioResultados = true;
               QTest::mouseClick(Control<QAbstractButton>(resultados, "SalirExamenBtn"), Qt::LeftButton);
           });
    QTest::keyPress(&examen, Qt::Key_Escape);
    QTest::keyRelease(&examen, Qt::Key_Escape);
    EXPECT_TRUE(vioResultados);
    EXPECT_EQ(terminaciones, 1);
    EXPECT_TRUE(mensajes.mensajes().empty()) << mensajes.textosUtf8().front();
    guardia.stop();
    CambiaTerminador(anterior);

    // What is left on disk.
    const TCarpetas& carpetas = entrada.Datos().Configuracion.Carpetas;
    const std::uint16_t clave = entrada.Datos().Configuracion.Clave();
    Lineas fichas;
    LeeEncriptado(carpetas.CarpetaFichas / "vardeks2.exf", clave, fichas);
    const std::string registro = "70021,ANA TORRES,MED," + pruebas::Hoy() + ",0";
    EXPECT_EQ(fichas, Lineas{registro});
    TPermuta hoja;
    hoja.setClave(clave);
    ASSERT_TRUE(hoja.LeeExamen(carpetas.CarpetaResultados / "70021.dat"));
    EXPECT_EQ(hoja.Ficha(), "70021");
    EXPECT_EQ(hoja.RegistroFicha(), registro);
    EXPECT_EQ(hoja.RespuestaDe(1), 1);
    EXPECT_EQ(hoja.RespuestaDe(2), 2);
    EXPECT_EQ(hoja.RespuestaDe(3), 0);
    for (int p = 1; p <= hoja.Total_Reactivos(); ++p) {
        EXPECT_EQ(hoja.VersionDe(p), 1) << p;
    }
    const Lineas resultado = LeeLineasPlanas(carpetas.CarpetaResultados / "70021.rra");
    ASSERT_EQ(resultado.size(), 1u);
    EXPECT_EQ(resultado[0].rfind("70021,", 0), 0u) << resultado[0];
}

} // namespace
