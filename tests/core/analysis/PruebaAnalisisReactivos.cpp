#include "apoyo/CarpetaTemporal.h"
#include "core/analysis/AnalisisReactivos.h"
#include "core/exam/ApoyoExamen.h"
#include "core/exam/Calificador.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

using namespace talvori;
using namespace talvori::pruebas;

namespace {

// One exam in bank order: codes[i] is the bank option chosen on item i + 1 (0 omitted, 1 right,
// 2 to 4 wrong, 5 don't know).
struct Examen
{
    int tipo = 1;
    std::vector<int> codigos;
};

struct Esperado
{
    long long presentados = 0;
    long long aciertos = 0;
    long long errores = 0;
    long long noSe = 0;
    long long omitidas = 0;
    std::array<long long, 5> opcion{};
    double facilidad = 0;
    std::optional<double> discriminacion;
    unsigned motivos = 0;
    unsigned noElegidas = 0;
};

struct Caso
{
    const char* nombre;
    std::vector<Examen> examenes;
    int enSeccion; // the one section "S" holds items 1 to enSeccion
    int tipo;
    int reactivo;
    std::optional<Esperado> esperado; // empty: the item has no row
    // Every exam is counted this many times: the shares and correlations stay as they are, and
    // with 30 candidates or more the item may be flagged.
    int copias = 10;
};

NormasExamen Normas(std::vector<TSeccionRec> secciones, double media = 0, double desviacion = 1)
{
    NormasExamen normas;
    normas.Media = media;
    normas.Desviacion = desviacion;
    normas.Secciones = std::move(secciones);
    return normas;
}

TSeccionRec Seccion(const std::string& nombre, int primero, int ultimo)
{
    return {primero, ultimo, nombre, 0, 0, 0, 0, 0, true};
}

TSeccionRec Encabezado(const std::string& nombre)
{
    return {0, 0, nombre, 0, 0, 0, 0, 0, false};
}

TPermuta Hoja(const Examen& examen)
{
    TPermuta hoja = HojaEnOrden(static_cast<int>(examen.codigos.size()));
    hoja.AsignaFicha("1", std::to_string(examen.tipo));
    for (std::size_t i = 0; i < examen.codigos.size(); ++i) {
        hoja.AsignaRespuesta(static_cast<int>(i) + 1, examen.codigos[i]);
    }
    return hoja;
}

std::vector<ResumenTipo> Analiza(const std::vector<Examen>& examenes, const NormasExamen& normas)
{
    AnalisisReactivos analisis;
    for (const Examen& examen : examenes) {
        analisis.Agrega(examen.tipo, normas, Hoja(examen));
    }
    return analisis.Resultados();
}

const EstadisticaReactivo* Busca(const std::vector<ResumenTipo>& tipos, int tipo, int reactivo)
{
    for (const auto& t : tipos) {
        for (const auto& r : t.Reactivos) {
            if (t.Tipo == tipo && r.Reactivo == reactivo) {
                return &r;
            }
        }
    }
    return nullptr;
}

// Item 1 right exactly for the candidates whose item 2 is right: 20 candidates choose options 1, 2
// and 3 of item 1 ten, five and five times, and nobody chooses option 4. With 19 (9, 5, 5) the
// unchosen option is no reason to look again.
std::vector<Examen> OpcionNoElegida(int aciertos)
{
    std::vector<Examen> examenes;
    for (int i = 0; i < aciertos + 10; ++i) {
        const int codigo = i < aciertos ? 1 : (i < aciertos + 5 ? 2 : 3);
        examenes.push_back({1, {codigo, codigo == 1 ? 1 : 2}});
    }
    return examenes;
}

const std::vector<Examen> DosTipos = {
    {1, {1, 1}}, {1, {2, 2}}, {2, {1, 2}}, {2, {1, 2}}, {2, {5, 1}},
};

void PrintTo(const Caso& caso, std::ostream* salida)
{
    *salida << caso.nombre;
}

class CasosAnalisis : public testing::TestWithParam<Caso>
{};

TEST_P(CasosAnalisis, ConteosFacilidadDiscriminacionYMotivos)
{
    const Caso& caso = GetParam();
    std::vector<Examen> examenes;
    for (int copia = 0; copia < caso.copias; ++copia) {
        examenes.insert(examenes.end(), caso.examenes.begin(), caso.examenes.end());
    }
    const auto tipos = Analiza(examenes, Normas({Seccion("S", 1, caso.enSeccion)}));
    const EstadisticaReactivo* r = Busca(tipos, caso.tipo, caso.reactivo);
    if (!caso.esperado) {
        EXPECT_EQ(r, nullptr);
        return;
    }
    ASSERT_NE(r, nullptr);
    const Esperado& e = *caso.esperado;
    EXPECT_EQ(r->Seccion, "S");
    EXPECT_EQ(r->Presentados, e.presentados * caso.copias);
    EXPECT_EQ(r->Aciertos, e.aciertos * caso.copias);
    EXPECT_EQ(r->Errores, e.errores * caso.copias);
    EXPECT_EQ(r->NoSe, e.noSe * caso.copias);
    EXPECT_EQ(r->Omitidas, e.omitidas * caso.copias);
    for (std::size_t c = 0; c < e.opcion.size(); ++c) {
        EXPECT_EQ(r->Opcion[c], e.opcion[c] * caso.copias) << "opción " << c + 1;
    }
    EXPECT_NEAR(r->Facilidad, e.facilidad, 1e-12);
    ASSERT_EQ(r->Discriminacion.has_value(), e.discriminacion.has_value());
    if (e.discriminacion) {
        EXPECT_NEAR(*r->Discriminacion, *e.discriminacion, 1e-9);
    }
    EXPECT_EQ(r->Motivos, e.motivos);
    EXPECT_EQ(r->OpcionesNoElegidas, e.noElegidas);
    EXPECT_EQ(r->Revisar(), e.motivos != 0);
}

INSTANTIATE_TEST_SUITE_P(
    Definiciones, CasosAnalisis,
    testing::Values(
        // Everybody right: too easy, and x does not vary.
        Caso{"ReactivoConstante",
             {{1, {1, 1, 1}}, {1, {1, 1, 2}}, {1, {1, 2, 2}}, {1, {1, 2, 5}}},
             3,
             1,
             1,
             Esperado{4,
                      4,
                      0,
                      0,
                      0,
                      {4, 0, 0, 0, 0},
                      1.0,
                      std::nullopt,
                      MotivoMuyFacil | MotivoSinDiscriminacion | MotivoOpcionNoElegida,
                      (1U << 2) | (1U << 3) | (1U << 4)}},
        // Right for the two with all the other items right, wrong for the two with none: r = 1.
        Caso{"PerfectamenteDiscriminante",
             {{1, {1, 1, 1, 1}}, {1, {1, 1, 1, 1}}, {1, {2, 2, 2, 2}}, {1, {3, 4, 3, 2}}},
             4,
             1,
             1,
             Esperado{4, 2, 2, 0, 0, {2, 1, 1, 0, 0}, 0.5, 1.0, MotivoOpcionNoElegida, 1U << 4}},
        // Right for the two weakest only: r = -1, a key that may be wrong, and option 2 draws the
        // strongest.
        Caso{"Invertido",
             {{1, {1, 2, 2, 2}}, {1, {1, 5, 0, 2}}, {1, {2, 1, 1, 1}}, {1, {5, 1, 1, 1}}},
             4,
             1,
             1,
             Esperado{4,
                      2,
                      1,
                      1,
                      0,
                      {2, 1, 0, 0, 1},
                      0.5,
                      -1.0,
                      MotivoClaveEquivocada | MotivoOpcionNoElegida | MotivoDistractorAtractivo,
                      (1U << 3) | (1U << 4)}},
        // x = 1 1 0 0 against rest scores 2 1 1 0: r = 1 / sqrt(2); a quarter left it unanswered.
        Caso{"ParcialmenteDiscriminante",
             {{1, {1, 1, 1}}, {1, {1, 1, 0}}, {1, {4, 1, 2}}, {1, {0, 2, 3}}},
             3,
             1,
             1,
             Esperado{4,
                      2,
                      1,
                      0,
                      1,
                      {2, 0, 0, 1, 0},
                      0.5,
                      1 / std::sqrt(2.0),
                      MotivoOmisionAlta | MotivoOpcionNoElegida,
                      (1U << 2) | (1U << 3)}},
        // Too hard: 1 of 6 right (0.167), yet the one who got it is the strongest: x = 1 0 0 0 0 0
        // against rest scores 2 1 0 0 0 0, r = (6 x 2 - 1 x 3) / sqrt((6 - 1) x (6 x 5 - 9)). The
        // second strongest chose option 2: a distractor that draws able candidates.
        Caso{"MuyDificil",
             {{1, {1, 1, 1}}, {1, {2, 1, 0}}, {1, {3, 0, 0}}, {1, {4, 0, 0}}, {1, {5, 0, 0}}, {1, {0, 0, 0}}},
             3,
             1,
             1,
             Esperado{6,
                      1,
                      3,
                      1,
                      1,
                      {1, 1, 1, 1, 1},
                      1.0 / 6,
                      9 / std::sqrt(105.0),
                      MotivoMuyDificil | MotivoDistractorAtractivo}},
        Caso{"OpcionNuncaElegida", OpcionNoElegida(10), 2, 1, 1,
             Esperado{20, 10, 10, 0, 0, {10, 5, 5, 0, 0}, 0.5, 1.0, MotivoOpcionNoElegida, 1U << 4}, 2},
        // Under 30 candidates nothing is flagged.
        Caso{"DiecinueveCandidatosSinMotivos", OpcionNoElegida(9), 2, 1, 1,
             Esperado{19, 9, 10, 0, 0, {9, 5, 5, 0, 0}, 9.0 / 19, 1.0, 0, 0}, 1},
        // The same item counted per exam type: type 2 alone has 3 exams, right for the two weakest
        // (30 counted: flagged); type 1 has 20 (not flagged).
        Caso{"DosTiposTipo1", DosTipos, 2, 1, 1, Esperado{2, 1, 1, 0, 0, {1, 1, 0, 0, 0}, 0.5, 1.0, 0}},
        Caso{"DosTiposTipo2", DosTipos, 2, 2, 1,
             Esperado{3,
                      2,
                      0,
                      1,
                      0,
                      {2, 0, 0, 0, 1},
                      2.0 / 3,
                      -1.0,
                      MotivoClaveEquivocada | MotivoOpcionNoElegida,
                      (1U << 2) | (1U << 3) | (1U << 4)}},
        // Item 3 lies in no section: it has no row and no part in the rest scores (counted, they
        // would all be 1 and item 1 would have no discrimination; without it, r = 0.5).
        Caso{"ReactivoSinSeccion", {{1, {1, 1, 2}}, {1, {2, 2, 1}}, {1, {1, 2, 1}}}, 2, 1, 3, std::nullopt},
        Caso{
            "RestoSinElReactivoSinSeccion",
            {{1, {1, 1, 2}}, {1, {2, 2, 1}}, {1, {1, 2, 1}}},
            2,
            1,
            1,
            Esperado{
                3, 2, 1, 0, 0, {2, 1, 0, 0, 0}, 2.0 / 3, 0.5, MotivoOpcionNoElegida, (1U << 3) | (1U << 4)}}),
    [](const testing::TestParamInfo<Caso>& info) { return std::string(info.param.nombre); });

// Four candidates with 3, 2, 1 and 0 right answers on three items (facilidad 3/4, 2/4, 1/4) and
// 0, 1, 2 and 3 wrong ones.
const std::vector<Examen> Escalera = {{1, {1, 1, 1}}, {1, {1, 1, 2}}, {1, {1, 2, 2}}, {1, {2, 2, 2}}};

TEST(AnalisisReactivos, ResumenDelTipoCalculadoAMano)
{
    const auto tipos =
        Analiza(Escalera, Normas({Seccion("S1", 1, 2), Encabezado("PARTE 2"), Seccion("S2", 3, 3)}, 1, 1));
    ASSERT_EQ(tipos.size(), 1U);
    const ResumenTipo& t = tipos[0];
    EXPECT_EQ(t.Tipo, 1);
    EXPECT_EQ(t.Candidatos, 4);
    // Right answers 3 2 1 0: mean 1.5, variance 1.25; sum of p q = 3/16 + 4/16 + 3/16.
    EXPECT_DOUBLE_EQ(t.MediaAciertos, 1.5);
    EXPECT_DOUBLE_EQ(t.DesvAciertos, std::sqrt(1.25));
    ASSERT_TRUE(t.KR20.has_value());
    EXPECT_NEAR(*t.KR20, 1.5 * (1 - 0.625 / 1.25), 1e-12);
    ASSERT_TRUE(t.ErrorMedida.has_value());
    EXPECT_NEAR(*t.ErrorMedida, std::sqrt(1.25) * std::sqrt(0.25), 1e-12);
    // Raw scores 3, 1.75, 0.5 and 0 (-0.75 held at 0); standard scores 700, 575, 450, 400.
    EXPECT_DOUBLE_EQ(t.MediaPuntaje, 1.3125);
    EXPECT_NEAR(t.DesvPuntaje, std::sqrt(1.35546875), 1e-12);
    EXPECT_DOUBLE_EQ(t.MediaPuntuacion, 531.25);
    EXPECT_NEAR(t.DesvPuntuacion, std::sqrt(13554.6875), 1e-9);
    std::array<long long, ResumenTipo::Clases> histograma{};
    histograma[4] = 1;  // 400
    histograma[5] = 1;  // 450
    histograma[7] = 1;  // 575
    histograma[10] = 1; // 700
    EXPECT_EQ(t.Histograma, histograma);

    // The heading row holds no items and has no summary; S1 holds items 1 and 2.
    ASSERT_EQ(t.Secciones.size(), 2U);
    const ResumenSeccion& s1 = t.Secciones[0];
    EXPECT_EQ(s1.Nombre, "S1");
    EXPECT_EQ(s1.Reactivos, 2);
    EXPECT_DOUBLE_EQ(s1.AciertosMedios, 5.0 / 4);
    ASSERT_TRUE(s1.FacilidadMedia.has_value());
    EXPECT_DOUBLE_EQ(*s1.FacilidadMedia, 0.625);
    // Item 1: x 1 1 1 0 against rest 2 1 0 0; item 2: x 1 1 0 0 against rest 2 1 1 0.
    ASSERT_TRUE(s1.DiscriminacionMedia.has_value());
    EXPECT_NEAR(*s1.DiscriminacionMedia, (0.75 / std::sqrt(0.75 * 2.75) + 1 / std::sqrt(2.0)) / 2, 1e-12);
    EXPECT_EQ(s1.PorRevisar, 0);
    EXPECT_EQ(t.Secciones[1].Nombre, "S2");
    EXPECT_EQ(t.Secciones[1].Reactivos, 1);
    EXPECT_DOUBLE_EQ(t.Secciones[1].AciertosMedios, 0.25);
    ASSERT_EQ(t.Reactivos.size(), 3U);
    EXPECT_EQ(t.Reactivos[2].Seccion, "S2");

    // Right answers 0 1 2 3: quartiles between the ordered scores as R's quantile() puts them.
    EXPECT_EQ(t.Distribucion.Frecuencias, (std::vector<long long>{1, 1, 1, 1}));
    EXPECT_EQ(t.Distribucion.Minimo, 0);
    EXPECT_DOUBLE_EQ(t.Distribucion.Cuartil1, 0.75);
    EXPECT_DOUBLE_EQ(t.Distribucion.Mediana, 1.5);
    EXPECT_DOUBLE_EQ(t.Distribucion.Cuartil3, 2.25);
    EXPECT_EQ(t.Distribucion.Maximo, 3);
    // The norms' deviation is 1: a right answer is 100 points of the scale.
    ASSERT_TRUE(t.ErrorMedidaEscala.has_value());
    EXPECT_NEAR(*t.ErrorMedidaEscala, *t.ErrorMedida * 100, 1e-9);
    // S1 scores 2 2 1 0: variance 0.6875, sum of p q 3/16 + 4/16.
    ASSERT_TRUE(s1.KR20.has_value());
    EXPECT_NEAR(*s1.KR20, 2 * (1 - 0.4375 / 0.6875), 1e-12);
    ASSERT_TRUE(s1.ErrorMedida.has_value());
    EXPECT_NEAR(*s1.ErrorMedida, std::sqrt(0.6875) * std::sqrt(1 - *s1.KR20), 1e-12);
    EXPECT_EQ(s1.Distribucion.Frecuencias, (std::vector<long long>{1, 1, 2}));
    EXPECT_DOUBLE_EQ(s1.Distribucion.Cuartil1, 0.75);
    EXPECT_DOUBLE_EQ(s1.Distribucion.Mediana, 1.5);
    EXPECT_DOUBLE_EQ(s1.Distribucion.Cuartil3, 2.0);
    // KR-20 without each item: the other two items' totals and p q.
    const std::array<double, 3> sinReactivo = {2 * (1 - 0.4375 / 0.6875), 2 * (1 - 0.375 / 0.5),
                                               2 * (1 - 0.4375 / 0.6875)};
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(t.Reactivos[i].KR20SinReactivo.has_value()) << i;
        EXPECT_NEAR(*t.Reactivos[i].KR20SinReactivo, sinReactivo[i], 1e-12) << i;
    }
}

