/*
 * Draws the analysis report's charts as SVG text built by string concatenation: a histogram of
 * right answers, a Rasch map of candidates and items, a test information curve and a facilidad
 * against discrimination scatter. Every chart opens with AbreSvg, adds gridlines, shapes and
 * labels through the small Linea and Texto helpers, and closes with </svg>; coordinates pass
 * through C so each number has one decimal. The scatter's layout is fixed in PlanoDispersion, and
 * LineasDispersion uses that same mapping so the label placer in EtiquetasGrafica avoids exactly
 * the lines DispersionSvg draws. The two Rasch charts share their logit range through RangoLogits
 * and return an empty string when no Rasch analysis was made.
 */
#include "tools/GraficasAnalisis.h"

#include "core/analysis/AnalisisReactivos.h"
#include "core/analysis/RaschCondicional.h"
#include "core/datafiles/Numeros.h"
#include "tools/EtiquetasGrafica.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace talvori {

namespace {

// Colours shared by every chart: ColorRevisar marks flagged items in both the Rasch map and the
// scatter, and ColorLimite is used for both the review limits and the quartile lines.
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

// The text goes in unescaped; every caller here passes fixed words or numbers. tamano is the font
// size in SVG units.
std::string Texto(double x, double y, const std::string& texto, const char* ancla, int tamano = 11,
                  const char* color = ColorEje)
{
    return "<text x=\"" + C(x) + "\" y=\"" + C(y) + "\" text-anchor=\"" + ancla + "\" font-size=\"" +
           std::to_string(tamano) + "\" fill=\"" + color + "\">" + texto + "</text>";
}

// With punteada the stroke is dashed five units on, four off.
std::string Linea(double x1, double y1, double x2, double y2, const char* color, double grosor,
                  bool punteada = false)
{
    return "<line x1=\"" + C(x1) + "\" y1=\"" + C(y1) + "\" x2=\"" + C(x2) + "\" y2=\"" + C(y2) +
           "\" stroke=\"" + color + "\" stroke-width=\"" + C(grosor) + "\"" +
           (punteada ? " stroke-dasharray=\"5,4\"" : "") + "/>";
}

// The viewBox equals width and height, so one unit is one pixel at natural size; the report's CSS
// then scales the chart down to the page. The caller must append </svg>.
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
    // Tries 1, 2, 5, 10, 20, 50 and so on in turn and returns the first that reaches maximo: a
    // largest count of 37 gives 50, 100 gives 100, and 1 or less gives 1.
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

// The scatter of facilidad (0 to 1 across) against discrimination (-1 to 1 up).
namespace PlanoDispersion {
// The plot area is 568 by 306 units. X maps facilidad 0 to 56 and 1 to 624; Y maps discrimination
// 1 to 30 at the top and -1 to 336 at the bottom, so 0 falls at 183.
constexpr int Ancho = 640;
constexpr int Alto = 380;
constexpr double Izquierda = 56;
constexpr double Derecha = 16;
constexpr double Arriba = 30;
constexpr double Abajo = 44;
constexpr double AnchoArea = Ancho - Izquierda - Derecha;
constexpr double AltoArea = Alto - Arriba - Abajo;
constexpr double X(double facilidad)
{
    return Izquierda + AnchoArea * facilidad;
}
constexpr double Y(double discriminacion)
{
    return Arriba + AltoArea * (1 - discriminacion) / 2;
}
} // namespace PlanoDispersion

// The box of a number in the charts' 10-point digits.
constexpr double AnchoCifra = 6;
// DispersionSvg sizes each label box from these values, so a label is AnchoCifra times its digits
// wide and AltoCifra tall: item 123 gets an 18 by 10 box.
constexpr double AltoCifra = 10;

} // namespace

