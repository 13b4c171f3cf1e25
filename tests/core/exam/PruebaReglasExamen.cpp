/*
 * Tests the exam's pure display rules. Keys map to answers and actions, file names map to media
 * kinds, and a play-count limit is checked. An image layout is chosen from the image's size,
 * colour-scheme button styles are picked, and a bank item is assembled into a position's question
 * and five options. The fixture writes a one-item bank to a temporary folder and loads it through
 * TReactivo, so ArmaPosicion is exercised on real loaded data.
 */
#include "apoyo/CarpetaTemporal.h"
#include "core/exam/ApoyoExamen.h"
#include "core/exam/ReglasExamen.h"
#include "core/exam/TReactivo.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace talvori;

namespace {

struct CasoTecla
{
    const char* nombre;
    char caracter;
    AccionTecla accion;
    int opcion;
};

class InterpretaTeclaCaso : public testing::TestWithParam<CasoTecla>
{};

TEST_P(InterpretaTeclaCaso, DaLaAccion)
{
    const TeclaExamen tecla = InterpretaTecla(GetParam().caracter);
    EXPECT_EQ(tecla.Accion, GetParam().accion);
    EXPECT_EQ(tecla.Opcion, GetParam().opcion);
}

// The letters a to e select options 1 to 5, and case is ignored as E and M show. T, i, S and m
// choose text, image, audio and mark. Any other key, including digits and Enter, gives Ninguna
// with option 0.
INSTANTIATE_TEST_SUITE_P(
    Teclas, InterpretaTeclaCaso,
    testing::Values(
        CasoTecla{"a", 'a', AccionTecla::Respuesta, 1}, CasoTecla{"C", 'C', AccionTecla::Respuesta, 3},
        CasoTecla{"e", 'e', AccionTecla::Respuesta, 5}, CasoTecla{"E", 'E', AccionTecla::Respuesta, 5},
        CasoTecla{"f", 'f', AccionTecla::Ninguna, 0}, CasoTecla{"T", 'T', AccionTecla::Texto, 0},
        CasoTecla{"i", 'i', AccionTecla::Imagen, 0}, CasoTecla{"S", 'S', AccionTecla::Audio, 0},
        CasoTecla{"m", 'm', AccionTecla::Marca, 0}, CasoTecla{"M", 'M', AccionTecla::Marca, 0},
        CasoTecla{"uno", '1', AccionTecla::Ninguna, 0}, CasoTecla{"cr", '\r', AccionTecla::Ninguna, 0}),
    [](const testing::TestParamInfo<CasoTecla>& info) { return std::string(info.param.nombre); });

struct CasoMedio
{
    const char* nombre;
    const char* archivo;
    TipoMedio tipo;
};

class ClasificaMedioCaso : public testing::TestWithParam<CasoMedio>
{};

TEST_P(ClasificaMedioCaso, DaElTipo)
{
    EXPECT_EQ(ClasificaMedio(GetParam().archivo), GetParam().tipo);
}

// Extensions are matched without regard to case. A resource name is recognised only with an
// upper-case _JPG suffix, and a name without an extension or that suffix gives Ninguno.
INSTANTIATE_TEST_SUITE_P(Medios, ClasificaMedioCaso,
                         testing::Values(CasoMedio{"vacio", "", TipoMedio::Ninguno},
                                         CasoMedio{"jpgMayusculas", "FOTO.JPG", TipoMedio::ImagenArchivo},
                                         CasoMedio{"bmpMinusculas", "mapa.bmp", TipoMedio::ImagenArchivo},
                                         CasoMedio{"wavMixto", "Voz.Wav", TipoMedio::Sonido},
                                         CasoMedio{"pdf", "texto.pdf", TipoMedio::Ninguno},
                                         CasoMedio{"recurso", "IM19_JPG", TipoMedio::ImagenRecurso},
                                         CasoMedio{"sinExtensionNiRecurso", "IM19", TipoMedio::Ninguno},
                                         CasoMedio{"recursoEnMinusculas", "im19_jpg", TipoMedio::Ninguno}),
                         [](const testing::TestParamInfo<CasoMedio>& info) {
                             return std::string(info.param.nombre);
                         });

// The result is true only while the first count is below the second, so a maximum of 0 never
// allows a play.
TEST(ReglasExamen, LasReproduccionesSeAcabanAlLlegarAlMaximo)
{
    EXPECT_TRUE(QuedanReproducciones(2, 3));
    EXPECT_FALSE(QuedanReproducciones(3, 3));
    EXPECT_FALSE(QuedanReproducciones(0, 0));
}

struct CasoImagen
{
    const char* nombre;
    bool visible;
    int ancho, alto;
    DisposicionImagen::TipoFondo fondo;
    int anchoVisor, anchoOpciones;
    bool angosto, ancho_;
    int izquierda, arriba;
};

class AcomodaImagenCaso : public testing::TestWithParam<CasoImagen>
{};

TEST_P(AcomodaImagenCaso, ColocaLaImagen)
{
    const CasoImagen& c = GetParam();
    const DisposicionImagen d = AcomodaImagen(c.visible, c.ancho, c.alto);
    EXPECT_EQ(d.Fondo, c.fondo);
    EXPECT_EQ(d.AnchoVisor, c.anchoVisor);
    EXPECT_EQ(d.AnchoOpciones, c.anchoOpciones);
    EXPECT_EQ(d.MarcoAngosto, c.angosto);
    EXPECT_EQ(d.MarcoAncho, c.ancho_);
    EXPECT_EQ(d.Izquierda, c.izquierda);
    EXPECT_EQ(d.Arriba, c.arriba);
}

using F = DisposicionImagen::TipoFondo;
// Images up to 200 wide keep the layout and use the narrow frame. Wider ones switch to the Ancho
// background with widths 274 and 238, and a hidden image uses Clasico. In the narrow and hidden
// cases the expected corner centres the image on 494 across. For example, 152x152 gives 494 − 76 =
// 418 and 210 − 76 = 134.
INSTANTIATE_TEST_SUITE_P(
    Imagenes, AcomodaImagenCaso,
    testing::Values(CasoImagen{"ancha249x395", true, 249, 395, F::Ancho, 274, 238, false, true, 350, 12},
                    CasoImagen{"angosta152x152", true, 152, 152, F::SinCambio, 0, 0, true, false, 418, 134},
                    CasoImagen{"justo200", true, 200, 100, F::SinCambio, 0, 0, true, false, 394, 160},
                    CasoImagen{"masAnchaQueElMarco", true, 310, 420, F::Ancho, 274, 238, false, true, 325,
                               10},
                    CasoImagen{"recurso286x251", true, 286, 251, F::Ancho, 274, 238, false, true, 332, 84},
                    CasoImagen{"oculta", false, 286, 251, F::Clasico, 310, 274, false, false, 351, 84}),
    [](const testing::TestParamInfo<CasoImagen>& info) { return std::string(info.param.nombre); });

// Schemes 1 and 3 get the vertical bar, and 3 and 4 the light background. Scheme 1 uses size 4, or
// 3 with the flag set, while 2 and 4 use size 2. The initial text size drops from 3 to 2 with the
// flag. EnvuelveTexto puts an opening and a closing FONT tag around the lines.
TEST(ReglasExamen, EstilosDeLosBotonesDeColor)
{
    EXPECT_EQ(EstiloDeBotonColor(1, false).Tamano, "4");
    EXPECT_EQ(EstiloDeBotonColor(1, true).Tamano, "3");
    EXPECT_TRUE(EstiloDeBotonColor(1, false).BarraVertical);
    EXPECT_FALSE(EstiloDeBotonColor(1, false).FondoClaro);
    EXPECT_EQ(EstiloDeBotonColor(2, false).Tamano, "2");
    EXPECT_FALSE(EstiloDeBotonColor(2, false).BarraVertical);
    EXPECT_TRUE(EstiloDeBotonColor(3, false).FondoClaro);
    EXPECT_TRUE(EstiloDeBotonColor(3, false).BarraVertical);
    EXPECT_TRUE(EstiloDeBotonColor(4, true).FondoClaro);
    EXPECT_FALSE(EstiloDeBotonColor(4, true).BarraVertical);
    EXPECT_EQ(EstiloDeBotonColor(4, true).Tamano, "2");
    EXPECT_EQ(TamanoTextoInicial(false), "3");
    EXPECT_EQ(TamanoTextoInicial(true), "2");
    EXPECT_EQ(EnvuelveTexto({"x"}, "4"), (Lineas{"<FONT SIZE=\"4\">", "x", "</FONT>"}));
}

// A bank of one item whose question and options have the given first-line lengths.
class ArmaPosicionPrueba : public testing::Test
{
protected:
    // Builds a fresh temporary folder for each call and keeps it alive through the fixture's
    // pointer, so the bank file still exists while TReactivo reads it. The third option's length
    // is the one the size thresholds test.
    void Prepara(std::size_t largoPregunta, std::size_t largoOpcion3)
    {
        m_reactivo.PreparaReactivos(1);
        Lineas banco =
            pruebas::ReactivoDeBanco("", std::string(largoPregunta, 'p'),
                                     {"uno", "dos", std::string(largoOpcion3, 'o'), "cuatro", "cinco"});
        m_carpeta = std::make_unique<pruebas::CarpetaTemporal>();
        pruebas::GrabaTabla(*m_carpeta / "banco.exf", banco);
        m_reactivo.setPathDeDatos(m_carpeta->ruta());
        m_reactivo.setClave(pruebas::ClavePrueba);
        m_reactivo.CargaArchivo("banco.exf", {"1"}, "1", 1, 1, 1);
    }

