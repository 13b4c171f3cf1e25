#include "tools/GraficasAnalisis.h"

#include "core/analysis/AnalisisReactivos.h"
#include "core/datafiles/Numeros.h"

#include <algorithm>
#include <array>
#include <vector>

namespace talvori {

namespace {

constexpr const char* ColorBarra = "#4a78b5";
constexpr const char* ColorRevisar = "#d9480f";
constexpr const char* ColorRejilla = "#d5dbe3";
constexpr const char* ColorEje = "#444444";
constexpr const char* ColorLimite = "#c08a2e";

// SVG coordinates with one decimal: enough for a chart, and the same text on every machine.
std::string C(double valor)
{
    return RealFijo(valor, 1);
}

std::string Texto(double x, double y, const std::string& texto, const char* ancla, int tamano = 11,
                  const char* color = ColorEje)
{
    return "<text x=\"" + C(x) + "\" y=\"" + C(y) + "\" text-anchor=\"" + ancla + "\" font-size=\"" +
           std::to_string(tamano) + "\" fill=\"" + color + "\">" + texto + "</text>";
}

std::string Linea(double x1, double y1, double x2, double y2, const char* color, double grosor,
                  bool punteada = false)
{
    return "<line x1=\"" + C(x1) + "\" y1=\"" + C(y1) + "\" x2=\"" + C(x2) + "\" y2=\"" + C(y2) +
           "\" stroke=\"" + color + "\" stroke-width=\"" + C(grosor) + "\"" +
           (punteada ? " stroke-dasharray=\"5,4\"" : "") + "/>";
}

std::string AbreSvg(int ancho, int alto, const std::string& titulo)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(ancho) + " " +
           std::to_string(alto) + "\" width=\"" + std::to_string(ancho) + "\" height=\"" +
           std::to_string(alto) +
           "\" font-family=\"Liberation Sans, Arial, Helvetica, sans-serif\" role=\"img\"><title>" + titulo +
           "</title>";
}

// The top of the count axis: 1, 2 or 5 times a power of ten, at least the largest count.
long long TopeEje(long long maximo)
{
    long long potencia = 1;
    while (true) {
        for (const long long factor : {1LL, 2LL, 5LL}) {
            if (factor * potencia >= maximo) {
                return factor * potencia;
            }
        }
        potencia *= 10;
    }
}

} // namespace

std::string EscapaHtml(const std::string& texto)
{
    std::string escapado;
    escapado.reserve(texto.size());
    for (const char c : texto) {
        switch (c) {
        case '&':
            escapado += "&amp;";
            break;
        case '<':
            escapado += "&lt;";
            break;
        case '>':
            escapado += "&gt;";
            break;
        case '"':
            escapado += "&quot;";
            break;
        default:
            escapado += c;
        }
    }
    return escapado;
}

