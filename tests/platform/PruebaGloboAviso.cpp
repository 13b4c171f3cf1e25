/*
 * Checks GloboAviso, a borderless hint balloon that points at a control. The fixture shows a 640
 * by 480 window with two adjacent 42-pixel buttons near its bottom right. Each test calls Muestra
 * with a text and a button, then reads the balloon's position, tip, focus, pixels and mask. Punta
 * is in the balloon's own coordinates, so it is mapped to the screen before it is compared with
 * Centro. PonConMascara must come before Muestra: it selects a window cut to Forma in place of a
 * translucent one.
 */
#include "platform/GloboAviso.h"

#include <QFontInfo>
#include <QPushButton>
#include <QRegion>
#include <QTest>

#include <gtest/gtest.h>

using namespace talvori;

namespace {

class GloboAvisoPrueba : public testing::Test
{
protected:
    void SetUp() override
    {
        // The buttons sit side by side, at x 364 and 406, both ending at y 471, inside the window.
        m_ventana.resize(640, 480);
        m_ventana.move(100, 100);
        m_boton1 = new QPushButton(QStringLiteral("T"), &m_ventana);
        m_boton1->setGeometry(364, 429, 42, 42);
        m_boton2 = new QPushButton(QStringLiteral("I"), &m_ventana);
        m_boton2->setGeometry(406, 429, 42, 42);
        m_ventana.show();
        // Global positions are only meaningful once the window is shown, so the test stops here if
        // it never appears.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_ventana));
    }

    // The centre of the control in global coordinates, where the tip must land.
    static QPoint Centro(const QWidget* control) { return control->mapToGlobal(control->rect().center()); }

    QWidget m_ventana;
    QPushButton* m_boton1 = nullptr;
    QPushButton* m_boton2 = nullptr;
};

} // namespace

TEST_F(GloboAvisoPrueba, ApuntaAlCentroDelControlDesdeArribaALaIzquierda)
{
    GloboAviso globo;
    globo.Muestra(QStringLiteral("Presiona este botón para ocultar o mostrar el texto."), m_boton1);
    ASSERT_TRUE(globo.isVisible());
    EXPECT_TRUE(globo.isWindow());
    // The tip, mapped to the screen, lands exactly on the button's centre.
    EXPECT_EQ(globo.mapToGlobal(globo.Punta()), Centro(m_boton1));
    const QRect lugar = globo.frameGeometry();
    // The balloon's frame starts above and to the left of the point it aims at.
    EXPECT_LT(lugar.left(), Centro(m_boton1).x());
    EXPECT_LT(lugar.top(), Centro(m_boton1).y());
    // The body holds the text; the tip hangs below it, near its right edge.
    EXPECT_GT(globo.Punta().x(), globo.width() / 2);
    EXPECT_GT(globo.Punta().y(), globo.height() / 2);
    EXPECT_EQ(globo.Texto(), QStringLiteral("Presiona este botón para ocultar o mostrar el texto."));
}

TEST_F(GloboAvisoPrueba, MostrarOtroReemplazaAlAnteriorYOcultarLoQuita)
{
    GloboAviso globo;
    globo.Muestra(QStringLiteral("uno"), m_boton1);
    // A second Muestra reuses the same balloon: its text and tip move to the new button.
    globo.Muestra(QStringLiteral("Presiona este botón para ocultar o mostrar la imagen."), m_boton2);
    EXPECT_TRUE(globo.isVisible());
    EXPECT_EQ(globo.Texto(), QStringLiteral("Presiona este botón para ocultar o mostrar la imagen."));
    EXPECT_EQ(globo.mapToGlobal(globo.Punta()), Centro(m_boton2));
    globo.Oculta();
    EXPECT_FALSE(globo.isVisible());
}