    TReactivo m_reactivo;
    TPermuta m_hoja = pruebas::HojaEnOrden(1);
    std::unique_ptr<pruebas::CarpetaTemporal> m_carpeta;
};

// With the flag false, a 250-character question and its options come back untouched, with no FONT
// wrapping.
TEST_F(ArmaPosicionPrueba, A96PuntosLlegaTalCual)
{
    Prepara(250, 80);
    const ContenidoPosicion c = ArmaPosicion(m_reactivo, m_hoja, 1, false);
    EXPECT_EQ(c.Reactivo, 1);
    EXPECT_EQ(c.Pregunta, Lineas{std::string(250, 'p')});
    EXPECT_EQ(c.Opciones[0], Lineas{"uno"});
    EXPECT_EQ(c.Opciones[4], Lineas{"cinco"});
}

// With the flag true, a 199-character question and a 69-character option stay at size 3, and every
// option is wrapped the same way.
TEST_F(ArmaPosicionPrueba, A120PuntosUnaPreguntaDe199VaEnTamano3)
{
    Prepara(199, 69);
    const ContenidoPosicion c = ArmaPosicion(m_reactivo, m_hoja, 1, true);
    EXPECT_EQ(c.Pregunta.front(), "<FONT SIZE=\"3\">");
    EXPECT_EQ(c.Pregunta.back(), "</FONT>");
    for (const Lineas& opcion : c.Opciones) {
        EXPECT_EQ(opcion.front(), "<FONT SIZE=\"3\">");
    }
}

// Reaching 200 characters in the question or 70 in an option drops the whole position to size 2.
// Each option is then three lines: opening tag, text, closing tag.
TEST_F(ArmaPosicionPrueba, A120PuntosUnaPreguntaDe200YUnaOpcionDe70VanEnTamano2)
{
    Prepara(200, 70);
    const ContenidoPosicion c = ArmaPosicion(m_reactivo, m_hoja, 1, true);
    EXPECT_EQ(c.Pregunta.front(), "<FONT SIZE=\"2\">");
    for (const Lineas& opcion : c.Opciones) {
        EXPECT_EQ(opcion.front(), "<FONT SIZE=\"2\">");
        EXPECT_EQ(opcion.size(), 3u);
    }
}

// A sheet with four options leaves the fifth marked as absent and empty, while the fourth is still
// wrapped.
TEST_F(ArmaPosicionPrueba, UnaOpcionQueElExamenNoTieneQuedaVaciaYMarcada)
{
    Prepara(10, 10);
    m_hoja = pruebas::HojaEnOrden(1, 4);
    const ContenidoPosicion c = ArmaPosicion(m_reactivo, m_hoja, 1, true);
    EXPECT_TRUE(c.OpcionExiste[3]);
    EXPECT_FALSE(c.OpcionExiste[4]);
    EXPECT_TRUE(c.Opciones[4].empty());
    EXPECT_EQ(c.Opciones[3], (Lineas{"<FONT SIZE=\"3\">", "cuatro", "</FONT>"}));
}

// A position past the one-position sheet yields item 0, an empty question and no options.
TEST_F(ArmaPosicionPrueba, UnaPosicionFueraDeLaHojaQuedaVacia)
{
    Prepara(10, 10);
    const ContenidoPosicion c = ArmaPosicion(m_reactivo, m_hoja, 2, false);
    EXPECT_EQ(c.Reactivo, 0);
    EXPECT_TRUE(c.Pregunta.empty());
    EXPECT_FALSE(c.OpcionExiste[0]);
}

} // namespace
