/*
 * Tests TReactivo, the item bank that holds question and option texts for numbered items. The
 * fixture points the bank at a temporary folder and writes bank files there. PreparaReactivos must
 * come first; it sizes the bank and fills every text with "nada". CargaArchivo then overwrites the
 * items whose version matches and throws ErrorTalvori on broken files or bad names. The helper
 * accessors pre-fill their list with "sin tocar", so a test can tell whether a call wrote the list
 * or left it alone.
 */
#include "ApoyoExamen.h"
#include "apoyo/CarpetaTemporal.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/exam/TReactivo.h"

#include <gtest/gtest.h>

using namespace talvori;
using namespace talvori::pruebas;

namespace {

class TReactivoPrueba : public testing::Test
{
protected:
    TReactivoPrueba()
    {
        m_banco.setPathDeDatos(m_carpeta.ruta());
        m_banco.setClave(ClavePrueba);
    }

    void Graba(const std::string& nombre, const Lineas& lineas) { GrabaTabla(m_carpeta / nombre, lineas); }

    // Returns the list unchanged when the bank does not answer for item n.
    Lineas Pregunta(int n) const
    {
        Lineas lista = {"sin tocar"};
        m_banco.Pregunta(n, lista);
        return lista;
    }

    Lineas Opcion(int n, int k) const
    {
        Lineas lista = {"sin tocar"};
        m_banco.Opcion(n, k, lista);
        return lista;
    }

