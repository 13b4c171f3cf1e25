#include "platform/CajasDeMensaje.h"

#include "platform/CapaModal.h"
#include "platform/DialogoSobreVentana.h"
#include "platform/TextoQt.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace talvori {

namespace {

// What a screen reader says of the kind of box, which a sighted user learns from its icon.
QString ClaseDe(TipoMensaje tipo)
{
    switch (tipo) {
    case TipoMensaje::Informacion:
        return QStringLiteral("Información");
    case TipoMensaje::Advertencia:
        return QStringLiteral("Advertencia");
    case TipoMensaje::Error:
        return QStringLiteral("Error");
    case TipoMensaje::Simple:
        break;
    }
    return {};
}

QMessageBox::Icon IconoDe(TipoMensaje tipo)
{
    switch (tipo) {
    case TipoMensaje::Informacion:
        return QMessageBox::Information;
    case TipoMensaje::Advertencia:
        return QMessageBox::Warning;
    case TipoMensaje::Error:
        return QMessageBox::Critical;
    case TipoMensaje::Simple:
        break;
    }
    return QMessageBox::NoIcon;
}

bool PuedeLlevarMensajes(const QWidget* ventana)
{
    const Qt::WindowType tipo = ventana->windowType();
    return ventana->isVisible() && !ventana->isMinimized() && tipo != Qt::ToolTip && tipo != Qt::Popup &&
           tipo != Qt::SplashScreen && tipo != Qt::Desktop;
}

// A box sizes itself to its text; a short text would leave the window manager too narrow a title
// bar, and it cuts the title. An empty row as wide as the title keeps the box that wide.
void AnchaParaSuTitulo(QMessageBox& caja)
{
    auto* rejilla = qobject_cast<QGridLayout*>(caja.layout());
    if (rejilla == nullptr) {
        return;
    }
    rejilla->addItem(
        new QSpacerItem(AnchoParaTitulo(caja.windowTitle()), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
        rejilla->rowCount(), 0, 1, rejilla->columnCount());
}

// Over the full-screen exam on a Wayland desktop a box is drawn inside it, as the exam's own dialogs
// are there: a window of its own could be left without the keys or let the desktop's panel through.
// Without a window under it, it fills its own background.
void DentroDeLaVentanaCompleta(QMessageBox& caja)
{
    QWidget* ventana = caja.parentWidget();
    if (ventana == nullptr || !ventana->isFullScreen() || !DibujaDialogosDentro()) {
        return;
    }
    caja.setAutoFillBackground(true);
    CapaModal::Aloja(caja, *ventana);
}

} // namespace

int AnchoParaTitulo(const QString& titulo)
{
    constexpr int IconoYBotones = 160; // a title bar's icon on one side, three buttons on the other
    QFont letra = QApplication::font();
    letra.setBold(true);
    letra.setPointSizeF(letra.pointSizeF() * 1.2);
    return QFontMetrics(letra).horizontalAdvance(titulo) + IconoYBotones;
}

QWidget* VentanaParaMensaje()
{
    if (QWidget* activa = QApplication::activeWindow()) {
        return activa;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    // The program is not the active application (the user switched away while the exam runs): a
    // box without a parent could open behind the full-screen exam window and block it unseen.
    QWidget* elegida = nullptr;
    for (QWidget* ventana : QApplication::topLevelWidgets()) {
        if (!PuedeLlevarMensajes(ventana)) {
            continue;
        }
        if (ventana->isFullScreen()) {
            return ventana;
        }
        if (elegida == nullptr) {
            elegida = ventana;
        }
    }
    return elegida;
}

namespace {

QString& TituloGuardado()
{
    static QString titulo = QStringLiteral("Demo Oficial del TALVORI");
    return titulo;
}

} // namespace

void PonTituloDeMensajes(const QString& titulo)
{
    TituloGuardado() = titulo;
}

QString TituloDeMensajes()
{
    return TituloGuardado();
}

void MuestraCajaDeMensaje(TipoMensaje tipo, const std::string& texto)
{
    QMessageBox caja(VentanaParaMensaje());
    caja.setWindowTitle(TituloDeMensajes());
    caja.setIcon(IconoDe(tipo));
    caja.setText(Cp1252AQString(texto));
    // Texts that come from data files are shown as they are, never read as HTML.
    caja.setTextFormat(Qt::PlainText);
    const QString clase = ClaseDe(tipo);
    caja.setAccessibleName(caja.windowTitle());
    caja.setAccessibleDescription(clase.isEmpty() ? caja.text() : clase + QStringLiteral(": ") + caja.text());
    QPushButton* aceptar = caja.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
    caja.setDefaultButton(aceptar);
    caja.setEscapeButton(aceptar);
    AnchaParaSuTitulo(caja);
    DentroDeLaVentanaCompleta(caja);
    caja.exec();
}

void InstalaCajasDeMensaje()
{
    CambiaMostradorMensajes(MuestraCajaDeMensaje);
}

} // namespace talvori
