// A question's picture laid out on windows scaled by ESCALA: the picture's size before the enlargement
// decides the frame, its place and the viewers' widths, so that the screen looks like the one at
// scale 1, only larger. The scale is fixed before the application object exists: this program has a
// main of its own that takes it from TALVORI_ESCALA_PRUEBA (ctest runs it at 1, 1.25 and 1.75).
#include "ExamenDePrueba.h"
#include "platform/EscalaDePantalla.h"
#include "ui/controls/VisorHtml.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

using namespace talvori;
using pruebas::ExamenDePrueba;

namespace {

// The layout at scale 1, in the windows' units.
struct CasoImagen
{
    const char* nombre;
    QSize medida;
    const char* marco; // the frame shown: Shape1 narrow, Shape2 wide
    QPoint lugar;
    int anchoVisor;
    int anchoOpciones;
};

std::ostream& operator<<(std::ostream& salida, const CasoImagen& caso)
{
    return salida << caso.nombre;
}

double Escala()
{
    return qApp->devicePixelRatio();
}

int EnPixeles(int unidades)
{
    return static_cast<int>(std::lround(unidades * Escala()));
}

// The rectangle of the panel's picture covered by the colour, in real pixels.
QRect Ocupa(const QImage& panel, QRgb color)
{
    QRect ocupa;
    for (int y = 0; y < panel.height(); ++y) {
        for (int x = 0; x < panel.width(); ++x) {
            if (panel.pixel(x, y) == color) {
                ocupa |= QRect(x, y, 1, 1);
            }
        }
    }
    return ocupa;
}

class ImagenEnEscala : public testing::TestWithParam<CasoImagen>
{
protected:
    void SetUp() override
    {
        // Position 4 shows the picture file mapa.bmp, read anew each time it is shown.
        QImage imagen(GetParam().medida, QImage::Format_RGB32);
        imagen.fill(ColorImagen);
        const std::filesystem::path archivo =
            m_fixture.Datos().Configuracion.Carpetas.CarpetaDatos / "mapa.bmp";
        ASSERT_TRUE(imagen.save(QString::fromStdString(archivo.string()), "BMP"));
        m_examen = m_fixture.CreaPantalla();
        m_examen->AbreExamen();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_examen.get()));
        m_examen->grab();
        for (int paso = 0; paso < 4; ++paso) {
            QKeyEvent pulsa(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
            QApplication::sendEvent(m_examen.get(), &pulsa);
        }
        ASSERT_EQ(Control<QLabel>("lblSel")->text(), QStringLiteral("4"));
    }

    template <class T> T* Control(const char* nombre) const
    {
        T* control = m_examen->findChild<T*>(QLatin1String(nombre));
        EXPECT_NE(control, nullptr) << nombre;
        return control;
    }

    static constexpr QRgb ColorImagen = 0xFFFF00FF;
    ExamenDePrueba m_fixture;
    std::unique_ptr<TFExamen> m_examen;
};

TEST_P(ImagenEnEscala, SeAcomodaComoAEscala1)
{
    const CasoImagen& caso = GetParam();
    const QLabel* imagen = Control<QLabel>("ImagenR");
    ASSERT_FALSE(imagen->isHidden());
    const bool angosto = QLatin1String(caso.marco) == QLatin1String("Shape1");
    EXPECT_EQ(Control<QWidget>("Shape1")->isHidden(), !angosto);
    EXPECT_EQ(Control<QWidget>("Shape2")->isHidden(), angosto);
    EXPECT_EQ(imagen->geometry(), QRect(caso.lugar, caso.medida));
    EXPECT_EQ(Control<VisorHtml>("Visor")->width(), caso.anchoVisor);
    EXPECT_EQ(Control<VisorHtml>("VOpc1")->width(), caso.anchoOpciones);

    // Drawn: the picture covers its place times the scale, in the frame's real pixels.
    QWidget* panel = Control<QWidget>("Panel1");
    const QImage dibujo = panel->grab().toImage();
    ASSERT_EQ(dibujo.devicePixelRatio(), Escala());
    const QRect ocupa = Ocupa(dibujo, ColorImagen);
    const QRect esperado(EnPixeles(caso.lugar.x()), EnPixeles(caso.lugar.y()), EnPixeles(caso.medida.width()),
                         EnPixeles(caso.medida.height()));
    EXPECT_LE((ocupa.topLeft() - esperado.topLeft()).manhattanLength(), 2)
        << "at " << ocupa.x() << "," << ocupa.y();
    EXPECT_LE((ocupa.bottomRight() - esperado.bottomRight()).manhattanLength(), 2)
        << "to " << ocupa.right() << "," << ocupa.bottom();
    const QRect marco = Control<QWidget>(caso.marco)->geometry();
    const int izquierda = ocupa.left() - EnPixeles(marco.left());
    const int derecha = EnPixeles(marco.right() + 1) - (ocupa.right() + 1);
    EXPECT_LE(std::abs(izquierda - derecha), 2) << "gaps " << izquierda << " / " << derecha;
}

INSTANTIATE_TEST_SUITE_P(
    Imagenes, ImagenEnEscala,
    testing::Values(CasoImagen{"Cuadrada160", {160, 160}, "Shape1", {414, 130}, 310, 274},
                    CasoImagen{"Cuadrada200", {200, 200}, "Shape1", {394, 110}, 310, 274},
                    CasoImagen{"Cuadrada240", {240, 240}, "Shape2", {355, 90}, 274, 238},
                    CasoImagen{"Ancha280x220", {280, 220}, "Shape2", {335, 100}, 274, 238},
                    CasoImagen{"Alta120x395", {120, 395}, "Shape1", {434, 12}, 310, 274}),
    [](const testing::TestParamInfo<CasoImagen>& info) { return info.param.nombre; });

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const pruebas::CarpetaTemporal casa;
    const std::filesystem::path ejecucion = casa / "ejecucion";
    std::filesystem::create_directories(ejecucion);
    std::filesystem::permissions(ejecucion, std::filesystem::perms::owner_all);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(ejecucion.string()));
    qputenv("QT_FONT_DPI", "96");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_ENABLE_HIGHDPI_SCALING");
    const QByteArray escala = qgetenv("TALVORI_ESCALA_PRUEBA");
    PreparaEscala(escala.isEmpty() ? "1" : escala.toStdString());
    QApplication aplicacion(argc, argv);
    return RUN_ALL_TESTS();
}
