/*
 * Builds the exam screen's labels, coloured rectangles, round and action buttons, and loads the
 * program's pictures. Each function creates its widget under the parent it is given, sets the
 * object name, place, font and colours, and returns it. None keeps state between calls, so each
 * can be called in any order.
 */
#include "ui/screens/examen/ControlesExamen.h"

#include "core/datafiles/ErrorTalvori.h"
#include "platform/CargaRecurso.h"
#include "platform/Letras.h"
#include "ui/controls/BotonRapido.h"
#include "ui/controls/TBtnCool.h"

#include <QLabel>

namespace talvori::examen {

// The text colour goes through the palette: a copy of the label's palette gets WindowText changed
// and is set back, since changing a colour needs the whole palette.
QLabel* Etiqueta(QWidget* padre, const char* nombre, QRect lugar, const QFont& letra, const QColor& color,
                 Qt::Alignment alineacion, const QString& texto)
{
    auto* etiqueta = new QLabel(texto, padre);
    etiqueta->setObjectName(QLatin1String(nombre));
    etiqueta->setGeometry(lugar);
    etiqueta->setFont(letra);
    etiqueta->setAlignment(alineacion);
    QPalette paleta = etiqueta->palette();
    paleta.setColor(QPalette::WindowText, color);
    etiqueta->setPalette(paleta);
    return etiqueta;
}

QWidget* Rectangulo(QWidget* padre, const char* nombre, QRect lugar, const QColor& color)
{
    auto* rectangulo = new QWidget(padre);
    rectangulo->setObjectName(QLatin1String(nombre));
    rectangulo->setGeometry(lugar);
    // Without auto-fill the Window colour set below would not be painted, and the rectangle would
    // show its parent through it.
    rectangulo->setAutoFillBackground(true);
    QPalette paleta = rectangulo->palette();
    paleta.setColor(QPalette::Window, color);
    rectangulo->setPalette(paleta);
    rectangulo->hide();
    return rectangulo;
}

TBtnCool* BotonCircular(QWidget* padre, const QString& nombre, QPoint lugar, const QImage& tira,
                        const QString& caption, const QColor& color, int xText)
{
    auto* boton = new TBtnCool(padre);
    boton->setObjectName(nombre);
    boton->setBotones(tira);
    boton->setGeometry(lugar.x(), lugar.y(), 42, 42);
    boton->setFont(LetraArial(16, true));
    boton->setColorFont(color);
    boton->setCaption(caption);
    // xText places the caption across the 42-pixel face, and the height is always 10.
    boton->setXText(xText);
    boton->setYText(10);
    // The caller enables the button once the question allows it.
    boton->setEnabled(false);
    return boton;
}

BotonRapido* BotonDeAccion(QWidget* padre, const char* nombre, QRect lugar, const QString& caption,
                           const QColor& cara, const QColor& texto)
{
    auto* boton = new BotonRapido(padre);
    boton->setObjectName(QLatin1String(nombre));
    boton->setGeometry(lugar);
    boton->setFont(LetraArial(13, true));
    boton->setText(caption);
    boton->setColorCara(cara);
    boton->setColorTexto(texto);
    // A dark caption needs no sunken copy behind it.
    boton->setColorEfecto(texto == QColor(Qt::black) ? cara : QColor(Qt::black));
    return boton;
}

QImage Recurso(const char* nombre)
{
    QImage imagen;
    try {
        // Only ErrorTalvori is caught here; any other exception still leaves the function.
        CargaRecurso(imagen, nombre);
    } catch (const ErrorTalvori&) {
        // A damaged picture of the program leaves the control without it, as a missing one does.
    }
    return imagen;
}

} // namespace talvori::examen
