/*
 * Checks PreparaCarpetas, which fills a TConfiguracion's folder paths from a program folder, a
 * data folder and its Institucion, and creates the results folder. Work folders are built under
 * datos from fixed names plus the institution, so institutions are siblings. A failure to create
 * them yields a warning and false.
 */
#include "apoyo/CapturaMensajes.h"
#include "apoyo/CarpetaTemporal.h"
#include "startup/PreparaCarpetas.h"
#include "startup/TConfiguracion.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace talvori;

namespace {

class PreparaCarpetasPrueba : public testing::Test
{
protected:
    // Each call starts from a fresh TConfiguracion with only Institucion set, and checks the
    // return value against esperado.
    TConfiguracion Prepara(const std::string& institucion, bool esperado = true)
    {
        TConfiguracion c;
        c.Institucion = institucion;
        EXPECT_EQ(PreparaCarpetas(m_carpeta / "programa", m_carpeta / "datos", c), esperado);
        return c;
    }

    pruebas::CarpetaTemporal m_carpeta;
};

TEST_F(PreparaCarpetasPrueba, CalculaYCreaLasCarpetasDeTrabajo)
{
    std::filesystem::create_directories(m_carpeta / "programa" / "DATOS");
    const TCarpetas c = Prepara("KWO").Carpetas;
    // Every expected path ends in an empty component, giving it a trailing separator, which the
    // computed paths must carry too for EXPECT_EQ to hold.
    const auto trabajo = m_carpeta / "datos" / "QUENDAL" / "DEMO_TALVORI" / "KWO" / "";
    EXPECT_EQ(c.CarpetaPrograma, m_carpeta / "programa" / "");
    EXPECT_EQ(c.CarpetaDatos, m_carpeta / "programa" / "DATOS" / ""); // found whatever its letter case
    EXPECT_EQ(c.CarpetaTrabajo, trabajo);
    EXPECT_EQ(c.CarpetaFichas, trabajo);
    EXPECT_EQ(c.CarpetaResultados, trabajo / "Resultados" / "");
    EXPECT_EQ(c.CarpetaRespaldo, c.CarpetaResultados);
    EXPECT_EQ(c.CarpetaCopia, c.CarpetaResultados);
    EXPECT_TRUE(std::filesystem::is_directory(c.CarpetaResultados));
}

TEST_F(PreparaCarpetasPrueba, OtraInstitucionEsHermanaYResultadosSeRehace)
{
    const TCarpetas kwo = Prepara("KWO").Carpetas;
    const TCarpetas otra = Prepara("UNIV").Carpetas;
    EXPECT_EQ(kwo.CarpetaTrabajo.parent_path().parent_path(),
              otra.CarpetaTrabajo.parent_path().parent_path());
    EXPECT_NE(kwo.CarpetaTrabajo, otra.CarpetaTrabajo);

    // A file in the records folder shows that preparing again recreates Resultados without
    // clearing the work folder around it.
    std::ofstream(kwo.CarpetaFichas / "vardeks2.exf") << "x";
    std::filesystem::remove_all(kwo.CarpetaResultados);
    Prepara("KWO");
    EXPECT_TRUE(std::filesystem::is_directory(kwo.CarpetaResultados));
    EXPECT_TRUE(std::filesystem::exists(kwo.CarpetaFichas / "vardeks2.exf"));
}

TEST_F(PreparaCarpetasPrueba, CarpetaImposibleAdvierteYPideTerminar)
{
    // A plain file named datos makes every folder beneath it impossible to create.
    std::ofstream(m_carpeta / "datos") << "un archivo donde debía haber una carpeta";
    pruebas::CapturaMensajes captura;
    Prepara("KWO", false);
    ASSERT_FALSE(captura.mensajes().empty());
    EXPECT_EQ(captura.mensajes()[0].tipo, TipoMensaje::Advertencia);
    EXPECT_EQ(captura.mensajes()[0].texto, "Error: No se puede crear el directorio de trabajo temporal");
}

} // namespace