namespace {

TPermuta HojaConVersion(const std::vector<int>& codigos, const std::string& version)
{
    TPermuta hoja = PermutaConSemilla(1);
    hoja.setPermutaReactivos(false);
    hoja.setPermutaOpciones(false);
    hoja.setCantOpciones(5);
    hoja.setReactivos(static_cast<int>(codigos.size()));
    hoja.setVersiones("1,2");
    hoja.SeleccionaVersion(version);
    hoja.GeneraPermutaciones();
    hoja.AsignaFicha("1", "1");
    for (std::size_t i = 0; i < codigos.size(); ++i) {
        hoja.AsignaRespuesta(static_cast<int>(i) + 1, codigos[i]);
    }
    return hoja;
}

} // namespace

// Item 1 keyed right in version 1 and wrong in version 2, where the two strongest choose option 2.
// Ten candidates of each pattern: per version x against rest 3 2 1 0 is 1 1 0 0 (r = 0.894) and
// 0 0 1 1 (r = -0.894), both with facilidad 0.5. Together they cancel out; apart they do not.
TEST(AnalisisReactivos, ClaveEquivocadaEnUnaVersion)
{
    const std::vector<std::pair<std::string, std::vector<int>>> patrones = {
        {"1", {1, 1, 1, 1}}, {"1", {1, 1, 1, 2}}, {"1", {2, 1, 2, 2}}, {"1", {3, 2, 2, 2}},
        {"2", {2, 1, 1, 1}}, {"2", {2, 1, 1, 2}}, {"2", {1, 1, 2, 2}}, {"2", {1, 2, 2, 2}},
    };
    AnalisisReactivos analisis;
    for (int copia = 0; copia < 10; ++copia) {
        for (const auto& [version, codigos] : patrones) {
            analisis.Agrega(1, Normas({Seccion("S", 1, 4)}), HojaConVersion(codigos, version));
        }
    }
    const auto tipos = analisis.Resultados();
    ASSERT_EQ(tipos.size(), 1U);
    const EstadisticaReactivo& todas = tipos[0].Reactivos[0];
    EXPECT_EQ(todas.Version, 0);
    EXPECT_DOUBLE_EQ(todas.Facilidad, 0.5);
    EXPECT_NE(todas.Motivos & MotivoVersionesDistintas, 0U);
    EXPECT_NE(todas.Motivos & MotivoClaveSuperadaEnVersion, 0U);

    std::vector<const EstadisticaReactivo*> versiones;
    for (const auto& r : tipos[0].PorVersion) {
        if (r.Reactivo == 1) {
            versiones.push_back(&r);
        }
    }
    ASSERT_EQ(versiones.size(), 2U);
    EXPECT_EQ(versiones[0]->Version, 1);
    EXPECT_EQ(versiones[1]->Version, 2);
    for (const auto* v : versiones) {
        EXPECT_EQ(v->Presentados, 40);
        EXPECT_DOUBLE_EQ(v->Facilidad, 0.5);
    }
    ASSERT_TRUE(versiones[0]->Discriminacion && versiones[1]->Discriminacion);
    EXPECT_NEAR(*versiones[0]->Discriminacion, 0.5 / std::sqrt(0.25 * 1.25), 1e-12);
    EXPECT_NEAR(*versiones[1]->Discriminacion, -0.5 / std::sqrt(0.25 * 1.25), 1e-12);
    EXPECT_EQ(versiones[0]->Motivos & (MotivoClaveEquivocada | MotivoDistractorAtractivo), 0U);
    EXPECT_NE(versiones[1]->Motivos & MotivoClaveEquivocada, 0U);
    EXPECT_NE(versiones[1]->Opciones[2].Marcas & MarcaDistractorAtractivo, 0U);
    // Items 2 to 4 behave alike in both versions: no rows of their own are flagged.
    EXPECT_EQ(tipos[0].Reactivos[1].Motivos & (MotivoVersionesDistintas | MotivoClaveSuperadaEnVersion), 0U);
}

