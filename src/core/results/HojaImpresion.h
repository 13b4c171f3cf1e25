#pragma once

#include "core/datafiles/Lineas.h"

#include <array>
#include <string>
#include <string_view>

namespace talvori {

struct TConfiguracion;
class TPermuta;
struct DatosResultado;

// The page grid of the printed result sheet: 200 columns by 100 rows of one character, addressed
// from (1, 1). Only the first Cols columns and Rows rows form the page; places outside the grid
// are ignored.
class HojaImpresion final
{
public:
    static constexpr int MaxColumnas = 200;
    static constexpr int MaxRenglones = 100;

    // Fills columns 1..cols of rows 1..rows with spaces; larger values are held to the grid.
    void Limpia(int cols, int rows);

    // Writes the text from (columna, renglon) on, one cell per character; characters past column
    // Cols and cells outside the grid are dropped.
    void PonTexto(long long columna, long long renglon, std::string_view texto);

    // The page: Rows lines of Cols characters.
    Lineas Renglones() const;

private:
    std::array<char, MaxColumnas * MaxRenglones> m_hoja{};
    int m_cols = 0;
    int m_rows = 0;
};

// Composes the result sheet from the layout lines L1..L30 of the settings: every line's label and
// value placed at its column and row and again shifted by (IncX, IncY). Returns the page's Rows
// lines of Cols characters. Raises an ErrorTalvori when a layout line's column, row or kind is
// not an integer; the caller then reports "No se puede imprimir a: " + ArchImp.
Lineas ComponeHojaResultados(const TConfiguracion& configuracion, const TPermuta& hoja,
                             const DatosResultado& datos);

// The text sent to the printer: every line of the page followed by CR LF, and nothing else (no
// form feed, no printer codes).
std::string TextoImpresion(const Lineas& renglones);

} // namespace talvori
