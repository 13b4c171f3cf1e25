/*
 * Accumulates, sheet by sheet, how each bank item was answered, and sums this up per exam type as
 * item statistics, reliability and Rasch estimates. Agrega takes one answered sheet of a type. It
 * maps each position to that type's entry for the item, works out the sheet's number of right
 * answers, and then counts each answer code in a table indexed by that number, kept separately for
 * each version of the item. It also adds the sheet's score to the type's sums, frequencies and
 * histogram. Resultados sums up each type on its own through Resume, which builds item statistics
 * from those tables, flags items to review, computes KR-20 for the whole type, without each item
 * and per section, and tries a conditional Rasch fit. A type's sections and norm deviation come
 * from the norms given with its first sheet and are kept from then on.
 */
#include "core/analysis/AnalisisReactivos.h"

#include "core/analysis/RaschCondicional.h"
#include "core/exam/Calificador.h"
#include "core/exam/TPermuta.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <iterator>

namespace talvori {

namespace {

// Answer codes as Agrega derives them from the shown option plus one: 0 omitted, 1 right, 2 to 4
// the wrong options, 5 the "no sé" answer; anything else is not counted.
constexpr int CodigoOmitida = 0;
constexpr int CodigoAcierto = 1;
constexpr int CodigoNoSe = 5;
// Bits 2, 3 and 4, one for each wrong-option code, numbered the way Ofrecidas uses bit c for code
// c.
constexpr unsigned IncorrectasTodas = (1U << 2) | (1U << 3) | (1U << 4);

bool EsError(int codigo)
{
    return codigo >= 2 && codigo <= 4;
}

// Mean and population standard deviation from a count, a sum and a sum of squares.
void MediaYDesviacion(long double n, long double suma, long double suma2, double& media, double& desviacion)
{
    // A count of zero or less yields a mean and a deviation of 0 instead of dividing by zero.
    if (n <= 0) {
        media = 0;
        desviacion = 0;
        return;
    }
    const long double m = suma / n;
    media = static_cast<double>(m);
    // The variance is taken as E[x²] − E[x]² and clamped at zero, because rounding can leave it
    // slightly negative when every value is equal.
    desviacion = static_cast<double>(std::sqrt(std::max(suma2 / n - m * m, 0.0L)));
}

// Pearson's r from exact integer sums; empty when either variable does not vary.
std::optional<double> Correlacion(long long n, long long sumaX, long long sumaX2, long long sumaY,
                                  long long sumaY2, long long sumaXY)
{
    // Both products are n² times the population variance, in exact integers, so zero means a
    // constant variable. With X = 1,1,0,0: 4·2 − 2·2 = 4, which is accepted. With X = 1,1,1,1: 4·4
    // − 4·4 = 0, which yields no value.
    const long long varianzaX = n * sumaX2 - sumaX * sumaX;
    const long long varianzaY = n * sumaY2 - sumaY * sumaY;
    if (varianzaX <= 0 || varianzaY <= 0) {
        return std::nullopt;
    }
    const long double covarianza = static_cast<long double>(n) * static_cast<long double>(sumaXY) -
                                   static_cast<long double>(sumaX) * static_cast<long double>(sumaY);
    // Clamped to [−1, 1] because rounding in the long double division can land just outside it.
    return static_cast<double>(std::clamp(
        covarianza / std::sqrt(static_cast<long double>(varianzaX) * static_cast<long double>(varianzaY)),
        -1.0L, 1.0L));
}

// Variance (population) of a score from its frequencies.
long double Varianza(const std::vector<long long>& frecuencias)
{
    long double n = 0;
    long double suma = 0;
    long double suma2 = 0;
    // The score is the index. For example, {2,0,1} means two candidates scored 0 and one scored 2:
    // n = 3, suma = 2, suma2 = 4, and the variance is 4/3 − 4/9 = 8/9.
    for (std::size_t r = 0; r < frecuencias.size(); ++r) {
        const auto f = static_cast<long double>(frecuencias[r]);
        n += f;
        suma += f * static_cast<long double>(r);
        suma2 += f * static_cast<long double>(r * r);
    }
    return n > 0 ? std::max(suma2 / n - (suma / n) * (suma / n), 0.0L) : 0;
}

// KR-20 from the number of items, the sum of their p q and the variance of the total.
std::optional<double> Kr20(std::size_t reactivos, long double sumaPQ, long double varianza)
{
    // With fewer than two items the factor k/(k−1) is undefined, and with a constant total the
    // division fails, so neither yields a value. For example, k = 10, ΣPQ = 2 and variance 5 give
    // 10/9 · (1 − 0.4) ≈ 0.667.
    if (reactivos < 2 || varianza <= 0) {
        return std::nullopt;
    }
    const auto k = static_cast<long double>(reactivos);
    return static_cast<double>(k / (k - 1) * (1 - sumaPQ / varianza));
}

// The error of measurement sd x sqrt(1 - KR-20), in the score's units and on the 200-800 scale.
void ErroresDeMedida(const std::optional<double>& kr20, long double varianza, double desviacionNormas,
                     std::optional<double>& error, std::optional<double>& errorEscala)
{
    // Skipped when KR-20 is missing or above 1. The factor k/(k−1) can push it past 1, and then 1
    // − KR-20 under the root would be negative.
    if (kr20 && *kr20 <= 1) {
        error = static_cast<double>(std::sqrt(varianza) * std::sqrt(1 - *kr20));
        if (desviacionNormas > 0) {
            // The score-unit error is rescaled by 100 over the norms' deviation. For example, an
            // error of 3 with a deviation of 20 gives 15 scale points.
            errorEscala = *error * 100 / desviacionNormas;
        }
    }
}

// The score below which a share q of the ordered scores lies, interpolated as R's quantile().
double Cuantil(const std::vector<long long>& frecuencias, long long n, double q)
{
    // h is a 0-based position in the sorted scores, and the result is interpolated between
    // floor(h) and the next position. For example, {1,2,1} holds the scores 0,1,1,2 with n = 4.
    // For q = 0.25, h = 0.75, which lies between score 0 and score 1, giving 0.75.
    const double h = static_cast<double>(n - 1) * q;
    const auto abajo = static_cast<long long>(std::floor(h));
    // Finds the score of the candidate at a 0-based position by walking the cumulative frequencies
    // until they pass it.
    const auto valorEn = [&](long long posicion) {
        long long acumulado = 0;
        for (std::size_t r = 0; r < frecuencias.size(); ++r) {
            acumulado += frecuencias[r];
            if (acumulado > posicion) {
                return static_cast<double>(r);
            }
        }
        return static_cast<double>(frecuencias.size() - 1);
    };
    const double a = valorEn(abajo);
    // The min keeps the upper neighbour inside the data when h falls on the last position, as it
    // does for q = 1 or n = 1.
    const double b = valorEn(std::min(abajo + 1, n - 1));
    return a + (h - static_cast<double>(abajo)) * (b - a);
}

DistribucionAciertos Distribucion(const std::vector<long long>& frecuencias)
{
    DistribucionAciertos d;
    d.Frecuencias = frecuencias;
    long long n = 0;
    for (const long long f : frecuencias) {
        n += f;
    }
    // With no candidates only the frequencies are filled and the rest keeps its defaults. The
    // searches below need at least one nonzero frequency to find.
    if (n == 0) {
        return d;
    }
    const auto primero =
        std::find_if(frecuencias.begin(), frecuencias.end(), [](long long f) { return f > 0; });
    const auto ultimo =
        std::find_if(frecuencias.rbegin(), frecuencias.rend(), [](long long f) { return f > 0; });
    d.Minimo = static_cast<int>(primero - frecuencias.begin());
    // rend() minus a reverse iterator is one past the found index, hence the −1. For example,
    // {0,3,0,1,0} gives Minimo 1 and Maximo 3.
    d.Maximo = static_cast<int>(frecuencias.rend() - ultimo) - 1;
    d.Cuartil1 = Cuantil(frecuencias, n, 0.25);
    d.Mediana = Cuantil(frecuencias, n, 0.5);
    d.Cuartil3 = Cuantil(frecuencias, n, 0.75);
    return d;
}

// The share of the candidates at each number of right answers that belongs to the upper and to
// the lower 27 %: whole scores from each end, and the score on a group's edge in proportion.
struct GruposExtremos
{
    std::vector<double> Superior;
    std::vector<double> Inferior;
};

GruposExtremos Grupos(const std::vector<long long>& frecuencias, long long candidatos)
{
    GruposExtremos grupos{std::vector<double>(frecuencias.size(), 0),
                          std::vector<double>(frecuencias.size(), 0)};
    // The group size is fractional. For example, a share of 0.27 with 50 candidates gives 13.5
    // candidates per group.
    const double tamano = AnalisisReactivos::GrupoExtremo * static_cast<double>(candidatos);
    // Takes whole scores in the given order while room remains, and the score on the edge only in
    // part. Each weight is the share of that score's candidates taken. For example, {5,10,20} with
    // room 13.5 gives weights 1 and 0.85, and the rest stay 0.
    const auto llena = [&](std::vector<double>& pesos, auto indices) {
        double faltan = tamano;
        for (const std::size_t r : indices) {
            if (faltan <= 0) {
                break;
            }
            const auto f = static_cast<double>(frecuencias[r]);
            if (f > 0) {
                const double toma = std::min(f, faltan);
                pesos[r] = toma / f;
                faltan -= toma;
            }
        }
    };
    std::vector<std::size_t> ascendente(frecuencias.size());
    for (std::size_t r = 0; r < ascendente.size(); ++r) {
        ascendente[r] = r;
    }
    // One index list serves both groups: ascending for the lower group, then reversed for the
    // upper.
    llena(grupos.Inferior, ascendente);
    std::reverse(ascendente.begin(), ascendente.end());
    llena(grupos.Superior, ascendente);
    return grupos;
}

// The counts, facilidad, discrimination, D index and options of an item (or of one version of
// it) from its counts by number of right answers.
EstadisticaReactivo Estadistica(const std::vector<std::array<std::uint32_t, 6>>& porTotal,
                                const GruposExtremos& grupos)
{
    EstadisticaReactivo r;
    std::array<long long, 6> veces{};
    std::array<long long, 6> sumaTotal{};
    std::array<double, 6> superior{};
    std::array<double, 6> inferior{};
    long long sumaY = 0;
    long long sumaY2 = 0;
    double tamanoSuperior = 0;
    double tamanoInferior = 0;
    // porTotal[t][c] counts the candidates with t right answers on the whole sheet who gave code c
    // on this item.
    for (std::size_t t = 0; t < porTotal.size(); ++t) {
        const auto total = static_cast<long long>(t);
        for (std::size_t c = 0; c < 6; ++c) {
            const long long n = porTotal[t][c];
            if (n == 0) {
                continue;
            }
            // The rest score leaves this item out: those who got it right have one less, so the
            // item is not correlated with itself.
            const long long resto = total - (c == CodigoAcierto ? 1 : 0);
            veces[c] += n;
            sumaTotal[c] += n * total;
            sumaY += n * resto;
            sumaY2 += n * resto * resto;
            // Agrega sizes item tables by counted positions rather than by the type's largest
            // total, so t can lie past the group weights. The bound check keeps those rows from
            // reading outside them.
            const double sup = t < grupos.Superior.size() ? grupos.Superior[t] * static_cast<double>(n) : 0;
            const double inf = t < grupos.Inferior.size() ? grupos.Inferior[t] * static_cast<double>(n) : 0;
            superior[c] += sup;
            inferior[c] += inf;
            tamanoSuperior += sup;
            tamanoInferior += inf;
        }
    }
    r.Omitidas = veces[0];
    r.Aciertos = veces[1];
    r.Errores = veces[2] + veces[3] + veces[4];
    r.NoSe = veces[5];
    r.Presentados = r.Omitidas + r.Aciertos + r.Errores + r.NoSe;
    const long long n = r.Presentados;
    // An item nobody was shown keeps its zero counts, and every ratio stays at its default.
    if (n == 0) {
        return r;
    }
    r.Facilidad = static_cast<double>(r.Aciertos) / static_cast<double>(n);
    for (std::size_t c = 0; c < 6; ++c) {
        EstadisticaOpcion& opcion = r.Opciones[c];
        opcion.Veces = veces[c];
        opcion.Proporcion = static_cast<double>(veces[c]) / static_cast<double>(n);
        opcion.Superior = superior[c];
        opcion.Inferior = inferior[c];
        if (veces[c] > 0) {
            opcion.MediaAciertos = static_cast<double>(sumaTotal[c]) / static_cast<double>(veces[c]);
        }
        // Choosing the option against the rest score: the right answers on the other items.
        const long long sumaXY = sumaTotal[c] - (c == CodigoAcierto ? veces[c] : 0);
        // X is 0 or 1 (chose c or not), so the sum of X and the sum of X² are both veces[c].
        // sumaXY is the rest score summed over those who chose c.
        opcion.Correlacion = Correlacion(n, veces[c], veces[c], sumaY, sumaY2, sumaXY);
        // Opcion holds the counts of codes 1 to 5 at indices 0 to 4; omissions are not in it.
        if (c >= 1 && c <= 5) {
            r.Opcion[c - 1] = veces[c];
        }
    }
    // The item's discrimination is the key's correlation with the rest score. It is empty when
    // either one does not vary.
    r.Discriminacion = r.Opciones[CodigoAcierto].Correlacion;
    if (tamanoSuperior > 0 && tamanoInferior > 0) {
        // The share of the upper group's weight on the key minus the same share below. For
        // example, 10 of 13.5 above and 4 of 13.5 below give about 0.74 − 0.30 = 0.44.
        r.IndiceD = superior[CodigoAcierto] / tamanoSuperior - inferior[CodigoAcierto] / tamanoInferior;
    }
    return r;
}

// The reasons to review an item that its own figures give.
void MarcaMotivos(EstadisticaReactivo& r, unsigned ofrecidas)
{
    if (r.Facilidad < AnalisisReactivos::FacilidadMinima) {
        r.Motivos |= MotivoMuyDificil;
    }
    if (r.Facilidad > AnalisisReactivos::FacilidadMaxima) {
        r.Motivos |= MotivoMuyFacil;
    }
    // A missing correlation is a reason of its own. Otherwise the chain tests the wrong-key
    // threshold before the low one, so an item gets at most one of those two reasons.
    if (!r.Discriminacion) {
        r.Motivos |= MotivoSinDiscriminacion;
    } else if (*r.Discriminacion <= AnalisisReactivos::DiscriminacionClaveEquivocada) {
        r.Motivos |= MotivoClaveEquivocada;
    } else if (*r.Discriminacion < AnalisisReactivos::DiscriminacionMinima) {
        r.Motivos |= MotivoDiscriminacionBaja;
    }
    // Compared by multiplying, so no division is needed; Presentados is never 0 here.
    if (static_cast<double>(r.Omitidas) >
        AnalisisReactivos::OmisionAlta * static_cast<double>(r.Presentados)) {
        r.Motivos |= MotivoOmisionAlta;
    }
    const EstadisticaOpcion& clave = r.Opciones[CodigoAcierto];
    // Only codes 2 to 4 are distractors; the key, omissions and "no sé" are not checked.
    for (int c = 2; c <= 4; ++c) {
        // An option the sheet never showed cannot be chosen: it is no sign of a weak distractor.
        if ((ofrecidas & (1U << c)) == 0) {
            continue;
        }
        EstadisticaOpcion& opcion = r.Opciones[static_cast<std::size_t>(c)];
        if (opcion.Veces == 0) {
            r.OpcionesNoElegidas |= 1U << c;
            r.Motivos |= MotivoOpcionNoElegida;
        }
        if (opcion.Proporcion < AnalisisReactivos::EleccionMinima) {
            opcion.Marcas |= MarcaPocoElegida;
        }
        // A distractor counts as attractive if it correlates positively with the rest score, or if
        // more of the upper group's weight went to it than to the key.
        if ((opcion.Correlacion && *opcion.Correlacion > 0) || opcion.Superior > clave.Superior) {
            opcion.Marcas |= MarcaDistractorAtractivo;
            r.Motivos |= MotivoDistractorAtractivo;
        }
    }
}

// A wrong option chosen by more of the upper 27 % than the key: the able candidates take it for
// the answer.
bool ClaveSuperada(const EstadisticaReactivo& r)
{
    for (std::size_t c = 2; c <= 4; ++c) {
        if (r.Opciones[c].Superior > r.Opciones[CodigoAcierto].Superior) {
            return true;
        }
    }
    return false;
}

// Reasons that only the versions of an item together show: they differ strongly, or in one of
// them a wrong option outdraws the key among the upper 27 % while in another the key leads.
unsigned MotivosDeVersiones(const std::vector<EstadisticaReactivo>& versiones)
{
    unsigned motivos = 0;
    bool superada = false;
    bool noSuperada = false;
    for (std::size_t a = 0; a < versiones.size(); ++a) {
        const EstadisticaReactivo& va = versiones[a];
        // A version with too few candidates takes no part, neither in the pairs below nor in the
        // superada/noSuperada checks.
        if (va.Presentados < AnalisisReactivos::CandidatosMinimos) {
            continue;
        }
        (ClaveSuperada(va) ? superada : noSuperada) = true;
        for (std::size_t b = a + 1; b < versiones.size(); ++b) {
            const EstadisticaReactivo& vb = versiones[b];
            if (vb.Presentados < AnalisisReactivos::CandidatosMinimos) {
                continue;
            }
            // Large enough to matter and too large for chance: two proportions' z, and Fisher's z
            // for two correlations.
            const auto na = static_cast<double>(va.Presentados);
            const auto nb = static_cast<double>(vb.Presentados);
            // The facilidad is pooled under the assumption of equal proportions, with the standard
            // error of the difference. For example, 0.8 and 0.6 with 100 candidates each give a
            // pooled 0.7, an error of √(0.21·0.02) ≈ 0.065, and a difference of 0.2, which is
            // about 3.1 errors.
            const double comun = (va.Facilidad * na + vb.Facilidad * nb) / (na + nb);
            const double errorFacilidad = std::sqrt(comun * (1 - comun) * (1 / na + 1 / nb));
            const double deltaFacilidad = std::abs(va.Facilidad - vb.Facilidad);
            const bool facilidad = deltaFacilidad >= AnalisisReactivos::DiferenciaFacilidad &&
                                   deltaFacilidad >= AnalisisReactivos::ZVersiones * errorFacilidad;
            bool discriminacion = false;
            if (va.Discriminacion && vb.Discriminacion) {
                const double delta = std::abs(*va.Discriminacion - *vb.Discriminacion);
                // atanh gives Fisher's z. The clamp to ±0.999 keeps a correlation of ±1 finite,
                // and the difference is divided by its standard error √(1/(na−3) + 1/(nb−3)).
                const double z = std::abs(std::atanh(std::clamp(*va.Discriminacion, -0.999, 0.999)) -
                                          std::atanh(std::clamp(*vb.Discriminacion, -0.999, 0.999))) /
                                 std::sqrt(1 / (na - 3) + 1 / (nb - 3));
                discriminacion = delta >= AnalisisReactivos::DiferenciaDiscriminacion &&
                                 z >= AnalisisReactivos::ZVersiones;
            }
            if (facilidad || discriminacion) {
                motivos |= MotivoVersionesDistintas;
            }
        }
    }
    // This needs both cases: a version where a distractor beats the key in the upper group, and
    // another where it does not.
    if (superada && noSuperada) {
        motivos |= MotivoClaveSuperadaEnVersion;
    }
    return motivos;
}

// Rasch difficulties of the type's items, when every candidate held every item.
void EstimaRasch(ResumenTipo& resumen,
                 const std::vector<const std::vector<std::array<std::uint32_t, 6>>*>& tablas,
                 const std::vector<long long>& porAciertos)
{
    std::vector<std::size_t> estimables;
    std::size_t todosAcertaron = 0;
    for (std::size_t i = 0; i < resumen.Reactivos.size(); ++i) {
        EstadisticaReactivo& r = resumen.Reactivos[i];
        // Presentados includes omissions, so this stops only when some counted candidate never
        // held the item. The conditional fit needs every candidate to have taken every item.
        if (r.Presentados != resumen.Candidatos) {
            return;
        }
        // An item everyone got right, or nobody got right, has no finite difficulty. It is marked
        // and left out of the fit.
        if (r.Aciertos == resumen.Candidatos) {
            r.Rasch = EstadoRasch::TodosAcertaron;
            ++todosAcertaron;
        } else if (r.Aciertos == 0) {
            r.Rasch = EstadoRasch::NadieAcerto;
        } else {
            estimables.push_back(i);
        }
    }
    // Items everybody got right add the same to every raw score: the Rasch raw score leaves them out.
    const std::size_t k = estimables.size();
    RaschCondicional::Datos datos;
    // CandidatosPorPuntaje covers raw scores 0 to k. For each estimable item, AciertosPorPuntaje
    // holds its right answers at each raw score.
    datos.CandidatosPorPuntaje.assign(k + 1, 0);
    datos.AciertosPorPuntaje.assign(k, std::vector<long long>(k + 1, 0));
    for (std::size_t t = 0; t < porAciertos.size(); ++t) {
        if (porAciertos[t] == 0) {
            continue;
        }
        // A total below the all-right count, or above it by more than k, cannot come from these
        // items, so the estimation stops. For example, with 2 items all got right and k = 5,
        // totals 2 to 7 map to raw scores 0 to 5.
        if (t < todosAcertaron || t - todosAcertaron > k) {
            return;
        }
        datos.CandidatosPorPuntaje[t - todosAcertaron] = porAciertos[t];
    }
    for (std::size_t j = 0; j < k; ++j) {
        datos.AciertosReactivo.push_back(resumen.Reactivos[estimables[j]].Aciertos);
        const auto& tabla = *tablas[estimables[j]];
        for (std::size_t t = todosAcertaron; t < tabla.size() && t - todosAcertaron <= k; ++t) {
            datos.AciertosPorPuntaje[j][t - todosAcertaron] = tabla[t][CodigoAcierto];
        }
    }
    const auto rasch = RaschCondicional::Estima(datos);
    // If the fit yields nothing, RaschEstimado stays false and the estimable items keep the Rasch
    // state they had.
    if (!rasch) {
        return;
    }
    resumen.RaschEstimado = true;
    for (std::size_t j = 0; j < k; ++j) {
        EstadisticaReactivo& r = resumen.Reactivos[estimables[j]];
        r.Rasch = EstadoRasch::Estimado;
        r.RaschDificultad = rasch->Dificultad[j];
        r.RaschError = rasch->Error[j];
        r.Infit = rasch->Infit[j];
        r.Outfit = rasch->Outfit[j];
    }
    // Measures are indexed by raw total. Totals the fit does not reach, such as those below the
    // all-right count, stay empty.
    resumen.MedidaPorAciertos.assign(porAciertos.size(), std::nullopt);
    resumen.ErrorPorAciertos.assign(porAciertos.size(), std::nullopt);
    for (std::size_t r = 0; r <= k && r + todosAcertaron < porAciertos.size(); ++r) {
        resumen.MedidaPorAciertos[r + todosAcertaron] = rasch->Medida[r];
        resumen.ErrorPorAciertos[r + todosAcertaron] = rasch->ErrorMedida[r];
    }
}

} // namespace

// Returns the index in tipo.Reactivos of the item's entry. The entry is created, with its section
// looked up, the first time the item is seen.
std::size_t AnalisisReactivos::EntradaDe(AcumuladoTipo& tipo, int reactivo)
{
    // Bank items are small numbers: most are found by position in a plain table, and a map keeps
    // the odd large number that a damaged exam file may hold.
    const bool denso = reactivo >= 0 && reactivo < ReactivosEnTabla;
    if (denso) {
        const auto indice = static_cast<std::size_t>(reactivo);
        // Denso stores the index plus one, so a 0 marks an empty slot.
        if (indice < tipo.Denso.size() && tipo.Denso[indice] != 0) {
            return tipo.Denso[indice] - 1;
        }
    } else if (const auto hallado = tipo.Disperso.find(reactivo); hallado != tipo.Disperso.end()) {
        return hallado->second;
    }
    AcumuladoReactivo nuevo;
    nuevo.Reactivo = reactivo;
    // The first section holding the item, as scoring finds it; heading rows hold no items.
    for (std::size_t s = 0; s < tipo.Secciones.size(); ++s) {
        // If no section matches, Seccion is left as constructed. Agrega and Resume skip entries
        // whose Seccion is negative.
        const TSeccionRec& seccion = tipo.Secciones[s];
        if (seccion.EsSeccion && seccion.Primero <= reactivo && reactivo <= seccion.Ultimo) {
            nuevo.Seccion = static_cast<int>(s);
            break;
        }
    }
    // The entry is appended first, so its index is the new size minus one. That index is then
    // stored in Denso or in Disperso.
    tipo.Reactivos.push_back(std::move(nuevo));
    const std::size_t entrada = tipo.Reactivos.size() - 1;
    if (denso) {
        const auto indice = static_cast<std::size_t>(reactivo);
        if (indice >= tipo.Denso.size()) {
            tipo.Denso.resize(indice + 1, 0);
        }
        tipo.Denso[indice] = entrada + 1;
    } else {
        tipo.Disperso.emplace(reactivo, entrada);
    }
    return entrada;
}

// Counts one answered sheet of the given exam type. It is a two-pass walk: the first pass
// classifies the positions and counts right answers, and the second files each position's code
// under that total.
void AnalisisReactivos::Agrega(int tipo, const NormasExamen& normas, const TPermuta& hoja)
{
    AcumuladoTipo& acumulado = m_tipos[tipo];
    // On a type's first sheet, the sections and the norm deviation are taken from the norms given.
    // Later sheets' norms only supply the mean and deviation used for the standard score.
    if (acumulado.Candidatos == 0 && acumulado.Reactivos.empty()) {
        acumulado.Secciones = normas.Secciones;
        acumulado.DesviacionNormas = normas.Desviacion;
        acumulado.PorAciertosSeccion.resize(normas.Secciones.size());
    }
    // m_marcas and m_porSeccion are member scratch space reset on each call, so one object takes
    // one sheet at a time.
    m_marcas.clear();
    m_porSeccion.assign(acumulado.Secciones.size(), 0);
    int aciertos = 0;
    int errores = 0;
    // The counts by number of right answers grow with the longest exam: a damaged file claiming
    // more positions than any exam can hold is counted only as far as an exam can go.
    // The records are walked directly: this runs for every position of thousands of exams.
    const int cantOpciones = hoja.CantOpciones();
    const std::vector<TPermutaRec>& registros = hoja.Posiciones();
    // A sheet that is not ready counts no positions. Otherwise the count is the smallest of the
    // records held, the claimed total (a negative total counts as 0), and
    // TPermuta::MaximoReactivos.
    const auto posiciones =
        hoja.Listo()
            ? std::min({registros.size(), static_cast<std::size_t>(std::max(hoja.Total_Reactivos(), 0)),
                        static_cast<std::size_t>(TPermuta::MaximoReactivos)})
            : 0;
    for (std::size_t p = 0; p < posiciones; ++p) {
        const TPermutaRec& posicion = registros[p];
        // The answer goes through the position's option order and is shifted by one into codes 0
        // to 5; any other result is skipped.
        const int codigo = TPermuta::OpcionEn(posicion, posicion.Respuesta, cantOpciones) + 1;
        if (codigo < CodigoOmitida || codigo > CodigoNoSe) {
            continue;
        }
        const std::size_t entrada = EntradaDe(acumulado, posicion.NumReactivo);
        AcumuladoReactivo& reactivo = acumulado.Reactivos[entrada];
        // Items that lie in no section of the type are neither counted nor reported.
        if (reactivo.Seccion < 0) {
            continue;
        }
        // Once every wrong option has been seen shown, the options need not be looked at again.
        if ((reactivo.Ofrecidas & IncorrectasTodas) != IncorrectasTodas) {
            for (int k = 1; k <= cantOpciones; ++k) {
                const int opcion = TPermuta::OpcionEn(posicion, k, cantOpciones) + 1;
                if (opcion >= 1 && opcion <= 5) {
                    reactivo.Ofrecidas |= 1U << opcion;
                }
            }
        }
        // The position is kept for the second pass as its entry, code and version, because its
        // table row depends on the sheet's total.
        m_marcas.push_back({entrada, codigo, posicion.Version});
        if (codigo == CodigoAcierto) {
            ++aciertos;
            ++m_porSeccion[static_cast<std::size_t>(reactivo.Seccion)];
        }
        errores += EsError(codigo) ? 1 : 0;
    }

    // Items are counted by the exam's number of right answers, so the exam's own total must be
    // known before any item is counted.
    const auto total = static_cast<std::size_t>(aciertos);
    // No exam has more right answers than counted positions: growing to that at once spares
    // growing one step at a time.
    const std::size_t tope = std::max(total, m_marcas.size()) + 1;
    // Each version's table is indexed by the sheet's total. It is grown only when too short, so
    // counts filed under other totals are kept.
    for (const Marca& marca : m_marcas) {
        AcumuladoReactivo& reactivo = acumulado.Reactivos[marca.Reactivo];
        auto version = std::find_if(reactivo.Versiones.begin(), reactivo.Versiones.end(),
                                    [&](const auto& v) { return v.first == marca.Version; });
        if (version == reactivo.Versiones.end()) {
            reactivo.Versiones.emplace_back(marca.Version, PorAciertos{});
            version = reactivo.Versiones.end() - 1;
        }
        PorAciertos& cuentas = version->second;
        if (cuentas.size() <= total) {
            // Resizing straight to tope means later sheets with up to that many right answers need
            // no further growth.
            cuentas.resize(tope, {});
        }
        ++cuentas[total][static_cast<std::size_t>(marca.Codigo)];
    }

    // Right answers minus a quarter per wrong answer, floored at 0. For example, 10 right and 8
    // wrong give 8.
    const double puntaje = std::max(aciertos - 0.25 * errores, 0.0);
    const double puntuacion = Calificador::PuntuacionEstandar(puntaje, normas.Media, normas.Desviacion);
    ++acumulado.Candidatos;
    if (acumulado.CandidatosPorAciertos.size() <= total) {
        acumulado.CandidatosPorAciertos.resize(total + 1, 0);
    }
    ++acumulado.CandidatosPorAciertos[total];
    for (std::size_t s = 0; s < m_porSeccion.size(); ++s) {
        auto& frecuencias = acumulado.PorAciertosSeccion[s];
        const auto enSeccion = static_cast<std::size_t>(m_porSeccion[s]);
        if (frecuencias.size() <= enSeccion) {
            frecuencias.resize(enSeccion + 1, 0);
        }
        ++frecuencias[enSeccion];
    }
    acumulado.SumaPuntaje += puntaje;
    acumulado.SumaPuntaje2 += puntaje * puntaje;
    acumulado.SumaPuntuacion += puntuacion;
    acumulado.SumaPuntuacion2 += puntuacion * puntuacion;
    // The histogram class comes from the standard score. The cast truncates toward zero, and the
    // clamp puts scores beyond either end into the first or last class.
    const int clase = static_cast<int>(puntuacion - ResumenTipo::InicioHistograma) / ResumenTipo::AnchoClase;
    ++acumulado.Histograma[static_cast<std::size_t>(std::clamp(clase, 0, ResumenTipo::Clases - 1))];
}

// With one version, that version's table is returned without summing. Otherwise the versions are
// added into suma, which must outlive the returned reference.
const AnalisisReactivos::PorAciertos& AnalisisReactivos::TodasLasVersiones(const AcumuladoReactivo& reactivo,
                                                                           PorAciertos& suma)
{
    if (reactivo.Versiones.size() == 1) {
        return reactivo.Versiones.front().second;
    }
    for (const auto& [version, cuentas] : reactivo.Versiones) {
        // Version tables can differ in length, so suma grows to the longest and the missing rows
        // add nothing.
        if (suma.size() < cuentas.size()) {
            suma.resize(cuentas.size(), {});
        }
        for (std::size_t t = 0; t < cuentas.size(); ++t) {
            for (std::size_t c = 0; c < cuentas[t].size(); ++c) {
                suma[t][c] += cuentas[t][c];
            }
        }
    }
    return suma;
}

// Builds one type's summary from its accumulated counts alone; it reads no member, so several
// types can be summed at once.
ResumenTipo AnalisisReactivos::Resume(int numero, const AcumuladoTipo& tipo)
{
    ResumenTipo resumen;
    resumen.Tipo = numero;
    resumen.Candidatos = tipo.Candidatos;
    resumen.Histograma = tipo.Histograma;
    // Below the minimum, motives and the Rasch fit are skipped, while the counts and the other
    // figures are still given.
    resumen.PocosCandidatos = tipo.Candidatos < CandidatosMinimos;
    const auto candidatos = static_cast<long double>(tipo.Candidatos);
    MediaYDesviacion(candidatos, tipo.SumaPuntaje, tipo.SumaPuntaje2, resumen.MediaPuntaje,
                     resumen.DesvPuntaje);
    MediaYDesviacion(candidatos, tipo.SumaPuntuacion, tipo.SumaPuntuacion2, resumen.MediaPuntuacion,
                     resumen.DesvPuntuacion);
    resumen.Distribucion = Distribucion(tipo.CandidatosPorAciertos);
    long double sumaAciertos = 0;
    long double sumaAciertos2 = 0;
    // The sums of right answers per candidate, rebuilt from the frequencies for their mean and
    // deviation.
    for (std::size_t t = 0; t < tipo.CandidatosPorAciertos.size(); ++t) {
        const auto f = static_cast<long double>(tipo.CandidatosPorAciertos[t]);
        sumaAciertos += f * static_cast<long double>(t);
        sumaAciertos2 += f * static_cast<long double>(t * t);
    }
    MediaYDesviacion(candidatos, sumaAciertos, sumaAciertos2, resumen.MediaAciertos, resumen.DesvAciertos);
    const GruposExtremos grupos = Grupos(tipo.CandidatosPorAciertos, tipo.Candidatos);

    std::vector<const AcumuladoReactivo*> enOrden;
    for (const auto& reactivo : tipo.Reactivos) {
        if (reactivo.Seccion >= 0) {
            enOrden.push_back(&reactivo);
        }
    }
    // Items are reported in bank-number order, whatever order the sheets first showed them in.
    std::sort(enOrden.begin(), enOrden.end(), [](const AcumuladoReactivo* a, const AcumuladoReactivo* b) {
        return a->Reactivo < b->Reactivo;
    });

    const bool conMotivos = !resumen.PocosCandidatos;
    // Sums of versions, each kept in place while `tablas` points at it.
    std::vector<PorAciertos> sumas(enOrden.size());
    std::vector<const PorAciertos*> tablas;
    long double sumaPQ = 0;
    std::vector<long double> pq;
    for (std::size_t i = 0; i < enOrden.size(); ++i) {
        const AcumuladoReactivo* acumulado = enOrden[i];
        const PorAciertos& todas = TodasLasVersiones(*acumulado, sumas[i]);
        EstadisticaReactivo r = Estadistica(todas, grupos);
        r.Reactivo = acumulado->Reactivo;
        r.Seccion = tipo.Secciones[static_cast<std::size_t>(acumulado->Seccion)].Nombre;
        const double p = r.Facilidad;
        pq.push_back(p * (1 - p));
        sumaPQ += pq.back();
        if (conMotivos) {
            MarcaMotivos(r, acumulado->Ofrecidas);
        }
        // Per-version statistics are only built when an item was seen in more than one version;
        // with a single version they would equal the item's own.
        if (acumulado->Versiones.size() > 1) {
            std::vector<EstadisticaReactivo> versiones;
            for (const auto& [version, cuentas] : acumulado->Versiones) {
                EstadisticaReactivo v = Estadistica(cuentas, grupos);
                v.Reactivo = r.Reactivo;
                v.Version = version;
                v.Seccion = r.Seccion;
                // A version's own reasons need enough candidates in that version, not just in the
                // type.
                if (conMotivos && v.Presentados >= CandidatosMinimos) {
                    MarcaMotivos(v, acumulado->Ofrecidas);
                }
                versiones.push_back(std::move(v));
            }
            std::sort(versiones.begin(), versiones.end(),
                      [](const auto& a, const auto& b) { return a.Version < b.Version; });
            if (conMotivos) {
                r.Motivos |= MotivosDeVersiones(versiones);
            }
            resumen.PorVersion.insert(resumen.PorVersion.end(), versiones.begin(), versiones.end());
        }
        // tablas stays index-aligned with resumen.Reactivos, which EstimaRasch relies on.
        tablas.push_back(&todas);
        resumen.Reactivos.push_back(std::move(r));
    }

    // KR-20 of the type, and without each item: the total less the item has variance
    // var(T) - 2 cov(T, X) + var(X).
    const long double varianza = Varianza(tipo.CandidatosPorAciertos);
    resumen.KR20 = Kr20(resumen.Reactivos.size(), sumaPQ, varianza);
    ErroresDeMedida(resumen.KR20, varianza, tipo.DesviacionNormas, resumen.ErrorMedida,
                    resumen.ErrorMedidaEscala);
    // KR-20 without item i. Here xt is E[X·T]: the mean total of those who got the item right
    // times their share. So xt − x·mean is cov(T, X), and x − x² is var(X). For example, with 100
    // candidates, 60 right, mean total 25 for those right and an overall mean of 20: cov = 15 − 12
    // = 3 and var(X) = 0.24.
    for (std::size_t i = 0; i < resumen.Reactivos.size() && candidatos > 0; ++i) {
        EstadisticaReactivo& r = resumen.Reactivos[i];
        const auto n = static_cast<long double>(tipo.Candidatos);
        const auto& sumaXT = r.Opciones[CodigoAcierto].MediaAciertos;
        const long double x = static_cast<long double>(r.Aciertos) / n;
        const long double xt =
            sumaXT ? static_cast<long double>(*sumaXT) * static_cast<long double>(r.Aciertos) / n : 0;
        const long double media = sumaAciertos / n;
        const long double sinReactivo = varianza - 2 * (xt - x * media) + (x - x * x);
        r.KR20SinReactivo = Kr20(resumen.Reactivos.size() - 1, sumaPQ - pq[i], sinReactivo);
    }

    // Each section is summed up from the item statistics already built. Items are matched to it
    // through enOrden, whose order is the same as resumen.Reactivos.
    for (std::size_t indice = 0; indice < tipo.Secciones.size(); ++indice) {
        const TSeccionRec& seccion = tipo.Secciones[indice];
        if (!seccion.EsSeccion) {
            continue;
        }
        ResumenSeccion s;
        s.Nombre = seccion.Nombre;
        s.Primero = seccion.Primero;
        s.Ultimo = seccion.Ultimo;
        long long aciertos = 0;
        double sumaFacilidad = 0;
        double sumaDiscriminacion = 0;
        int conDiscriminacion = 0;
        long double sumaPQSeccion = 0;
        for (std::size_t i = 0; i < resumen.Reactivos.size(); ++i) {
            const EstadisticaReactivo& r = resumen.Reactivos[i];
            if (enOrden[i]->Seccion != static_cast<int>(indice)) {
                continue;
            }
            ++s.Reactivos;
            aciertos += r.Aciertos;
            sumaFacilidad += r.Facilidad;
            sumaPQSeccion += pq[i];
            if (r.Discriminacion) {
                sumaDiscriminacion += *r.Discriminacion;
                ++conDiscriminacion;
            }
            s.PorRevisar += r.Revisar() ? 1 : 0;
        }
        if (s.Reactivos > 0) {
            s.FacilidadMedia = sumaFacilidad / s.Reactivos;
        }
        if (conDiscriminacion > 0) {
            s.DiscriminacionMedia = sumaDiscriminacion / conDiscriminacion;
        }
        // The mean number of the section's right answers per candidate of the type.
        s.AciertosMedios =
            tipo.Candidatos > 0 ? static_cast<double>(aciertos) / static_cast<double>(tipo.Candidatos) : 0;
        const auto& frecuencias = tipo.PorAciertosSeccion[indice];
        s.Distribucion = Distribucion(frecuencias);
        const long double varianzaSeccion = Varianza(frecuencias);
        s.KR20 = Kr20(static_cast<std::size_t>(s.Reactivos), sumaPQSeccion, varianzaSeccion);
        ErroresDeMedida(s.KR20, varianzaSeccion, tipo.DesviacionNormas, s.ErrorMedida, s.ErrorMedidaEscala);
        resumen.Secciones.push_back(std::move(s));
    }

    // The Rasch fit is the costly step and is tried only when the type has enough candidates.
    if (!resumen.PocosCandidatos) {
        EstimaRasch(resumen, tablas, tipo.CandidatosPorAciertos);
    }
    return resumen;
}

// The summaries come out in m_tipos's iteration order, the first type's summary first.
std::vector<ResumenTipo> AnalisisReactivos::Resultados() const
{
    // Each type is summed up from its own counts alone, the Rasch estimation being the heavy part:
    // the types are summed up side by side, the first on this thread and each other on its own.
    std::vector<std::future<ResumenTipo>> otros;
    // The first type is skipped here and summed on this thread. Each later type runs in its own
    // async task that holds an iterator into m_tipos, which this const call leaves unchanged.
    for (auto tipo = std::next(m_tipos.begin(), m_tipos.empty() ? 0 : 1); tipo != m_tipos.end(); ++tipo) {
        otros.push_back(std::async(std::launch::async, [tipo] { return Resume(tipo->first, tipo->second); }));
    }
    std::vector<ResumenTipo> resultados;
    resultados.reserve(m_tipos.size());
    if (!m_tipos.empty()) {
        resultados.push_back(Resume(m_tipos.begin()->first, m_tipos.begin()->second));
    }
    // get() waits for each task in turn and rethrows any exception its Resume threw.
    for (auto& otro : otros) {
        resultados.push_back(otro.get());
    }
    return resultados;
}

} // namespace talvori
