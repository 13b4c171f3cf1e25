#include "core/analysis/RaschCondicional.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace talvori {

namespace {

using Polinomio = std::vector<long double>;

constexpr int IteracionesMaximas = 60;
constexpr long double Tolerancia = 1e-10L;
constexpr double PasoMaximo = 2.0; // logits per Newton step, to keep a far start from overshooting

// The elementary symmetric functions of e: the coefficients of the product of (1 + e_l t).
Polinomio Simetricas(const std::vector<long double>& e)
{
    Polinomio g{1};
    g.reserve(e.size() + 1);
    for (const long double valor : e) {
        g.push_back(0);
        for (std::size_t r = g.size() - 1; r > 0; --r) {
            g[r] += valor * g[r - 1];
        }
    }
    return g;
}

// The symmetric functions with the item of parameter e taken out of g. Dividing out a factor is
// stable upwards while e h[r-1] stays below h[r] and downwards from there on, so each part is
// computed in its own direction.
Polinomio Quita(const Polinomio& g, long double e)
{
    const std::size_t m = g.size() - 1;
    Polinomio h(m, 0);
    if (m == 0) {
        return h;
    }
    h[0] = g[0];
    std::size_t corte = m;
    for (std::size_t r = 1; r < m; ++r) {
        if (e * h[r - 1] > g[r] / 2) {
            corte = r;
            break;
        }
        h[r] = g[r] - e * h[r - 1];
    }
    if (corte < m) {
        h[m - 1] = g[m] / e;
        for (std::size_t r = m - 1; r > corte; --r) {
            h[r - 1] = (g[r] - h[r]) / e;
        }
    }
    for (long double& valor : h) {
        valor = std::max(valor, 0.0L);
    }
    return h;
}

// Cholesky factor of a symmetric positive definite matrix (row-major, n x n); false if it is not.
bool Cholesky(std::vector<long double>& a, std::size_t n)
{
    for (std::size_t j = 0; j < n; ++j) {
        long double d = a[j * n + j];
        for (std::size_t k = 0; k < j; ++k) {
            d -= a[j * n + k] * a[j * n + k];
        }
        if (!(d > 0)) {
            return false;
        }
        a[j * n + j] = std::sqrt(d);
        for (std::size_t i = j + 1; i < n; ++i) {
            long double s = a[i * n + j];
            for (std::size_t k = 0; k < j; ++k) {
                s -= a[i * n + k] * a[j * n + k];
            }
            a[i * n + j] = s / a[j * n + j];
        }
    }
    return true;
}

std::vector<long double> ResuelveCholesky(const std::vector<long double>& l, std::size_t n,
                                          std::vector<long double> b)
{
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t k = 0; k < i; ++k) {
            b[i] -= l[i * n + k] * b[k];
        }
        b[i] /= l[i * n + i];
    }
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t k = i + 1; k < n; ++k) {
            b[i] -= l[k * n + i] * b[k];
        }
        b[i] /= l[i * n + i];
    }
    return b;
}

// Gradient and information of the conditional log-likelihood at difficulties beta.
struct Paso
{
    std::vector<long double> Gradiente; // expected minus observed right answers
    std::vector<long double> Informacion;
};

