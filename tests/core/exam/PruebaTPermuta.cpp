/*
 * Tests the exam sheet TPermuta: its defaults, the limits its setters accept, how a version list
 * is split, and what GeneraPermutaciones produces or refuses. Sheets that shuffle are built by the
 * fixture, which writes a block-size file into a temporary folder and points the sheet at it. Each
 * test then generates the sheet and reads it back through ReactivoEn, OpcionEn and VersionDe.
 * Looping over many seeds lets one test check rules that must hold for every draw. Emitted
 * messages are captured, so a test can assert their exact text or that none appeared.
 */
#include "ApoyoExamen.h"
#include "apoyo/CapturaMensajes.h"
#include "apoyo/CarpetaTemporal.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <set>

using namespace talvori;
using namespace talvori::pruebas;

namespace {

// Works on a sorted copy and compares it with the run desde..hasta, so duplicates, gaps or a wrong
// count all fail. For example {3,1,2} with 1..3 sorts to {1,2,3} and matches, while {1,1,3} does
// not.
bool EsPermutacion(std::vector<int> valores, int desde, int hasta)
{
    std::sort(valores.begin(), valores.end());
    std::vector<int> esperado(static_cast<std::size_t>(hasta - desde + 1));
    std::iota(esperado.begin(), esperado.end(), desde);
    return valores == esperado;
}

class TPermutaPrueba : public testing::Test
{
protected:
    // Every call writes the same file in the temporary folder, so a later call replaces the blocks
    // of an earlier one.
    std::filesystem::path Bloques(const Lineas& lineas)
    {
        const auto archivo = m_carpeta / "bloques.exf";
        GrabaTabla(archivo, lineas);
        return archivo;
    }

    // A sheet that shuffles items within the blocks of the file and the options.
    TPermuta Barajada(std::uint64_t semilla, const Lineas& bloques)
    {
        TPermuta hoja = PermutaConSemilla(semilla);
        hoja.setClave(ClavePrueba);
        hoja.setPermutaReactivos(true);
        hoja.setPermutaOpciones(true);
        hoja.setArchPerm(Bloques(bloques));
        return hoja;
    }