std::string HistogramaSvg(const ResumenTipo& tipo)
{
    constexpr int Ancho = 640;
    constexpr int Alto = 250;
    constexpr double Izquierda = 56;
    constexpr double Derecha = 12;
    constexpr double Arriba = 18;
    constexpr double Abajo = 44;
    const double anchoArea = Ancho - Izquierda - Derecha;
    const double altoArea = Alto - Arriba - Abajo;
    const long long maximo = *std::max_element(tipo.Histograma.begin(), tipo.Histograma.end());
    const long long tope = TopeEje(std::max(maximo, 1LL));
    const auto y = [&](double valor) {
        return Arriba + altoArea * (1 - valor / static_cast<double>(tope));
    };

    std::string svg = AbreSvg(Ancho, Alto, "Candidatos por clase de puntuación");
    // Five grid lines with their counts (whole numbers only).
    for (int i = 0; i <= 5; ++i) {
        const double valor = static_cast<double>(tope) * i / 5;
        if (i > 0 && valor != static_cast<double>(static_cast<long long>(valor))) {
            continue;
        }
        svg += Linea(Izquierda, y(valor), Izquierda + anchoArea, y(valor), ColorRejilla, 1);
        svg += Texto(Izquierda - 6, y(valor) + 4, RealFijo(valor, 0), "end");
    }
    const double anchoClase = anchoArea / ResumenTipo::Clases;
    for (int c = 0; c < ResumenTipo::Clases; ++c) {
        const auto cuenta = tipo.Histograma[static_cast<std::size_t>(c)];
        const double x = Izquierda + anchoClase * c;
        if (cuenta > 0) {
            svg += "<rect x=\"" + C(x + 2) + "\" y=\"" + C(y(static_cast<double>(cuenta))) + "\" width=\"" +
                   C(anchoClase - 4) + "\" height=\"" +
                   C(Arriba + altoArea - y(static_cast<double>(cuenta))) + "\" fill=\"" + ColorBarra + "\"/>";
            svg += Texto(x + anchoClase / 2, y(static_cast<double>(cuenta)) - 4, std::to_string(cuenta),
                         "middle", 10);
        }
    }
    for (int c = 0; c <= ResumenTipo::Clases; ++c) {
        const double x = Izquierda + anchoClase * c;
        svg += Linea(x, Arriba + altoArea, x, Arriba + altoArea + 4, ColorEje, 1);
        svg +=
            Texto(x, Arriba + altoArea + 17,
                  std::to_string(ResumenTipo::InicioHistograma + c * ResumenTipo::AnchoClase), "middle", 10);
    }
    svg += Linea(Izquierda, Arriba + altoArea, Izquierda + anchoArea, Arriba + altoArea, ColorEje, 1.2);
    svg += Linea(Izquierda, Arriba, Izquierda, Arriba + altoArea, ColorEje, 1.2);
    svg += Texto(Izquierda + anchoArea / 2, Alto - 6, "puntuación del examen", "middle");
    svg += "<text x=\"14\" y=\"" + C(Arriba + altoArea / 2) + "\" transform=\"rotate(-90 14 " +
           C(Arriba + altoArea / 2) + ")\" text-anchor=\"middle\" font-size=\"11\" fill=\"" + ColorEje +
           "\">candidatos</text>";
    return svg + "</svg>";
}