    CarpetaTemporal m_carpeta;
    TReactivo m_banco;
};

// Before PreparaReactivos, Pregunta leaves the list alone. After it, each text reads "nada". An
// option past CantOpciones (here 5 of 4) is written as an empty list rather than left untouched.
TEST_F(TReactivoPrueba, PreparaReactivosDejaNadaEnCadaTexto)
{
    m_banco.setCantOpciones(4);
    EXPECT_EQ(Pregunta(1), Lineas{"sin tocar"}) << "antes de preparar no responde";
    ASSERT_TRUE(m_banco.PreparaReactivos(3));
    EXPECT_EQ(m_banco.Contador(), 3);
    EXPECT_EQ(Pregunta(3), Lineas{"nada"});
    EXPECT_EQ(Opcion(3, 4), Lineas{"nada"});
    EXPECT_EQ(Opcion(3, 5), Lineas{}) << "opción más allá de CantOpciones";
    EXPECT_EQ(m_banco.ArchTexto(1), "");
}

// Index 0, an index past the count, and option slots 0 and 6 leave the list untouched. Limpia puts
// the bank back to its unprepared state.
TEST_F(TReactivoPrueba, AccesoresFueraDelBancoNoCambianLaLista)
{
    m_banco.PreparaReactivos(2);
    EXPECT_EQ(Pregunta(0), Lineas{"sin tocar"});
    EXPECT_EQ(Pregunta(3), Lineas{"sin tocar"});
    EXPECT_EQ(Opcion(1, 0), Lineas{"sin tocar"});
    EXPECT_EQ(Opcion(1, 6), Lineas{"sin tocar"});
    EXPECT_EQ(m_banco.ArchMedio(3), "");
    m_banco.Limpia();
    EXPECT_FALSE(m_banco.Preparado());
    EXPECT_EQ(Pregunta(1), Lineas{"sin tocar"});
}

// A bank item is a header line, then question lines up to "#####", then five options, each closed
// by "#####". The name is passed in upper case while the file was written in lower case, and the
// file still loads.
TEST_F(TReactivoPrueba, CargaPreguntaYOpcionesDeVariasLineas)
{
    Graba("banco1.exf", {"1,2,3,4,", "<B>Lee</B>", "segunda linea", "#####", "a1", "a2", "#####", "b",
                         "#####", "c", "#####", "d", "#####", "e", "#####"});
    m_banco.PreparaReactivos(1);
    m_banco.CargaArchivo("BANCO1.EXF", {"1"}, "1", 1, 1, 1);
    EXPECT_EQ(Pregunta(1), (Lineas{"<B>Lee</B>", "segunda linea"}));
    EXPECT_EQ(Opcion(1, 1), (Lineas{"a1", "a2"}));
    EXPECT_EQ(Opcion(1, 5), Lineas{"e"});
}

// When the last option has no closing delimiter, its final line is dropped: option 5 keeps "e1"
// and loses "e2".
TEST_F(TReactivoPrueba, ElUltimoBloqueSinDelimitadorPierdeSuUltimaLinea)
{
    Lineas banco = ReactivoDeBanco("", "p", {"a", "b", "c", "d", "e1"});
    banco.back() = "e2"; // the closing delimiter replaced by one more line
    Graba("b.exf", banco);
    m_banco.PreparaReactivos(1);
    m_banco.CargaArchivo("b.exf", {"1"}, "1", 1, 1, 1);
    EXPECT_EQ(Opcion(1, 5), Lineas{"e1"});
}

// The extra line after item 1 starts no complete item, so item 2 keeps "nada".
TEST_F(TReactivoPrueba, UnaLineaSueltaAlFinalNoEsReactivo)
{
    Lineas banco = BancoNumerado("v1", 1);
    banco.emplace_back("resto");
    Graba("b.exf", banco);
    m_banco.PreparaReactivos(2);
    m_banco.CargaArchivo("b.exf", {"1", "1"}, "1", 1, 1, 2);
    EXPECT_EQ(Pregunta(1), Lineas{"v1 1"});
    EXPECT_EQ(Pregunta(2), Lineas{"nada"});
}

// The file holds three items, but the count argument is 2, so item 3 is not loaded.
TEST_F(TReactivoPrueba, ReactivosMasAllaDeCantidadSeIgnoran)
{
    Graba("b.exf", BancoNumerado("v1", 3));
    m_banco.PreparaReactivos(3);
    m_banco.CargaArchivo("b.exf", {"1", "1", "1"}, "1", 1, 1, 2);
    EXPECT_EQ(Pregunta(2), Lineas{"v1 2"});
    EXPECT_EQ(Pregunta(3), Lineas{"nada"});
}

// campo5 is the stimulus name written into the bank item. archTexto and archMedio are what the
// bank should report for it.
struct CasoNombre
{
    const char* nombre;
    const char* campo5;
    const char* archTexto;
    const char* archMedio;
};

class NombresDeEstimulo : public TReactivoPrueba, public testing::WithParamInterface<CasoNombre>
{};

TEST_P(NombresDeEstimulo, SeGuardanSegunSuExtension)
{
    const CasoNombre& caso = GetParam();
    Graba("b.exf", ReactivoDeBanco(caso.campo5, "p", {"a", "b", "c", "d", "e"}));
    m_banco.PreparaReactivos(1);
    m_banco.CargaArchivo("b.exf", {"1"}, "1", 1, 1, 1);
    EXPECT_EQ(m_banco.ArchTexto(1), caso.archTexto);
    EXPECT_EQ(m_banco.ArchMedio(1), caso.archMedio);
}

// Names ending in ".txx", in any case, go to ArchTexto, and other names, including "a.b.txx", go
// to ArchMedio. A text name longer than 25 characters is cut to its first 25, and a subfolder part
// is kept.
INSTANTIATE_TEST_SUITE_P(
    TReactivo, NombresDeEstimulo,
    testing::Values(
        CasoNombre{"lectura", "lectura.txx", "lectura.txx", ""},
        CasoNombre{"lecturaMayusculas", "LECTURA.TxX", "LECTURA.TxX", ""},
        CasoNombre{"foto", "foto.jpg", "", "foto.jpg"}, CasoNombre{"mapa", "mapa.BMP", "", "mapa.BMP"},
        CasoNombre{"sonido", "voz.wav", "", "voz.wav"}, CasoNombre{"recurso", "IM19_JPG", "", "IM19_JPG"},
        CasoNombre{"dosPuntos", "a.b.txx", "", "a.b.txx"}, CasoNombre{"vacio", "", "", ""},
        CasoNombre{"largo", "un_nombre_muy_largo_de_lectura.txx", "un_nombre_muy_largo_de_le", ""},
        CasoNombre{"subcarpeta", "lecturas/uno.txx", "lecturas/uno.txx", ""}),
    [](const testing::TestParamInfo<CasoNombre>& info) { return std::string(info.param.nombre); });

// Each file is loaded only into the items whose entry in versiones equals its version. The loading
// order 3, 1, 2 shows that later loads do not overwrite earlier ones. Item n should read "v<its
// version> n".
TEST_F(TReactivoPrueba, TresVersionesGuardanSoloLosTextosDeSuVersion)
{
    for (const std::string v : {"1", "2", "3"}) {
        Graba("grupo" + v + ".exf", BancoNumerado("v" + v, 6));
    }
    const Lineas versiones = {"2", "3", "1", "1", "3", "2"};
    m_banco.PreparaReactivos(6);
    for (const std::string v : {"3", "1", "2"}) {
        m_banco.CargaArchivo("grupo" + v + ".exf", versiones, v, 1, 1, 6);
    }
    for (int n = 1; n <= 6; ++n) {
        const std::string esperado =
            "v" + versiones[static_cast<std::size_t>(n - 1)] + " " + std::to_string(n);
        EXPECT_EQ(Pregunta(n), Lineas{esperado});
        EXPECT_EQ(Opcion(n, 3), Lineas{esperado + " op 3"});
    }
}

// The base argument 3 places the file's two items at numbers 3 and 4, so item 2 stays "nada".
TEST_F(TReactivoPrueba, BaseColocaElGrupoEnSusNumeros)
{
    Graba("b.exf", BancoNumerado("B", 2));
    m_banco.PreparaReactivos(4);
    m_banco.CargaArchivo("b.exf", {"1", "1", "1", "1"}, "1", 3, 1, 2);
    EXPECT_EQ(Pregunta(2), Lineas{"nada"});
    EXPECT_EQ(Pregunta(3), Lineas{"B 1"});
    EXPECT_EQ(Pregunta(4), Lineas{"B 2"});
}

// A missing file is not an error; the bank keeps its "nada" texts.
TEST_F(TReactivoPrueba, ArchivoQueFaltaNoCambiaNada)
{
    m_banco.PreparaReactivos(1);
    m_banco.CargaArchivo("no_existe.exf", {"1"}, "1", 1, 1, 1);
    EXPECT_EQ(Pregunta(1), Lineas{"nada"});
}

// Item 2 ends before all its options are read, so the load throws with a message naming item 2.
// Item 1, already stored, is kept.
TEST_F(TReactivoPrueba, ArchivoQueTerminaDentroDeUnReactivoLanzaYConservaLoAnterior)
{
    Lineas banco = BancoNumerado("v1", 1);
    const Lineas cortado = {"1,2,3,4,", "pregunta 2", "#####", "a", "#####"};
    banco.insert(banco.end(), cortado.begin(), cortado.end());
    Graba("b.exf", banco);
    m_banco.PreparaReactivos(2);
    try {
        m_banco.CargaArchivo("b.exf", {"1", "1"}, "1", 1, 1, 2);
        FAIL() << "un archivo cortado debe lanzar";
    } catch (const ErrorTalvori& error) {
        EXPECT_NE(std::string(error.what()).find("termina dentro del reactivo 2"), std::string::npos);
    }
    EXPECT_EQ(Pregunta(1), Lineas{"v1 1"});
}

// Two items but only one version entry: the load throws, and the item stored before the throw
// remains.
TEST_F(TReactivoPrueba, ListaDeVersionesCortaLanza)
{
    Graba("b.exf", BancoNumerado("v1", 2));
    m_banco.PreparaReactivos(2);
    EXPECT_THROW(m_banco.CargaArchivo("b.exf", {"1"}, "1", 1, 1, 2), ErrorTalvori);
    EXPECT_EQ(Pregunta(1), Lineas{"v1 1"});
}

// Bank names containing ".." or an absolute path are rejected, as is a stimulus name in a bank
// item that climbs out of the folder. In that case no text name is stored.
TEST_F(TReactivoPrueba, NombresQueSalenDeLaCarpetaSeRechazan)
{
    m_banco.PreparaReactivos(1);
    EXPECT_THROW(m_banco.CargaArchivo("../fuera.exf", {"1"}, "1", 1, 1, 1), ErrorTalvori);
    EXPECT_THROW(m_banco.CargaArchivo("/etc/passwd", {"1"}, "1", 1, 1, 1), ErrorTalvori);
    Graba("b.exf", ReactivoDeBanco("../../secreto.txx", "p", {"a", "b", "c", "d", "e"}));
    EXPECT_THROW(m_banco.CargaArchivo("b.exf", {"1"}, "1", 1, 1, 1), ErrorTalvori);
    EXPECT_EQ(m_banco.ArchTexto(1), "");
}

} // namespace