    // Deleted with the fixture, so each test starts without block files.
    CarpetaTemporal m_carpeta;
    // Collects messages emitted during the test; several tests assert that this list stays empty.
    CapturaMensajes m_mensajes;
};

// With no setup, the sheet has one version "1", five options with one rigid, and is not ready.
// Accessors then report 0 for an item and -1 for an option.
TEST_F(TPermutaPrueba, ValoresIniciales)
{
    const TPermuta hoja;
    EXPECT_FALSE(hoja.PermutaVersiones());
    EXPECT_EQ(hoja.Versiones(), "1");
    EXPECT_EQ(hoja.CantVersiones(), 1);
    EXPECT_EQ(hoja.Total_Reactivos(), 0);
    EXPECT_EQ(hoja.CantOpciones(), 5);
    EXPECT_EQ(hoja.OpcionesRigidas(), 1);
    EXPECT_EQ(hoja.Tiempo(), "0");
    EXPECT_FALSE(hoja.Listo());
    EXPECT_EQ(hoja.ReactivoEn(1), 0);
    EXPECT_EQ(hoja.OpcionEn(1, 1), -1);
}

// setReactivos keeps its previous value for counts outside 1..999. After a successful
// GeneraPermutaciones, the item count and the item-shuffle flag are frozen: Total_Reactivos stays
// 3 and PermutaReactivos stays false. PermutaOpciones can still be changed.
TEST_F(TPermutaPrueba, ReactivosAceptaSoloDeUnoA999YAntesDeEstarLista)
{
    TPermuta hoja;
    hoja.setReactivos(1000);
    EXPECT_EQ(hoja.Reactivos(), 0);
    hoja.setReactivos(0);
    EXPECT_EQ(hoja.Reactivos(), 0);
    hoja.setReactivos(999);
    EXPECT_EQ(hoja.Reactivos(), 999);
    hoja.setReactivos(3);
    ASSERT_TRUE(hoja.GeneraPermutaciones());
    hoja.setReactivos(7);
    hoja.setPermutaReactivos(true);
    EXPECT_EQ(hoja.Total_Reactivos(), 3);
    EXPECT_FALSE(hoja.PermutaReactivos());
    hoja.setPermutaOpciones(true);
    EXPECT_TRUE(hoja.PermutaOpciones()) << "PermutaOpciones se puede escribir siempre";
}

// nombre becomes the generated test name, texto goes to setVersiones, and lista is the split
// result expected from ListaVersiones.
struct CasoVersiones
{
    const char* nombre;
    const char* texto;
    Lineas lista;
};

class VersionesPrueba : public testing::TestWithParam<CasoVersiones>
{};

TEST_P(VersionesPrueba, SeparaLaListaPorComas)
{
    TPermuta hoja;
    hoja.setPermutaVersiones(true);
    hoja.setVersiones(GetParam().texto);
    EXPECT_EQ(hoja.ListaVersiones(), GetParam().lista);
    EXPECT_EQ(hoja.CantVersiones(), static_cast<int>(GetParam().lista.size()));
}

// A trailing comma adds no entry, two commas in a row give an empty entry, and an empty text
// leaves the default list {"1"}.
INSTANTIATE_TEST_SUITE_P(TPermuta, VersionesPrueba,
                         testing::Values(CasoVersiones{"tres", "1,2,3", {"1", "2", "3"}},
                                         CasoVersiones{"comaFinal", "1,2,", {"1", "2"}},
                                         CasoVersiones{"vacioEnMedio", "1,,2", {"1", "", "2"}},
                                         CasoVersiones{"vacioNoCambia", "", {"1"}},
                                         CasoVersiones{"una", "7", {"7"}}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The version text is stored either way, but CantVersiones counts its entries only while
// PermutaVersiones is on; otherwise it is 1.
TEST_F(TPermutaPrueba, PermutaVersionesDecideCantVersiones)
{
    TPermuta hoja;
    hoja.setVersiones("1,2,3");
    EXPECT_EQ(hoja.Versiones(), "1,2,3");
    EXPECT_EQ(hoja.CantVersiones(), 1);
    hoja.setPermutaVersiones(true);
    EXPECT_EQ(hoja.CantVersiones(), 3);
    hoja.setPermutaVersiones(false);
    EXPECT_EQ(hoja.CantVersiones(), 1);
}

// With the duplicated name "2", the expected VersionActual is 2. A name missing from the list
// returns false and keeps the previous selection.
TEST_F(TPermutaPrueba, SeleccionaVersionSoloConUnaDeLaLista)
{
    TPermuta hoja;
    hoja.setVersiones("1,2,2");
    EXPECT_TRUE(hoja.SeleccionaVersion("2"));
    EXPECT_EQ(hoja.VersionActual(), 2) << "gana la última igual";
    EXPECT_FALSE(hoja.SeleccionaVersion("9"));
    EXPECT_EQ(hoja.VersionActual(), 2);
}

// setArchPerm keeps a path only when it names an existing file. A missing path or a folder leaves
// ArchPerm empty.
TEST_F(TPermutaPrueba, ArchPermVacioCuandoElArchivoNoExiste)
{
    TPermuta hoja;
    hoja.setArchPerm(m_carpeta / "no_existe.exf");
    EXPECT_TRUE(hoja.ArchPerm().empty());
    hoja.setArchPerm(m_carpeta.ruta());
    EXPECT_TRUE(hoja.ArchPerm().empty()) << "una carpeta no es archivo de bloques";
    const auto archivo = Bloques({"2"});
    hoja.setArchPerm(archivo);
    EXPECT_EQ(hoja.ArchPerm(), archivo);
}

// Without shuffling, position p shows item p in version 1, and answer slot k shows bank option
// k-1. Position 5 of a four-item sheet gives 0, and slots 0 and 6 give -1.
TEST_F(TPermutaPrueba, SinBarajarLaPosicionMuestraSuReactivoEnOrden)
{
    const TPermuta hoja = HojaEnOrden(4);
    ASSERT_TRUE(hoja.Listo());
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(hoja.ReactivoEn(p), p);
        EXPECT_EQ(hoja.VersionDe(p), 1);
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(hoja.OpcionEn(p, k), k - 1);
        }
    }
    EXPECT_EQ(hoja.ReactivoEn(5), 0);
    EXPECT_EQ(hoja.OpcionEn(1, 6), -1);
    EXPECT_EQ(hoja.OpcionEn(1, 0), -1);
}

// The empty line is skipped rather than read as a zero-size block, so the blocks are {3,2}.
// Positions 1-3 shuffle items 1-3, and positions 4-5 shuffle items 4-5.
TEST_F(TPermutaPrueba, BloquesConLineaVaciaDanCincoPosiciones)
{
    TPermuta hoja = Barajada(5, {"3", "", "2"});
    ASSERT_TRUE(hoja.GeneraPermutaciones());
    EXPECT_EQ(hoja.Total_Reactivos(), 5);
    EXPECT_EQ(hoja.Bloques(), (std::vector<int>{3, 2}));
    EXPECT_TRUE(EsPermutacion({hoja.ReactivoEn(1), hoja.ReactivoEn(2), hoja.ReactivoEn(3)}, 1, 3));
    EXPECT_TRUE(EsPermutacion({hoja.ReactivoEn(4), hoja.ReactivoEn(5)}, 4, 5));
}

// Many draws: every block holds exactly its own items, every option list is a permutation whose
// fixed entries stay, every version comes from the list, and the draws really vary.
TEST_F(TPermutaPrueba, InvariantesDeHojasGeneradas)
{
    // The sizes sum to 17, so the blocks span positions 1-4, none, 5-11, 12 and 13-17. The zero
    // block shows that an empty block is accepted.
    const std::vector<int> bloques = {4, 0, 7, 1, 5};
    std::set<std::vector<int>> ordenesVistos;
    std::set<std::vector<int>> opcionesVistas;
    std::set<int> versionesVistas;
    for (std::uint64_t semilla = 1; semilla <= 300; ++semilla) {
        TPermuta hoja = Barajada(semilla, {"4", "0", "7", "1", "5"});
        // Two rigid options pin bank options 3 and 4 in slots 4 and 5. This leaves three free
        // options with 3! = 6 possible orders, which the final check expects to see.
        hoja.setOpcionesRigidas(2);
        hoja.setVersiones("1,2,3");
        hoja.setPermutaVersiones(true);
        ASSERT_TRUE(hoja.GeneraPermutaciones());
        ASSERT_EQ(hoja.Total_Reactivos(), 17);
        int inicio = 1;
        std::vector<int> orden;
        for (const int tamano : bloques) {
            std::vector<int> enBloque;
            for (int p = inicio; p < inicio + tamano; ++p) {
                enBloque.push_back(hoja.ReactivoEn(p));
            }
            // A zero-size block adds no positions, so its range check is skipped.
            EXPECT_TRUE(tamano == 0 || EsPermutacion(enBloque, inicio, inicio + tamano - 1)) << semilla;
            orden.insert(orden.end(), enBloque.begin(), enBloque.end());
            inicio += tamano;
        }
        ordenesVistos.insert(orden);
        for (int p = 1; p <= 17; ++p) {
            std::vector<int> opciones;
            for (int k = 1; k <= 5; ++k) {
                opciones.push_back(hoja.OpcionEn(p, k));
            }
            EXPECT_TRUE(EsPermutacion(opciones, 0, 4));
            EXPECT_EQ(opciones[3], 3);
            EXPECT_EQ(opciones[4], 4);
            opcionesVistas.insert(opciones);
            EXPECT_GE(hoja.VersionDe(p), 1);
            EXPECT_LE(hoja.VersionDe(p), 3);
            versionesVistas.insert(hoja.VersionDe(p));
        }
        EXPECT_EQ(hoja.CantVersiones(), 3);
    }
    // The block sizes allow 4!·7!·1!·5! item orders, so 300 seeds should almost never repeat an
    // order. Fewer than 251 distinct orders means the items are not being shuffled.
    EXPECT_GT(ordenesVistos.size(), 250u) << "el orden de los reactivos no se baraja";
    EXPECT_EQ(opcionesVistas.size(), 6u) << "las tres opciones libres toman sus 6 órdenes";
    EXPECT_EQ(versionesVistas, (std::set<int>{1, 2, 3}));
}

// With the default single rigid option, slot 5 always holds bank option 4, whatever the seed.
TEST_F(TPermutaPrueba, OpcionEUnaRigidaSiempreEsLaCinco)
{
    for (std::uint64_t semilla = 1; semilla <= 50; ++semilla) {
        TPermuta hoja = Barajada(semilla, {"6"});
        ASSERT_TRUE(hoja.GeneraPermutaciones());
        for (int p = 1; p <= 6; ++p) {
            EXPECT_EQ(hoja.OpcionEn(p, 5), 4);
        }
    }
}

// With all five options rigid, shuffling options changes nothing, and position 2 shows options
// 0..4 in bank order.
TEST_F(TPermutaPrueba, TodasRigidasMuestranElOrdenDelBanco)
{
    TPermuta hoja = Barajada(3, {"4"});
    hoja.setOpcionesRigidas(5);
    ASSERT_TRUE(hoja.GeneraPermutaciones());
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(hoja.OpcionEn(2, k), k - 1);
    }
}

