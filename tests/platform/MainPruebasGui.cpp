// The main of every test program that needs widgets: Qt's offscreen platform, SDL's silent sound
// driver, and a private home and data folder, so that no test touches the user's files or screen.
#include "apoyo/CarpetaTemporal.h"

#include <QApplication>

#include <filesystem>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const talvori::pruebas::CarpetaTemporal casa;
    const std::filesystem::path datos = casa / "datos";
    const std::filesystem::path ejecucion = casa / "ejecucion";
    std::filesystem::create_directories(datos);
    std::filesystem::create_directories(ejecucion);
    std::filesystem::permissions(ejecucion, std::filesystem::perms::owner_all);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    qputenv("HOME", QByteArray::fromStdString(casa.ruta().string()));
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(datos.string()));
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(ejecucion.string()));
    QApplication aplicacion(argc, argv);
    return RUN_ALL_TESTS();
}