// Works byte by byte. Every byte of a UTF-8 multibyte character is 0x80 or above and matches no
// case, so such characters pass through unchanged. The single quote is left alone, and every
// attribute written in this code is double-quoted.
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
    const DistribucionAciertos& d = tipo.Distribucion;
    // Every possible number of right answers from 0 to the items analysed.
    const std::size_t clases = std::max(d.Frecuencias.size(), tipo.Reactivos.size() + 1);
    const long long maximo =
        d.Frecuencias.empty() ? 1 : *std::max_element(d.Frecuencias.begin(), d.Frecuencias.end());
    // An empty distribution, or one with all zero counts, is treated as a largest count of 1, so
    // tope is at least 1 and y never divides by zero.
    const long long tope = TopeEje(std::max(maximo, 1LL));
    // Zero candidates map to the baseline at 206 and tope maps to the top at 18.
    const auto y = [&](double valor) {
        return Arriba + altoArea * (1 - valor / static_cast<double>(tope));
    };
    // Class r takes the r-th slice of the 572-unit width, and x gives its centre. For example, 40
    // items give 41 classes about 13.95 units wide.
    const double anchoClase = anchoArea / static_cast<double>(clases);
    const auto x = [&](double aciertos) {
        return Izquierda + anchoClase * (aciertos + 0.5);
    };

    std::string svg = AbreSvg(Ancho, Alto, "Candidatos por número de aciertos");
    // Gridlines are drawn at fifths of tope, and a fifth that is not a whole count is skipped:
    // tope 2 keeps only 0 and 2, tope 1 keeps 0 and 1, and tope 50 keeps all six.
    for (int i = 0; i <= 5; ++i) {
        const double valor = static_cast<double>(tope) * i / 5;
        if (i > 0 && valor != static_cast<double>(static_cast<long long>(valor))) {
            continue;
        }
        svg += Linea(Izquierda, y(valor), Izquierda + anchoArea, y(valor), ColorRejilla, 1);
        svg += Texto(Izquierda - 6, y(valor) + 4, RealFijo(valor, 0), "end");
    }
    // Each bar leaves a tenth of its class as margin on each side. Zero counts get no rectangle.
    for (std::size_t r = 0; r < d.Frecuencias.size(); ++r) {
        const auto cuenta = static_cast<double>(d.Frecuencias[r]);
        if (cuenta > 0) {
            const double x0 = Izquierda + anchoClase * static_cast<double>(r);
            svg += "<rect x=\"" + C(x0 + anchoClase * 0.1) + "\" y=\"" + C(y(cuenta)) + "\" width=\"" +
                   C(anchoClase * 0.8) + "\" height=\"" + C(Arriba + altoArea - y(cuenta)) + "\" fill=\"" +
                   ColorBarra + "\"/>";
        }
    }
    // Quartiles and median as dashed lines named at the top.
    const std::array<std::pair<double, const char*>, 3> marcas = {
        {{d.Cuartil1, "Q1"}, {d.Mediana, "mediana"}, {d.Cuartil3, "Q3"}}};
    // The markers go through x, so a median of 12.5 falls midway between the centres of classes 12
    // and 13. With no candidates no marker is drawn.
    for (const auto& [valor, nombre] : marcas) {
        if (tipo.Candidatos > 0) {
            svg += Linea(x(valor), Arriba, x(valor), Arriba + altoArea, ColorLimite, 1.2, true);
            svg += Texto(x(valor), Arriba - 5, nombre, "middle", 9, ColorLimite);
        }
    }
    // This keeps the count axis to about twelve labels. With 41 classes, ceil(41/12) is 4 and
    // TopeEje makes it 5, so the labels are 0, 5 and so on up to 40; with twelve classes or fewer
    // every count is labelled.
    const long long paso = TopeEje(static_cast<long long>(std::ceil(static_cast<double>(clases) / 12)));
    for (std::size_t r = 0; r < clases; r += static_cast<std::size_t>(paso)) {
        svg += Linea(x(static_cast<double>(r)), Arriba + altoArea, x(static_cast<double>(r)),
                     Arriba + altoArea + 4, ColorEje, 1);
        svg += Texto(x(static_cast<double>(r)), Arriba + altoArea + 17, std::to_string(r), "middle", 10);
    }
    svg += Linea(Izquierda, Arriba + altoArea, Izquierda + anchoArea, Arriba + altoArea, ColorEje, 1.2);
    svg += Linea(Izquierda, Arriba, Izquierda, Arriba + altoArea, ColorEje, 1.2);
    svg += Texto(Izquierda + anchoArea / 2, Alto - 6, "aciertos en las secciones", "middle");
    svg += "<text x=\"14\" y=\"" + C(Arriba + altoArea / 2) + "\" transform=\"rotate(-90 14 " +
           C(Arriba + altoArea / 2) + ")\" text-anchor=\"middle\" font-size=\"11\" fill=\"" + ColorEje +
           "\">candidatos</text>";
    return svg + "</svg>";
}

