/*
 * Lays the printed result sheet out on a fixed character grid. ComponeHojaResultados clears an
 * HojaImpresion to the configured size, places each layout line "label,column,row,kind" twice with
 * PonTexto, and reads the page back with Renglones for TextoImpresion to join. ValorDeTipo turns a
 * line's kind into the value appended to its label.
 */
#include "core/results/HojaImpresion.h"

#include "core/datafiles/Numeros.h"
#include "core/datafiles/TMyStringData.h"
#include "core/exam/TPermuta.h"
#include "core/results/DatosResultado.h"
#include "core/settings/TConfiguracion.h"

#include <algorithm>
#include <optional>

namespace talvori {

namespace {

// The value a layout line's kind appends to its label; nothing for a kind outside 0..13.
std::optional<std::string> ValorDeTipo(int tipo, const TPermuta& hoja, const DatosResultado& datos)
{
    // Kinds 1 to 4 are fields of the candidate's record; kinds 10 to 12 are scores written with no
    // decimals.
    switch (tipo) {
    case 0:
        return std::string();
    case 1:
    case 2:
    case 3:
    case 4:
        return datos.Campo(tipo);
    case 5:
        return EnteroATexto(hoja.TotalAciertos());
    case 6:
        return EnteroATexto(hoja.TotalErrores());
    case 7:
        return RealGeneral(hoja.PuntajeTotal());
    case 8:
        return datos.Fecha;
    case 9:
        return datos.NombreCarrera;
    case 10:
        return RealFijo(hoja.PuntuacionExamen(), 0);
    case 11:
        return RealFijo(hoja.PuntuacionPromedio(), 0);
    case 12:
        return RealFijo(hoja.PuntuacionFinal(), 0);
    // Kind 13 gives "(8.5)" for a recorded 8.5, and "()" when PosicionCalif is 0.
    case 13: {
        // Appended piece by piece: "(" + text + ")" trips a false -Wrestrict of GCC 12 at -O3.
        std::string texto = "(";
        texto += datos.CampoCalificacion();
        texto += ')';
        return texto;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

void HojaImpresion::Limpia(int cols, int rows)
{
    // Negative sizes become 0, which gives an empty page; the fill blanks all 200 x 100 cells.
    m_cols = std::clamp(cols, 0, MaxColumnas);
    m_rows = std::clamp(rows, 0, MaxRenglones);
    m_hoja.fill(' ');
}

void HojaImpresion::PonTexto(long long columna, long long renglon, std::string_view texto)
{
    // Rows between Rows and 100 are stored but never returned by Renglones.
    if (renglon < 1 || renglon > MaxRenglones) {
        return;
    }
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const long long celda = columna + static_cast<long long>(i);
        // Stopping at m_cols, which is never above 200, keeps the index within the row. For
        // example, columna -1 with "abc" skips "a" and "b" and writes "c" at column 1.
        if (celda > m_cols) {
            break;
        }
        if (celda >= 1) {
            m_hoja[static_cast<std::size_t>((renglon - 1) * MaxColumnas + (celda - 1))] = texto[i];
        }
    }
}

Lineas HojaImpresion::Renglones() const
{
    Lineas renglones;
    renglones.reserve(static_cast<std::size_t>(m_rows));
    for (int r = 0; r < m_rows; ++r) {
        const auto inicio = m_hoja.begin() + static_cast<std::ptrdiff_t>(r) * MaxColumnas;
        renglones.emplace_back(inicio, inicio + m_cols);
    }
    return renglones;
}

Lineas ComponeHojaResultados(const TConfiguracion& configuracion, const TPermuta& hoja,
                             const DatosResultado& datos)
{
    HojaImpresion pagina;
    pagina.Limpia(configuracion.Cols, configuracion.Rows);
    TMyStringData items;
    for (int n = 1; n <= 30; ++n) {
        const std::string& linea = configuracion.LineasImp[static_cast<std::size_t>(n)];
        if (linea.empty()) {
            continue;
        }
        items.Separa(linea, ",");
        // The kind is read first: a non-integer kind raises, but a kind outside 0..13 skips the
        // line before its column and row are checked.
        const auto valor = ValorDeTipo(EnteroObligatorio(items.Dato(4)), hoja, datos);
        if (!valor) {
            continue;
        }
        const std::string texto = items.Dato(1) + *valor;
        const long long columna = EnteroObligatorio(items.Dato(2));
        const long long renglon = EnteroObligatorio(items.Dato(3));
        pagina.PonTexto(columna, renglon, texto);
        // For example, "Aciertos: ,10,5,5" with 12 correct answers, IncX 53 and IncY 0 puts
        // "Aciertos: 12" at columns 10 and 63 of row 5.
        pagina.PonTexto(columna + configuracion.IncX, renglon + configuracion.IncY, texto);
    }
    return pagina.Renglones();
}

std::string TextoImpresion(const Lineas& renglones)
{
    std::string texto;
    for (const auto& renglon : renglones) {
        texto += renglon;
        texto += "\r\n";
    }
    return texto;
}

} // namespace talvori
