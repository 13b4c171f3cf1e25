/*
 * Chooses which catalogued exam files the item analysis reads, and writes the one-line summary of
 * that choice. SeleccionaParaAnalisis walks the catalogue's used exams and asks EntraEnAnalisis
 * whether each state qualifies, tallying what it drops or keeps. LineaSeleccion turns those
 * tallies, plus the caller's count of exams actually analysed, into a Spanish line that names only
 * the non-zero counts.
 */
#include "tools/SeleccionAnalisis.h"

namespace talvori {

namespace {

// Joins a count with its word form: only 1 takes the singular, and every other value, 0 included,
// takes the plural, so Cuenta(2, "duplicado", "duplicados") gives "2 duplicados".
std::string Cuenta(long long cantidad, const char* singular, const char* plural)
{
    return std::to_string(cantidad) + " " + (cantidad == 1 ? singular : plural);
}

} // namespace

SeleccionAnalisis SeleccionaParaAnalisis(const CatalogoExamenes& catalogo, bool conInconclusos)
{
    SeleccionAnalisis seleccion;
    seleccion.duplicados = catalogo.duplicados;
    seleccion.noLeidos = catalogo.ilegibles;
    // Duplicates and unreadable files arrive as plain counts from the catalogue; only its used
    // exams are examined one by one here.
    for (const ExamenCatalogado& examen : catalogo.usados) {
        if (!EntraEnAnalisis(examen.estado, conInconclusos)) {
            ++seleccion.inconclusosFuera;
            continue;
        }
        seleccion.desconocidos += examen.estado == EstadoExamen::Desconocido ? 1 : 0;
        seleccion.inconclusosDentro += examen.estado == EstadoExamen::Inconcluso ? 1 : 0;
        seleccion.examenes.push_back(examen.ruta);
    }
    return seleccion;
}

bool EntraEnAnalisis(EstadoExamen estado, bool conInconclusos)
{
    return estado != EstadoExamen::Inconcluso || conInconclusos;
}

// The analysed count comes from the caller rather than from seleccion.examenes, so the line
// reports what the analysis really read.
std::string LineaSeleccion(const SeleccionAnalisis& seleccion, long long analizados)
{
    std::string linea = "talvori-datos: " + Cuenta(analizados, "examen analizado", "exámenes analizados");
    if (seleccion.desconocidos > 0) {
        linea += ", " + Cuenta(seleccion.desconocidos, "de estado desconocido", "de estado desconocido");
    }
    if (seleccion.inconclusosDentro > 0) {
        linea += ", " + Cuenta(seleccion.inconclusosDentro, "inconcluso", "inconclusos");
    }
    if (seleccion.inconclusosFuera > 0) {
        linea += "; " +
                 Cuenta(seleccion.inconclusosFuera, "inconcluso fuera del análisis",
                        "inconclusos fuera del análisis") +
                 " (--con-inconclusos los incluye)";
    }
    if (seleccion.duplicados > 0) {
        linea += "; " + Cuenta(seleccion.duplicados, "duplicado sin contar", "duplicados sin contar");
    }
    if (seleccion.noLeidos > 0) {
        linea += "; " + Cuenta(seleccion.noLeidos, "no se pudo leer", "no se pudieron leer");
    }
    return linea;
}

} // namespace talvori