namespace {

// The logits shown by the Rasch charts: whole numbers around every difficulty and measure, at
// least -3 to 3 and at most -6 to 6.
std::pair<double, double> RangoLogits(const ResumenTipo& tipo)
{
    // For example, difficulties of -4.2 and 2.5 give -5 to 3, and a measure of 7.4 asks for 8 but
    // is cut to 6. The bounds are always whole numbers, which the one-logit gridline loops of both
    // Rasch charts step through.
    double menor = -3;
    double mayor = 3;
    const auto incluye = [&](double valor) {
        menor = std::min(menor, std::floor(valor));
        mayor = std::max(mayor, std::ceil(valor));
    };
    for (const auto& r : tipo.Reactivos) {
        if (r.RaschDificultad) {
            incluye(*r.RaschDificultad);
        }
    }
    for (const auto& medida : tipo.MedidaPorAciertos) {
        if (medida) {
            incluye(*medida);
        }
    }
    return {std::max(menor, -6.0), std::min(mayor, 6.0)};
}

// Returns only the estimated difficulties, in item order; InformacionSvg evaluates the information
// curve from these.
std::vector<double> Dificultades(const ResumenTipo& tipo)
{
    std::vector<double> dificultades;
    for (const auto& r : tipo.Reactivos) {
        if (r.RaschDificultad) {
            dificultades.push_back(*r.RaschDificultad);
        }
    }
    return dificultades;
}

} // namespace

std::string MapaRaschSvg(const ResumenTipo& tipo)
{
    // The result is an empty string, not an empty chart.
    if (!tipo.RaschEstimado) {
        return {};
    }
    constexpr int Ancho = 640;
    constexpr int Alto = 300;
    constexpr double Izquierda = 96;
    constexpr double Derecha = 16;
    constexpr double Eje = 150; // the logit axis: candidates above, items below
    constexpr double Alcance = 108;
    const double anchoArea = Ancho - Izquierda - Derecha;
    const auto [menor, mayor] = RangoLogits(tipo);
    // Clamping puts any logit beyond the cut-off on the edge of the frame rather than outside it.
    // The 528-unit width spread over -3 to 3 gives 88 units per logit.
    const auto x = [&, menor = menor, mayor = mayor](double logit) {
        return Izquierda + anchoArea * (std::clamp(logit, menor, mayor) - menor) / (mayor - menor);
    };

    std::string svg = AbreSvg(Ancho, Alto, "Mapa de candidatos y reactivos en logits");
    for (double l = menor; l <= mayor; l += 1) {
        svg += Linea(x(l), Eje - Alcance, x(l), Eje + Alcance, ColorRejilla, 1);
        svg += Texto(x(l), Alto - 24, RealFijo(l, 0), "middle", 10);
    }
    // Candidates: a bar per number of right answers at its ability, as tall as its candidates.
    long long masCandidatos = 1;
    // masCandidatos starts at 1 so the scaling below never divides by zero. Only counts that have
    // an ability measure compete, so the tallest drawn bar is exactly 100 units (Alcance - 8).
    for (std::size_t r = 0; r < tipo.MedidaPorAciertos.size(); ++r) {
        if (tipo.MedidaPorAciertos[r] && r < tipo.Distribucion.Frecuencias.size()) {
            masCandidatos = std::max(masCandidatos, tipo.Distribucion.Frecuencias[r]);
        }
    }
    // A count with no measure, or one beyond the frequencies, gets no bar.
    for (std::size_t r = 0; r < tipo.MedidaPorAciertos.size(); ++r) {
        if (!tipo.MedidaPorAciertos[r] || r >= tipo.Distribucion.Frecuencias.size()) {
            continue;
        }
        const double alto = (Alcance - 8) * static_cast<double>(tipo.Distribucion.Frecuencias[r]) /
                            static_cast<double>(masCandidatos);
        svg += "<rect x=\"" + C(x(*tipo.MedidaPorAciertos[r]) - 1.5) + "\" y=\"" + C(Eje - 2 - alto) +
               "\" width=\"3\" height=\"" + C(alto) + "\" fill=\"" + ColorBarra + "\"/>";
    }
    // Items: a dot each at its difficulty, stacked downwards where they fall close together.
    std::vector<int> pila(static_cast<std::size_t>(anchoArea / 8) + 2, 0);
    // pila counts the dots in each 8-unit column. 528/8 gives columns 0 to 66, 66 being the right
    // edge, and the vector has 68 slots. Each dot is drawn at its column centre, not at its exact
    // logit, and each further dot in a column sits 7 units lower. py stops at 255, so from the
    // 15th dot in one column on, all of them sit at 255.
    for (const EstadisticaReactivo& r : tipo.Reactivos) {
        if (!r.RaschDificultad) {
            continue;
        }
        const double px = x(*r.RaschDificultad);
        const auto columna = static_cast<std::size_t>((px - Izquierda) / 8);
        const int altura = pila[columna]++;
        const double py = std::min(Eje + 8 + altura * 7.0, Eje + Alcance - 3);
        svg += "<circle cx=\"" + C(Izquierda + 8 * (static_cast<double>(columna) + 0.5)) + "\" cy=\"" +
               C(py) + "\" r=\"3\" fill=\"" + (r.Revisar() ? ColorRevisar : ColorEje) +
               "\" fill-opacity=\"0.85\"/>";
    }
    svg += Linea(Izquierda, Eje, Izquierda + anchoArea, Eje, ColorEje, 1.2);
    svg += Texto(Izquierda - 8, Eje - 40, "candidatos", "end");
    svg += Texto(Izquierda - 8, Eje + 44, "reactivos", "end");
    svg += Texto(Izquierda + anchoArea / 2, Alto - 6, "logits (más alto: más habilidad, más dificultad)",
                 "middle");
    return svg + "</svg>";
}