TEST_F(GloboAvisoPrueba, NoLeQuitaElFocoALaVentana)
{
    // The button is given focus before the balloon appears, so the last check shows that showing
    // it took none.
    m_ventana.activateWindow();
    m_boton1->setFocus();
    GloboAviso globo;
    globo.Muestra(QStringLiteral("aviso"), m_boton1);
    EXPECT_EQ(globo.focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(globo.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(m_boton1->hasFocus());
}

TEST_F(GloboAvisoPrueba, PintaCuerpoSombraYFondoTransparente)
{
    GloboAviso globo;
    globo.Muestra(QStringLiteral("aviso"), m_boton1);
    const QImage imagen = globo.grab().toImage();
    // The body is the hint colour; the corner beside the pointer, outside the shape, stays clear;
    // the shadow lies along the body's right edge.
    const QColor cuerpo = globo.palette().color(QPalette::ToolTipBase);
    // (12, 4) lies inside the body, near its top-left corner.
    EXPECT_EQ(QColor(imagen.pixel(12, 4)).rgb(), cuerpo.rgb());
    // The bottom-left corner, beside the tip, lies outside the shape, so its alpha is 0.
    EXPECT_EQ(qAlpha(imagen.pixel(1, imagen.height() - 2)), 0);
    // Two pixels in from the right edge, a third of the way down: the shadow, dark and not fully
    // clear.
    const QRgb sombra = imagen.pixel(imagen.width() - 2, imagen.height() / 3);
    EXPECT_GT(qAlpha(sombra), 0);
    EXPECT_LT(qGray(sombra), 128);
}

// An X server without a compositing manager shows a window's see-through parts black.
TEST_F(GloboAvisoPrueba, SinTransparenciasRecortaLaVentanaYPintaLaSombraDentro)
{
    GloboAviso globo;
    // Chosen before Muestra, so the window is cut to a mask instead of being made translucent.
    globo.PonConMascara(true);
    globo.Muestra(QStringLiteral("aviso"), m_boton1);
    EXPECT_FALSE(globo.testAttribute(Qt::WA_TranslucentBackground));
    const QRegion forma = globo.mask();
    ASSERT_FALSE(forma.isEmpty());
    EXPECT_EQ(forma, globo.Forma());
    const QPoint cuerpo(12, 4);
    const QPoint sombra(globo.width() - 2, globo.height() / 3);
    const QPoint fuera(1, globo.height() - 2);
    EXPECT_TRUE(forma.contains(cuerpo));
    EXPECT_TRUE(forma.contains(sombra));
    // Two pixels above the tip is still inside the cut shape.
    EXPECT_TRUE(forma.contains(globo.Punta() - QPoint(0, 2))) << "the pointer";
    EXPECT_FALSE(forma.contains(fuera)) << "beside the pointer, outside the shape";
    EXPECT_FALSE(forma.contains(QPoint(globo.width() - 1, 0))) << "the corner above the shadow";
    const QImage imagen = globo.grab().toImage();
    EXPECT_EQ(QColor(imagen.pixel(cuerpo)).rgb(), globo.palette().color(QPalette::ToolTipBase).rgb());
    // Inside a cut window nothing is see-through, so the shadow is painted fully opaque.
    EXPECT_EQ(qAlpha(imagen.pixel(sombra)), 255);
    EXPECT_LT(qGray(imagen.pixel(sombra)), 128);
}

TEST(GloboAviso, ConTransparenciasNoUsaMascaraYEscribeConLaGemelaDeArial)
{
    // With no mask chosen, the balloon relies on the translucent background.
    GloboAviso globo; // the offscreen platform keeps the alpha channel
    EXPECT_FALSE(globo.ConMascara());
    EXPECT_TRUE(globo.testAttribute(Qt::WA_TranslucentBackground));
    // The font is compared by the family actually resolved, not the one requested.
    EXPECT_EQ(QFontInfo(globo.font()).family().toStdString(), "Liberation Sans");
    EXPECT_EQ(globo.font().pixelSize(), 13);
}
