#include "ui/controls/TBtnCool.h"

#include <QApplication>
#include <QFontInfo>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace talvori;

namespace {

// One solid colour per frame, so that a pixel tells which frame is on show.
const QRgb ColoresCuadro[5] = {qRgb(200, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 200), qRgb(200, 200, 0),
                               qRgb(200, 0, 200)};

QImage Tira(int anchoCuadro = 42, int alto = 42, int extra = 0)
{
    QImage tira(anchoCuadro * 5 + extra, alto, QImage::Format_RGB32);
    for (int x = 0; x < tira.width(); ++x) {
        for (int y = 0; y < alto; ++y) {
            tira.setPixel(x, y, ColoresCuadro[std::min(x / anchoCuadro, 4)]);
        }
    }
    return tira;
}

// The frame on show, read from the bottom-right corner (away from the caption); -1 if none.
int CuadroVisible(TBtnCool& boton)
{
    const QImage imagen = boton.grab().toImage();
    const QRgb pixel = imagen.pixel(imagen.width() - 2, imagen.height() - 2);
    for (int k = 0; k < 5; ++k) {
        if (pixel == ColoresCuadro[k]) {
            return k;
        }
    }
    return -1;
}

// Pixels of the caption: those that are neither the frame's colour nor anything close to it.
QRect CajaDelTexto(TBtnCool& boton)
{
    const QImage imagen = boton.grab().toImage();
    const QRgb fondo = imagen.pixel(imagen.width() - 1, imagen.height() - 1);
    QRect caja;
    for (int y = 0; y < imagen.height(); ++y) {
        for (int x = 0; x < imagen.width(); ++x) {
            if (imagen.pixel(x, y) != fondo) {
                caja |= QRect(x, y, 1, 1);
            }
        }
    }
    return caja;
}

// Whether a pixel of the zone passes the test. Text is anti-aliased in whatever font the machine
// gives, so a test asks for a pixel clearly of the text's colour, never for an exact one.
bool HayPixel(const QImage& imagen, const QRect& zona, const std::function<bool(QRgb)>& prueba)
{
    for (int y = zona.top(); y <= zona.bottom(); ++y) {
        for (int x = zona.left(); x <= zona.right(); ++x) {
            if (prueba(imagen.pixel(x, y))) {
                return true;
            }
        }
    }
    return false;
}

// Ink of black over any of the frames: at least half covered.
bool Oscuro(QRgb pixel)
{
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 100;
}

// Ink of white over any of the frames, each of which has at least one channel at 0.
bool Claro(QRgb pixel)
{
    return qRed(pixel) > 128 && qGreen(pixel) > 128 && qBlue(pixel) > 128;
}

class TBtnCoolPrueba : public testing::Test
{
protected:
    void SetUp() override
    {
        m_ventana.resize(200, 100);
        m_boton = new TBtnCool(&m_ventana);
        m_boton->setBotones(Tira());
        m_ventana.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_ventana));
    }

    void Presiona(Qt::MouseButton boton = Qt::LeftButton)
    {
        QTest::mousePress(m_boton, boton, {}, QPoint(20, 20));
    }
    void Suelta(Qt::MouseButton boton = Qt::LeftButton)
    {
        QTest::mouseRelease(m_boton, boton, {}, QPoint(20, 20));
    }

    QWidget m_ventana;
    TBtnCool* m_boton = nullptr;
};

} // namespace