std::string InformacionSvg(const ResumenTipo& tipo)
{
    if (!tipo.RaschEstimado) {
        return {};
    }
    constexpr int Ancho = 640;
    constexpr int Alto = 230;
    constexpr double Izquierda = 56;
    constexpr double Derecha = 16;
    constexpr double Arriba = 14;
    constexpr double Abajo = 44;
    const double anchoArea = Ancho - Izquierda - Derecha;
    const double altoArea = Alto - Arriba - Abajo;
    const auto [menor, mayor] = RangoLogits(tipo);
    const std::vector<double> dificultades = Dificultades(tipo);
    // The curve is sampled at 161 evenly spaced abilities from menor to mayor, for example -3 to 3
    // in steps of 0.0375.
    constexpr int Puntos = 160;
    std::vector<double> valores;
    double maximo = 0;
    for (int i = 0; i <= Puntos; ++i) {
        valores.push_back(RaschCondicional::Informacion(dificultades, menor + (mayor - menor) * i / Puntos));
        maximo = std::max(maximo, valores.back());
    }
    // A peak of 3.4 rounds up to 4, and TopeEje turns that into an axis top of 5.
    const long long tope = TopeEje(std::max(static_cast<long long>(std::ceil(maximo)), 1LL));
    // No clamp is needed here, because every sample lies between menor and mayor.
    const auto x = [&, menor = menor, mayor = mayor](double logit) {
        return Izquierda + anchoArea * (logit - menor) / (mayor - menor);
    };
    const auto y = [&](double valor) {
        return Arriba + altoArea * (1 - valor / static_cast<double>(tope));
    };
    std::string svg = AbreSvg(Ancho, Alto, "Información del examen según la habilidad");
    for (int i = 0; i <= 5; ++i) {
        const double valor = static_cast<double>(tope) * i / 5;
        svg += Linea(Izquierda, y(valor), Izquierda + anchoArea, y(valor), ColorRejilla, 1);
        // A fifth that is not whole keeps one decimal: with tope 1 the labels read 0, 0.2, 0.4 and
        // so on, and with tope 5 they are whole.
        svg += Texto(Izquierda - 6, y(valor) + 4, RealFijo(valor, valor == std::floor(valor) ? 0 : 1), "end");
    }
    for (double l = menor; l <= mayor; l += 1) {
        svg += Texto(x(l), Arriba + altoArea + 17, RealFijo(l, 0), "middle", 10);
    }
    std::string puntos;
    for (int i = 0; i <= Puntos; ++i) {
        puntos += (i == 0 ? "" : " ") + C(x(menor + (mayor - menor) * i / Puntos)) + "," +
                  C(y(valores[static_cast<std::size_t>(i)]));
    }
    svg += "<polyline points=\"" + puntos + "\" fill=\"none\" stroke=\"" + ColorBarra +
           "\" stroke-width=\"2\"/>";
    svg += Linea(Izquierda, Arriba + altoArea, Izquierda + anchoArea, Arriba + altoArea, ColorEje, 1.2);
    svg += Linea(Izquierda, Arriba, Izquierda, Arriba + altoArea, ColorEje, 1.2);
    svg += Texto(Izquierda + anchoArea / 2, Alto - 6, "habilidad (logits)", "middle");
    svg += "<text x=\"14\" y=\"" + C(Arriba + altoArea / 2) + "\" transform=\"rotate(-90 14 " +
           C(Arriba + altoArea / 2) + ")\" text-anchor=\"middle\" font-size=\"11\" fill=\"" + ColorEje +
           "\">información</text>";
    return svg + "</svg>";
}