Paso Evalua(const std::vector<long double>& beta, const RaschCondicional::Datos& datos)
{
    const std::size_t k = beta.size();
    std::vector<long double> e(k);
    for (std::size_t i = 0; i < k; ++i) {
        e[i] = std::exp(-beta[i]);
    }
    const Polinomio g = Simetricas(e);
    std::vector<Polinomio> sinI(k);
    std::vector<std::vector<long double>> p(k, std::vector<long double>(k + 1, 0));
    Paso paso{std::vector<long double>(k, 0), std::vector<long double>(k * k, 0)};
    for (std::size_t i = 0; i < k; ++i) {
        sinI[i] = Quita(g, e[i]);
        for (std::size_t r = 1; r <= k; ++r) {
            p[i][r] = e[i] * sinI[i][r - 1] / g[r];
            const auto n = static_cast<long double>(datos.CandidatosPorPuntaje[r]);
            paso.Gradiente[i] += n * p[i][r];
            paso.Informacion[i * k + i] += n * p[i][r] * (1 - p[i][r]);
        }
        paso.Gradiente[i] -= static_cast<long double>(datos.AciertosReactivo[i]);
    }
    for (std::size_t i = 0; i < k; ++i) {
        for (std::size_t j = i + 1; j < k; ++j) {
            const Polinomio sinIJ = Quita(sinI[i], e[j]);
            long double suma = 0;
            for (std::size_t r = 1; r <= k; ++r) {
                // With one right answer the two cannot both be right.
                const long double ambos = r >= 2 ? e[i] * e[j] * sinIJ[r - 2] / g[r] : 0;
                suma += static_cast<long double>(datos.CandidatosPorPuntaje[r]) * (ambos - p[i][r] * p[j][r]);
            }
            paso.Informacion[i * k + j] = suma;
            paso.Informacion[j * k + i] = suma;
        }
    }
    return paso;
}

// The information restricted to difficulties that sum to 0, parametrised by the first k - 1
// (the last is minus their sum): W' I W with W = [identity; -1 ... -1].
std::vector<long double> InformacionReducida(const std::vector<long double>& info, std::size_t k)
{
    const std::size_t m = k - 1;
    std::vector<long double> a(m * m);
    for (std::size_t i = 0; i < m; ++i) {
        for (std::size_t j = 0; j < m; ++j) {
            a[i * m + j] = info[i * k + j] - info[i * k + m] - info[m * k + j] + info[m * k + m];
        }
    }
    return a;
}

double Probabilidad(double theta, double beta)
{
    return 1 / (1 + std::exp(beta - theta));
}

bool DatosValidos(const RaschCondicional::Datos& datos)
{
    const std::size_t k = datos.AciertosReactivo.size();
    if (k < 2 || datos.CandidatosPorPuntaje.size() != k + 1 || datos.AciertosPorPuntaje.size() != k) {
        return false;
    }
    long long candidatos = 0;
    long long puntos = 0;
    for (std::size_t r = 0; r <= k; ++r) {
        candidatos += datos.CandidatosPorPuntaje[r];
        puntos += static_cast<long long>(r) * datos.CandidatosPorPuntaje[r];
    }
    const long long aciertos =
        std::accumulate(datos.AciertosReactivo.begin(), datos.AciertosReactivo.end(), 0LL);
    return aciertos == puntos && std::all_of(datos.AciertosReactivo.begin(), datos.AciertosReactivo.end(),
                                             [&](long long s) { return s > 0 && s < candidatos; });
}

} // namespace

double RaschCondicional::Informacion(const std::vector<double>& dificultades, double theta)
{
    double suma = 0;
    for (const double beta : dificultades) {
        const double p = Probabilidad(theta, beta);
        suma += p * (1 - p);
    }
    return suma;
}

double RaschCondicional::MedidaDePuntaje(const std::vector<double>& dificultades, int puntaje)
{
    const double k = static_cast<double>(dificultades.size());
    double theta = std::log(puntaje / (k - puntaje));
    for (int iteracion = 0; iteracion < 100; ++iteracion) {
        double esperado = 0;
        for (const double beta : dificultades) {
            esperado += Probabilidad(theta, beta);
        }
        const double paso = std::clamp((puntaje - esperado) / Informacion(dificultades, theta), -1.0, 1.0);
        theta += paso;
        if (std::abs(paso) < 1e-12) {
            break;
        }
    }
    return theta;
}

