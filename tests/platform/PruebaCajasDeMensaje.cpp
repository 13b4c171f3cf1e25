#include "apoyo/CapturaMensajes.h"
#include "core/datafiles/Cp1252.h"
#include "platform/CajasDeMensaje.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace talvori;

namespace {

struct CasoCaja
{
    const char* nombre;
    TipoMensaje tipo;
    QMessageBox::Icon icono;
    const char* clase; // what a screen reader hears before the text
};

class CajasDeMensaje : public testing::TestWithParam<CasoCaja>
{
protected:
    void TearDown() override { CambiaMostradorMensajes(nullptr); }
};

// What the box on screen showed, read while it is open.
struct CajaVista
{
    bool vista = false;
    QString titulo;
    QString texto;
    QMessageBox::Icon icono = QMessageBox::NoIcon;
    QStringList botones;
    int ancho = 0;
};

// Reads the modal box as soon as it is open and presses its only button.
void LeeYCierraCaja(CajaVista& vista)
{
    QTimer::singleShot(0, [&vista] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (caja == nullptr) {
            return;
        }
        vista.vista = true;
        vista.titulo = caja->windowTitle();
        vista.texto = caja->text();
        vista.icono = caja->icon();
        vista.ancho = caja->width();
        for (QAbstractButton* boton : caja->buttons()) {
            vista.botones << boton->text();
        }
        caja->buttons().front()->click();
    });
}

} // namespace

TEST_P(CajasDeMensaje, MuestraTituloTextoIconoYSoloAceptar)
{
    InstalaCajasDeMensaje();
    CajaVista vista;
    LeeYCierraCaja(vista);
    MuestraMensaje(GetParam().tipo, Utf8ACp1252("No se localizó el archivo <b>x</b>"));
    ASSERT_TRUE(vista.vista);
    EXPECT_EQ(vista.titulo, QStringLiteral("Demo Oficial del TALVORI"));
    EXPECT_EQ(vista.texto, QStringLiteral("No se localizó el archivo <b>x</b>"));
    EXPECT_EQ(vista.icono, GetParam().icono);
    EXPECT_EQ(vista.botones, QStringList{QStringLiteral("Aceptar")});
}

// A one-word text still leaves a window manager's title bar room for the whole title, in a title
// letter larger and bolder than the program's.
TEST_P(CajasDeMensaje, UnTextoCortoNoCortaElTitulo)
{
    InstalaCajasDeMensaje();
    CajaVista vista;
    LeeYCierraCaja(vista);
    MuestraMensaje(GetParam().tipo, "Listo.");
    ASSERT_TRUE(vista.vista);
    QFont titulo = QApplication::font();
    titulo.setBold(true);
    titulo.setPointSizeF(titulo.pointSizeF() * 1.2);
    const int letras = QFontMetrics(titulo).horizontalAdvance(QStringLiteral("Demo Oficial del TALVORI"));
    EXPECT_GE(vista.ancho, letras + 3 * 32) << "the title's letters and a bar's three buttons";
    EXPECT_GE(vista.ancho, AnchoParaTitulo(vista.titulo));
}

// A screen reader hears the title as the box's name, and the kind of box (which a sighted user
// learns from its icon) before the text, as its description; the button by its caption.
TEST_P(CajasDeMensaje, UnLectorDePantallaOyeTituloClaseTextoYBoton)
{
    InstalaCajasDeMensaje();
    QString nombre;
    QString descripcion;
    QString boton;
    QTimer::singleShot(0, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (caja == nullptr) {
            return;
        }
        QAccessibleInterface* interfaz = QAccessible::queryAccessibleInterface(caja);
        nombre = interfaz->text(QAccessible::Name);
        descripcion = interfaz->text(QAccessible::Description);
        boton = QAccessible::queryAccessibleInterface(caja->buttons().front())->text(QAccessible::Name);
        caja->buttons().front()->click();
    });
    MuestraMensaje(GetParam().tipo, "No se encuentra la ficha. ");
    EXPECT_EQ(nombre, QStringLiteral("Demo Oficial del TALVORI"));
    EXPECT_EQ(descripcion,
              QString::fromUtf8(GetParam().clase) + QStringLiteral("No se encuentra la ficha. "));
    EXPECT_EQ(boton, QStringLiteral("Aceptar"));
}

