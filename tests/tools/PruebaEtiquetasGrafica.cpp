// The numbers of the flagged items in the facilidad-discrimination scatter: clusters of 2, 10 and 20
// flagged dots, among plain dots, on a limit line and where two limit lines cross near the frame.
#include "tools/EtiquetasGrafica.h"
#include "tools/GraficasAnalisis.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

using namespace talvori;

namespace {

// The scatter's plot area (facilidad 0 to 1 across, discrimination 1 to -1 down).
constexpr Caja Area{56, 30, 624, 336};

// Maps facilidad linearly across the plot area: 0 gives x0 = 56, 1 gives x1 = 624, and 0.5 gives
// 56 + 568 × 0.5 = 340.
double X(double facilidad)
{
    return Area.x0 + (Area.x1 - Area.x0) * facilidad;
}

// Maps discrimination 1 to the top edge (y0 = 30) and −1 to the bottom edge (y1 = 336). For
// example, 0.1 gives 30 + 306 × 0.9 / 2 = 167.7.
double Y(double discriminacion)
{
    return Area.y0 + (Area.y1 - Area.y0) * (1 - discriminacion) / 2;
}

// One case of the parameterised test: a name used for the test and its failure output, how many
// flagged dots to place, and the cluster centre in chart units.
struct Cumulo
{
    const char* nombre;
    int marcados;
    double facilidad;
    double discriminacion;
};

// Lets gtest print a parameter by its name instead of a dump of its bytes.
void PrintTo(const Cumulo& cumulo, std::ostream* salida)
{
    *salida << cumulo.nombre;
}

// The inequalities are strict, so two boxes that only share an edge do not count as overlapping.
bool Solapan(const Caja& a, const Caja& b)
{
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// Clamps each axis gap at zero, so the distance is 0 for a point inside the box and the
// straight-line distance to the nearest edge or corner otherwise.
double Distancia(const Caja& c, const Punto& p)
{
    return std::hypot(std::max({c.x0 - p.x, 0.0, p.x - c.x1}), std::max({c.y0 - p.y, 0.0, p.y - c.y1}));
}

class EtiquetasEnCumulos : public testing::TestWithParam<Cumulo>
{};

TEST_P(EtiquetasEnCumulos, NingunaSobreOtraNiSobrePuntoNiLinea)
{
    const Cumulo& cumulo = GetParam();
    // The fixed seed gives the same dots on every run, so a failing layout can be reproduced.
    std::mt19937 azar(7);
    std::uniform_real_distribution<double> cerca(-0.02, 0.02);
    std::uniform_real_distribution<double> donde(0.05, 0.95);
    std::vector<Punto> puntos;
    // Plain dots all over, and some in the cluster itself.
    for (int i = 0; i < 60; ++i) {
        // Discrimination comes from a value in 0.05–0.95 less 0.3, so plain dots spread over −0.25
        // to 0.65.
        puntos.push_back({X(donde(azar)), Y(donde(azar) - 0.3), 3.2});
    }
    for (int i = 0; i < 8; ++i) {
        // These eight plain dots land within ±0.02 facilidad and ±0.04 discrimination of the
        // cluster centre, right among the flagged ones.
        puntos.push_back(
            {X(cumulo.facilidad + cerca(azar)), Y(cumulo.discriminacion + 2 * cerca(azar)), 3.2});
    }
    std::vector<PedidoEtiqueta> pedidos;
    for (int i = 0; i < cumulo.marcados; ++i) {
        // The request names the index the flagged dot is about to take, because puntos.size() is
        // read before the push. Every third label (i = 0, 3, 6…) is 18 wide and the rest are 12.
        pedidos.push_back({puntos.size(), 6.0 * (i % 3 == 0 ? 3 : 2), 10});
        puntos.push_back({X(cumulo.facilidad + cerca(azar)), Y(cumulo.discriminacion + 2 * cerca(azar)), 4});
    }
    const std::vector<Segmento> lineas = LineasDispersion();

    // Labels must come back one per request, in request order, because index i pairs etiquetas[i]
    // with pedidos[i].
    const std::vector<Etiqueta> etiquetas = ColocaEtiquetas(puntos, pedidos, lineas, Area);
    ASSERT_EQ(etiquetas.size(), pedidos.size());
    for (std::size_t i = 0; i < etiquetas.size(); ++i) {
        const Caja& caja = etiquetas[i].caja;
        const Punto& propio = puntos[pedidos[i].punto];
        SCOPED_TRACE("etiqueta " + std::to_string(i));
        EXPECT_NEAR(caja.x1 - caja.x0, pedidos[i].ancho, 1e-9);
        EXPECT_TRUE(caja.x0 >= Area.x0 && caja.x1 <= Area.x1 && caja.y0 >= Area.y0 && caja.y1 <= Area.y1);
        // Checks each label only against earlier ones, so every pair is checked once.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(Solapan(caja, etiquetas[j].caja)) << "sobre la etiqueta " << j;
        }
        for (std::size_t p = 0; p < puntos.size(); ++p) {
            EXPECT_FALSE(Toca(caja, puntos[p])) << "sobre el punto " << p;
        }
        for (const Segmento& linea : lineas) {
            EXPECT_FALSE(Toca(caja, linea)) << "sobre una línea";
        }
        // A label that has a leader line may sit farther away, so only labels without one get the
        // nearness check.
        if (!etiquetas[i].guia) {
            // Without a leader line it must read as its own dot's: close, and no dot closer.
            const double propia = Distancia(caja, propio);
            EXPECT_LE(propia, 13.0);
            for (std::size_t p = 0; p < puntos.size(); ++p) {
                if (p != pedidos[i].punto) {
                    EXPECT_GT(Distancia(caja, puntos[p]), propia) << "el punto " << p << " está más cerca";
                }
            }
        }
    }
}

// Puts clusters of 2, 10 and 20 at (0.5, 0.1) and at (0.15, 0.05). The lambda names each instance
// after nombre, so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cumulos, EtiquetasEnCumulos,
    testing::Values(Cumulo{"DosSobreElLimite", 2, 0.5, 0.1}, Cumulo{"DiezSobreElLimite", 10, 0.5, 0.1},
                    Cumulo{"VeinteSobreElLimite", 20, 0.5, 0.1}, Cumulo{"DosEntreLimites", 2, 0.15, 0.05},
                    Cumulo{"DiezEntreLimites", 10, 0.15, 0.05}, Cumulo{"VeinteEntreLimites", 20, 0.15, 0.05}),
    [](const testing::TestParamInfo<Cumulo>& info) { return std::string(info.param.nombre); });

} // namespace
