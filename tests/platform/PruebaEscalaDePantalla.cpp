/*
 * Checks how the program settles the toolkit's screen scale and builds pictures at that scale.
 * PreparaEscala takes the scale the user chose as text, writes QT_ENABLE_HIGHDPI_SCALING and
 * QT_SCALE_FACTOR unless the user already set them, and returns the factor the program itself
 * should apply. The fixture saves both variables before each case and puts them back afterwards,
 * because the environment belongs to the whole process. The remaining tests run on the offscreen
 * platform: MidePantalla finds no screen, and ImagenEscalada and LienzoEscalado give pictures
 * whose device pixel ratio is the scale.
 */
#include "platform/EscalaDePantalla.h"
#include "platform/ImagenEscalada.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QtGlobal>

#include <gtest/gtest.h>
#include <optional>
#include <string>

using namespace talvori;

namespace {

// The toolkit's two variables as a case leaves them; each case starts from the user's choice.
struct CasoEntorno
{
    // Also becomes the test's name through the suite's naming lambda, so it must be unique and use
    // only letters, digits or underscores.
    const char* nombre;
    std::optional<const char*> habilitaAntes; // QT_ENABLE_HIGHDPI_SCALING before the start
    std::optional<const char*> factorAntes;   // QT_SCALE_FACTOR before the start
    // The scale as the user wrote it: "AUTO" measures the screen, and text that does not parse,
    // such as "1,5", is taken as 1.
    const char* escala;
    // The expected values afterwards; nullopt means the variable must not be set at all.
    std::optional<std::string> habilitaDespues;
    std::optional<std::string> factorDespues;
    // Compared exactly: 1.0, 1.5 and 1.75 are exact in binary, so no tolerance is needed.
    double devuelto;
};

// Checks qEnvironmentVariableIsSet first because qgetenv gives an empty array both for an unset
// variable and for one set to empty.
std::optional<std::string> Variable(const char* nombre)
{
    if (!qEnvironmentVariableIsSet(nombre)) {
        return std::nullopt;
    }
    return qgetenv(nombre).toStdString();
}

// nullopt removes the variable, so a case can start with it truly absent rather than empty.
void Pon(const char* nombre, const std::optional<const char*>& valor)
{
    if (valor) {
        qputenv(nombre, *valor);
    } else {
        qunsetenv(nombre);
    }
}

class PreparaEscalaPrueba : public testing::TestWithParam<CasoEntorno>
{
protected:
    void SetUp() override
    {
        // The value and whether it was set are kept apart, for the same reason as in Variable.
        m_habilita = qgetenv("QT_ENABLE_HIGHDPI_SCALING");
        m_habilitaPuesta = qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING");
        m_factor = qgetenv("QT_SCALE_FACTOR");
        m_factorPuesto = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    }
    void TearDown() override
    {
        // A variable that was set to empty is restored empty, not removed.
        Pon("QT_ENABLE_HIGHDPI_SCALING",
            m_habilitaPuesta ? std::optional(m_habilita.constData()) : std::nullopt);
        Pon("QT_SCALE_FACTOR", m_factorPuesto ? std::optional(m_factor.constData()) : std::nullopt);
    }

