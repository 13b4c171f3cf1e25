#include "ui/screens/TFOcupado.h"

#include "ui/controls/AnimacionBusqueda.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace talvori {

TFOcupado::TFOcupado(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FOcupado"));
    // A dialog frame without title-bar buttons; the caption is three blanks.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("   "));
    // Its caption says nothing: a screen reader names it by its message.
    setAccessibleName(QStringLiteral("Espera un momento por favor"));
    setFixedSize(159, 64);
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        move(pantalla->availableGeometry().center() - rect().center());
    }

    Label1 = new QLabel(QStringLiteral("Espera un momento por favor ..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(4, 5, 151, 13);
    QFont letra(QStringLiteral("Liberation Sans"));
    letra.setPixelSize(10);
    Label1->setFont(letra);

    Animate1 = new AnimacionBusqueda(this);
    Animate1->setObjectName(QStringLiteral("Animate1"));
    Animate1->setGeometry(40, 24, 80, 50);
    Animate1->setAccessibleName(QStringLiteral("Buscando"));
}

} // namespace talvori
