// The floor of the start-up benchmark: a bare Qt program that shows one window and quits.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication aplicacion(argc, argv);
    QWidget ventana;
    ventana.resize(637, 479);
    ventana.show();
    QTimer::singleShot(0, &aplicacion, [] { QCoreApplication::exit(0); });
    return QApplication::exec();
}
