#include "apoyo/CarpetaTemporal.h"
#include "core/datafiles/LineasPlanas.h"
#include "core/startup/Llave.h"
#include "core/startup/RegistroNuevo.h"
#include "core/startup/ReglasDeCaptura.h"

#include <ctime>
#include <gtest/gtest.h>
#include <string_view>

using namespace talvori;
using namespace talvori::pruebas;

namespace {

TEST(ReglasDeCaptura, LaFichaRechazaExactamenteLos29Signos)
{
    const std::string_view rechazados = ".,!@#$%^&*()\" ?><:;~`/\\[]+=-_";
    ASSERT_EQ(rechazados.size(), 29u);
    int cuenta = 0;
    for (int c = 0x20; c < 0x100; ++c) {
        const char caracter = static_cast<char>(c);
        const bool rechazado = CaracterRechazadoEnFicha(caracter);
        EXPECT_EQ(rechazado, rechazados.find(caracter) != std::string_view::npos) << c;
        cuenta += rechazado ? 1 : 0;
    }
    EXPECT_EQ(cuenta, 29);
}

struct CasoFicha
{
    const char* nombre;
    std::string ficha;
    bool segura;
};

class FichaSeguraPrueba : public testing::TestWithParam<CasoFicha>
{};

TEST_P(FichaSeguraPrueba, SoloUnaFichaQuePuedeNombrarUnArchivo)
{
    EXPECT_EQ(FichaSegura(GetParam().ficha), GetParam().segura);
}

INSTANTIATE_TEST_SUITE_P(
    Fichas, FichaSeguraPrueba,
    testing::Values(CasoFicha{"Digitos", "0123456789", true},
                    CasoFicha{"LetrasYEnie",
                              "AB\xD1"
                              "c",
                              true},
                    CasoFicha{"Vacia", "", false}, CasoFicha{"OnceCaracteres", "01234567890", false},
                    CasoFicha{"PuntoPunto", "..", false}, CasoFicha{"Diagonal", "a/b", false},
                    CasoFicha{"DiagonalInversa", "a\\b", false}, CasoFicha{"DosPuntos", "C:x", false},
                    CasoFicha{"Tabulador", "a\tb", false}, CasoFicha{"Blanco", "a b", false}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(ReglasDeCaptura, ElNombreRechazaLaComaQueDividiriaElRegistro)
{
    EXPECT_TRUE(CaracterRechazadoEnNombre(','));
    EXPECT_FALSE(CaracterRechazadoEnNombre(' '));
    EXPECT_FALSE(CaracterRechazadoEnNombre('.'));
    EXPECT_FALSE(CaracterRechazadoEnNombre('\xD1'));
}

TEST(RegistroNuevo, ArmaLosCamposSegunLasListasCargadas)
{
    EXPECT_EQ(ArmaRegistro("77", "ANA", std::string("ISC"), std::string("T1"), "02/03/2026"),
              "77,ANA,ISC,T1,02/03/2026,0");
    EXPECT_EQ(ArmaRegistro("77", "ANA", std::string("ISC"), std::nullopt, "02/03/2026"),
              "77,ANA,ISC,02/03/2026,0");
    EXPECT_EQ(ArmaRegistro("77", "ANA", std::nullopt, std::nullopt, "02/03/2026"), "77,ANA,02/03/2026,0");
}

TEST(RegistroNuevo, LaFechaEsDiaMesAnioConCuatroCifras)
{
    std::tm dia{};
    dia.tm_year = 2027 - 1900;
    dia.tm_mon = 0;
    dia.tm_mday = 5;
    dia.tm_hour = 12;
    dia.tm_isdst = -1;
    EXPECT_EQ(FechaCorta(std::chrono::system_clock::from_time_t(std::mktime(&dia))), "05/01/2027");
}

TEST(Llave, GrabaLaCarreraYElRegistroEnDosLineas)
{
    const CarpetaTemporal carpeta;
    const auto archivo = carpeta / "llave.txt";
    ASSERT_TRUE(GrabaLlave(archivo, "77,ANA,ISC,02/03/2026,0"));
    EXPECT_EQ(LeeLineasPlanas(archivo), (Lineas{"ISC", "77,ANA,ISC,02/03/2026,0"}));
    ASSERT_TRUE(GrabaLlave(archivo, "78,LUIS,02/03/2026,0"));
    EXPECT_EQ(LeeLineasPlanas(archivo), (Lineas{"02/03/2026", "78,LUIS,02/03/2026,0"}));
}

TEST(Llave, UnaCarpetaQueNoExisteDaFalso)
{
    const CarpetaTemporal carpeta;
    EXPECT_FALSE(GrabaLlave(carpeta / "no" / "llave.txt", "77,ANA,ISC,02/03/2026,0"));
    EXPECT_FALSE(GrabaLlave({}, "77,ANA,ISC,02/03/2026,0"));
}

TEST(Llave, EstaEnLaCarpetaPersonal)
{
    const char* casa = std::getenv("HOME");
    ASSERT_NE(casa, nullptr);
    EXPECT_EQ(RutaLlave(), std::filesystem::path(casa) / "llave.txt");
}

} // namespace
