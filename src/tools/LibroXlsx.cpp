/*
 * Builds an .xlsx workbook with libxlsxwriter in a temporary file, then copies its bytes onto the
 * destination. The shared Estado holds the library's workbook and the formats created once in the
 * constructor; every Hoja keeps a reference to it to reach those formats. A Hoja writes cells
 * through a cursor (row, column) that each call advances. Graba must come last: it sets each
 * sheet's autofilter, closes the workbook, and hands the temporary file to GrabaArchivoAtomico.
 * The destructor closes the workbook if Graba never did, and deletes the temporary file.
 */
#include "tools/LibroXlsx.h"

#include "core/datafiles/ArchivoAtomico.h"
#include "core/datafiles/Cp1252.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/Fechas.h"
#include "core/datafiles/Numeros.h"

#include <algorithm>
#include <random>
#include <xlsxwriter.h>

namespace talvori {

namespace {

// Names the scratch file with two random_device draws in the system's temporary folder.
std::filesystem::path TemporalPrivado()
{
    std::random_device azar;
    std::error_code error;
    auto carpeta = std::filesystem::temp_directory_path(error);
    // The error_code overload reports failure instead of throwing; in that case the current
    // working folder is used.
    if (error) {
        carpeta = ".";
    }
    return carpeta / ("talvori-libro-" + std::to_string(azar()) + std::to_string(azar()) + ".xlsx");
}

} // namespace

struct LibroXlsx::Estado
{
    // Chosen as the Estado is built, because workbook_new in the constructor needs the file name.
    std::filesystem::path temporal = TemporalPrivado();
    lxw_workbook* libro = nullptr;
    lxw_format* titulo = nullptr;
    lxw_format* fecha = nullptr;
    // Indexed by number of decimals: decimales[2] shows 3.14159 as 3.14.
    lxw_format* decimales[4] = {};
    // Set by Graba before workbook_close, so the destructor never closes the same workbook twice,
    // even when that close fails.
    bool cerrado = false;
};

LibroXlsx::LibroXlsx() : m_estado(std::make_unique<Estado>())
{
    m_estado->libro = workbook_new(m_estado->temporal.string().c_str());
    if (m_estado->libro == nullptr) {
        throw ErrorTalvori(Utf8ACp1252("no se pudo crear el libro de cálculo"));
    }
    m_estado->titulo = workbook_add_format(m_estado->libro);
    format_set_bold(m_estado->titulo);
    m_estado->fecha = workbook_add_format(m_estado->libro);
    format_set_num_format(m_estado->fecha, "dd/mm/yyyy");
    // Position d holds the pattern with d decimals, e.g. d = 3 gives "0.000".
    const char* formatos[4] = {"0", "0.0", "0.00", "0.000"};
    for (int d = 0; d < 4; ++d) {
        m_estado->decimales[d] = workbook_add_format(m_estado->libro);
        format_set_num_format(m_estado->decimales[d], formatos[d]);
    }
}

LibroXlsx::~LibroXlsx()
{
    // The workbook is closed only when Graba did not already close it. The removal uses an
    // error_code so the destructor cannot throw when the file is already gone.
    if (!m_estado->cerrado) {
        workbook_close(m_estado->libro);
    }
    std::error_code error;
    std::filesystem::remove(m_estado->temporal, error);
}

// Titles go in row 0, with widths defaulting to 10 where anchos is shorter. The returned reference
// stays valid while the workbook lives, because each Hoja sits behind its own unique_ptr.
LibroXlsx::Hoja& LibroXlsx::AgregaHoja(const std::string& nombre, const std::vector<std::string>& titulos,
                                       const std::vector<double>& anchos)
{
    lxw_worksheet* hoja = workbook_add_worksheet(m_estado->libro, nombre.c_str());
    if (hoja == nullptr) {
        throw ErrorTalvori(Utf8ACp1252("no se pudo crear la hoja ") + Utf8ACp1252(nombre));
    }
    for (std::size_t c = 0; c < titulos.size(); ++c) {
        const auto columna = static_cast<lxw_col_t>(c);
        worksheet_write_string(hoja, 0, columna, titulos[c].c_str(), m_estado->titulo);
        worksheet_set_column(hoja, columna, columna, c < anchos.size() ? anchos[c] : 10.0, nullptr);
    }
    worksheet_freeze_panes(hoja, 1, 0);
    // The column count is kept so that Cierra can size the autofilter. The cursor starts on the
    // title row.
    m_hojas.push_back(std::make_unique<Hoja>(*m_estado, hoja, static_cast<int>(titulos.size())));
    return *m_hojas.back();
}

void LibroXlsx::Graba(const std::filesystem::path& destino)
{
    // The autofilters must be set before workbook_close assembles the file.
    for (const auto& hoja : m_hojas) {
        hoja->Cierra();
    }
    m_estado->cerrado = true;
    const lxw_error error = workbook_close(m_estado->libro);
    if (error != LXW_NO_ERROR) {
        throw ErrorTalvori(Utf8ACp1252("no se pudo armar el libro: ") + lxw_strerror(error));
    }
    // The temporary file is not deleted here; the destructor does that.
    GrabaArchivoAtomico(destino, LeeArchivoCompleto(m_estado->temporal));
}

LibroXlsx::Hoja::Hoja(LibroXlsx::Estado& libro, void* hoja, int columnas)
    : m_libro(libro), m_hoja(hoja), m_columnas(columnas)
{}

void LibroXlsx::Hoja::NuevaFila()
{
    // The first call moves from the title row 0 to row 1.
    ++m_fila;
    m_columna = 0;
}

void LibroXlsx::Hoja::Texto(const std::string& texto)
{
    // An empty text leaves the cell blank but still advances the column, which keeps later cells
    // aligned under their titles.
    if (!texto.empty()) {
        worksheet_write_string(static_cast<lxw_worksheet*>(m_hoja), static_cast<lxw_row_t>(m_fila),
                               static_cast<lxw_col_t>(m_columna), texto.c_str(), nullptr);
    }
    ++m_columna;
}

void LibroXlsx::Hoja::Numero(double valor, int decimales)
{
    // A negative count uses no format. Counts above 3 are clamped, so 5 decimals show as "0.000".
    worksheet_write_number(static_cast<lxw_worksheet*>(m_hoja), static_cast<lxw_row_t>(m_fila),
                           static_cast<lxw_col_t>(m_columna), valor,
                           decimales < 0 ? nullptr : m_libro.decimales[std::min(decimales, 3)]);
    ++m_columna;
}

void LibroXlsx::Hoja::Fecha(const std::string& texto)
{
    // Spreadsheets count days from 1900: an earlier one stays text.
    if (!EsFechaCorta(texto) || texto.compare(6, 4, "1900") < 0) {
        Texto(texto);
        return;
    }
    // Zero-initialised, so the time part is midnight.
    lxw_datetime dia{};
    dia.day = std::stoi(texto.substr(0, 2));
    dia.month = std::stoi(texto.substr(3, 2));
    dia.year = std::stoi(texto.substr(6, 4));
    worksheet_write_datetime(static_cast<lxw_worksheet*>(m_hoja), static_cast<lxw_row_t>(m_fila),
                             static_cast<lxw_col_t>(m_columna), &dia, m_libro.fecha);
    ++m_columna;
}

void LibroXlsx::Hoja::NumeroOTexto(const std::string& texto, int decimales)
{
    // An empty text always goes to Texto and stays blank, whatever ConvierteReal makes of it.
    if (const auto valor = ConvierteReal(texto); valor && !texto.empty()) {
        Numero(*valor, decimales);
    } else {
        Texto(texto);
    }
}

void LibroXlsx::Hoja::Vacia()
{
    // Leaves one cell blank by moving on.
    ++m_columna;
}

void LibroXlsx::Hoja::Cierra()
{
    // Covers row 0 through the last row reached. For example, 3 titles and 10 NuevaFila calls give
    // rows 0 to 10 and columns 0 to 2. A sheet without titles gets no filter.
    if (m_columnas > 0) {
        worksheet_autofilter(static_cast<lxw_worksheet*>(m_hoja), 0, 0, static_cast<lxw_row_t>(m_fila),
                             static_cast<lxw_col_t>(m_columnas - 1));
    }
}

} // namespace talvori
