// A second reference for the start-up benchmark: the least a screen like the entry screen needs in
// Qt, with nothing of the program's own. One window of the same size over a picture of its size
// (made in memory, not decoded), a caption, a line edit, a drop-down list and a rich-text viewer,
// shown once; then it quits. It marks the same steps as the bare window.
#include "platform/MarcaPasoDeArranque.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTextBrowser>
#include <QTimer>
#include <QWidget>

using talvori::MarcaPasoDeArranque;

namespace {

class VentanaConFondo : public QWidget
{
public:
    VentanaConFondo() : m_fondo(637, 479, QImage::Format_RGB32)
    {
        resize(m_fondo.size());
        for (int y = 0; y < m_fondo.height(); ++y) {
            auto* fila = reinterpret_cast<QRgb*>(m_fondo.scanLine(y));
            for (int x = 0; x < m_fondo.width(); ++x) {
                fila[x] = qRgb(x % 256, y % 256, 128);
            }
        }
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, m_fondo); }

private:
    QImage m_fondo;
};

} // namespace

int main(int argc, char** argv)
{
    MarcaPasoDeArranque("inicio");
    QApplication aplicacion(argc, argv);
    MarcaPasoDeArranque("aplicacion");
    VentanaConFondo ventana;
    auto* leyenda = new QLabel(QStringLiteral("Ficha :"), &ventana);
    leyenda->move(24, 8);
    auto* caja = new QLineEdit(&ventana);
    caja->setGeometry(24, 29, 73, 25);
    auto* lista = new QComboBox(&ventana);
    lista->setGeometry(28, 150, 437, 22);
    lista->addItem(QStringLiteral("Ingeniería en Sistemas Computacionales"));
    auto* visor = new QTextBrowser(&ventana);
    visor->setGeometry(19, 184, 462, 169);
    visor->setHtml(QStringLiteral("<b>Instrucciones</b><br>Escribe tu número de ficha y presiona Enter."));
    ventana.show();
    QTimer::singleShot(0, &aplicacion, [] { QCoreApplication::exit(0); });
    const int codigo = QApplication::exec();
    MarcaPasoDeArranque("fin");
    return codigo;
}
