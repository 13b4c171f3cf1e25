#include "tools/InformeAnalisis.h"

#include "core/datafiles/Cp1252.h"
#include "tools/GraficasAnalisis.h"
#include "tools/TablaAnalisis.h"

namespace talvori {

namespace {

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
tr.revisar td { background-color: #fde4d8; }
tr.seccion td { background-color: #f3f5f8; }
td.motivo { color: #9c3200; }
thead { display: table-header-group; }
tr, svg { page-break-inside: avoid; }
svg { max-width: 100%; height: auto; }
.nota { color: #555555; font-size: 8.5pt; }
h2.otro-tipo { page-break-before: always; }
</style>
)";

std::string Html(const std::string& cp1252)
{
    return EscapaHtml(Cp1252AUtf8(cp1252));
}

std::string Celda(const std::string& texto, bool numero = false)
{
    return std::string(numero ? "<td class=\"n\">" : "<td>") + texto + "</td>";
}

std::string Fila(const std::string& titulo, const std::string& valor)
{
    return "<tr><th>" + titulo + "</th>" + Celda(valor, true) + "</tr>\n";
}

std::string O(const std::optional<double>& valor, int decimales)
{
    return valor ? Cifra(valor, decimales) : std::string("—");
}

std::string Resumen(const ResumenTipo& tipo)
{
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
    html += Fila("Consistencia interna (KR-20)", O(tipo.KR20, 3));
    html += Fila("Error estándar de medida (aciertos)", O(tipo.ErrorMedida, 3));
    html += Fila("Reactivos analizados", std::to_string(tipo.Reactivos.size()));
    html += Fila("Reactivos por revisar", std::to_string(porRevisar));
    return html + "</table>\n";
}

std::string Secciones(const ResumenTipo& tipo)
{
    std::string html = "<table class=\"secciones\">\n<thead><tr><th>Sección</th><th>Reactivos del banco</th>"
                       "<th class=\"n\">Analizados</th><th class=\"n\">Aciertos por candidato</th>"
                       "<th class=\"n\">Facilidad media</th><th class=\"n\">Discriminación media</th>"
                       "<th class=\"n\">Por revisar</th></tr></thead>\n<tbody>\n";
    for (const ResumenSeccion& s : tipo.Secciones) {
        html += "<tr>" + Celda(Html(s.Nombre)) +
                Celda(std::to_string(s.Primero) + "–" + std::to_string(s.Ultimo)) +
                Celda(std::to_string(s.Reactivos), true) + Celda(Cifra(s.AciertosMedios, 2), true) +
                Celda(O(s.FacilidadMedia, 3), true) + Celda(O(s.DiscriminacionMedia, 3), true) +
                Celda(std::to_string(s.PorRevisar), true) + "</tr>\n";
    }
    return html + "</tbody></table>\n";
}

// Items in bank order, under a row naming their section each time the section changes.
std::string Reactivos(const ResumenTipo& tipo)
{
    std::string html =
        "<table class=\"reactivos\">\n<thead><tr><th class=\"n\" rowspan=\"2\">Reactivo</th>"
        "<th class=\"n\" rowspan=\"2\">Presentados</th><th class=\"n\" rowspan=\"2\">Facilidad</th>"
        "<th class=\"n\" rowspan=\"2\">Discriminación</th>"
        "<th colspan=\"5\">Veces elegida cada opción del banco</th>"
        "<th class=\"n\" rowspan=\"2\">Omitidas</th><th rowspan=\"2\">Motivo para revisar</th></tr>\n"
        "<tr><th class=\"n\">1 (clave)</th><th class=\"n\">2</th><th class=\"n\">3</th>"
        "<th class=\"n\">4</th><th class=\"n\">5 (no sé)</th></tr></thead>\n<tbody>\n";
    const std::string* seccion = nullptr;
    for (const EstadisticaReactivo& r : tipo.Reactivos) {
        if (seccion == nullptr || *seccion != r.Seccion) {
            seccion = &r.Seccion;
            html += "<tr class=\"seccion\"><td colspan=\"11\"><b>" + Html(r.Seccion) + "</b></td></tr>\n";
        }
        // The highlight is set on the row as an attribute too, for viewers without style sheets.
        const bool revisar = r.Revisar();
        html += revisar ? "<tr class=\"revisar\" bgcolor=\"#fde4d8\">" : "<tr>";
        html += Celda(std::to_string(r.Reactivo), true) + Celda(std::to_string(r.Presentados), true) +
                Celda(Cifra(r.Facilidad, 3), true) + Celda(O(r.Discriminacion, 3), true);
        for (const long long veces : r.Opcion) {
            html += Celda(std::to_string(veces), true);
        }
        html += Celda(std::to_string(r.Omitidas), true);
        html += "<td class=\"motivo\">" + EscapaHtml(MotivosEnPalabras(r)) + "</td></tr>\n";
    }
    return html + "</tbody></table>\n";
}

// Printed, every exam type after the first starts a new page.
std::string Tipo(const ResumenTipo& tipo, bool primero)
{
    std::string html = std::string(primero ? "<h2>" : "<h2 class=\"otro-tipo\">") + "Tipo de examen " +
                       std::to_string(tipo.Tipo) + "</h2>\n";
    html += Resumen(tipo);
    html += "<h3>Secciones</h3>\n" + Secciones(tipo);
    html += "<h3>Distribución de la puntuación</h3>\n" + HistogramaSvg(tipo) + "\n";
    html += "<h3>Facilidad y discriminación</h3>\n" + DispersionSvg(tipo) + "\n";
    long long sinDiscriminacion = 0;
    for (const auto& r : tipo.Reactivos) {
        sinDiscriminacion += r.Discriminacion ? 0 : 1;
    }
    if (sinDiscriminacion > 0) {
        html += "<p class=\"nota\">" + std::to_string(sinDiscriminacion) +
                (sinDiscriminacion == 1 ? " reactivo no tiene discriminación y no aparece en la gráfica"
                                        : " reactivos no tienen discriminación y no aparecen en la gráfica") +
                " (todos lo contestaron igual, o sus demás aciertos no varían); la tabla los incluye.</p>\n";
    }
    html += "<h3>Reactivos</h3>\n" + Reactivos(tipo);
    return html;
}

constexpr const char* ComoLeer = R"(<h2>Cómo leer este informe</h2>
<p><b>Facilidad</b>: la proporción de los candidatos que tuvieron el reactivo y lo acertaron.
<b>Discriminación</b>: la correlación entre acertar el reactivo y los aciertos del candidato en los
demás reactivos de su examen; un reactivo bueno la tiene positiva, y una negativa suele indicar una
clave equivocada. Las opciones se cuentan por su número en el banco (1 es la correcta, 5 es «no sé»),
cualquiera que haya sido la letra con la que se mostraron.</p>
<p>Un reactivo se marca <b>por revisar</b> cuando su facilidad es menor que 0.20 o mayor que 0.95,
cuando su discriminación falta o es menor que 0.10, o cuando lo tuvieron 20 candidatos o más y una
opción incorrecta (2 a 4) nunca fue elegida. <b>KR-20</b> mide la consistencia interna del examen
(de 0 a 1; más alto, más consistente) y el <b>error estándar de medida</b> dice cuántos aciertos
puede variar el resultado de un candidato por azar. Sólo cuentan los reactivos que están en una
sección.</p>
)";

} // namespace

std::string MotivosEnPalabras(const EstadisticaReactivo& r)
{
    std::string texto;
    const auto agrega = [&texto](const std::string& motivo) {
        texto += (texto.empty() ? "" : "; ") + motivo;
    };
    if ((r.Motivos & MotivoMuyDificil) != 0) {
        agrega("muy difícil (facilidad menor que 0.20)");
    }
    if ((r.Motivos & MotivoMuyFacil) != 0) {
        agrega("muy fácil (facilidad mayor que 0.95)");
    }
    if ((r.Motivos & MotivoSinDiscriminacion) != 0) {
        agrega("sin discriminación");
    }
    if ((r.Motivos & MotivoDiscriminacionBaja) != 0) {
        agrega(r.Discriminacion && *r.Discriminacion < 0 ? "discriminación negativa: ¿clave equivocada?"
                                                         : "discriminación baja (menor que 0.10)");
    }
    if ((r.Motivos & MotivoOpcionNoElegida) != 0) {
        std::string opciones;
        int cuantas = 0;
        for (int opcion = 2; opcion <= 4; ++opcion) {
            if ((r.OpcionesNoElegidas & (1U << opcion)) != 0) {
                opciones += (cuantas == 0 ? "" : " y ") + std::to_string(opcion);
                ++cuantas;
            }
        }
        agrega(cuantas == 1 ? "opción " + opciones + " nunca elegida"
                            : "opciones " + opciones + " nunca elegidas");
    }
    return texto;
}

std::string InformeAnalisisHtml(const std::vector<ResumenTipo>& tipos, const DatosInforme& datos)
{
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
    if (tipos.empty()) {
        html += "<p>No hay exámenes que analizar.</p>\n";
    }
    for (const ResumenTipo& tipo : tipos) {
        html += Tipo(tipo, &tipo == &tipos.front());
    }
    html += ComoLeer;
    return html + "</body>\n</html>\n";
}

} // namespace talvori