TEST(TBtnCool, RecienCreadoMide25YNoTomaElFoco)
{
    TBtnCool boton;
    EXPECT_EQ(boton.size(), QSize(25, 25));
    EXPECT_EQ(boton.Estado(), 0);
    EXPECT_EQ(boton.xText(), 4);
    EXPECT_EQ(boton.yText(), 4);
    EXPECT_FALSE(boton.Selected());
    EXPECT_FALSE(boton.Selectable());
    EXPECT_TRUE(boton.Pendiente());
    EXPECT_EQ(boton.focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(boton.testAttribute(Qt::WA_OpaquePaintEvent));
    // The toolkit's default font, "MS Sans Serif" 8 points, in Arial's metric twin: the same
    // caption on every machine whatever its default font.
    EXPECT_EQ(QFontInfo(boton.FontDeshabilitado()).family().toStdString(), "Liberation Sans");
    EXPECT_EQ(boton.FontDeshabilitado().pixelSize(), 11);
}

TEST(TBtnCool, LaTiraDaElTamanoDeUnCuadro)
{
    TBtnCool boton;
    boton.setBotones(Tira(42, 42));
    EXPECT_EQ(boton.size(), QSize(42, 42));
    boton.setBotones(Tira(42, 42, 1)); // 211 pixels wide
    EXPECT_EQ(boton.size(), QSize(42, 42));
    boton.setBotones(Tira(16, 16));
    EXPECT_EQ(boton.size(), QSize(16, 16));
    EXPECT_EQ(boton.sizeHint(), QSize(16, 16));
    boton.setBotones(QImage());
    EXPECT_EQ(boton.size(), QSize(16, 16));
}

// A sequence of actions on the button, each followed by the frame it must show.
struct Paso
{
    const char* accion;
    int cuadro;
};

struct Escenario
{
    const char* nombre;
    bool seleccionable;
    std::vector<Paso> pasos;
};

class TransicionesTBtnCool : public TBtnCoolPrueba, public testing::WithParamInterface<Escenario>
{
protected:
    void Haz(const std::string& accion)
    {
        if (accion == "presiona") {
            Presiona();
        } else if (accion == "presiona derecho") {
            Presiona(Qt::RightButton);
        } else if (accion == "suelta") {
            Suelta();
        } else if (accion == "suelta derecho") {
            Suelta(Qt::RightButton);
        } else if (accion == "deshabilita") {
            m_boton->setEnabled(false);
        } else if (accion == "habilita") {
            m_boton->setEnabled(true);
        } else if (accion == "selecciona") {
            m_boton->setSelected(true);
        } else if (accion == "deselecciona") {
            m_boton->setSelected(false);
        } else {
            FAIL() << "unknown action " << accion;
        }
    }
};

TEST_P(TransicionesTBtnCool, CadaEstadoMuestraSuCuadro)
{
    m_boton->setSelectable(GetParam().seleccionable);
    EXPECT_EQ(CuadroVisible(*m_boton), 0);
    for (const Paso& paso : GetParam().pasos) {
        Haz(paso.accion);
        EXPECT_EQ(CuadroVisible(*m_boton), paso.cuadro) << "after " << paso.accion;
        EXPECT_EQ(m_boton->Estado(), paso.cuadro) << "after " << paso.accion;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Escenarios, TransicionesTBtnCool,
    testing::Values(
        Escenario{"NoSeleccionableVuelveANormal",
                  false,
                  {{"presiona", 3}, {"suelta", 0}, {"presiona", 3}, {"suelta", 0}}},
        Escenario{"SeleccionableQuedaEncendido",
                  true,
                  {{"presiona", 3}, {"suelta", 1}, {"presiona", 3}, {"suelta", 1}, {"deselecciona", 0}}},
        Escenario{"CualquierBotonDelRatonPresiona", false, {{"presiona derecho", 3}, {"suelta derecho", 0}}},
        Escenario{"DeshabilitarSeleccionadoYVolver",
                  true,
                  {{"presiona", 3}, {"suelta", 1}, {"deshabilita", 2}, {"habilita", 1}}},
        Escenario{"SeleccionarDeshabilitadoSeVeAlInstante",
                  false,
                  {{"deshabilita", 2}, {"selecciona", 1}, {"habilita", 0}}},
        Escenario{"DeshabilitadoNoTomaElRaton", false, {{"deshabilita", 2}, {"presiona", 2}, {"suelta", 2}}},
        Escenario{"SoltarQuitaLaSeleccionDeUnoNoSeleccionable",
                  false,
                  {{"selecciona", 1}, {"presiona", 3}, {"suelta", 0}}},
        // Qt sends no release to a disabled widget: the press ends when the button is disabled.
        Escenario{"PresionadoYDeshabilitadoNoQuedaPresionado",
                  false,
                  {{"presiona", 3}, {"deshabilita", 2}, {"suelta", 2}, {"habilita", 0}, {"suelta", 0}}},
        Escenario{"SeleccionadoPresionadoYDeshabilitadoVuelveASeleccionado",
                  false,
                  {{"selecciona", 1}, {"presiona", 3}, {"deshabilita", 2}, {"habilita", 1}, {"suelta", 1}}},
        Escenario{"SeleccionablePresionadoYDeshabilitadoNoSeSelecciona",
                  true,
                  {{"presiona", 3}, {"deshabilita", 2}, {"habilita", 0}, {"presiona", 3}, {"suelta", 1}}}),
    [](const testing::TestParamInfo<Escenario>& info) { return std::string(info.param.nombre); });

TEST_F(TBtnCoolPrueba, AvisaPresionSueltaYClic)
{
    QSignalSpy abajo(m_boton, &TBtnCool::MouseDown);
    QSignalSpy arriba(m_boton, &TBtnCool::MouseUp);
    QSignalSpy clic(m_boton, &TBtnCool::Click);
    Presiona();
    EXPECT_EQ(abajo.count(), 1);
    EXPECT_EQ(arriba.count(), 0);
    Suelta();
    EXPECT_EQ(arriba.count(), 1);
    EXPECT_EQ(clic.count(), 1);
    EXPECT_EQ(arriba.front().at(0).value<Qt::MouseButton>(), Qt::LeftButton);
    // Released outside the button: no click.
    QTest::mousePress(m_boton, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(m_boton, Qt::LeftButton, {}, QPoint(100, 20));
    EXPECT_EQ(clic.count(), 1);
    EXPECT_EQ(arriba.count(), 2);
}

TEST_F(TBtnCoolPrueba, DobleClicEsUnClicYUnDobleClic)
{
    QSignalSpy clic(m_boton, &TBtnCool::Click);
    QSignalSpy doble(m_boton, &TBtnCool::DobleClick);
    QSignalSpy arriba(m_boton, &TBtnCool::MouseUp);
    // What Qt delivers to a widget for a double click.
    const auto envia = [this](QEvent::Type tipo, Qt::MouseButtons botones) {
        QMouseEvent evento(tipo, QPointF(20, 20), QPointF(m_boton->mapToGlobal(QPoint(20, 20))),
                           Qt::LeftButton, botones, Qt::NoModifier);
        QApplication::sendEvent(m_boton, &evento);
    };
    envia(QEvent::MouseButtonPress, Qt::LeftButton);
    envia(QEvent::MouseButtonRelease, Qt::NoButton);
    envia(QEvent::MouseButtonDblClick, Qt::LeftButton);
    EXPECT_EQ(m_boton->Estado(), 3) << "pushed in";
    envia(QEvent::MouseButtonRelease, Qt::NoButton);
    EXPECT_EQ(clic.count(), 1);
    EXPECT_EQ(doble.count(), 1);
    EXPECT_EQ(arriba.count(), 2);
    EXPECT_EQ(m_boton->Estado(), 0);
    // The next single click counts again.
    QTest::mouseClick(m_boton, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(clic.count(), 2);
    EXPECT_EQ(doble.count(), 1);
}

TEST_F(TBtnCoolPrueba, SoltarTrasDeshabilitarNoEsClic)
{
    QSignalSpy clic(m_boton, &TBtnCool::Click);
    Presiona();
    m_boton->setEnabled(false);
    m_boton->setEnabled(true);
    Suelta();
    EXPECT_EQ(clic.count(), 0);
}

TEST_F(TBtnCoolPrueba, ElTextoVaEnSuLugarConSuColor)
{
    QFont letra(QStringLiteral("Arial"));
    letra.setPixelSize(16);
    letra.setBold(true);
    m_boton->setFont(letra);
    m_boton->setColorFont(Qt::white);
    m_boton->setCaption(QStringLiteral("a"));
    m_boton->setXText(15);
    m_boton->setYText(10);
    const QRect caja = CajaDelTexto(*m_boton);
    ASSERT_FALSE(caja.isEmpty());
    EXPECT_GE(caja.left(), 15);
    EXPECT_GE(caja.top(), 10);
    EXPECT_LT(caja.right(), 30);
    EXPECT_TRUE(HayPixel(m_boton->grab().toImage(), caja, Claro));
}

TEST_F(TBtnCoolPrueba, DeshabilitadoSinTextoSalvoQueSePida)
{
    m_boton->setCaption(QStringLiteral("Si"));
    m_boton->setColorFont(Qt::white);
    m_boton->setEnabled(false);
    EXPECT_TRUE(CajaDelTexto(*m_boton).isEmpty()) << "frame 2 alone";
    m_boton->setMostrarTextoDeshabilitado(true);
    m_boton->setColorDeshabilitado(Qt::black);
    const QRect caja = CajaDelTexto(*m_boton);
    ASSERT_FALSE(caja.isEmpty());
    EXPECT_EQ(CuadroVisible(*m_boton), 2);
    EXPECT_TRUE(HayPixel(m_boton->grab().toImage(), caja, Oscuro)) << "the disabled caption's colour";
    EXPECT_FALSE(HayPixel(m_boton->grab().toImage(), caja, Claro)) << "not the enabled caption's colour";
}

TEST_F(TBtnCoolPrueba, TextoCentradoYCortadoConPuntos)
{
    QFont letra(QStringLiteral("Arial"));
    letra.setPixelSize(13);
    m_boton->setFont(letra);
    m_boton->setColorFont(Qt::white);
    const QString largo = QStringLiteral("Continuar examen");

    // Without centring, a long caption runs to the edge and is clipped there.
    m_boton->setCaption(largo);
    const QRect recortado = CajaDelTexto(*m_boton);
    EXPECT_GE(recortado.left(), 4);
    EXPECT_GE(recortado.right(), m_boton->width() - 3);

    // Centred, it is cut short with an ellipsis and keeps equal margins.
    m_boton->setCentraTexto(true);
    const QRect cortado = CajaDelTexto(*m_boton);
    ASSERT_FALSE(cortado.isEmpty());
    EXPECT_LT(cortado.left(), recortado.left());
    EXPECT_LE(std::abs(cortado.left() - (m_boton->width() - 1 - cortado.right())), 2);

    m_boton->setCaption(QStringLiteral("a"));
    const QRect corto = CajaDelTexto(*m_boton);
    EXPECT_LE(std::abs(corto.center().x() - m_boton->width() / 2), 2);
    EXPECT_LE(std::abs(corto.center().y() - m_boton->height() / 2), 3);
}

TEST_F(TBtnCoolPrueba, ElLienzoSeRehaceSoloCuandoHayCambios)
{
    m_boton->grab();
    EXPECT_FALSE(m_boton->Pendiente());
    m_boton->grab();
    EXPECT_FALSE(m_boton->Pendiente());
    const std::vector<std::pair<const char*, std::function<void()>>> cambios = {
        {"caption",
         [this] {
             m_boton->setCaption(QStringLiteral("x"));
         }},
        {"xText",
         [this] {
             m_boton->setXText(7);
         }},
        {"yText",
         [this] {
             m_boton->setYText(7);
         }},
        {"font",
         [this] {
             m_boton->setFont(QFont(QStringLiteral("Arial"), 20));
         }},
        {"font colour",
         [this] {
             m_boton->setColorFont(Qt::cyan);
         }},
        {"strip",
         [this] {
             m_boton->setBotones(Tira());
         }},
        {"disabled",
         [this] {
             m_boton->setEnabled(false);
         }},
        {"size",
         [this] {
             m_boton->resize(30, 42);
         }},
    };
    for (const auto& [nombre, cambio] : cambios) {
        cambio();
        EXPECT_TRUE(m_boton->Pendiente()) << nombre;
        m_boton->grab();
        EXPECT_FALSE(m_boton->Pendiente()) << nombre;
    }
}

TEST_F(TBtnCoolPrueba, CambiarElTamanoTomaLosCuadrosEnMultiplosDelNuevoAncho)
{
    m_boton->resize(30, 42);
    m_boton->setSelected(true); // frame 1: x from 30 to 59 of the strip
    const QImage imagen = m_boton->grab().toImage();
    EXPECT_EQ(imagen.pixel(5, 20), ColoresCuadro[0]);  // strip x 35
    EXPECT_EQ(imagen.pixel(20, 20), ColoresCuadro[1]); // strip x 50
}

TEST(TBtnCool, CompartirLaTiraEntreBotones)
{
    TBtnCool primero;
    primero.setBotones(Tira());
    TBtnCool segundo;
    segundo.setBotones(primero.Botones());
    segundo.setSelected(true);
    EXPECT_EQ(segundo.size(), QSize(42, 42));
    EXPECT_EQ(CuadroVisible(segundo), 1);
    EXPECT_EQ(CuadroVisible(primero), 0);
}

// A screen lets a button take the focus: Enter and Space press it on their release, as a click,
// other keys do nothing, and a dotted mark shows the focus.
TEST_F(TBtnCoolPrueba, ConFocoEnterYEspacioLoPulsanYSeVeLaMarca)
{
    m_boton->resize(60, 40);
    const QImage sinFoco = m_boton->grab().toImage();
    m_boton->setFocusPolicy(Qt::TabFocus);
    m_ventana.activateWindow();
    m_boton->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_ventana));
    ASSERT_TRUE(m_boton->hasFocus());
    EXPECT_NE(m_boton->grab().toImage(), sinFoco) << "no focus mark";

    QSignalSpy arriba(m_boton, &TBtnCool::MouseUp);
    QSignalSpy clic(m_boton, &TBtnCool::Click);
    const struct
    {
        Qt::Key tecla;
        int clics;
    } casos[] = {
        {Qt::Key_Return, 1}, {Qt::Key_Space, 1}, {Qt::Key_Enter, 1}, {Qt::Key_A, 0}, {Qt::Key_Tab, 0}};
    int esperados = 0;
    for (const auto& caso : casos) {
        QTest::keyPress(m_boton, caso.tecla);
        QCoreApplication::processEvents();
        EXPECT_EQ(clic.count(), esperados) << "pressed on the key's press: " << caso.tecla;
        QTest::keyRelease(m_boton, caso.tecla);
        esperados += caso.clics;
        // The click is posted: it comes with the next turns of the event loop.
        for (int vuelta = 0; vuelta < 100 && clic.count() < esperados; ++vuelta) {
            QTest::qWait(10);
        }
        EXPECT_EQ(clic.count(), esperados) << caso.tecla;
        m_boton->setFocus();
    }
    EXPECT_EQ(arriba.count(), esperados) << "the screens listen to MouseUp as to a click";
    // A release without its press (the key went down on another control) presses nothing.
    QTest::keyRelease(m_boton, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(clic.count(), esperados);
}