// Option 3 of item 1 draws the strongest. Ten of each of five exams with 3 2 2 1 0 right answers;
// the upper 27 % (13.5 of 50) are the ten with 3 and 3.5 of the twenty with 2, the lower the ten
// with 0 and 3.5 of the ten with 1.
TEST(AnalisisReactivos, DistractorQueAtraeALosMejores)
{
    std::vector<Examen> examenes;
    for (int copia = 0; copia < 10; ++copia) {
        for (const std::vector<int>& codigos : std::vector<std::vector<int>>{
                 {3, 1, 1, 1}, {3, 1, 1, 2}, {1, 1, 2, 2}, {1, 2, 2, 2}, {2, 2, 2, 2}}) {
            examenes.push_back({1, codigos});
        }
    }
    const auto tipos = Analiza(examenes, Normas({Seccion("S", 1, 4)}));
    const EstadisticaReactivo* r = Busca(tipos, 1, 1);
    ASSERT_NE(r, nullptr);
    EXPECT_DOUBLE_EQ(r->Facilidad, 0.4);
    const EstadisticaOpcion& clave = r->Opciones[1];
    const EstadisticaOpcion& tres = r->Opciones[3];
    EXPECT_NEAR(tres.Superior, 11.75, 1e-9);
    EXPECT_NEAR(clave.Superior, 1.75, 1e-9);
    EXPECT_NEAR(clave.Inferior, 3.5, 1e-9);
    EXPECT_NEAR(r->Opciones[2].Inferior, 10, 1e-9);
    ASSERT_TRUE(r->IndiceD.has_value());
    EXPECT_NEAR(*r->IndiceD, (1.75 - 3.5) / 13.5, 1e-12);
    EXPECT_DOUBLE_EQ(tres.Proporcion, 0.4);
    ASSERT_TRUE(tres.MediaAciertos && clave.MediaAciertos);
    EXPECT_DOUBLE_EQ(*tres.MediaAciertos, 2.5);
    EXPECT_DOUBLE_EQ(*clave.MediaAciertos, 1.5);
    // Choosing 3 (1 1 0 0 0) against rest 3 2 1 0 0: covariance 0.52, variances 0.24 and 1.36.
    ASSERT_TRUE(tres.Correlacion.has_value());
    EXPECT_NEAR(*tres.Correlacion, 0.52 / std::sqrt(0.24 * 1.36), 1e-12);
    EXPECT_NE(tres.Marcas & MarcaDistractorAtractivo, 0U);
    EXPECT_EQ(r->Opciones[2].Marcas & MarcaDistractorAtractivo, 0U);
    EXPECT_NE(r->Motivos & MotivoDistractorAtractivo, 0U);
    // Option 4 was shown and never chosen: under 5 %, and a reason of its own.
    EXPECT_NE(r->Opciones[4].Marcas & MarcaPocoElegida, 0U);
    EXPECT_EQ(r->OpcionesNoElegidas, 1U << 4);
}

