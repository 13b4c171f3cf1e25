/*
 * Builds the item analysis report as one UTF-8 HTML page with its own print style sheet. The top
 * of the page holds a heading and notes, then one part per exam type, then a fixed guide on how to
 * read the report. Each part, made by Tipo, has summary and section tables, the histogram and
 * scatter from GraficasAnalisis, the item and option tables, and the Rasch results. Texts from the
 * data are Windows-1252 and go through Html, which converts and escapes them. Every type after the
 * first is rendered on its own thread, and the parts are joined in input order.
 */
#include "tools/InformeAnalisis.h"

#include "core/datafiles/Cp1252.h"
#include "tools/GraficasAnalisis.h"
#include "tools/TablaAnalisis.h"

#include <future>

namespace talvori {

namespace {

// thead set to table-header-group repeats the table headers on each printed page. The revisar,
// seccion and version row classes match the rows that Reactivos and FilaReactivo write, and
// h2.otro-tipo gives the page break that Tipo requests for later types.
constexpr const char* Estilo = R"(<style>
@page { size: A4; margin: 14mm 12mm; }
body { font-family: "Liberation Sans", Arial, Helvetica, sans-serif; font-size: 10pt; color: #1a1a1a;
       max-width: 186mm; margin: 0 auto; }
h1 { font-size: 17pt; margin: 0 0 4pt 0; color: #1f3b5c; }
h2 { font-size: 13pt; margin: 16pt 0 6pt 0; padding-bottom: 2pt; border-bottom: 2px solid #4a78b5;
     color: #1f3b5c; }
h3 { font-size: 11pt; margin: 12pt 0 4pt 0; }
p { margin: 3pt 0; }
table { border-collapse: collapse; margin: 2pt 0 6pt 0; }
th, td { border: 1px solid #b8c2cc; padding: 2pt 5pt; vertical-align: top; }
th { background-color: #e8eef5; text-align: left; font-weight: bold; }
td.n, th.n { text-align: right; }
table.reactivos { font-size: 8pt; width: 100%; }
table.rasch { font-size: 8pt; }
tr.revisar td { background-color: #fde4d8; }
tr.seccion td { background-color: #f3f5f8; }
td.motivo { color: #9c3200; }
tr.version td { color: #555555; font-size: 7.5pt; }
tr.version td:first-child { padding-left: 10pt; }
thead { display: table-header-group; }
tr, svg, figure { page-break-inside: avoid; break-inside: avoid; }
h2, h3 { page-break-after: avoid; break-after: avoid; }
figure { margin: 0; }
.aviso { border: 1px solid #d9480f; background-color: #fff1ea; padding: 4pt 6pt; margin: 4pt 0; }
svg { max-width: 100%; height: auto; }
.nota { color: #555555; font-size: 8.5pt; }
h2.otro-tipo { page-break-before: always; }
</style>
)";

// Used for texts from the data, which are Windows-1252: each is converted to UTF-8 to match the
// page's charset, then escaped.
std::string Html(const std::string& cp1252)
{
    return EscapaHtml(Cp1252AUtf8(cp1252));
}

// The contents go in as given, so callers escape any text from the data first. numero right-aligns
// the cell through class n.
std::string Celda(const std::string& texto, bool numero = false)
{
    return std::string(numero ? "<td class=\"n\">" : "<td>") + texto + "</td>";
}

std::string Fila(const std::string& titulo, const std::string& valor)
{
    return "<tr><th>" + titulo + "</th>" + Celda(valor, true) + "</tr>\n";
}

// A missing value shows as an em dash.
std::string O(const std::optional<double>& valor, int decimales)
{
    return valor ? Cifra(valor, decimales) : std::string("—");
}

std::string Resumen(const ResumenTipo& tipo)
{
    // Counts the items flagged for review. The same count appears per section as PorRevisar.
    int porRevisar = 0;
    for (const auto& r : tipo.Reactivos) {
        porRevisar += r.Revisar() ? 1 : 0;
    }
    std::string html = "<table class=\"resumen\">\n";
    html += Fila("Candidatos", std::to_string(tipo.Candidatos));
    html += Fila("Puntaje (aciertos − 0.25 × errores): media", Cifra(tipo.MediaPuntaje, 3));
    html += Fila("Puntaje: desviación estándar", Cifra(tipo.DesvPuntaje, 3));
    html += Fila("Puntuación del examen (200 a 800): media", Cifra(tipo.MediaPuntuacion, 3));
    html += Fila("Puntuación: desviación estándar", Cifra(tipo.DesvPuntuacion, 3));
    html += Fila("Aciertos en las secciones: media", Cifra(tipo.MediaAciertos, 3));
    html += Fila("Aciertos: desviación estándar", Cifra(tipo.DesvAciertos, 3));
    // The warning is added only to the titles of the three rows that depend on reliability.
    const std::string pocos = tipo.PocosCandidatos ? " (poco fiable: menos de 30 candidatos)" : "";
    html += Fila("Consistencia interna (KR-20)" + pocos, O(tipo.KR20, 3));
    html += Fila("Error estándar de medida (aciertos)" + pocos, O(tipo.ErrorMedida, 3));
    html += Fila("Error estándar de medida (puntos de la escala 200 a 800)" + pocos,
                 O(tipo.ErrorMedidaEscala, 1));
    const DistribucionAciertos& d = tipo.Distribucion;
    // The five distribution figures are joined by middle dots, with minimum and maximum as whole
    // counts.
    html += Fila("Aciertos: mínimo, cuartil 1, mediana, cuartil 3, máximo",
                 std::to_string(d.Minimo) + " · " + Cifra(d.Cuartil1, 1) + " · " + Cifra(d.Mediana, 1) +
                     " · " + Cifra(d.Cuartil3, 1) + " · " + std::to_string(d.Maximo));
    html += Fila("Reactivos analizados", std::to_string(tipo.Reactivos.size()));
    html += Fila("Reactivos por revisar", std::to_string(porRevisar));
    return html + "</table>\n";
}

std::string Secciones(const ResumenTipo& tipo)
{
    std::string html = "<table class=\"secciones\">\n<thead><tr><th>Sección</th><th>Reactivos del banco</th>"
                       "<th class=\"n\">Analizados</th><th class=\"n\">Aciertos por candidato</th>"
                       "<th class=\"n\">Facilidad media</th><th class=\"n\">Discriminación media</th>"
                       "<th class=\"n\">KR-20</th><th class=\"n\">Por revisar</th></tr></thead>\n<tbody>\n";
    for (const ResumenSeccion& s : tipo.Secciones) {
        // The bank range is shown as Primero–Ultimo with an en dash.
        html += "<tr>" + Celda(Html(s.Nombre)) +
                Celda(std::to_string(s.Primero) + "–" + std::to_string(s.Ultimo)) +
                Celda(std::to_string(s.Reactivos), true) + Celda(Cifra(s.AciertosMedios, 2), true) +
                Celda(O(s.FacilidadMedia, 3), true) + Celda(O(s.DiscriminacionMedia, 3), true) +
                Celda(O(s.KR20, 3), true) + Celda(std::to_string(s.PorRevisar), true) + "</tr>\n";
    }
    return html + "</tbody></table>\n";
}

// Per section the spread of right answers and the error of measurement.
std::string AciertosPorSeccion(const ResumenTipo& tipo)
{
    std::string html =
        "<table class=\"secciones\">\n<thead><tr><th>Sección</th><th class=\"n\">Mínimo</th>"
        "<th class=\"n\">Cuartil 1</th><th class=\"n\">Mediana</th><th class=\"n\">Cuartil 3</th>"
        "<th class=\"n\">Máximo</th><th class=\"n\">Error de medida (aciertos)</th>"
        "<th class=\"n\">Error de medida (escala 200 a 800)</th></tr></thead>\n<tbody>\n";
    for (const ResumenSeccion& s : tipo.Secciones) {
        const DistribucionAciertos& d = s.Distribucion;
        html += "<tr>" + Celda(Html(s.Nombre)) + Celda(std::to_string(d.Minimo), true) +
                Celda(Cifra(d.Cuartil1, 1), true) + Celda(Cifra(d.Mediana, 1), true) +
                Celda(Cifra(d.Cuartil3, 1), true) + Celda(std::to_string(d.Maximo), true) +
                Celda(O(s.ErrorMedida, 2), true) + Celda(O(s.ErrorMedidaEscala, 1), true) + "</tr>\n";
    }
    return html + "</tbody></table>\n";
}

// A version's row gives only the reasons that the item's own row lacks.
std::string FilaReactivo(const EstadisticaReactivo& r, unsigned motivosDelReactivo = 0)
{
    // A nonzero Version marks a version row: its first cell reads "versión N" left-aligned, its
    // KR-20 cell stays empty, and it is never highlighted.
    const bool version = r.Version != 0;
    // Only the copy loses the item's own reasons. For example, an item flagged very hard and often
    // omitted, with a version also flagged very hard, gets a version row that names nothing for
    // that reason. The default of 0 leaves an item row's reasons whole.
    EstadisticaReactivo propio = r;
    propio.Motivos &= ~motivosDelReactivo;
    // The highlight is set on the row as an attribute too, for viewers without style sheets.
    std::string html = version ? "<tr class=\"version\">"
                               : (r.Revisar() ? "<tr class=\"revisar\" bgcolor=\"#fde4d8\">" : "<tr>");
    html += Celda(version ? "versión " + std::to_string(r.Version) : std::to_string(r.Reactivo), !version) +
            Celda(std::to_string(r.Presentados), true) + Celda(Cifra(r.Facilidad, 3), true) +
            Celda(O(r.Discriminacion, 3), true) + Celda(O(r.IndiceD, 2), true) +
            Celda(version ? std::string() : O(r.KR20SinReactivo, 3), true);
    // One cell per option count, under the five option columns of the header.
    for (const long long veces : r.Opcion) {
        html += Celda(std::to_string(veces), true);
    }
    html += Celda(std::to_string(r.Omitidas), true);
    return html + "<td class=\"motivo\">" + EscapaHtml(MotivosEnPalabras(propio)) + "</td></tr>\n";
}

// Items in bank order, under a row naming their section each time the section changes; an item
// shown in several versions is followed by a row per version.
std::string Reactivos(const ResumenTipo& tipo)
{
    std::string html =
        "<table class=\"reactivos\">\n<thead><tr><th class=\"n\" rowspan=\"2\">Reactivo</th>"
        "<th class=\"n\" rowspan=\"2\">Presentados</th><th class=\"n\" rowspan=\"2\">Facilidad</th>"
        "<th class=\"n\" rowspan=\"2\">Discriminación</th><th class=\"n\" rowspan=\"2\">D</th>"
        "<th class=\"n\" rowspan=\"2\">KR-20 sin él</th>"
        "<th colspan=\"5\">Veces elegida cada opción del banco</th>"
        "<th class=\"n\" rowspan=\"2\">Omitidas</th><th rowspan=\"2\" width=\"27%\">Motivo para "
        "revisar</th></tr>\n"
        "<tr><th class=\"n\">1 (clave)</th><th class=\"n\">2</th><th class=\"n\">3</th>"
        "<th class=\"n\">4</th><th class=\"n\">5 (no sé)</th></tr></thead>\n<tbody>\n";
    // The header has 6 + 5 + 2 = 13 columns, which the section row's colspan matches. Sections are
    // compared by content, so a section that comes back after another gets a second heading.
    const std::string* seccion = nullptr;
    // v walks PorVersion only once across all items, so both lists are expected in ascending item
    // number. Version entries whose number matches no item row are passed over.
    std::size_t v = 0;
    for (const EstadisticaReactivo& r : tipo.Reactivos) {
        if (seccion == nullptr || *seccion != r.Seccion) {
            seccion = &r.Seccion;
            html += "<tr class=\"seccion\"><td colspan=\"13\"><b>" + Html(r.Seccion) + "</b></td></tr>\n";
        }
        html += FilaReactivo(r);
        // Versions are shown where they tell something: the item differs between them, or one
        // of them has a reason of its own.
        std::string versiones;
        // Versions that differ, or a version whose best candidates prefer a wrong option, are
        // reason enough on the item row. Otherwise a version must carry a reason the item row
        // lacks.
        bool dicenAlgo = (r.Motivos & (MotivoVersionesDistintas | MotivoClaveSuperadaEnVersion)) != 0;
        for (; v < tipo.PorVersion.size() && tipo.PorVersion[v].Reactivo <= r.Reactivo; ++v) {
            const EstadisticaReactivo& version = tipo.PorVersion[v];
            if (version.Reactivo == r.Reactivo) {
                versiones += FilaReactivo(version, r.Motivos);
                dicenAlgo |= (version.Motivos & ~r.Motivos) != 0;
            }
        }
        // The version rows are always built, so the cursor moves on, but they are added only when
        // they say something.
        if (dicenAlgo) {
            html += versiones;
        }
    }
    return html + "</tbody></table>\n";
}

// The options of the items to review: how many chose each, in the upper and lower 27 %, their
// mean right answers and their correlation with the rest score.
std::string OpcionesPorRevisar(const ResumenTipo& tipo)
{
    std::string html =
        "<table class=\"reactivos\">\n<thead><tr><th class=\"n\">Reactivo</th><th>Opción</th>"
        "<th class=\"n\">Veces</th><th class=\"n\">Proporción</th><th class=\"n\">27 % superior</th>"
        "<th class=\"n\">27 % inferior</th><th class=\"n\">Aciertos medios de quienes la eligieron</th>"
        "<th class=\"n\">Correlación con el resto</th><th>Observación</th></tr></thead>\n<tbody>\n";
    int filas = 0;
    for (const EstadisticaReactivo& r : tipo.Reactivos) {
        if (!r.Revisar()) {
            continue;
        }
        // Index 0 counts omissions, 1 is the key and 5 is "no sé".
        for (std::size_t c = 0; c < r.Opciones.size(); ++c) {
            const EstadisticaOpcion& o = r.Opciones[c];
            // Options nobody chose are dropped, except the key, so every flagged item keeps at
            // least one row.
            if (o.Veces == 0 && c != 1) {
                continue;
            }
            std::string nota;
            if ((o.Marcas & MarcaDistractorAtractivo) != 0) {
                nota = "atrae a los mejores";
            }
            if ((o.Marcas & MarcaPocoElegida) != 0) {
                nota += (nota.empty() ? "" : "; ") + std::string("elegida por menos del 5 %");
            }
            const std::string nombre = c == 0   ? "omitida"
                                       : c == 1 ? "1 (clave)"
                                       : c == 5 ? "5 (no sé)"
                                                : std::to_string(c);
            // The item number goes on its first row shown: the omission row when some omitted it,
            // otherwise the key row. A row is highlighted when the option carries any mark.
            html += std::string(o.Marcas != 0 ? "<tr class=\"revisar\" bgcolor=\"#fde4d8\">" : "<tr>") +
                    Celda(c == 0 || (c == 1 && r.Opciones[0].Veces == 0) ? std::to_string(r.Reactivo) : "",
                          true) +
                    Celda(nombre) + Celda(std::to_string(o.Veces), true) +
                    Celda(Cifra(o.Proporcion, 3), true) + Celda(Cifra(o.Superior, 1), true) +
                    Celda(Cifra(o.Inferior, 1), true) + Celda(O(o.MediaAciertos, 2), true) +
                    Celda(O(o.Correlacion, 3), true) + "<td class=\"motivo\">" + nota + "</td></tr>\n";
            ++filas;
        }
    }
    // With nothing flagged, a sentence replaces an empty table.
    if (filas == 0) {
        return "<p>Ningún reactivo está por revisar.</p>\n";
    }
    return html + "</tbody></table>\n";
}

// A chart under its heading, the two kept on one page.
std::string Figura(const std::string& titulo, const std::string& svg)
{
    // The CSS keeps figures from breaking across a page, so the heading stays with its chart.
    return "<figure><h3>" + titulo + "</h3>\n" + svg + "</figure>\n";
}

std::string Rasch(const ResumenTipo& tipo)
{
    std::string html = "<h3>Dificultades en la escala de Rasch</h3>\n";
    // The note lists the conditions for estimation, which match the explanation in the guide at
    // the end of the report.
    if (!tipo.RaschEstimado) {
        return html +
               "<p class=\"nota\">No se calcularon: hacen falta al menos 30 candidatos que hayan tenido "
               "todos los reactivos, al menos dos reactivos que no todos acertaron ni todos fallaron, y "
               "respuestas que no ordenen a candidatos y reactivos a la perfección (con ellas las "
               "dificultades no son finitas).</p>\n";
    }
    // The map has no heading of its own; it sits directly under the section heading.
    html += "<figure>" + MapaRaschSvg(tipo) + "</figure>\n";
    html += Figura("Información del examen", InformacionSvg(tipo));
    html += "<table class=\"rasch\">\n<thead><tr><th class=\"n\">Reactivo</th>"
            "<th class=\"n\">Dificultad (logits)</th><th class=\"n\">Error estándar</th>"
            "<th class=\"n\">Infit</th><th class=\"n\">Outfit</th></tr></thead>\n<tbody>\n";
    for (const EstadisticaReactivo& r : tipo.Reactivos) {
        std::string dificultad;
        // Items in the SinCalcular state leave the difficulty cell empty.
        switch (r.Rasch) {
        case EstadoRasch::Estimado:
            dificultad = Cifra(r.RaschDificultad, 3);
            break;
        case EstadoRasch::TodosAcertaron:
            dificultad = "todos lo acertaron: sin estimar";
            break;
        case EstadoRasch::NadieAcerto:
            dificultad = "nadie lo acertó: sin estimar";
            break;
        case EstadoRasch::SinCalcular:
            break;
        }
        html += "<tr>" + Celda(std::to_string(r.Reactivo), true) + Celda(dificultad, true) +
                Celda(O(r.RaschError, 3), true) + Celda(O(r.Infit, 2), true) + Celda(O(r.Outfit, 2), true) +
                "</tr>\n";
    }
    html += "</tbody></table>\n<p class=\"nota\">Habilidad de cada número de aciertos (logits): ";
    bool primero = true;
    // Only the counts that have a measure are listed, joined by "; ", for example "1 → …; 2 → …".
    for (std::size_t r = 0; r < tipo.MedidaPorAciertos.size(); ++r) {
        if (tipo.MedidaPorAciertos[r]) {
            html += std::string(primero ? "" : "; ") + std::to_string(r) + " → " +
                    Cifra(tipo.MedidaPorAciertos[r], 2);
            primero = false;
        }
    }
    return html + ".</p>\n";
}

// Printed, every exam type after the first starts a new page. Each heading is kept with what
// follows it.
std::string Tipo(const ResumenTipo& tipo, bool primero)
{
    std::string html = std::string(primero ? "<h2>" : "<h2 class=\"otro-tipo\">") + "Tipo de examen " +
                       std::to_string(tipo.Tipo) + (tipo.Nombre.empty() ? "" : ": " + Html(tipo.Nombre)) +
                       "</h2>\n";
    // The warning uses the singular for one candidate and the plural otherwise.
    if (tipo.PocosCandidatos) {
        html +=
            "<p class=\"aviso\">Con sólo " + std::to_string(tipo.Candidatos) +
            (tipo.Candidatos == 1 ? " candidato" : " candidatos") +
            " las cifras dependen mucho del azar: KR-20 y el error de medida son poco fiables y no se marca "
            "ningún reactivo para revisar. Hacen falta al menos 30.</p>\n";
    }
    html += Resumen(tipo);
    html += "<h3>Secciones</h3>\n" + Secciones(tipo) + AciertosPorSeccion(tipo);
    html += Figura("Distribución de los aciertos", HistogramaSvg(tipo));
    html += Figura("Facilidad y discriminación", DispersionSvg(tipo));
    // These are the same items DispersionSvg leaves out, so the note accounts for every dot
    // missing from the scatter.
    long long sinDiscriminacion = 0;
    for (const auto& r : tipo.Reactivos) {
        sinDiscriminacion += r.Discriminacion ? 0 : 1;
    }
    if (sinDiscriminacion > 0) {
        html += "<p class=\"nota\">" + std::to_string(sinDiscriminacion) +
                (sinDiscriminacion == 1 ? " reactivo no tiene discriminación y no aparece en la gráfica"
                                        : " reactivos no tienen discriminación y no aparecen en la gráfica") +
                " (todos lo contestaron igual, o sus demás aciertos no varían); la tabla " +
                (sinDiscriminacion == 1 ? "lo" : "los") + " incluye.</p>\n";
    }
    html += "<h3>Reactivos</h3>\n" + Reactivos(tipo);
    html += "<h3>Opciones de los reactivos por revisar</h3>\n" + OpcionesPorRevisar(tipo) +
            "<p class=\"nota\">Las opciones de todos los reactivos están en la tabla que graba "
            "<code>--opciones</code>.</p>\n";
    html += Rasch(tipo);
    return html;
}

// Fixed text, added once after all exam types. Its thresholds are written out in prose.
constexpr const char* ComoLeer = R"(<h2>Cómo leer este informe</h2>
<p><b>Facilidad</b>: la proporción de los candidatos que tuvieron el reactivo y lo acertaron.
<b>Discriminación</b>: la correlación entre acertar el reactivo y los aciertos del candidato en los
demás reactivos de su examen (el resto); un reactivo bueno la tiene positiva. <b>D</b>: la facilidad
en el 27 % de los candidatos con más aciertos menos la facilidad en el 27 % con menos. <b>KR-20 sin
él</b>: la consistencia del examen si se quitara el reactivo; si sube, el reactivo resta. Las
opciones se cuentan por su número en el banco (1 es la correcta, 5 es «no sé»), cualquiera que haya
sido la letra con la que se mostraron. Cada reactivo se analiza con todas sus versiones juntas y,
si se mostró en varias versiones, también en cada versión; la tabla muestra las filas «versión»
cuando las versiones difieren o una de ellas tiene un motivo propio (la tabla CSV las tiene todas).</p>
<p>Un reactivo se marca <b>por revisar</b> cuando: su facilidad es menor que 0.20 o mayor que 0.95;
su discriminación falta, o es menor que 0.10 («baja»), o es −0.10 o menor («¿clave equivocada?»: los
mejores lo fallan más que los demás); más del 20 % lo omitió; una opción incorrecta (2 a 4) que se
mostró nunca fue elegida; una opción incorrecta atrae a los mejores (su correlación con el resto es
positiva, o la eligieron más candidatos del 27 % superior que la clave); o sus versiones difieren
mucho (facilidad en 0.20 o más, o discriminación en 0.30 o más, con al menos 30 candidatos en cada
versión y una diferencia de al menos cuatro errores estándar, que el azar no explica), o en una
versión una opción incorrecta fue más elegida que la clave por el 27 % superior y en otra no. Una opción
incorrecta elegida por menos del 5 % se señala en la tabla de opciones, pero por sí sola no marca el
reactivo. Con menos de 30 candidatos en un tipo de examen no se marca ningún reactivo.</p>
<p><b>KR-20</b> mide la consistencia interna del examen o de la sección (de 0 a 1; más alto, más
consistente) y el <b>error estándar de medida</b> dice cuántos aciertos, o cuántos puntos de la
escala de 200 a 800, puede variar el resultado de un candidato por azar. Sólo cuentan los reactivos
que están en una sección.</p>
<p>Las <b>dificultades de Rasch</b> están en logits, estimadas por máxima verosimilitud condicional
y centradas para que los reactivos estimados de cada tipo promedien 0; sirven para comparar
reactivos entre versiones y años sobre una escala común. Un reactivo que todos acertaron o que nadie
acertó no tiene dificultad finita y se informa sin estimar. <b>Infit</b> y <b>outfit</b> valen 1 cuando
el reactivo se comporta como el modelo espera; lejos de 0.7 a 1.3 conviene revisarlo. El mapa pone
a los candidatos (según su número de aciertos) arriba y a los reactivos abajo en la misma escala; la
curva de información muestra con qué habilidades el examen mide con más precisión.</p>
)";

} // namespace

std::string MotivosEnPalabras(const EstadisticaReactivo& r)
{
    std::string texto;
    const auto agrega = [&texto](const std::string& motivo) {
        texto += (texto.empty() ? "" : "; ") + motivo;
    };
    // Reasons are listed in this fixed order, joined by "; ".
    if ((r.Motivos & MotivoMuyDificil) != 0) {
        agrega("muy difícil (facilidad menor que 0.20)");
    }
    if ((r.Motivos & MotivoMuyFacil) != 0) {
        agrega("muy fácil (facilidad mayor que 0.95)");
    }
    if ((r.Motivos & MotivoSinDiscriminacion) != 0) {
        agrega("sin discriminación");
    }
    if ((r.Motivos & MotivoClaveEquivocada) != 0) {
        agrega("discriminación negativa (−0.10 o menor): ¿clave equivocada?");
    }
    if ((r.Motivos & MotivoDiscriminacionBaja) != 0) {
        agrega("discriminación baja (menor que 0.10)");
    }
    if ((r.Motivos & MotivoOmisionAlta) != 0) {
        agrega("omitido por más del 20 %");
    }
    // OpcionesNoElegidas keeps one bit per option number, and only options 2 to 4 are read: bits 2
    // and 4 set give "opciones 2 y 4 nunca elegidas".
    if ((r.Motivos & MotivoOpcionNoElegida) != 0) {
        std::vector<int> opciones;
        for (int opcion = 2; opcion <= 4; ++opcion) {
            if ((r.OpcionesNoElegidas & (1U << opcion)) != 0) {
                opciones.push_back(opcion);
            }
        }
        // "2", "2 y 3", "2, 3 y 4".
        std::string lista;
        for (std::size_t i = 0; i < opciones.size(); ++i) {
            lista += (i == 0 ? "" : (i + 1 == opciones.size() ? " y " : ", ")) + std::to_string(opciones[i]);
        }
        agrega(opciones.size() == 1 ? "opción " + lista + " nunca elegida"
                                    : "opciones " + lista + " nunca elegidas");
    }
    // Lists, separated by commas, each wrong option from 2 to 4 that carries the
    // attractive-distractor mark, read from Opciones[2] to Opciones[4].
    if ((r.Motivos & MotivoDistractorAtractivo) != 0) {
        std::string lista;
        for (std::size_t c = 2; c <= 4; ++c) {
            if ((r.Opciones[c].Marcas & MarcaDistractorAtractivo) != 0) {
                lista += (lista.empty() ? "" : ", ") + std::to_string(c);
            }
        }
        agrega("opción incorrecta que atrae a los mejores (" + lista + ")");
    }
    if ((r.Motivos & MotivoVersionesDistintas) != 0) {
        agrega("sus versiones difieren mucho");
    }
    if ((r.Motivos & MotivoClaveSuperadaEnVersion) != 0) {
        agrega("en una versión los mejores eligen una opción incorrecta más que la clave");
    }
    return texto;
}

std::string InformeAnalisisHtml(const std::vector<ResumenTipo>& tipos, const DatosInforme& datos)
{
    // The institution name is converted from Windows-1252 wherever it appears. Fecha is only
    // escaped, not converted.
    std::string html = "<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<title>Análisis de reactivos — " +
                       Html(datos.Institucion) + "</title>\n" + Estilo + "</head>\n<body>\n";
    html += "<h1>Análisis de reactivos</h1>\n<p>Institución: <b>" + Html(datos.Institucion) +
            "</b>. Exámenes analizados: <b>" + std::to_string(datos.Analizados) + "</b>, el " +
            EscapaHtml(datos.Fecha) + ".</p>\n";
    if (datos.NoLeidos > 0) {
        html += "<p class=\"nota\">" + std::to_string(datos.NoLeidos) +
                (datos.NoLeidos == 1 ? " archivo de examen no se pudo leer y no está incluido"
                                     : " archivos de examen no se pudieron leer y no están incluidos") +
                "; el comando los nombra.</p>\n";
    }
    // With no types, only this sentence appears before the guide.
    if (tipos.empty()) {
        html += "<p>No hay exámenes que analizar.</p>\n";
    }
    // Each exam type's part is laid out on a thread of its own (the charts' labels take a while),
    // and the parts are joined in order.
    std::vector<std::future<std::string>> partes;
    // The threads start before the first type is rendered on the calling thread, so they all run
    // in parallel. Each thread captures tipos by reference, which stays valid because every future
    // is waited on before this function returns; a future from std::async also waits in its
    // destructor if an exception leaves early.
    for (std::size_t i = 1; i < tipos.size(); ++i) {
        partes.push_back(std::async(std::launch::async, [&tipos, i] { return Tipo(tipos[i], false); }));
    }
    if (!tipos.empty()) {
        html += Tipo(tipos.front(), true);
    }
    // get() is called in input order, which keeps the parts in type order and rethrows here any
    // exception thrown inside a part.
    for (auto& parte : partes) {
        html += parte.get();
    }
    html += ComoLeer;
    return html + "</body>\n</html>\n";
}

} // namespace talvori
