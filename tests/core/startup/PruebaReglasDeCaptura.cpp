/*
 * Checks the capture rules for a new registration. It covers which characters a ficha or a name
 * refuses, FichaSegura, how ArmaRegistro builds the comma-separated record and refuses bad fields,
 * and how CodigosDeCarrera picks codes from the carrera list and its companion list by index. It
 * also covers the date format of FechaCorta and GrabaLlave/RutaLlave.
 */
#include "apoyo/CarpetaTemporal.h"
#include "core/datafiles/Cp1252.h"
#include "core/datafiles/EncryptIt.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/LineasPlanas.h"
#include "core/datafiles/TLista.h"
#include "core/datafiles/TMyStringData.h"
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
    // The blank is one of the 29 signs. The loop compares each byte from 0x20 to 0xFF against this
    // list, so adding a sign to the rule or dropping one fails.
    const std::string_view rechazados = ".,!@#$%^&*()\" ?><:;~`/\\[]+=-_";
    ASSERT_EQ(rechazados.size(), 29u);
    int cuenta = 0;
    // Starting at 0x20 leaves control characters out of this check.
    for (int c = 0x20; c < 0x100; ++c) {
        const char caracter = static_cast<char>(c);
        const bool rechazado = CaracterRechazadoEnFicha(caracter);
        // Streaming c names the failing byte by its code.
        EXPECT_EQ(rechazado, rechazados.find(caracter) != std::string_view::npos) << c;
        cuenta += rechazado ? 1 : 0;
    }
    EXPECT_EQ(cuenta, 29);
}

// Each case gives a test name, a ficha and whether FichaSegura should accept it.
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
    // A comma inside the name would split the record into one more field and shift every field
    // after it.
    EXPECT_TRUE(CaracterRechazadoEnNombre(','));
    EXPECT_FALSE(CaracterRechazadoEnNombre(' '));
    EXPECT_FALSE(CaracterRechazadoEnNombre('.'));
    EXPECT_FALSE(CaracterRechazadoEnNombre('\xD1'));
}

TEST(ReglasDeCaptura, ElNombreNoEmpiezaConElSignoDeComentario)
{
    // "#" is refused only as the first character of a name, where the whole line would read as a
    // remark.
    EXPECT_TRUE(CaracterRechazadoAlInicioDeNombre('#'));
    EXPECT_FALSE(CaracterRechazadoEnNombre('#')) << "dentro del nombre no estorba";
    EXPECT_FALSE(CaracterRechazadoAlInicioDeNombre('A'));
    EXPECT_FALSE(CaracterRechazadoAlInicioDeNombre(' '));
}

struct CasoCampoMalo
{
    const char* nombre;
    std::string ficha;
    std::string nombreCandidato;
    // nullopt means that list is not loaded, and ArmaRegistro then leaves its field out.
    std::optional<std::string> carrera;
    std::optional<std::string> companero;
};

class RegistroConCampoMalo : public testing::TestWithParam<CasoCampoMalo>
{};