std::string DispersionSvg(const ResumenTipo& tipo)
{
    constexpr int Ancho = 640;
    constexpr int Alto = 380;
    constexpr double Izquierda = 56;
    constexpr double Derecha = 16;
    constexpr double Arriba = 30;
    constexpr double Abajo = 44;
    const double anchoArea = Ancho - Izquierda - Derecha;
    const double altoArea = Alto - Arriba - Abajo;
    // Facilidad from 0 to 1 across; discrimination from -1 to 1 up.
    const auto x = [&](double facilidad) {
        return Izquierda + anchoArea * facilidad;
    };
    const auto y = [&](double discriminacion) {
        return Arriba + altoArea * (1 - discriminacion) / 2;
    };

    std::string svg = AbreSvg(Ancho, Alto, "Facilidad y discriminación de cada reactivo");
    for (int i = 0; i <= 10; i += 2) {
        const double f = i / 10.0;
        svg += Linea(x(f), y(-1), x(f), y(1), ColorRejilla, 1);
        svg += Texto(x(f), y(-1) + 17, RealFijo(f, 1), "middle", 10);
    }
    for (int i = -4; i <= 4; ++i) {
        const double d = i / 4.0;
        svg += Linea(x(0), y(d), x(1), y(d), ColorRejilla, i == 0 ? 1.6 : 1);
        svg += Texto(x(0) - 6, y(d) + 4, RealFijo(d, 2), "end", 10);
    }
    svg += Linea(x(AnalisisReactivos::FacilidadMinima), y(-1), x(AnalisisReactivos::FacilidadMinima), y(1),
                 ColorLimite, 1.4, true);
    svg += Linea(x(AnalisisReactivos::FacilidadMaxima), y(-1), x(AnalisisReactivos::FacilidadMaxima), y(1),
                 ColorLimite, 1.4, true);
    svg += Linea(x(0), y(AnalisisReactivos::DiscriminacionMinima), x(1),
                 y(AnalisisReactivos::DiscriminacionMinima), ColorLimite, 1.4, true);
    svg += "<rect x=\"" + C(x(0)) + "\" y=\"" + C(y(1)) + "\" width=\"" + C(anchoArea) + "\" height=\"" +
           C(altoArea) + "\" fill=\"none\" stroke=\"" + ColorEje + "\" stroke-width=\"1.2\"/>";

    // Items to review last, so that their colour and number stay on top. Each number takes the
    // first place around its dot that no earlier number covers.
    struct Caja
    {
        double x0, y0, x1, y1;
    };
    std::vector<Caja> ocupadas;
    for (const bool revisar : {false, true}) {
        for (const EstadisticaReactivo& r : tipo.Reactivos) {
            if (!r.Discriminacion || r.Revisar() != revisar) {
                continue;
            }
            const double px = x(r.Facilidad);
            const double py = y(*r.Discriminacion);
            svg += "<circle cx=\"" + C(px) + "\" cy=\"" + C(py) + "\" r=\"" + (revisar ? "4" : "3.2") +
                   "\" fill=\"" + (revisar ? ColorRevisar : ColorBarra) + "\" fill-opacity=\"0.85\"/>";
            if (!revisar) {
                continue;
            }
            const std::string numero = std::to_string(r.Reactivo);
            const double ancho = 6.0 * static_cast<double>(numero.size());
            constexpr double Alto = 10;
            // Right above, right below, left above, left below, then further out.
            constexpr std::array<std::array<double, 2>, 8> Lugares = {
                {{6, -5}, {6, 13}, {-6, -5}, {-6, 13}, {6, -16}, {-6, -16}, {6, 24}, {-6, 24}}};
            Caja elegida{};
            bool izquierda = false;
            double ty = 0;
            for (std::size_t i = 0; i < Lugares.size(); ++i) {
                const auto [dx, dy] = Lugares[i];
                const double tx = px + dx;
                const double base = py + dy;
                const Caja caja = dx > 0 ? Caja{tx, base - Alto + 1, tx + ancho, base + 1}
                                         : Caja{tx - ancho, base - Alto + 1, tx, base + 1};
                const bool dentro = caja.x0 >= x(0) && caja.x1 <= x(1) && caja.y0 >= y(1) && caja.y1 <= y(-1);
                const bool libre = std::none_of(ocupadas.begin(), ocupadas.end(), [&](const Caja& o) {
                    return caja.x0 < o.x1 && o.x0 < caja.x1 && caja.y0 < o.y1 && o.y0 < caja.y1;
                });
                if (i == 0 || (dentro && libre)) {
                    elegida = caja;
                    izquierda = dx < 0;
                    ty = base;
                    if (dentro && libre) {
                        break;
                    }
                }
            }
            ocupadas.push_back(elegida);
            svg += Texto(izquierda ? elegida.x1 : elegida.x0, ty, numero, izquierda ? "end" : "start", 10,
                         ColorRevisar);
        }
    }
    // Legend above the chart.
    svg += "<circle cx=\"" + C(x(0) + 6) + "\" cy=\"14\" r=\"3.2\" fill=\"" + ColorBarra + "\"/>";
    svg += Texto(x(0) + 14, 18, "sin observaciones", "start");
    svg += "<circle cx=\"" + C(x(0) + 136) + "\" cy=\"14\" r=\"4\" fill=\"" + ColorRevisar + "\"/>";
    svg += Texto(x(0) + 144, 18, "por revisar (con su número)", "start", 11, ColorRevisar);
    svg += Linea(x(0) + 330, 14, x(0) + 356, 14, ColorLimite, 1.4, true);
    svg += Texto(x(0) + 362, 18, "límites de revisión", "start");
    svg += Texto(x(0.5), Alto - 6, "facilidad (proporción de aciertos)", "middle");
    svg += "<text x=\"14\" y=\"" + C(y(0)) + "\" transform=\"rotate(-90 14 " + C(y(0)) +
           ")\" text-anchor=\"middle\" font-size=\"11\" fill=\"" + ColorEje + "\">discriminación</text>";
    return svg + "</svg>";
}

} // namespace talvori
