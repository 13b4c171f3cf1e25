/*
 * Writes the workbook for analiza --xlsx. It has four sheets in a fixed order: Reactivos,
 * Opciones, Resumen and Exámenes. Each sheet helper adds its sheet with titles and column widths,
 * then writes one row at a time with Numero, Texto or Vacia. NumeroOVacio keeps a missing
 * statistic as a blank cell, so the columns stay aligned. GrabaLibroAnalisis builds the whole book
 * in memory and then saves it.
 */
#include "tools/LibroAnalisis.h"

#include "core/datafiles/Cp1252.h"
#include "core/datafiles/ErrorTalvori.h"
#include "tools/LecturaExamenes.h"
#include "tools/LibroXlsx.h"
#include "tools/TablaAnalisis.h"

#include <ostream>

namespace talvori {

namespace {

void NumeroOVacio(LibroXlsx::Hoja& hoja, const std::optional<double>& valor)
{
    // A missing value gives an empty cell rather than a zero, so that cell does not count as a
    // statistic.
    if (valor) {
        hoja.Numero(*valor, 3);
    } else {
        hoja.Vacia();
    }
}

void HojaReactivos(LibroXlsx& libro, const std::vector<ResumenTipo>& tipos)
{
    // There are sixteen titles and sixteen widths, paired by position, so adding a column means
    // adding to both lists.
    LibroXlsx::Hoja& hoja =
        libro.AgregaHoja("Reactivos",
                         {"Tipo", "Reactivo", "Sección", "Presentados", "Aciertos", "Errores", "No sé",
                          "Omitidas", "Facilidad", "Discriminación", "Opción 1", "Opción 2", "Opción 3",
                          "Opción 4", "Opción 5", "Revisar"},
                         {6, 9, 28, 12, 10, 10, 8, 10, 10, 14, 9, 9, 9, 9, 9, 9});
    for (const ResumenTipo& tipo : tipos) {
        for (const EstadisticaReactivo& r : tipo.Reactivos) {
            hoja.NuevaFila();
            hoja.Numero(tipo.Tipo);
            hoja.Numero(r.Reactivo);
            hoja.Texto(Cp1252AUtf8(r.Seccion));
            // The five counts are written in the same order as their titles, from Presentados to
            // Omitidas.
            for (const long long cifra : {r.Presentados, r.Aciertos, r.Errores, r.NoSe, r.Omitidas}) {
                hoja.Numero(static_cast<double>(cifra));
            }
            hoja.Numero(r.Facilidad, 3);
            NumeroOVacio(hoja, r.Discriminacion);
            for (const long long veces : r.Opcion) {
                hoja.Numero(static_cast<double>(veces));
            }
            // The review flag is written as text, "si" or "no".
            hoja.Texto(r.Revisar() ? "si" : "no");
        }
    }
}

// The options table of --opciones: per item, version and option how it was chosen, and by whom.
void HojaOpciones(LibroXlsx& libro, const std::vector<ResumenTipo>& tipos)
{
    LibroXlsx::Hoja& hoja = libro.AgregaHoja("Opciones",
                                             {"Tipo", "Reactivo", "Versión", "Opción", "Clave", "Veces",
                                              "Proporción", "27 % superior", "27 % inferior",
                                              "Media de aciertos", "Correlación con el resto", "Marcas"},
                                             {6, 9, 8, 9, 6, 8, 11, 10, 10, 10, 12, 30});
    for (const ResumenTipo& tipo : tipos) {
        // There is one block of rows per row that PorFila gives for the type. Each block has one
        // row for every entry in that row's Opciones.
        PorFila(tipo, [&](const EstadisticaReactivo& r) {
            for (std::size_t c = 0; c < r.Opciones.size(); ++c) {
                const EstadisticaOpcion& o = r.Opciones[c];
                hoja.NuevaFila();
                hoja.Numero(tipo.Tipo);
                hoja.Numero(r.Reactivo);
                // Version 0 leaves the Versión cell blank.
                NumeroOVacio(hoja, r.Version == 0 ? std::nullopt : std::optional<double>(r.Version));
                // Index 0 is labelled "omitida", and indices from 1 up are written as the option
                // number. Only index 1 gets "si" in the Clave column.
                if (c == 0) {
                    hoja.Texto("omitida");
                } else {
                    hoja.Numero(static_cast<double>(c));
                }
                hoja.Texto(c == 1 ? "si" : "no");
                hoja.Numero(static_cast<double>(o.Veces));
                hoja.Numero(o.Proporcion, 3);
                // The 27 % groups are written with one decimal, and proportions with three.
                hoja.Numero(o.Superior, 1);
                hoja.Numero(o.Inferior, 1);
                NumeroOVacio(hoja, o.MediaAciertos);
                NumeroOVacio(hoja, o.Correlacion);
                hoja.Texto(MarcasOpcion(o));
            }
        });
    }
}

void HojaResumen(LibroXlsx& libro, const std::vector<ResumenTipo>& tipos)
{
    LibroXlsx::Hoja& hoja = libro.AgregaHoja(
        "Resumen",
        {"Tipo", "Candidatos", "Media del puntaje", "Desviación del puntaje", "Media de la puntuación",
         "Desviación de la puntuación", "KR-20", "Error estándar de medida"},
        {6, 11, 12, 12, 12, 12, 9, 12});
    for (const ResumenTipo& tipo : tipos) {
        hoja.NuevaFila();
        hoja.Numero(tipo.Tipo);
        hoja.Numero(static_cast<double>(tipo.Candidatos));
        hoja.Numero(tipo.MediaPuntaje, 3);
        hoja.Numero(tipo.DesvPuntaje, 3);
        hoja.Numero(tipo.MediaPuntuacion, 3);
        hoja.Numero(tipo.DesvPuntuacion, 3);
        NumeroOVacio(hoja, tipo.KR20);
        NumeroOVacio(hoja, tipo.ErrorMedida);
    }
}

void HojaExamenes(LibroXlsx& libro, const SeleccionAnalisis& seleccion, long long analizados)
{
    LibroXlsx::Hoja& hoja = libro.AgregaHoja("Exámenes", {"Exámenes", "Cantidad"}, {44, 10});
    // There are six fixed rows, each a label and its count, taken from the selection and the
    // analysed total.
    const std::pair<const char*, long long> filas[] = {
        {"analizados", analizados},
        {"analizados de estado desconocido", seleccion.desconocidos},
        {"inconclusos analizados (--con-inconclusos)", seleccion.inconclusosDentro},
        {"inconclusos fuera del análisis", seleccion.inconclusosFuera},
        {"duplicados sin contar", seleccion.duplicados},
        {"no se pudieron leer", seleccion.noLeidos},
    };
    for (const auto& [nombre, cantidad] : filas) {
        hoja.NuevaFila();
        hoja.Texto(nombre);
        hoja.Numero(static_cast<double>(cantidad));
    }
}

} // namespace

bool GrabaLibroAnalisis(const std::filesystem::path& destino, const std::vector<ResumenTipo>& tipos,
                        const SeleccionAnalisis& seleccion, long long analizados, std::ostream& errores)
{
    // The sheets are added in this order, which is the tab order the workbook shows.
    try {
        LibroXlsx libro;
        HojaReactivos(libro, tipos);
        HojaOpciones(libro, tipos);
        HojaResumen(libro, tipos);
        HojaExamenes(libro, seleccion, analizados);
        libro.Graba(destino);
        return true;
    } catch (const ErrorTalvori& error) {
        errores << "talvori-datos: no se pudo escribir el libro " << ParaMostrar(destino) << ": "
                << Cp1252AUtf8(error.what()) << '\n';
        return false;
    }
}

} // namespace talvori