INSTANTIATE_TEST_SUITE_P(
    CuatroClases, CajasDeMensaje,
    testing::Values(CasoCaja{"Simple", TipoMensaje::Simple, QMessageBox::NoIcon, ""},
                    CasoCaja{"Informacion", TipoMensaje::Informacion, QMessageBox::Information,
                             "Información: "},
                    CasoCaja{"Advertencia", TipoMensaje::Advertencia, QMessageBox::Warning, "Advertencia: "},
                    CasoCaja{"Error", TipoMensaje::Error, QMessageBox::Critical, "Error: "}),
    [](const testing::TestParamInfo<CasoCaja>& info) { return std::string(info.param.nombre); });

// The program is not the active application: the box still belongs to the window on screen.
TEST(CajasDeMensaje, SinVentanaActivaSeAbreSobreLaVentanaVisible)
{
    InstalaCajasDeMensaje();
    QWidget oculta;
    oculta.resize(200, 100);
    QWidget examen;
    examen.resize(300, 200);
    QWidget globo(nullptr, Qt::ToolTip);
    globo.resize(50, 20);
    examen.show();
    globo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&examen));
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    EXPECT_EQ(VentanaParaMensaje(), &examen);

    QWidget* padre = nullptr;
    QTimer::singleShot(0, [&padre] {
        if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            padre = caja->parentWidget();
            caja->buttons().front()->click();
        }
    });
    MuestraMensaje(TipoMensaje::Informacion, "Se acabo el tiempo");
    EXPECT_EQ(padre, &examen);

    examen.hide();
    globo.hide();
    QApplication::setActiveWindow(nullptr);
    EXPECT_EQ(VentanaParaMensaje(), nullptr) << "nothing of the program on screen";
    CambiaMostradorMensajes(nullptr);
}

// On a Wayland desktop a box over the full-screen exam is drawn inside it, with the keys, and goes
// with its layer once closed; over a window that does not cover the screen it stays a window.
TEST(CajasDeMensaje, SobreLaVentanaCompletaEnWaylandSeDibujaDentro)
{
    InstalaCajasDeMensaje();
    const QByteArray antes = qgetenv("WAYLAND_DISPLAY");
    qputenv("WAYLAND_DISPLAY", "wayland-prueba");
    for (const bool completa : {true, false}) {
        QWidget examen;
        examen.resize(640, 480);
        completa ? examen.showFullScreen() : examen.show();
        examen.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&examen));
        bool dentro = false;
        bool conFondo = false;
        bool conFoco = false;
        QTimer espera;
        QObject::connect(&espera, &QTimer::timeout, [&] {
            QMessageBox* caja = examen.findChild<QMessageBox*>();
            if (caja == nullptr) {
                caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            }
            if (caja == nullptr || !caja->isVisible()) {
                return;
            }
            espera.stop();
            dentro = !caja->isWindow() && caja->window() == &examen;
            conFondo = caja->autoFillBackground();
            conFoco = caja->isAncestorOf(QApplication::focusWidget());
            QTest::keyClick(caja->window()->windowHandle(), Qt::Key_Return);
        });
        espera.start(5);
        MuestraMensaje(TipoMensaje::Informacion, "Se acabo el tiempo");
        EXPECT_EQ(dentro, completa);
        EXPECT_EQ(conFondo, completa);
        EXPECT_TRUE(conFoco) << completa;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(examen.findChildren<QWidget*>().isEmpty()) << "the box's layer stays behind";
    }
    antes.isNull() ? qunsetenv("WAYLAND_DISPLAY") : qputenv("WAYLAND_DISPLAY", antes);
    CambiaMostradorMensajes(nullptr);
}

TEST(CapturaDeMensajes, LaCapturaTapaLasCajasYLasDevuelveAlTerminar)
{
    InstalaCajasDeMensaje();
    {
        pruebas::CapturaMensajes captura;
        MuestraMensaje(TipoMensaje::Advertencia, Utf8ACp1252("Atención"));
        ASSERT_EQ(captura.textosUtf8(), std::vector<std::string>{"Atención"});
        EXPECT_EQ(captura.mensajes().front().tipo, TipoMensaje::Advertencia);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    CajaVista vista;
    LeeYCierraCaja(vista);
    MuestraMensaje(TipoMensaje::Informacion, "Listo");
    EXPECT_TRUE(vista.vista);
    CambiaMostradorMensajes(nullptr);
}
