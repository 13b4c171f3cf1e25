/*
 * Writes the results workbook with two sheets, Resultados and Respuestas. Each FilaResultados
 * gives one row in each sheet. Its comma-separated line fills the thirteen fixed columns. Its
 * sections fill five columns per section name, where the names are gathered across all rows. Its
 * options fill one column per item number, filled in by OpcionesPorReactivo.
 */
#include "tools/LibroResultados.h"

#include "core/datafiles/Cp1252.h"
#include "core/exam/TPermuta.h"
#include "tools/LibroXlsx.h"

#include <algorithm>

namespace talvori {

namespace {

// TitulosLinea and AnchosLinea must have the same length. Campos also uses TitulosLinea.size() as
// the number of fields in a line.
const std::vector<std::string> TitulosLinea = {"Ficha",
                                               "Nombre",
                                               "Fecha de registro",
                                               "Carrera",
                                               "Puntuación del examen",
                                               "Calificación",
                                               "Puntuación del promedio",
                                               "Puntuación final",
                                               "Fecha",
                                               "Omitidas",
                                               "Aciertos",
                                               "Errores",
                                               "Puntaje total"};
const std::vector<double> AnchosLinea = {12, 30, 12, 24, 12, 12, 12, 12, 12, 10, 10, 10, 12};
// These five parts match the five numbers that HojaResultados writes for each section, which is
// why it steps by 5.
const char* const PartesSeccion[] = {"aciertos", "errores", "no sé", "omitidas", "puntos"};

// The section names of every row, each once, in the order they first appear.
std::vector<std::string> NombresDeSecciones(const std::vector<FilaResultados>& filas)
{
    std::vector<std::string> nombres;
    for (const FilaResultados& fila : filas) {
        for (const TSeccionRec& seccion : fila.secciones) {
            if (std::find(nombres.begin(), nombres.end(), seccion.Nombre) == nombres.end()) {
                nombres.push_back(seccion.Nombre);
            }
        }
    }
    return nombres;
}

// The line is split on every comma, with no quoting. The result always has thirteen fields.
// Example: "123,Ana" gives "123", "Ana" and eleven empty fields. Fields after the thirteenth are
// dropped.
std::vector<std::string> Campos(const std::string& linea)
{
    std::vector<std::string> campos(1);
    for (const char c : linea) {
        if (c == ',') {
            campos.emplace_back();
        } else {
            campos.back() += c;
        }
    }
    campos.resize(TitulosLinea.size());
    return campos;
}

void EscribeLinea(LibroXlsx::Hoja& hoja, const std::string& linea)
{
    const std::vector<std::string> campos = Campos(linea);
    for (std::size_t i = 0; i < campos.size(); ++i) {
        const std::string& campo = campos[i];
        // The cases count columns from 1, as the titles are numbered. Fields 3 and 9 are dates.
        // Field 13 is written with three decimals. Fields 1, 2 and 4 are text converted from
        // Windows-1252.
        switch (i + 1) {
        case 3:
        case 9:
            hoja.Fecha(campo);
            break;
        case 6:
            hoja.NumeroOTexto(campo, -1);
            break;
        case 13:
            hoja.NumeroOTexto(campo, 3);
            break;
        case 5:
        case 7:
        case 8:
        case 10:
        case 11:
        case 12:
            hoja.NumeroOTexto(campo);
            break;
        default:
            hoja.Texto(Cp1252AUtf8(campo));
        }
    }
}

void HojaResultados(LibroXlsx& libro, const std::vector<FilaResultados>& filas)
{
    const std::vector<std::string> secciones = NombresDeSecciones(filas);
    std::vector<std::string> titulos = TitulosLinea;
    std::vector<double> anchos = AnchosLinea;
    for (const std::string& nombre : secciones) {
        for (const char* parte : PartesSeccion) {
            titulos.push_back(Cp1252AUtf8(nombre) + " " + parte);
            // The width is the name's byte count plus 8, held between 10 and 30. Example: a 5-byte
            // name gives 13, a 1-byte name gives 10, and a 30-byte name gives 30.
            anchos.push_back(std::clamp(static_cast<double>(nombre.size()) + 8.0, 10.0, 30.0));
        }
    }
    titulos.insert(titulos.end(), {"Estado", "Minutos", "Archivo"});
    anchos.insert(anchos.end(), {12, 9, 40});
    LibroXlsx::Hoja& hoja = libro.AgregaHoja("Resultados", titulos, anchos);
    for (const FilaResultados& fila : filas) {
        hoja.NuevaFila();
        EscribeLinea(hoja, fila.linea);
        const int inicio = static_cast<int>(TitulosLinea.size());
        for (const TSeccionRec& seccion : fila.secciones) {
            // A section is placed by its position in the shared name list, not by its order in
            // this row. Each section therefore lands under its own titles.
            const auto lugar =
                std::find(secciones.begin(), secciones.end(), seccion.Nombre) - secciones.begin();
            hoja.Columna(inicio + static_cast<int>(lugar) * 5);
            hoja.Numero(seccion.Aciertos);
            hoja.Numero(seccion.Errores);
            hoja.Numero(seccion.NoSe);
            hoja.Numero(seccion.Omitidas);
            hoja.Numero(seccion.Puntaje, 3);
        }
        // The last three columns start after every section block, whichever sections this row has.
        hoja.Columna(inicio + static_cast<int>(secciones.size()) * 5);
        hoja.Texto(NombreEstado(fila.estado));
        // A negative minute count leaves the cell blank.
        if (fila.minutos >= 0) {
            hoja.Numero(static_cast<double>(fila.minutos));
        } else {
            hoja.Vacia();
        }
        hoja.Texto(Cp1252AUtf8(fila.archivo));
    }
}

void HojaRespuestas(LibroXlsx& libro, const std::vector<FilaResultados>& filas)
{
    std::size_t reactivos = 0;
    for (const FilaResultados& fila : filas) {
        // The sheet gets as many item columns as the longest options list in any row.
        reactivos = std::max(reactivos, fila.opciones.size());
    }
    std::vector<std::string> titulos = {"Ficha", "Tipo"};
    std::vector<double> anchos = {12, 6};
    for (std::size_t n = 1; n <= reactivos; ++n) {
        titulos.push_back("Reactivo " + std::to_string(n));
        anchos.push_back(11);
    }
    LibroXlsx::Hoja& hoja = libro.AgregaHoja("Respuestas", titulos, anchos);
    for (const FilaResultados& fila : filas) {
        hoja.NuevaFila();
        // The Ficha is the first field of the row's line.
        hoja.Texto(Cp1252AUtf8(Campos(fila.linea).front()));
        hoja.Numero(fila.tipo);
        for (const int opcion : fila.opciones) {
            // An unanswered item (0) becomes a blank cell.
            if (opcion > 0) {
                hoja.Numero(opcion);
            } else {
                hoja.Vacia();
            }
        }
    }
}

} // namespace

std::vector<int> OpcionesPorReactivo(const TPermuta& hoja)
{
    std::vector<int> opciones;
    // The result is indexed by item number minus 1, not by position on the sheet. It grows to fit
    // the highest item seen, so an item number that never appears stays 0.
    for (int p = 1; p <= hoja.Total_Reactivos(); ++p) {
        const int reactivo = hoja.ReactivoEn(p);
        // An item number beyond any bank's size is not a column to open.
        if (reactivo < 1 || reactivo > 10000) {
            continue;
        }
        if (opciones.size() < static_cast<std::size_t>(reactivo)) {
            opciones.resize(static_cast<std::size_t>(reactivo));
        }
        const int respuesta = hoja.RespuestaDe(p);
        // Example: item 7 at position 2, answered with 3, where OpcionEn(2, 3) gives 1, stores 2
        // at index 6.
        opciones[static_cast<std::size_t>(reactivo - 1)] =
            respuesta > 0 ? hoja.OpcionEn(p, respuesta) + 1 : 0;
    }
    return opciones;
}

void GrabaLibroResultados(const std::filesystem::path& destino, const std::vector<FilaResultados>& filas)
{
    LibroXlsx libro;
    // Nothing is caught here, so any exception from building or saving the book reaches the
    // caller.
    HojaResultados(libro, filas);
    HojaRespuestas(libro, filas);
    libro.Graba(destino);
}

} // namespace talvori
