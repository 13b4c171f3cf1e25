// The floor of the start-up benchmark: a bare Qt program that shows one window and quits. It marks
// the same steps as the program, through the same MarcaPasoDeArranque, when TALVORI_PASOS_ARRANQUE
// names a file.
#include "platform/MarcaPasoDeArranque.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

using talvori::MarcaPasoDeArranque;

int main(int argc, char** argv)
{
    MarcaPasoDeArranque("inicio");
    QApplication aplicacion(argc, argv);
    MarcaPasoDeArranque("aplicacion");
    QWidget ventana;
    ventana.resize(637, 479);
    ventana.show();
    QTimer::singleShot(0, &aplicacion, [] { QCoreApplication::exit(0); });
    const int codigo = QApplication::exec();
    MarcaPasoDeArranque("fin");
    return codigo;
}