// With PermutaVersiones off, the selected version "2" applies to every position, and NumeroVersion
// ignores its index. Turning the flag on makes NumeroVersion(i) read entry i of "1,2,3": entry 3
// gives 3, and entry 4, past the end, gives 0.
TEST_F(TPermutaPrueba, VersionFijaPorSeleccion)
{
    TPermuta hoja = PermutaConSemilla(9);
    hoja.setReactivos(8);
    hoja.setVersiones("1,2,3");
    ASSERT_TRUE(hoja.SeleccionaVersion("2"));
    hoja.setPermutaVersiones(false);
    ASSERT_TRUE(hoja.GeneraPermutaciones());
    for (int p = 1; p <= 8; ++p) {
        EXPECT_EQ(hoja.VersionDe(p), 2);
    }
    EXPECT_EQ(hoja.CantVersiones(), 1);
    EXPECT_EQ(hoja.NumeroVersion(1), 2);
    EXPECT_EQ(hoja.NumeroVersion(7), 2) << "sin versiones por reactivo, i no cuenta";
    hoja.setPermutaVersiones(true);
    EXPECT_EQ(hoja.NumeroVersion(3), 3);
    EXPECT_EQ(hoja.NumeroVersion(4), 0);
}

// A block file with no lines is a valid sheet with zero positions and produces no message.
TEST_F(TPermutaPrueba, ArchivoDeBloquesVacioDaHojaListaSinPosiciones)
{
    TPermuta hoja = Barajada(1, {});
    EXPECT_TRUE(hoja.GeneraPermutaciones());
    EXPECT_EQ(hoja.Total_Reactivos(), 0);
    EXPECT_TRUE(m_mensajes.mensajes().empty());
}

