#include "apoyo/CarpetaTemporal.h"
#include "apoyo/EjecutaComando.h"
#include "datafiles/ClavesConfiguracion.h"
#include "datafiles/EncryptIt.h"

#include <gtest/gtest.h>

using namespace talvori;
using pruebas::Citado;
using pruebas::EjecutaComando;

namespace {

class TalvoriDatos : public testing::Test
{
protected:
    pruebas::ResultadoComando Ejecuta(const std::string& argumentos, const std::string& entrada = {})
    {
        return EjecutaComando(m_carpeta.ruta(), TALVORI_DATOS_EXE, argumentos, entrada);
    }
    std::string Archivo(const std::string& nombre) const { return Citado((m_carpeta / nombre).string()); }

    pruebas::CarpetaTemporal m_carpeta;
};

TEST_F(TalvoriDatos, GrabaYLeeDevuelvenLasMismasLineas)
{
    const std::string texto = "[CONTROL]\nLIMITE=90\n\n\xE1ltima l\xEDnea\n";
    for (const char* clave : {"0", "1234", "65535", "$FFFF"}) {
        const auto grabado = Ejecuta("graba " + Archivo("d.exf") + " --clave " + Citado(clave), texto);
        ASSERT_EQ(grabado.codigo, 0) << clave << grabado.errores;
        const auto leido = Ejecuta("lee " + Archivo("d.exf") + " --clave " + Citado(clave));
        ASSERT_EQ(leido.codigo, 0) << clave << leido.errores;
        EXPECT_EQ(leido.salida, texto) << clave;
    }
    Lineas lineas;
    LeeEncriptado(m_carpeta / "d.exf", 65535, lineas);
    EXPECT_EQ(lineas, (Lineas{"[CONTROL]", "LIMITE=90", "", "\xE1ltima l\xEDnea"}));
}

TEST_F(TalvoriDatos, RetornosSeDescartanYLaUltimaLineaSinSaltoCuenta)
{
    ASSERT_EQ(Ejecuta("graba " + Archivo("d.exf") + " --clave 7", "uno\r\ndos\r\ntres").codigo, 0);
    EXPECT_EQ(Ejecuta("lee " + Archivo("d.exf") + " --clave 7").salida, "uno\ndos\ntres\n");
}

TEST_F(TalvoriDatos, ConfigUsaLaClaveDelArchivoDeConfiguracion)
{
    ASSERT_EQ(Ejecuta("graba " + Archivo("vardeks1.exf") + " --config", "[AUTENTIFICA]\nSELLO=X\n").codigo,
              0);
    Lineas lineas;
    LeeEncriptado(m_carpeta / "vardeks1.exf", ClaveConfiguracion, lineas);
    EXPECT_EQ(lineas, (Lineas{"[AUTENTIFICA]", "SELLO=X"}));
}

TEST_F(TalvoriDatos, Utf8ConvierteEnAmbosSentidos)
{
    ASSERT_EQ(Ejecuta("graba " + Archivo("d.exf") + " --clave 9 --utf8", "Sección ñ\n").codigo, 0);
    Lineas lineas;
    LeeEncriptado(m_carpeta / "d.exf", 9, lineas);
    EXPECT_EQ(lineas, Lineas{"Secci\xF3n \xF1"});
    EXPECT_EQ(Ejecuta("lee " + Archivo("d.exf") + " --clave 9 --utf8").salida, "Sección ñ\n");
}

TEST_F(TalvoriDatos, UsoIncorrectoSale2ConUnaLineaDeUso)
{
    const char* casos[] = {
        "",
        "otro x --clave 1",
        "lee",
        "lee d.exf",
        "lee d.exf --clave",
        "lee d.exf --clave 65536",
        "lee d.exf --clave -1",
        "lee d.exf --clave 12x",
        "lee d.exf --clave '$'",
        "lee d.exf --clave 1 --config",
        "graba d.exf e.exf --clave 1",
        "graba d.exf --clave 1 --rara",
    };
    for (const char* caso : casos) {
        const auto r = Ejecuta(caso);
        EXPECT_EQ(r.codigo, 2) << caso;
        EXPECT_NE(r.errores.find("uso: talvori-datos"), std::string::npos) << caso;
        EXPECT_TRUE(r.salida.empty()) << caso;
    }
}

TEST_F(TalvoriDatos, ArchivosInaccesiblesSale1SinArchivoAMedias)
{
    const auto lee = Ejecuta("lee " + Archivo("falta.exf") + " --clave 1");
    EXPECT_EQ(lee.codigo, 1);
    EXPECT_NE(lee.errores.find("falta.exf"), std::string::npos);

    const auto graba = Ejecuta("graba " + Archivo("no-hay/d.exf") + " --clave 1", "x\n");
    EXPECT_EQ(graba.codigo, 1);
    EXPECT_NE(graba.errores.find("d.exf"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(m_carpeta / "no-hay"));

    ASSERT_EQ(Ejecuta("graba " + Archivo("d.exf") + " --clave 1", "viejo\n").codigo, 0);
    std::filesystem::create_directory(m_carpeta / "ocupado");
    EXPECT_EQ(Ejecuta("graba " + Archivo("ocupado") + " --clave 1", "x\n").codigo, 1);
    EXPECT_EQ(Ejecuta("lee " + Archivo("d.exf") + " --clave 1").salida, "viejo\n");
}

TEST_F(TalvoriDatos, AyudaExplicaAmbosComandosConUnEjemplo)
{
    const auto r = Ejecuta("--help");
    EXPECT_EQ(r.codigo, 0);
    for (const char* parte : {"lee ARCHIVO", "graba ARCHIVO", "--clave", "--config", "Ejemplo"}) {
        EXPECT_NE(r.salida.find(parte), std::string::npos) << parte;
    }
}

} // namespace
