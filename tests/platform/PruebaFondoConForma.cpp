#include "platform/FondoConForma.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTest>

#include <gtest/gtest.h>

using namespace talvori;

namespace {

// White inside, black outside: a window whose top-left quarter is cut away.
QImage MascaraSinEsquina()
{
    QImage mascara(200, 100, QImage::Format_RGB32);
    mascara.fill(Qt::white);
    for (int y = 0; y < 50; ++y) {
        for (int x = 0; x < 100; ++x) {
            mascara.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    return mascara;
}

void EnviaRaton(QWidget* control, QEvent::Type tipo, QPoint local, Qt::MouseButton boton,
                Qt::MouseButtons botones)
{
    QMouseEvent evento(tipo, QPointF(local), QPointF(control->mapToGlobal(local)), boton, botones,
                       Qt::NoModifier);
    QApplication::sendEvent(control, &evento);
}

} // namespace

TEST(FondoConForma, LaMascaraDaLaFormaDeLaVentana)
{
    QWidget ventana(nullptr, Qt::FramelessWindowHint);
    auto* fondo = new FondoConForma(&ventana);
    QImage dibujo(200, 100, QImage::Format_RGB32);
    dibujo.fill(QColor(81, 96, 115));
    fondo->PonFondo(dibujo);
    EXPECT_EQ(fondo->size(), QSize(200, 100));
    fondo->PonMascara(MascaraSinEsquina());
    ventana.resize(fondo->size());
    ventana.show();
    const QRegion forma = ventana.mask();
    EXPECT_FALSE(forma.contains(QPoint(10, 10)));
    EXPECT_FALSE(forma.contains(QPoint(99, 49)));
    EXPECT_TRUE(forma.contains(QPoint(100, 10)));
    EXPECT_TRUE(forma.contains(QPoint(10, 50)));
    EXPECT_TRUE(forma.contains(QPoint(199, 99)));

    // No mask: a rectangular window again.
    fondo->PonMascara(QImage());
    EXPECT_TRUE(ventana.mask().isEmpty());
}

// Where windows cannot be cut (Wayland), the outline is painted: the window is translucent and
// only the inside of the mask is drawn, while the mask still limits where the window takes clicks.
TEST(FondoConForma, SinRecorteLaFormaSePintaComoTransparencia)
{
    QWidget ventana(nullptr, Qt::FramelessWindowHint);
    ventana.setAutoFillBackground(true);
    auto* fondo = new FondoConForma(&ventana);
    EXPECT_FALSE(fondo->RecortaConTransparencia()); // the offscreen platform cuts windows
    fondo->PonRecorteConTransparencia(true);
    QImage dibujo(200, 100, QImage::Format_RGB32);
    dibujo.fill(QColor(81, 96, 115));
    fondo->PonFondo(dibujo);
    fondo->PonMascara(MascaraSinEsquina());
    ventana.resize(fondo->size());
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));

    EXPECT_TRUE(ventana.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_FALSE(ventana.autoFillBackground());
    EXPECT_FALSE(ventana.mask().contains(QPoint(10, 10)));
    const QImage pintada = ventana.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(pintada.pixel(10, 10)), 0);
    EXPECT_EQ(qAlpha(pintada.pixel(99, 49)), 0);
    EXPECT_EQ(pintada.pixel(100, 10), qRgb(81, 96, 115));
    EXPECT_EQ(pintada.pixel(10, 50), qRgb(81, 96, 115));
}

// A mask saved with slight noise: the edge falls between the dark and the light greys, whatever the
// picture's format.
TEST(FondoConForma, LaMascaraConRuidoSeCortaPorLaMitadDelGris)
{
    QImage mascara(4, 1, QImage::Format_RGB888);
    mascara.setPixel(0, 0, qRgb(20, 30, 25));
    mascara.setPixel(1, 0, qRgb(110, 120, 115));
    mascara.setPixel(2, 0, qRgb(140, 135, 150));
    mascara.setPixel(3, 0, qRgb(240, 250, 235));
    QWidget ventana(nullptr, Qt::FramelessWindowHint);
    auto* fondo = new FondoConForma(&ventana);
    fondo->PonMascara(mascara);
    ventana.resize(4, 1);
    ventana.show();
    const QRegion forma = ventana.mask();
    EXPECT_FALSE(forma.contains(QPoint(0, 0)));
    EXPECT_FALSE(forma.contains(QPoint(1, 0)));
    EXPECT_TRUE(forma.contains(QPoint(2, 0)));
    EXPECT_TRUE(forma.contains(QPoint(3, 0)));
}

