#include "core/analysis/RaschCondicional.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace talvori {

namespace {

using Polinomio = std::vector<long double>;

constexpr int IteracionesMaximas = 60;
constexpr long double Tolerancia = 1e-10L;
constexpr long double ToleranciaDiagonal = 1e-11L;
constexpr int IteracionesDiagonales = 400;
constexpr double PasoMaximo = 2.0; // logits per Newton step, to keep a far start from overshooting
constexpr std::size_t ReactivosParaPasosDiagonales = 30;
constexpr long double LogitsMaximos = 12;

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

// The symmetric functions with the item of parameter e taken out of g, into h. Dividing out a
// factor is stable upwards while e h[r-1] stays below h[r] and downwards from there on, so each
// part is computed in its own direction.
void Quita(const Polinomio& g, long double e, Polinomio& h)
{
    const std::size_t m = g.size() - 1;
    h.assign(m, 0);
    if (m == 0) {
        return;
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
        const long double inversa = 1 / e;
        h[m - 1] = g[m] * inversa;
        for (std::size_t r = m - 1; r > corte; --r) {
            h[r - 1] = (g[r] - h[r]) * inversa;
        }
    }
    for (long double& valor : h) {
        valor = std::max(valor, 0.0L);
    }
}

// For the item of parameter e, the sums over the raw scores r of n_r P and n_r P (1 - P), P being
// P(item right | r) = e h[r-1] / g[r] with h = Quita(g, e). In these probabilities the division
// of Quita reads P[r+1] = e c[r+1] (1 - P[r]) upwards and P[r] = 1 - P[r+1] / (e c[r+1]) downwards
// from P[k] = 1, with c[r] = g[r-1] / g[r]: numbers of ordinary size, where the functions
// themselves need long double. Upwards is stable while P stays at most 1/2, as in Quita.
void SumasDelReactivo(const std::vector<double>& cocientes, double e,
                      const std::vector<long long>& candidatos, long double& esperados,
                      long double& informacion)
{
    const std::size_t k = cocientes.size() - 1;
    double sumaP = 0;
    double sumaPQ = 0;
    const auto suma = [&](std::size_t r, double p) {
        p = std::max(p, 0.0);
        const auto n = static_cast<double>(candidatos[r]);
        sumaP += n * p;
        sumaPQ += n * p * (1 - p);
    };
    double p = e * cocientes[1];
    std::size_t corte = 1;
    while (true) {
        suma(corte, p);
        if (corte == k) {
            esperados = sumaP;
            informacion = sumaPQ;
            return;
        }
        if (p > 0.5) {
            break;
        }
        p = e * cocientes[corte + 1] * (1 - p);
        ++corte;
    }
    double arriba = 1;
    suma(k, arriba);
    for (std::size_t r = k - 1; r > corte; --r) {
        arriba = 1 - arriba / (e * cocientes[r + 1]);
        suma(r, arriba);
    }
    esperados = sumaP;
    informacion = sumaPQ;
}

// The dot product of two runs of n values, summed in four parts so that the additions overlap.
double Producto(const double* a, const double* b, std::size_t n)
{
    std::array<double, 4> partes{};
    std::size_t t = 0;
    for (; t + 4 <= n; t += 4) {
        for (std::size_t u = 0; u < 4; ++u) {
            partes[u] += a[t + u] * b[t + u];
        }
    }
    for (; t < n; ++t) {
        partes[0] += a[t] * b[t];
    }
    return (partes[0] + partes[1]) + (partes[2] + partes[3]);
}

// Cholesky factor of a symmetric positive definite matrix (row-major, n x n); false if it is not.
bool Cholesky(std::vector<double>& a, std::size_t n)
{
    for (std::size_t j = 0; j < n; ++j) {
        const double* filaJ = &a[j * n];
        const double d = a[j * n + j] - Producto(filaJ, filaJ, j);
        if (!(d > 0)) {
            return false;
        }
        a[j * n + j] = std::sqrt(d);
        for (std::size_t i = j + 1; i < n; ++i) {
            a[i * n + j] = (a[i * n + j] - Producto(&a[i * n], filaJ, j)) / a[j * n + j];
        }
    }
    return true;
}

std::vector<double> ResuelveCholesky(const std::vector<double>& l, std::size_t n, std::vector<double> b)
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

// Gradient and information of the conditional log-likelihood at difficulties beta; without
// `completa`, only the diagonal of the information.
struct Paso
{
    std::vector<long double> Gradiente; // expected minus observed right answers
    std::vector<long double> Diagonal;  // of the information
    std::vector<double> Informacion;    // k x k, only when asked for
};

Paso Evalua(const std::vector<long double>& beta, const RaschCondicional::Datos& datos, bool completa)
{
    const std::size_t k = beta.size();
    std::vector<long double> e(k);
    for (std::size_t i = 0; i < k; ++i) {
        e[i] = std::exp(-beta[i]);
    }
    const Polinomio g = Simetricas(e);
    // Each score's function divides k probabilities: its inverse makes them products.
    Polinomio inversaG(k + 1);
    for (std::size_t r = 0; r <= k; ++r) {
        inversaG[r] = 1 / g[r];
    }
    if (!completa) {
        std::vector<double> cocientes(k + 1, 0);
        for (std::size_t r = 1; r <= k; ++r) {
            cocientes[r] = static_cast<double>(g[r - 1] * inversaG[r]);
        }
        Paso paso{std::vector<long double>(k, 0), std::vector<long double>(k, 0), {}};
        for (std::size_t i = 0; i < k; ++i) {
            SumasDelReactivo(cocientes, static_cast<double>(e[i]), datos.CandidatosPorPuntaje,
                             paso.Gradiente[i], paso.Diagonal[i]);
            paso.Gradiente[i] -= static_cast<long double>(datos.AciertosReactivo[i]);
        }
        return paso;
    }
    std::vector<Polinomio> sinI(k);
    // p[i * (k + 1) + r]: P(item i right | raw score r); w the same times the candidates at r.
    const std::size_t ancho = k + 1;
    std::vector<double> p(k * ancho, 0);
    std::vector<double> w(p.size(), 0);
    Paso paso{std::vector<long double>(k, 0), std::vector<long double>(k, 0), std::vector<double>(k * k, 0)};
    Polinomio sinEl;
    for (std::size_t i = 0; i < k; ++i) {
        Quita(g, e[i], sinEl);
        long double gradiente = 0;
        long double diagonal = 0;
        for (std::size_t r = 1; r <= k; ++r) {
            const long double pr = e[i] * sinEl[r - 1] * inversaG[r];
            const auto n = static_cast<long double>(datos.CandidatosPorPuntaje[r]);
            gradiente += n * pr;
            diagonal += n * pr * (1 - pr);
            p[i * ancho + r] = static_cast<double>(pr);
            w[i * ancho + r] = static_cast<double>(n * pr);
        }
        paso.Gradiente[i] = gradiente - static_cast<long double>(datos.AciertosReactivo[i]);
        paso.Diagonal[i] = diagonal;
        paso.Informacion[i * k + i] = static_cast<double>(diagonal);
        sinI[i] = sinEl;
    }
    // P(both right | r) = e_i e_j g(ij)_(r-2) / g_r, and since g(i) - g(j) = (e_j - e_i) g(ij)
    // shifted by one, it is (e_j P_i - e_i P_j) / (e_j - e_i): in probabilities, free of the
    // functions' size. Summed over the scores with the candidates as weights, the covariance is
    // (e_j E_i - e_i E_j) / (e_j - e_i) - sum n_r P_i P_j, E being an item's expected right
    // answers. Items too close for the difference to keep its digits take the slow way.
    std::vector<double> esperados(k);
    for (std::size_t i = 0; i < k; ++i) {
        esperados[i] =
            static_cast<double>(paso.Gradiente[i] + static_cast<long double>(datos.AciertosReactivo[i]));
    }
    Polinomio sinIJ;
    for (std::size_t i = 0; i < k; ++i) {
        const double* pi = &p[i * ancho];
        for (std::size_t j = i + 1; j < k; ++j) {
            const long double diferencia = e[j] - e[i];
            double suma = 0;
            if (std::abs(diferencia) > 1e-3L * std::max(e[i], e[j])) {
                const auto ej = static_cast<double>(e[j] / diferencia);
                const auto ei = static_cast<double>(e[i] / diferencia);
                suma = ej * esperados[i] - ei * esperados[j] - Producto(&w[j * ancho], pi, ancho);
            } else {
                Quita(sinI[i], e[j], sinIJ);
                for (std::size_t r = 1; r <= k; ++r) {
                    // With one right answer the two cannot both be right.
                    const long double ambos = r >= 2 ? e[i] * e[j] * sinIJ[r - 2] * inversaG[r] : 0;
                    const auto n = static_cast<long double>(datos.CandidatosPorPuntaje[r]);
                    suma +=
                        static_cast<double>(n * (ambos - static_cast<long double>(pi[r]) * p[j * ancho + r]));
                }
            }
            paso.Informacion[i * k + j] = suma;
            paso.Informacion[j * k + i] = suma;
        }
    }
    return paso;
}

// The information restricted to difficulties that sum to 0, parametrised by the first k - 1
// (the last is minus their sum): W' I W with W = [identity; -1 ... -1].
std::vector<double> InformacionReducida(const std::vector<double>& info, std::size_t k)
{
    const std::size_t m = k - 1;
    std::vector<double> a(m * m);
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
        // The expected score and the information from one set of probabilities.
        double esperado = 0;
        double informacion = 0;
        for (const double beta : dificultades) {
            const double p = Probabilidad(theta, beta);
            esperado += p;
            informacion += p * (1 - p);
        }
        const double paso = std::clamp((puntaje - esperado) / informacion, -1.0, 1.0);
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

    // First cheap steps with the diagonal of the information alone: with many items the
    // off-diagonal terms are small and, summing to minus the diagonal, act on the mean only,
    // which centring removes.
    if (k > ReactivosParaPasosDiagonales) {
        for (int iteracion = 0; iteracion < IteracionesDiagonales; ++iteracion) {
            const Paso paso = Evalua(beta, datos, false);
            long double mayor = 0;
            for (std::size_t i = 0; i < k; ++i) {
                const long double delta =
                    std::clamp(paso.Gradiente[i] / paso.Diagonal[i], -static_cast<long double>(PasoMaximo),
                               static_cast<long double>(PasoMaximo));
                beta[i] += delta;
                mayor = std::max(mayor, std::abs(delta));
            }
            centra();
            if (mayor < ToleranciaDiagonal) {
                break;
            }
        }
    }

    // Newton's method in the difficulties that sum to 0.
    const std::size_t m = k - 1;
    std::vector<double> factor;
    bool convergio = false;
    for (int iteracion = 0; iteracion < IteracionesMaximas && !convergio; ++iteracion) {
        const Paso paso = Evalua(beta, datos, true);
        factor = InformacionReducida(paso.Informacion, k);
        if (!Cholesky(factor, m)) {
            return std::nullopt;
        }
        std::vector<double> gradiente(m);
        for (std::size_t i = 0; i < m; ++i) {
            gradiente[i] = static_cast<double>(paso.Gradiente[i] - paso.Gradiente[m]);
        }
        const std::vector<double> delta = ResuelveCholesky(factor, m, gradiente);
        double mayor = 0;
        for (const double d : delta) {
            mayor = std::max(mayor, std::abs(d));
        }
        const double escala = mayor > PasoMaximo ? PasoMaximo / mayor : 1;
        long double suma = 0;
        for (std::size_t i = 0; i < m; ++i) {
            beta[i] += escala * delta[i];
            suma += escala * delta[i];
        }
        beta[m] -= suma;
        centra();
        convergio = mayor < static_cast<double>(Tolerancia);
    }
    // Data that order candidates and items perfectly (each item splits them at one score) have
    // no finite estimate: Newton's steps then run off towards infinity.
    const bool finitas =
        std::all_of(beta.begin(), beta.end(), [](long double b) { return std::abs(b) < LogitsMaximos; });
    if (!convergio || !finitas) {
        return std::nullopt;
    }

    // Standard errors from the information at the estimate (the factor of the last step).
    Resultado resultado;
    resultado.Dificultad.resize(k);
    resultado.Error.resize(k);
    // The inverse of the restricted information through the inverse X of its Cholesky factor:
    // (A^-1)_ii = sum over k of X_ki^2, and the last item's variance 1' A^-1 1 = |X 1|^2.
    std::vector<double> inversa(m * m, 0);
    for (std::size_t j = 0; j < m; ++j) {
        for (std::size_t i = j; i < m; ++i) {
            double suma = i == j ? 1 : 0;
            for (std::size_t t = j; t < i; ++t) {
                suma -= factor[i * m + t] * inversa[t * m + j];
            }
            inversa[i * m + j] = suma / factor[i * m + i];
        }
    }
    double varianzaUltimo = 0;
    for (std::size_t i = 0; i < m; ++i) {
        double varianza = 0;
        double fila = 0;
        for (std::size_t t = 0; t < m; ++t) {
            varianza += inversa[t * m + i] * inversa[t * m + i];
            fila += inversa[i * m + t];
        }
        resultado.Error[i] = std::sqrt(varianza);
        varianzaUltimo += fila * fila;
    }
    resultado.Error[m] = std::sqrt(varianzaUltimo);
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
        resultado.Outfit.push_back(personas > 0 && std::isfinite(tipificados) ? tipificados / personas : 0);
    }
    return resultado;
}

} // namespace talvori
