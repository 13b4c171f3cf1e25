#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace talvori {

// A spreadsheet workbook (.xlsx) built sheet by sheet and then saved whole: written first to a
// private temporary file and put in place like every file this program replaces, so that the
// target is either the new workbook or what it was before. Texts are UTF-8.
class LibroXlsx final
{
public:
    class Hoja;

    LibroXlsx();
    ~LibroXlsx();
    LibroXlsx(const LibroXlsx&) = delete;
    LibroXlsx& operator=(const LibroXlsx&) = delete;

    // A new sheet with its title row (bold, frozen, with an autofilter over the columns once the
    // sheet is finished) and the widths of its columns in characters.
    Hoja& AgregaHoja(const std::string& nombre, const std::vector<std::string>& titulos,
                     const std::vector<double>& anchos);

    // Finishes the sheets and replaces destino. Raises an ErrorTalvori naming the file when it
    // cannot be written; destino is then untouched.
    void Graba(const std::filesystem::path& destino);

    struct Estado;

private:
    std::unique_ptr<Estado> m_estado;
    std::vector<std::unique_ptr<Hoja>> m_hojas;
};

class LibroXlsx::Hoja final
{
public:
    Hoja(LibroXlsx::Estado& libro, void* hoja, int columnas);

    // The cells of the next row, from column 0 on: each call writes one cell and moves right.
    void NuevaFila();
    void Texto(const std::string& texto);
    // A figure shown with decimales decimals (0 to 3), or as the spreadsheet likes with -1.
    void Numero(double valor, int decimales = 0);
    // "dd/mm/yyyy" as a date cell; any other text as text.
    void Fecha(const std::string& texto);
    // A number when the text is one (as the data files write it: "." for decimals), text otherwise.
    void NumeroOTexto(const std::string& texto, int decimales = 0);
    void Vacia();
    // Moves to column columna of the current row.
    void Columna(int columna) { m_columna = columna; }

    void Cierra();

private:
    LibroXlsx::Estado& m_libro;
    void* m_hoja;
    int m_columnas;
    int m_fila = 0;
    int m_columna = 0;
};

} // namespace talvori