// Two separate sheets fail for different reasons: item shuffling with no block file, and no item
// count at all. The test checks each message's text exactly, including its trailing spaces, and
// checks their order.
TEST_F(TPermutaPrueba, FallasDeGeneracion)
{
    {
        TPermuta hoja;
        hoja.setPermutaReactivos(true);
        EXPECT_FALSE(hoja.GeneraPermutaciones());
    }
    {
        TPermuta hoja;
        EXPECT_FALSE(hoja.GeneraPermutaciones());
    }
    const std::vector<CapturaMensajes::Mensaje> esperados = {
        {TipoMensaje::Simple, "No se puede leer el archivo de permutaciones  "},
        {TipoMensaje::Simple, "Necesita especificar cuantos reactivos son"},
    };
    EXPECT_EQ(m_mensajes.mensajes(), esperados);
}

struct CasoBloquesMalos
{
    const char* nombre;
    Lineas lineas;
};

// Reuses the fixture so each bad block file lands in the temporary folder.
class BloquesMalos : public TPermutaPrueba, public testing::WithParamInterface<CasoBloquesMalos>
{};

// A rejected block file fails quietly. It leaves the sheet not ready, clears ArchPerm, and has
// ReactivoEn report 0.
TEST_P(BloquesMalos, FallanSinMensajeYBorranArchPerm)
{
    TPermuta hoja = Barajada(1, GetParam().lineas);
    EXPECT_FALSE(hoja.GeneraPermutaciones());
    EXPECT_FALSE(hoja.Listo());
    EXPECT_TRUE(hoja.ArchPerm().empty());
    EXPECT_EQ(hoja.ReactivoEn(1), 0);
    EXPECT_TRUE(m_mensajes.mensajes().empty());
}

// The bad cases are a non-number, a negative size, a single size over 999, and two sizes whose
// sum, 1000, exceeds 999.
INSTANTIATE_TEST_SUITE_P(TPermuta, BloquesMalos,
                         testing::Values(CasoBloquesMalos{"letra", {"3", "dos"}},
                                         CasoBloquesMalos{"negativo", {"3", "-1"}},
                                         CasoBloquesMalos{"enorme", {"2000000000"}},
                                         CasoBloquesMalos{"masDe999", {"500", "500"}}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Each pair is (option count, rigid count): more rigid options than options, a negative rigid
// count, zero options, and six options. Generation must fail for every pair.
TEST_F(TPermutaPrueba, OpcionesImposiblesFallan)
{
    for (const auto& [cantidad, rigidas] :
         {std::pair{5, 6}, std::pair{5, -1}, std::pair{0, 0}, std::pair{6, 1}}) {
        TPermuta nueva = PermutaConSemilla(1);
        nueva.setReactivos(3);
        nueva.setPermutaOpciones(true);
        nueva.setCantOpciones(cantidad);
        nueva.setOpcionesRigidas(rigidas);
        EXPECT_FALSE(nueva.GeneraPermutaciones()) << cantidad << " opciones, " << rigidas << " rígidas";
    }
}

// AsignaRespuesta ignores answers outside 1..5 and positions past the sheet, so slot 1 keeps 3
// until 5 replaces it. Unanswered or out-of-range positions read 0.
TEST_F(TPermutaPrueba, AsignaRespuestaSoloDeUnoACinco)
{
    TPermuta hoja = HojaEnOrden(2);
    hoja.AsignaRespuesta(1, 3);
    hoja.AsignaRespuesta(1, 0);
    hoja.AsignaRespuesta(1, 6);
    hoja.AsignaRespuesta(3, 2);
    EXPECT_EQ(hoja.RespuestaDe(1), 3);
    hoja.AsignaRespuesta(1, 5);
    EXPECT_EQ(hoja.RespuestaDe(1), 5);
    EXPECT_EQ(hoja.RespuestaDe(2), 0);
    EXPECT_EQ(hoja.RespuestaDe(3), 0);
}

} // namespace