    QByteArray m_habilita;
    QByteArray m_factor;
    bool m_habilitaPuesta = false;
    bool m_factorPuesto = false;
};

TEST_P(PreparaEscalaPrueba, DejaAlToolkitUnaSolaEscala)
{
    const CasoEntorno& caso = GetParam();
    // Both variables are set before PreparaEscala runs, since it reads them to decide what the
    // user chose.
    Pon("QT_ENABLE_HIGHDPI_SCALING", caso.habilitaAntes);
    Pon("QT_SCALE_FACTOR", caso.factorAntes);
    EXPECT_EQ(PreparaEscala(caso.escala), caso.devuelto);
    EXPECT_EQ(Variable("QT_ENABLE_HIGHDPI_SCALING"), caso.habilitaDespues);
    EXPECT_EQ(Variable("QT_SCALE_FACTOR"), caso.factorDespues);
}

// The tests run offscreen: AUTO finds no screen to measure and gives 1.
INSTANTIATE_TEST_SUITE_P(
    Casos, PreparaEscalaPrueba,
    testing::Values(
        CasoEntorno{"DisenoSinEscalaDelEscritorio", std::nullopt, std::nullopt, "1", "0", std::nullopt, 1.0},
        CasoEntorno{"VacioComoUno", std::nullopt, std::nullopt, "", "0", std::nullopt, 1.0},
        CasoEntorno{"FactorDado", std::nullopt, std::nullopt, "1.75", "0", "1.75", 1.75},
        CasoEntorno{"AutoSinPantallaQueMedir", std::nullopt, std::nullopt, "AUTO", "0", std::nullopt, 1.0},
        CasoEntorno{"ValorInutilComoUno", std::nullopt, std::nullopt, "1,5", "0", std::nullopt, 1.0},
        // The user's own choices stay.
        CasoEntorno{"ElUsuarioQuiereLaEscalaDelEscritorio", "1", std::nullopt, "1.5", "1", "1.5", 1.5},
        CasoEntorno{"ElUsuarioFijoSuFactor", std::nullopt, "2", "1.5", std::nullopt, "2", 1.0},
        CasoEntorno{"ElUsuarioFijoAmbos", "1", "1.25", "AUTO", "1", "1.25", 1.0}),
    [](const testing::TestParamInfo<CasoEntorno>& info) { return std::string(info.param.nombre); });

TEST(MidePantalla, SinX11NoHayMedida)
{
    // The tests name the offscreen platform: no window system to ask.
    const MedidaDePantalla medida = MidePantalla();
    // The offscreen platform has no window system to ask, so both sides are 0.
    EXPECT_EQ(medida.Ancho, 0);
    EXPECT_EQ(medida.Alto, 0);
}

TEST(ImagenEscalada, AmpliaSuaveYConservaSuMedidaEnUnidadesDeVentana)
{
    QImage mitades(4, 2, QImage::Format_RGB32);
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 2; ++y) {
            mitades.setPixel(x, y, x < 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
    // The same cacheKey means the call handed back the input picture itself.
    EXPECT_EQ(ImagenEscalada(mitades, 1.0).cacheKey(), mitades.cacheKey()) << "at 1 the same picture";
    const QImage grande = ImagenEscalada(mitades, 2.5);
    // 4 by 2 pixels at 2.5 gives 10 by 5; the ratio keeps its size in window units at 4 by 2.
    EXPECT_EQ(grande.size(), QSize(10, 5));
    EXPECT_EQ(grande.devicePixelRatio(), 2.5);
    EXPECT_EQ(grande.deviceIndependentSize(), QSizeF(4, 2));
    // Smooth: a grey between the black and the white halves, not a hard blocky edge.
    bool hayGris = false;
    for (int x = 0; x < grande.width(); ++x) {
        // Row 2 is the middle of the five rows; scanning across it crosses the black-to-white edge
        // near x = 5.
        const int gris = qGray(grande.pixel(x, 2));
        hayGris = hayGris || (gris > 30 && gris < 225);
    }
    EXPECT_TRUE(hayGris);
    // A null picture gives a null picture.
    EXPECT_TRUE(ImagenEscalada(QImage(), 2.0).isNull());
}

TEST(LienzoEscalado, TieneLosPixelesDeLaEscala)
{
    const QImage lienzo = LienzoEscalado(QSize(25, 20), 1.75);
    // 25 × 1.75 = 43.75 comes out as 44; 20 × 1.75 = 35 exactly.
    EXPECT_EQ(lienzo.size(), QSize(44, 35));
    EXPECT_EQ(lienzo.devicePixelRatio(), 1.75);
    // A zero width gives a null picture rather than an empty one.
    EXPECT_TRUE(LienzoEscalado(QSize(0, 20), 1.75).isNull());
    EXPECT_EQ(LienzoEscalado(QSize(250, 200), 1.0).size(), QSize(250, 200));
}

} // namespace