// Two candidates: figures, but no reason to review anything and no Rasch analysis.
TEST(AnalisisReactivos, ConDosCandidatosNadaSeMarca)
{
    const auto tipos = Analiza({{1, {2, 1, 1}}, {1, {1, 2, 2}}}, Normas({Seccion("S", 1, 3)}));
    ASSERT_EQ(tipos.size(), 1U);
    EXPECT_TRUE(tipos[0].PocosCandidatos);
    ASSERT_TRUE(tipos[0].KR20.has_value());
    EXPECT_LT(*tipos[0].KR20, 0); // chance alone: KR-20 -3 here
    for (const auto& r : tipos[0].Reactivos) {
        EXPECT_EQ(r.Motivos, 0U) << r.Reactivo;
        EXPECT_EQ(r.Rasch, EstadoRasch::SinCalcular);
    }
    EXPECT_FALSE(tipos[0].RaschEstimado);
}

// Answers that order candidates and items perfectly have no finite Rasch estimate; one item that
// everybody got right is reported as such.
TEST(AnalisisReactivos, RaschSinEstimacionFinitaOConReactivoQueTodosAcertaron)
{
    std::vector<Examen> escalera;
    for (int copia = 0; copia < 10; ++copia) {
        escalera.insert(escalera.end(), Escalera.begin(), Escalera.end());
    }
    const auto perfectos = Analiza(escalera, Normas({Seccion("S", 1, 3)}));
    EXPECT_FALSE(perfectos[0].RaschEstimado);
    EXPECT_FALSE(perfectos[0].Reactivos[0].RaschDificultad.has_value());

    // Item 1 right for all; items 2 and 3 each missed by some of every score.
    std::vector<Examen> examenes;
    for (int copia = 0; copia < 10; ++copia) {
        for (const std::vector<int>& codigos :
             std::vector<std::vector<int>>{{1, 1, 1}, {1, 1, 2}, {1, 2, 1}, {1, 2, 2}, {1, 1, 2}}) {
            examenes.push_back({1, codigos});
        }
    }
    const auto tipos = Analiza(examenes, Normas({Seccion("S", 1, 3)}));
    ASSERT_TRUE(tipos[0].RaschEstimado);
    EXPECT_EQ(tipos[0].Reactivos[0].Rasch, EstadoRasch::TodosAcertaron);
    EXPECT_FALSE(tipos[0].Reactivos[0].RaschDificultad.has_value());
    // Two items: each is the other's only comparison, so the difficulties are +-d with
    // d = ln(n(2 right, 3 wrong) / n(3 right, 2 wrong)) / 2 = ln(20 / 10) / 2.
    ASSERT_TRUE(tipos[0].Reactivos[1].RaschDificultad && tipos[0].Reactivos[2].RaschDificultad);
    EXPECT_NEAR(*tipos[0].Reactivos[1].RaschDificultad, -std::log(2.0) / 2, 1e-9);
    EXPECT_NEAR(*tipos[0].Reactivos[2].RaschDificultad, std::log(2.0) / 2, 1e-9);
    // Right answers 2 (items 1 and one other) are the only non-extreme Rasch score: ability 0.
    ASSERT_GE(tipos[0].MedidaPorAciertos.size(), 3U);
    ASSERT_TRUE(tipos[0].MedidaPorAciertos[2].has_value());
    EXPECT_NEAR(*tipos[0].MedidaPorAciertos[2], 0, 1e-9);
    EXPECT_FALSE(tipos[0].MedidaPorAciertos[1].has_value());
}

