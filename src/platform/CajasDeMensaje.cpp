#include "platform/CajasDeMensaje.h"

#include "platform/TextoQt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace talvori {

namespace {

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

} // namespace

void MuestraCajaDeMensaje(TipoMensaje tipo, const std::string& texto)
{
    QMessageBox caja(QApplication::activeWindow());
    caja.setWindowTitle(QStringLiteral("Demo Oficial del TALVORI"));
    caja.setIcon(IconoDe(tipo));
    caja.setText(Cp1252AQString(texto));
    // Texts that come from data files are shown as they are, never read as HTML.
    caja.setTextFormat(Qt::PlainText);
    QPushButton* aceptar = caja.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
    caja.setDefaultButton(aceptar);
    caja.setEscapeButton(aceptar);
    caja.exec();
}

void InstalaCajasDeMensaje()
{
    CambiaMostradorMensajes(MuestraCajaDeMensaje);
}

} // namespace talvori
