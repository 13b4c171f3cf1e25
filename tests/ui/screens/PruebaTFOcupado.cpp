/*
 * Checks the busy window and its search animation. The first test pins the window's size, blank
 * title and missing close button, and where its label and animation sit, then saves a picture of
 * the window to the samples folder. The second test steps the animation through every frame and
 * expects it to wrap back to the first.
 */
#include "ui/controls/AnimacionBusqueda.h"
#include "ui/screens/TFOcupado.h"

#include <QDir>
#include <QLabel>

#include <gtest/gtest.h>

using namespace talvori;

namespace {

TEST(TFOcupado, VentanaPequenaQuePideEsperarConSuAnimacion)
{
    TFOcupado ocupado;
    ocupado.show();
    EXPECT_EQ(ocupado.size(), QSize(159, 64));
    EXPECT_EQ(ocupado.windowTitle(), QStringLiteral("   "));
    EXPECT_FALSE(ocupado.windowFlags() & Qt::WindowCloseButtonHint);
    const auto* etiqueta = ocupado.findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(etiqueta, nullptr);
    EXPECT_EQ(etiqueta->text(), QStringLiteral("Espera un momento por favor ..."));
    EXPECT_EQ(etiqueta->geometry(), QRect(4, 5, 151, 13));
    auto* animacion = ocupado.findChild<AnimacionBusqueda*>(QStringLiteral("Animate1"));
    ASSERT_NE(animacion, nullptr);
    EXPECT_EQ(animacion->geometry(), QRect(40, 24, 80, 50));

    QDir().mkpath(QStringLiteral(TALVORI_CARPETA_MUESTRAS));
    EXPECT_TRUE(ocupado.grab().save(QStringLiteral(TALVORI_CARPETA_MUESTRAS "/ocupado.png")));
}

TEST(AnimacionBusqueda, CadaCuadroSeVeDistintoYAlFinalVuelveAlPrimero)
{
    AnimacionBusqueda animacion;
    animacion.resize(80, 50);
    const QImage primero = animacion.grab().toImage();
    animacion.Avanza();
    EXPECT_EQ(animacion.Cuadro(), 1);
    EXPECT_NE(animacion.grab().toImage(), primero);
    // The loop starts at 1 because one step was already taken, so Cuadros steps are made in all
    // and must land back on frame 0, drawn the same as at the start.
    for (int i = 1; i < AnimacionBusqueda::Cuadros; ++i) {
        animacion.Avanza();
    }
    EXPECT_EQ(animacion.Cuadro(), 0);
    EXPECT_EQ(animacion.grab().toImage(), primero);
}

} // namespace