TEST(AnalisisReactivos, SinVariacionNoHayKR20NiErrorDeMedida)
{
    // Everybody has 1 right answer: the variance is 0.
    const auto iguales = Analiza({{1, {1, 2}}, {1, {2, 1}}}, Normas({Seccion("S", 1, 2)}));
    ASSERT_EQ(iguales.size(), 1U);
    EXPECT_FALSE(iguales[0].KR20.has_value());
    EXPECT_FALSE(iguales[0].ErrorMedida.has_value());
    // One item: KR-20 needs two.
    const auto uno = Analiza({{1, {1}}, {1, {2}}}, Normas({Seccion("S", 1, 1)}));
    ASSERT_EQ(uno.size(), 1U);
    EXPECT_FALSE(uno[0].KR20.has_value());
}

TEST(AnalisisReactivos, PuntuacionesExtremasCaenEnLasClasesDeLasOrillas)
{
    // Mean 1 and deviation 0.001: 2 right answers give 800 (last class), 0 give 200 (first).
    const auto tipos =
        Analiza({{1, {1, 1}}, {1, {2, 2}}, {1, {1, 1}}}, Normas({Seccion("S", 1, 2)}, 1, 0.001));
    ASSERT_EQ(tipos.size(), 1U);
    EXPECT_EQ(tipos[0].Histograma.front(), 1);
    EXPECT_EQ(tipos[0].Histograma.back(), 2);
    EXPECT_DOUBLE_EQ(tipos[0].MediaPuntuacion, 600);
}

