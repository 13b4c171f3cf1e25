// The screens on windows scaled 1.75 times (ESCALA on a 2560 x 1440 screen) with a desktop that says
// 120 dpi: the scale is fixed before the application object exists, so this program has a main of
// its own that fixes it as the program does.
#include "EntradaDePrueba.h"
#include "ExamenDePrueba.h"
#include "apoyo/CarpetaTemporal.h"
#include "platform/EscalaDePantalla.h"
#include "platform/FuentesGrandes.h"
#include "ui/controls/TNmalla.h"
#include "ui/screens/TFEntrada.h"
#include "ui/screens/TFExamen.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <filesystem>
#include <gtest/gtest.h>

using namespace talvori;

namespace {

constexpr double Escala = 1.75;

QString CarpetaMuestras()
{
    QDir().mkpath(QStringLiteral(TALVORI_CARPETA_MUESTRAS));
    return QStringLiteral(TALVORI_CARPETA_MUESTRAS);
}

TEST(EscalaPantallas, LaEscalaNoTapaLosPuntosPorPulgadaDelEscritorio)
{
    EXPECT_EQ(qApp->devicePixelRatio(), Escala);
    // The large-fonts rule sees the desktop's 120 dpi on top of the windows' scale.
    EXPECT_EQ(PuntosPorPulgadaPantalla(), 120);
    EXPECT_TRUE(FuentesGrandes());
}

TEST(EscalaPantallas, LaEntradaMide1115x838Pixeles)
{
    const pruebas::ProgramaDePrueba programa;
    programa.Configura();
    TFEntrada entrada(programa.Programa());
    entrada.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&entrada));
    EXPECT_EQ(entrada.size(), QSize(637, 479)) << "the design size in the windows' units";
    const QImage imagen = entrada.grab().toImage();
    EXPECT_EQ(imagen.size(), QSize(1115, 838));
    EXPECT_TRUE(imagen.save(CarpetaMuestras() + QStringLiteral("/entrada_escala_1.75.png")));
}

TEST(EscalaPantallas, ElExamenCentraSuPanelYDibujaLaMallaConLosPixelesDeLaEscala)
{
    pruebas::ExamenDePrueba fixture;
    const std::unique_ptr<TFExamen> examen = fixture.CreaPantalla();
    examen->AbreExamen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(examen.get()));
    QWidget* panel = examen->findChild<QWidget*>(QStringLiteral("Panel1"));
    ASSERT_NE(panel, nullptr);
    // left = width / 2 - 320 f, top = height / 2 - 270 f in real pixels.
    EXPECT_EQ(panel->pos(), QPoint(examen->width() / 2 - 320, examen->height() / 2 - 270));
    EXPECT_EQ(panel->size(), QSize(639, 513));
    examen->grab();
    const TNmalla& malla = examen->Nmalla1();
    // Cell numbers are drawn at the scaled size: the grid's picture has the real pixels.
    EXPECT_EQ(malla.Lienzo().devicePixelRatio(), Escala);
    EXPECT_EQ(malla.Lienzo().size(), QSize(438, 70)) << "250 x 40 at 1.75";
    EXPECT_TRUE(panel->grab().save(CarpetaMuestras() + QStringLiteral("/examen_escala_1.75.png")));
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const talvori::pruebas::CarpetaTemporal casa;
    const std::filesystem::path ejecucion = casa / "ejecucion";
    std::filesystem::create_directories(ejecucion);
    std::filesystem::permissions(ejecucion, std::filesystem::perms::owner_all);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(ejecucion.string()));
    qputenv("QT_FONT_DPI", "120");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_ENABLE_HIGHDPI_SCALING");
    talvori::PreparaEscala("1.75");
    QApplication aplicacion(argc, argv);
    return RUN_ALL_TESTS();
}
