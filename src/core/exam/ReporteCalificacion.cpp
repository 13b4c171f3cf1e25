/*
 * Builds the score report of a scored sheet as a list of HTML lines. The order is the caller's
 * heading, an optional section table, optional total and partial tables, the average rows and the
 * caller's footer. Each OpcionesReporte flag adds its block on its own, reading counts and scores
 * from the TPermuta accessors. Some tables are left open exactly as listed, and PuntajeSeccion
 * fixes how section points are rounded.
 */
#include "core/exam/ReporteCalificacion.h"

#include "core/datafiles/Numeros.h"
#include "core/exam/TPermuta.h"

#include <cmath>

namespace talvori {

namespace {

// A right-aligned cell holding text already formatted.
std::string Celda(const std::string& valor)
{
    return "<TD ALIGN=RIGHT>" + valor + "</TD>";
}

void AgregaTablaSecciones(const TPermuta& hoja, const OpcionesReporte& opciones, Lineas& r)
{
    r.emplace_back("<FONT SIZE=\"-2\" NAME=\"ARIAL\"><CENTER>");
    r.emplace_back("<TABLE BORDER>");
    // NomSecc picks the six-column header: section, right, wrong, don't know, omitted, points.
    // Without it, only three columns are shown.
    if (opciones.NomSecc) {
        r.emplace_back("<TD><CENTER><B>SECCI&Oacute;N</CENTER></TD><TD><B>ACIERTOS</TD>");
        r.emplace_back(
            "<TD><B>ERRORES</TD><TD><B>NO S&Eacute;</TD><TD><B>OMITIDAS</TD><TD><B>PUNTAJE</TD><TR></B>");
    } else {
        r.emplace_back("<TD><CENTER><B></CENTER></TD><TD><B>ACIERTOS</TD><TD><B>ERRORES</TD><TR></B>");
    }
    // The short table of SECCIONES without NOMSECC has no section rows.
    if (opciones.NomSecc) {
        for (const auto& s : hoja.Secciones()) {
            std::string linea;
            if (s.EsSeccion) {
                linea = "<TD>" + s.Nombre + " </TD> " + Celda(EnteroATexto(s.Aciertos)) +
                        Celda(EnteroATexto(s.Errores)) + Celda(EnteroATexto(s.NoSe)) +
                        Celda(EnteroATexto(s.Omitidas)) +
                        Celda(ReporteCalificacion::PuntajeSeccion(s.Puntaje));
            } else {
                // A heading row has no counts: one cell across the table's six columns, so that
                // no empty bordered boxes follow it.
                linea = "<TD COLSPAN=6><CENTER><B>" + s.Nombre + "</B></CENTER> </TD> ";
            }
            r.push_back(linea + "<TR>");
        }
    }
    r.emplace_back("<TD><CENTER>TOTALES</CENTER></TD>");
    // The totals row writes right and wrong answers and then opens a cell. With NomSecc the next
    // line fills it and adds don't-know, omitted and total points; without NomSecc that cell stays
    // open.
    r.push_back("<TD ALIGN=RIGHT>" + EnteroATexto(hoja.TotAciertos()) + "</TD><TD ALIGN=RIGHT>" +
                EnteroATexto(hoja.TotErrores()) + "</TD><TD ALIGN=RIGHT>");
    if (opciones.NomSecc) {
        r.push_back(EnteroATexto(hoja.TotNoSe()) + "</TD><TD ALIGN=RIGHT>" +
                    EnteroATexto(hoja.TotOmitidas()) + "</TD><TD ALIGN=RIGHT>" +
                    RealGeneral(hoja.PuntajeTotal()));
    }
    r.emplace_back("</TABLE></CENTER>");
}

} // namespace

std::string ReporteCalificacion::PuntajeSeccion(double puntaje)
{
    // Zero is handled here because log10(0) has no value, and mapping it to 0.0 keeps -0.0 from
    // printing as "-0.00". NaN and infinity are passed straight to RealFijo.
    if (puntaje == 0 || !std::isfinite(puntaje)) {
        return RealFijo(puntaje == 0 ? 0.0 : puntaje, 2);
    }
    // Rounded to five significant digits first, then shown with two decimals.
    const int digitosEnteros = static_cast<int>(std::floor(std::log10(std::fabs(puntaje)))) + 1;
    const double escala = std::pow(10.0, 5 - digitosEnteros);
    return RealFijo(std::round(puntaje * escala) / escala, 2);
}

Lineas ReporteCalificacion::Arma(const TPermuta& hoja, const OpcionesReporte& opciones,
                                 const std::string& encabezado, const std::string& pie)
{
    Lineas r;
    r.push_back(encabezado);
    // Secciones off hides the whole table, NomSecc included.
    if (opciones.Secciones) {
        AgregaTablaSecciones(hoja, opciones, r);
    }
    if (opciones.Total) {
        // Total and Parcial each open their own bordered table.
        r.emplace_back("<CENTER><TABLE BORDER>");
        r.push_back("<TD> PUNTUACI&Oacute;N EN EL EXAMEN : </TD><TD></TD><TD>" +
                    RealFijo(hoja.PuntuacionExamen(), 2) + "</TD>");
    }
    if (opciones.Parcial) {
        r.emplace_back("<CENTER><TABLE BORDER>");
        r.push_back("<TD> PUNTUACI&Oacute;N FINAL : </TD><TD></TD><TD>" + RealFijo(hoja.PuntajeTotal(), 2) +
                    "</TD>");
    }
    // The average rows appear only with Total and a positive average. This is the one place that
    // closes a table; with Total and no average, the table opened above stays open.
    if (hoja.Promedio() > 0 && opciones.Total) {
        r.push_back("<TR><TD> PROMEDIO DE APROVECHAMIENTO : </TD><TD>(" + RealFijo(hoja.Promedio(), 2) +
                    ")</TD><TD>" + RealFijo(hoja.PuntuacionPromedio(), 2) + "</TD><TR>");
        r.push_back("<TD> PUNTUACI&Oacute;N FINAL : </TD><TD></TD><TD>" +
                    RealFijo(hoja.PuntuacionFinal(), 2) + "</TD>");
        r.emplace_back("</TABLE></CENTER>");
    }
    r.push_back(pie);
    return r;
}

} // namespace talvori