// Such a record would read back with its fields moved: "#1 Juan" dropped as a remark, the carrera
// shown as the name and "0" as the registration date.
TEST_P(RegistroConCampoMalo, NoSeArmaYElErrorNombraElDato)
{
    const CasoCampoMalo& caso = GetParam();
    try {
        ArmaRegistro(caso.ficha, caso.nombreCandidato, caso.carrera, caso.companero, "02/03/2026");
        FAIL() << "debía rechazarse";
    } catch (const ErrorTalvori& error) {
        // rfind with position 0 checks only that the message starts with the given text.
        EXPECT_EQ(std::string(error.what()).rfind("No se puede registrar el dato \"", 0), 0u) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Campos, RegistroConCampoMalo,
    testing::Values(CasoCampoMalo{"NombreConComentario", "4401", "#1 Juan", std::string("ADM"), std::nullopt},
                    CasoCampoMalo{"NombreSoloAlmohadilla", "4401", "#", std::nullopt, std::nullopt},
                    CasoCampoMalo{"NombreConComa", "4401", "PEREZ, JUAN", std::nullopt, std::nullopt},
                    CasoCampoMalo{"NombreConSaltoDeLinea", "4401", "ANA\r\n9,X", std::nullopt, std::nullopt},
                    CasoCampoMalo{"FichaConComentario", "#4401", "ANA", std::nullopt, std::nullopt},
                    CasoCampoMalo{"CarreraConComentario", "4401", "ANA", std::string("#ADM"), std::nullopt},
                    CasoCampoMalo{"CompaneroConComa", "4401", "ANA", std::string("ADM"),
                                  std::string("T1,T2")}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(RegistroNuevo, UnAlmohadillaDentroDelDatoNoEstorba)
{
    const std::string registro =
        ArmaRegistro("4401", "JUAN #1", std::string("ADM"), std::nullopt, "02/03/2026");
    EXPECT_EQ(registro, "4401,JUAN #1,ADM,02/03/2026,0");
    TMyStringData campos;
    // Separating on "," must give exactly five fields, with the "#" kept inside field 2.
    ASSERT_TRUE(campos.Separa(registro, ","));
    EXPECT_EQ(campos.Count(), 5);
    EXPECT_EQ(campos.Dato(2), "JUAN #1");
}

TEST(RegistroNuevo, LaListaCompaneraCortaSeNombraConSuLineaFaltante)
{
    const CarpetaTemporal carpeta;
    GrabaEncriptado(carpeta / "carreras.exf", 7, {"ISC,Sistemas,1", "MED,Medicina,1", "ADM,Admin,2"});
    GrabaEncriptado(carpeta / "turnos.exf", 7, {"T1,Matutino", "T2,Vespertino"});
    TLista carreras;
    TLista turnos;
    carreras.setClave(7);
    turnos.setClave(7);
    carreras.Carga(carpeta / "carreras.exf");
    turnos.Carga(carpeta / "turnos.exf");

    // The index counts from zero, so 1 picks the second carrera line, "MED", and the second
    // companion line, "T2".
    const CodigosElegidos segunda = CodigosDeCarrera(carreras, turnos, 1, "turnos.exf");
    EXPECT_EQ(segunda.carrera, std::optional<std::string>("MED"));
    EXPECT_EQ(segunda.companero, std::optional<std::string>("T2"));
    try {
        CodigosDeCarrera(carreras, turnos, 2, "turnos.exf");
        FAIL() << "la lista compañera no tiene tercera línea";
    } catch (const ErrorTalvori& error) {
        // Messages are held in Cp1252, so the expected text is converted before comparing.
        EXPECT_EQ(
            std::string(error.what()),
            Utf8ACp1252("La lista turnos.exf no tiene la línea 3, la que corresponde a la carrera elegida: "
                        "no se registraron los datos. "));
    }
    // An empty companion list gives no companero. An index of -1 gives no carrera at all.
    const CodigosElegidos sinCompanera = CodigosDeCarrera(carreras, TLista(), 2, "");
    EXPECT_EQ(sinCompanera.carrera, std::optional<std::string>("ADM"));
    EXPECT_FALSE(sinCompanera.companero.has_value());
    const CodigosElegidos sinListas = CodigosDeCarrera(TLista(), TLista(), -1, "");
    EXPECT_FALSE(sinListas.carrera.has_value());
}

TEST(RegistroNuevo, ArmaLosCamposSegunLasListasCargadas)
{
    // The record is ficha, name, carrera if any, companero if any, the date, then "0".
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
    // Noon keeps the chosen day the same through the local-time conversion that mktime does.
    dia.tm_hour = 12;
    dia.tm_isdst = -1;
    // tm_mon 0 is the first month. The result has the day and month padded to two digits and a
    // four-digit year.
    EXPECT_EQ(FechaCorta(std::chrono::system_clock::from_time_t(std::mktime(&dia))), "05/01/2027");
}

TEST(Llave, GrabaLaCarreraYElRegistroEnDosLineas)
{
    const CarpetaTemporal carpeta;
    const auto archivo = carpeta / "llave.txt";
    // The first line is field 3 of the record. With no carrera, field 3 is the date, as the second
    // call shows.
    ASSERT_TRUE(GrabaLlave(archivo, "77,ANA,ISC,02/03/2026,0"));
    EXPECT_EQ(LeeLineasPlanas(archivo), (Lineas{"ISC", "77,ANA,ISC,02/03/2026,0"}));
    ASSERT_TRUE(GrabaLlave(archivo, "78,LUIS,02/03/2026,0"));
    EXPECT_EQ(LeeLineasPlanas(archivo), (Lineas{"02/03/2026", "78,LUIS,02/03/2026,0"}));
}

TEST(Llave, UnaCarpetaQueNoExisteDaFalso)
{
    const CarpetaTemporal carpeta;
    // A missing folder or an empty path gives false rather than an exception.
    EXPECT_FALSE(GrabaLlave(carpeta / "no" / "llave.txt", "77,ANA,ISC,02/03/2026,0"));
    EXPECT_FALSE(GrabaLlave({}, "77,ANA,ISC,02/03/2026,0"));
}

TEST(Llave, EstaEnLaCarpetaPersonal)
{
    // The test needs HOME set in the environment, and the key file sits directly inside that
    // folder.
    const char* casa = std::getenv("HOME");
    ASSERT_NE(casa, nullptr);
    EXPECT_EQ(RutaLlave(), std::filesystem::path(casa) / "llave.txt");
}

} // namespace