std::optional<RaschCondicional::Resultado> RaschCondicional::Estima(const Datos& datos)
{
    if (!DatosValidos(datos)) {
        return std::nullopt;
    }
    const std::size_t k = datos.AciertosReactivo.size();
    const long double candidatos =
        std::accumulate(datos.CandidatosPorPuntaje.begin(), datos.CandidatosPorPuntaje.end(), 0.0L);
    // Start from the log-odds of a wrong answer, centred.
    std::vector<long double> beta(k);
    for (std::size_t i = 0; i < k; ++i) {
        const auto s = static_cast<long double>(datos.AciertosReactivo[i]);
        beta[i] = std::log((candidatos - s) / s);
    }
    const auto centra = [&beta, k] {
        const long double media =
            std::accumulate(beta.begin(), beta.end(), 0.0L) / static_cast<long double>(k);
        for (long double& b : beta) {
            b -= media;
        }
    };
    centra();

    // Newton's method in the difficulties that sum to 0.
    const std::size_t m = k - 1;
    std::vector<long double> factor;
    bool convergio = false;
    for (int iteracion = 0; iteracion < IteracionesMaximas && !convergio; ++iteracion) {
        const Paso paso = Evalua(beta, datos);
        factor = InformacionReducida(paso.Informacion, k);
        if (!Cholesky(factor, m)) {
            return std::nullopt;
        }
        std::vector<long double> gradiente(m);
        for (std::size_t i = 0; i < m; ++i) {
            gradiente[i] = paso.Gradiente[i] - paso.Gradiente[m];
        }
        const std::vector<long double> delta = ResuelveCholesky(factor, m, gradiente);
        long double mayor = 0;
        for (const long double d : delta) {
            mayor = std::max(mayor, std::abs(d));
        }
        const long double escala = mayor > PasoMaximo ? PasoMaximo / mayor : 1;
        long double suma = 0;
        for (std::size_t i = 0; i < m; ++i) {
            beta[i] += escala * delta[i];
            suma += escala * delta[i];
        }
        beta[m] -= suma;
        centra();
        convergio = mayor < Tolerancia;
    }
    if (!convergio) {
        return std::nullopt;
    }

    // Standard errors from the information at the estimate (the factor of the last step).
    Resultado resultado;
    resultado.Dificultad.resize(k);
    resultado.Error.resize(k);
    std::vector<long double> unos(m, 1);
    const std::vector<long double> inversaPorUnos = ResuelveCholesky(factor, m, unos);
    long double varianzaUltimo = 0;
    for (std::size_t i = 0; i < m; ++i) {
        std::vector<long double> base(m, 0);
        base[i] = 1;
        resultado.Error[i] = static_cast<double>(std::sqrt(ResuelveCholesky(factor, m, base)[i]));
        varianzaUltimo += inversaPorUnos[i];
    }
    resultado.Error[m] = static_cast<double>(std::sqrt(varianzaUltimo));
    for (std::size_t i = 0; i < k; ++i) {
        resultado.Dificultad[i] = static_cast<double>(beta[i]);
    }

    resultado.Medida.resize(k + 1);
    resultado.ErrorMedida.resize(k + 1);
    for (std::size_t r = 1; r < k; ++r) {
        const double theta = MedidaDePuntaje(resultado.Dificultad, static_cast<int>(r));
        resultado.Medida[r] = theta;
        resultado.ErrorMedida[r] = 1 / std::sqrt(Informacion(resultado.Dificultad, theta));
    }

    for (std::size_t i = 0; i < k; ++i) {
        double residuos = 0; // sum of squared residuals
        double varianza = 0; // sum of their variances
        double tipificados = 0;
        double personas = 0;
        for (std::size_t r = 1; r < k; ++r) {
            const auto n = static_cast<double>(datos.CandidatosPorPuntaje[r]);
            const auto aciertos = static_cast<double>(datos.AciertosPorPuntaje[i][r]);
            const double p = Probabilidad(*resultado.Medida[r], resultado.Dificultad[i]);
            const double w = p * (1 - p);
            residuos += aciertos * (1 - p) * (1 - p) + (n - aciertos) * p * p;
            varianza += n * w;
            tipificados += aciertos * (1 - p) / p + (n - aciertos) * p / (1 - p);
            personas += n;
        }
        resultado.Infit.push_back(varianza > 0 ? residuos / varianza : 0);
        resultado.Outfit.push_back(personas > 0 ? tipificados / personas : 0);
    }
    return resultado;
}

} // namespace talvori