// Scoring and the analysis count the same exam the same way: the mean raw and standard scores of
// one exam are its PuntajeTotal and PuntuacionExamen.
TEST(AnalisisReactivos, UnExamenDaLasPuntuacionesDeLaCalificacion)
{
    const CarpetaTemporal carpeta;
    GrabaTabla(carpeta / "vardeks3.exf", {"1,3,2,1,2,3"});
    GrabaTabla(carpeta / "vardeks7.exf", {"x,3,LECTURA", "x,0,PARTE", "x,2,NUMEROS"});
    TPermuta hoja = Hoja({1, {1, 1, 2, 5, 1, 3, 0}});
    hoja.setClave(ClavePrueba);
    ASSERT_TRUE(hoja.Califica(carpeta / "vardeks3.exf", carpeta / "vardeks7.exf", 0, 0, 1, 0, 0));

    const NormasExamen normas =
        Calificador::LeeNormas(LeeTabla(carpeta / "vardeks3.exf"), LeeTabla(carpeta / "vardeks7.exf"), "1");
    AnalisisReactivos analisis;
    analisis.Agrega(1, normas, hoja);
    const auto tipos = analisis.Resultados();
    ASSERT_EQ(tipos.size(), 1U);
    EXPECT_DOUBLE_EQ(tipos[0].MediaPuntaje, hoja.PuntajeTotal());
    EXPECT_DOUBLE_EQ(tipos[0].MediaPuntuacion, hoja.PuntuacionExamen());
    EXPECT_DOUBLE_EQ(tipos[0].MediaAciertos, hoja.TotAciertos());
    // Item 6 lies past the sections' five items: only items 1 to 5 have a row.
    ASSERT_EQ(tipos[0].Reactivos.size(), 5U);
    EXPECT_EQ(tipos[0].Reactivos.back().Reactivo, 5);
    EXPECT_EQ(tipos[0].Reactivos.back().Seccion, "NUMEROS");
}

