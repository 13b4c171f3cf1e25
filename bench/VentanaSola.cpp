// The floor of the start-up benchmark: a bare Qt program that shows one window and quits. It marks
// the same steps as the program (see MarcaPasoDeArranque) when TALVORI_PASOS_ARRANQUE names a file.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

void Marca(const char* paso)
{
    const char* archivo = std::getenv("TALVORI_PASOS_ARRANQUE");
    if (archivo == nullptr || *archivo == '\0') {
        return;
    }
    const auto ahora = std::chrono::steady_clock::now().time_since_epoch();
    if (std::FILE* salida = std::fopen(archivo, "a")) {
        std::fprintf(
            salida, "%s %lld\n", paso,
            static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(ahora).count()));
        std::fclose(salida);
    }
}

} // namespace

int main(int argc, char** argv)
{
    Marca("inicio");
    QApplication aplicacion(argc, argv);
    Marca("aplicacion");
    QWidget ventana;
    ventana.resize(637, 479);
    ventana.show();
    QTimer::singleShot(0, &aplicacion, [] { QCoreApplication::exit(0); });
    const int codigo = QApplication::exec();
    Marca("fin");
    return codigo;
}