std::vector<Segmento> LineasDispersion()
{
    // Built from the same PlanoDispersion mapping as DispersionSvg, so the segments lie exactly on
    // the three dashed review limits, the zero gridline and the four sides of the frame drawn
    // there.
    const auto x = PlanoDispersion::X;
    const auto y = PlanoDispersion::Y;
    return {
        {x(AnalisisReactivos::FacilidadMinima), y(-1), x(AnalisisReactivos::FacilidadMinima), y(1)},
        {x(AnalisisReactivos::FacilidadMaxima), y(-1), x(AnalisisReactivos::FacilidadMaxima), y(1)},
        {x(0), y(AnalisisReactivos::DiscriminacionMinima), x(1), y(AnalisisReactivos::DiscriminacionMinima)},
        {x(0), y(0), x(1), y(0)},
        {x(0), y(1), x(1), y(1)},
        {x(0), y(-1), x(1), y(-1)},
        {x(0), y(-1), x(0), y(1)},
        {x(1), y(-1), x(1), y(1)},
    };
}

std::string DispersionSvg(const ResumenTipo& tipo)
{
    constexpr int Ancho = PlanoDispersion::Ancho;
    constexpr int Alto = PlanoDispersion::Alto;
    const double anchoArea = PlanoDispersion::AnchoArea;
    const double altoArea = PlanoDispersion::AltoArea;
    const auto x = PlanoDispersion::X;
    const auto y = PlanoDispersion::Y;

    std::string svg = AbreSvg(Ancho, Alto, "Facilidad y discriminación de cada reactivo");
    // Facilidad gridlines fall every 0.2 from 0 to 1. Discrimination gridlines fall every 0.25
    // from -1 to 1, and the zero line is drawn thicker.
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

    // Items to review last, so that their colour stays on top; then their numbers, each placed
    // clear of every dot, line and other number.
    std::vector<Punto> puntos;
    std::vector<PedidoEtiqueta> pedidos;
    std::vector<std::string> numeros;
    // Two passes over the items: the first draws the unflagged dots, the second the flagged ones.
    // Items without a discrimination are skipped in both, and InformeAnalisis notes how many were
    // left out.
    for (const bool revisar : {false, true}) {
        for (const EstadisticaReactivo& r : tipo.Reactivos) {
            if (!r.Discriminacion || r.Revisar() != revisar) {
                continue;
            }
            const Punto punto{x(r.Facilidad), y(*r.Discriminacion), revisar ? 4.0 : 3.2};
            svg += "<circle cx=\"" + C(punto.x) + "\" cy=\"" + C(punto.y) + "\" r=\"" + C(punto.radio) +
                   "\" fill=\"" + (revisar ? ColorRevisar : ColorBarra) + "\" fill-opacity=\"0.85\"/>";
            if (revisar) {
                numeros.push_back(std::to_string(r.Reactivo));
                // puntos.size(), taken before the push_back below, is the index this dot will
                // have, which ties the label request to its dot. Unflagged dots are in puntos too,
                // so labels keep clear of them.
                pedidos.push_back(
                    {puntos.size(), AnchoCifra * static_cast<double>(numeros.back().size()), AltoCifra});
            }
            puntos.push_back(punto);
        }
    }
    const std::vector<Segmento> lineas = LineasDispersion();
    // The label placer gets all the dots, the label requests, the segments to avoid and the plot
    // area given as its top-left and bottom-right corners. Its results are read by the same index
    // as pedidos and numeros.
    const auto etiquetas = ColocaEtiquetas(puntos, pedidos, lineas, {x(0), y(1), x(1), y(-1)});
    for (std::size_t i = 0; i < etiquetas.size(); ++i) {
        const Caja& caja = etiquetas[i].caja;
        // Clamping the dot into the box gives the nearest point of the box, so the leader line
        // ends on the box edge.
        if (etiquetas[i].guia) {
            const Punto& punto = puntos[pedidos[i].punto];
            svg += Linea(punto.x, punto.y, std::clamp(punto.x, caja.x0, caja.x1),
                         std::clamp(punto.y, caja.y0, caja.y1), ColorRevisar, 0.7);
        }
        // The text starts at the box's left edge, with its baseline 1.5 units above the box
        // bottom.
        svg += Texto(caja.x0, caja.y1 - 1.5, numeros[i], "start", 10, ColorRevisar);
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
