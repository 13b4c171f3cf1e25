/*
 * Checks three environment helpers: the wait cursor kept by RelojDeArena while an object of it is
 * alive, the user data folder from CarpetaEspecial, and the FuentesGrandes test on screen
 * resolution. DatosDeUsuario points XDG_DATA_HOME at a temporary folder for the duration of one
 * test.
 */
#include "apoyo/CarpetaTemporal.h"
#include "platform/CarpetaEspecial.h"
#include "platform/FuentesGrandes.h"
#include "platform/RelojDeArena.h"

#include <QApplication>
#include <QCursor>

#include <fstream>
#include <gtest/gtest.h>

using namespace talvori;

TEST(RelojDeArena, MuestraElRelojMientrasViveYAnidado)
{
    // The check needs no override cursor left by an earlier test; otherwise the final check could
    // not show that the cursor was restored.
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        RelojDeArena afuera;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            RelojDeArena adentro;
            EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        // After the inner one ends, the outer one still keeps the wait cursor; it is removed only
        // when the last one ends.
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

namespace {

// Points XDG_DATA_HOME elsewhere for one test.
class DatosDeUsuario final
{
public:
    // Saves the previous value so that the destructor can put it back; copying is deleted so that
    // only one object restores it.
    explicit DatosDeUsuario(const std::filesystem::path& carpeta) : m_anterior(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(carpeta.string()));
    }
    ~DatosDeUsuario() { qputenv("XDG_DATA_HOME", m_anterior); }
    DatosDeUsuario(const DatosDeUsuario&) = delete;
    DatosDeUsuario& operator=(const DatosDeUsuario&) = delete;

private:
    QByteArray m_anterior;
};

} // namespace

TEST(CarpetaEspecial, DaLaCarpetaDeDatosDelUsuarioYLaCreaSoloCuandoSePide)
{
    const pruebas::CarpetaTemporal temporal;
    const std::filesystem::path datos = temporal / "usuario" / "datos";
    const DatosDeUsuario cambio(datos);

    // Without creation, only the path is returned, and the folder and its parent "usuario" remain
    // absent.
    EXPECT_EQ(CarpetaEspecial(false), datos);
    EXPECT_FALSE(std::filesystem::exists(datos));

    EXPECT_EQ(CarpetaEspecial(true), datos);
    EXPECT_TRUE(std::filesystem::is_directory(datos));
}

TEST(CarpetaEspecial, VaciaCuandoNoSePuedeCrear)
{
    const pruebas::CarpetaTemporal temporal;
    // A file stands where the folder should be.
    const std::filesystem::path estorbo = temporal / "archivo";
    {
        // The stream is closed at the end of the block, so the file exists before it is used as a
        // parent.
        std::ofstream(estorbo) << "x";
    }
    const DatosDeUsuario cambio(estorbo / "datos");
    // The folder cannot be created under a file, and the result is an empty path instead of an
    // error.
    EXPECT_TRUE(CarpetaEspecial(true).empty());
}

TEST(FuentesGrandes, SoloA120PuntosPorPulgada)
{
    struct Caso
    {
        int puntos;
        bool grandes;
    };
    // Only exactly 120 counts: 119 and 144 both give false.
    for (const Caso caso :
         {Caso{96, false}, Caso{120, true}, Caso{144, false}, Caso{72, false}, Caso{119, false}}) {
        EXPECT_EQ(FuentesGrandes(caso.puntos), caso.grandes) << caso.puntos;
    }
}

TEST(FuentesGrandes, LaPantallaDeLasPruebasTieneResolucionNormal)
{
    // The offscreen platform reports the usual 96 dots per inch.
    EXPECT_EQ(PuntosPorPulgadaPantalla(), 96);
    EXPECT_FALSE(FuentesGrandes());
}