// The program's mask is stored at one bit a pixel: it gives the outline that the same picture gives
// in 32 bits, whichever of its two colours is the light one.
TEST(FondoConForma, MascaraDeUnBitDaLaMismaFormaQueEnColor)
{
    struct Caso
    {
        const char* nombre;
        QRgb color0;
        QRgb color1;
    };
    const Caso casos[] = {
        {"NegroYBlanco", qRgb(0, 0, 0), qRgb(255, 255, 255)},
        {"BlancoYNegro", qRgb(255, 255, 255), qRgb(0, 0, 0)},
        {"DosClaros", qRgb(255, 255, 255), qRgb(200, 210, 190)},
        {"DosOscuros", qRgb(0, 0, 0), qRgb(90, 80, 100)},
    };
    for (const Caso& caso : casos) {
        QImage mono(37, 20, QImage::Format_Mono);
        mono.setColorTable({caso.color0, caso.color1});
        for (int y = 0; y < mono.height(); ++y) {
            for (int x = 0; x < mono.width(); ++x) {
                mono.setPixel(x, y, (x * x + 3 * y) % 5 < 2 ? 1 : 0);
            }
        }
        FondoConForma deUnBit;
        deUnBit.PonMascara(mono);
        FondoConForma enColor;
        enColor.PonMascara(mono.convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(deUnBit.Forma(), enColor.Forma()) << caso.nombre;
        const bool vacia = caso.color0 == qRgb(0, 0, 0) && caso.color1 == qRgb(90, 80, 100);
        EXPECT_EQ(deUnBit.Forma().isEmpty(), vacia) << caso.nombre;
        const bool dentro = qGray(caso.color1) >= 128;
        EXPECT_EQ(deUnBit.Forma().contains(QPoint(0, 0)), dentro) << caso.nombre; // (0,0) has colour 1
    }
}

TEST(FondoConForma, PintaElFondo)
{
    FondoConForma fondo;
    QImage dibujo(30, 20, QImage::Format_RGB32);
    dibujo.fill(QColor(81, 96, 115));
    fondo.PonFondo(dibujo);
    EXPECT_EQ(fondo.grab().toImage().convertToFormat(QImage::Format_RGB32), dibujo);
}

TEST(FondoConForma, ElBotonIzquierdoArrastraLaVentana)
{
    QWidget ventana(nullptr, Qt::FramelessWindowHint);
    auto* fondo = new FondoConForma(&ventana);
    QImage dibujo(200, 100, QImage::Format_RGB32);
    dibujo.fill(Qt::gray);
    fondo->PonFondo(dibujo);
    ventana.resize(200, 100);
    ventana.move(50, 60);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    const QPoint antes = ventana.pos();

    EnviaRaton(fondo, QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
    EnviaRaton(fondo, QEvent::MouseMove, QPoint(50, 45), Qt::NoButton, Qt::LeftButton);
    EnviaRaton(fondo, QEvent::MouseButtonRelease, QPoint(50, 45), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(ventana.pos(), antes + QPoint(30, 25));

    // The right button does not drag.
    const QPoint despues = ventana.pos();
    EnviaRaton(fondo, QEvent::MouseButtonPress, QPoint(20, 20), Qt::RightButton, Qt::RightButton);
    EnviaRaton(fondo, QEvent::MouseMove, QPoint(80, 80), Qt::NoButton, Qt::RightButton);
    EnviaRaton(fondo, QEvent::MouseButtonRelease, QPoint(80, 80), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(ventana.pos(), despues);
}

// A click, or a slight shake of the pointer while pressing, is not a drag: the window starts to move
// only once the pointer has gone past the platform's drag distance, and then follows it from where
// the button went down.
TEST(FondoConForma, ElArrastreEmpiezaPasadaLaDistanciaDeArrastre)
{
    QWidget ventana(nullptr, Qt::FramelessWindowHint);
    auto* fondo = new FondoConForma(&ventana);
    QImage dibujo(200, 100, QImage::Format_RGB32);
    dibujo.fill(Qt::gray);
    fondo->PonFondo(dibujo);
    ventana.resize(200, 100);
    ventana.move(50, 60);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    const QPoint antes = ventana.pos();
    const int distancia = QGuiApplication::styleHints()->startDragDistance();
    ASSERT_GT(distancia, 1);

    // A click: press and release on the spot.
    EnviaRaton(fondo, QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
    EnviaRaton(fondo, QEvent::MouseButtonRelease, QPoint(20, 20), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(ventana.pos(), antes);
    // A move after the release is not a drag.
    EnviaRaton(fondo, QEvent::MouseMove, QPoint(90, 90), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(ventana.pos(), antes);

    // Held, just short of the distance: still in place.
    const QPoint corto(20 + distancia - 1, 20);
    EnviaRaton(fondo, QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
    EnviaRaton(fondo, QEvent::MouseMove, corto, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(ventana.pos(), antes);
    // Past it: the window catches up with the pointer.
    EnviaRaton(fondo, QEvent::MouseMove, QPoint(20 + distancia, 20 + 4), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(ventana.pos(), antes + QPoint(distancia, 4));
    EnviaRaton(fondo, QEvent::MouseButtonRelease, QPoint(20, 20), Qt::LeftButton, Qt::NoButton);
}