// The wrong options are told apart by their bank number, whatever letter they were shown under;
// items come out in bank order whatever their positions.
TEST(AnalisisReactivos, OpcionesPorNumeroDelBancoYReactivosEnOrdenDelBanco)
{
    const CarpetaTemporal carpeta;
    // Position 1 shows item 2 with its options in the order 3 1 2 4 5; the answer is "a", bank
    // option 3. Position 2 shows item 1 in order and is answered "e", don't know.
    GrabaTabla(carpeta / "examen.dat", {"Ver 1.0 Permutaciones",
                                        "2",
                                        "true",
                                        "true",
                                        "1",
                                        "2",
                                        "3",
                                        "1",
                                        "2",
                                        "4",
                                        "5",
                                        "1",
                                        "1",
                                        "2",
                                        "1",
                                        "1",
                                        "2",
                                        "3",
                                        "4",
                                        "5",
                                        "5",
                                        "1",
                                        "777",
                                        "1",
                                        "10"});
    TPermuta hoja;
    hoja.setClave(ClavePrueba);
    ASSERT_TRUE(hoja.LeeExamen(carpeta / "examen.dat"));
    AnalisisReactivos analisis;
    analisis.Agrega(1, Normas({Seccion("S", 1, 2)}), hoja);
    const auto tipos = analisis.Resultados();
    ASSERT_EQ(tipos.size(), 1U);
    ASSERT_EQ(tipos[0].Reactivos.size(), 2U);
    EXPECT_EQ(tipos[0].Reactivos[0].Reactivo, 1);
    EXPECT_EQ(tipos[0].Reactivos[0].NoSe, 1);
    EXPECT_EQ(tipos[0].Reactivos[1].Reactivo, 2);
    EXPECT_EQ(tipos[0].Reactivos[1].Errores, 1);
    EXPECT_EQ(tipos[0].Reactivos[1].Opcion, (std::array<long long, 5>{0, 0, 1, 0, 0}));
}

} // namespace
