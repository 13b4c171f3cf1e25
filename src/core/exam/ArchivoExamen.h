#pragma once

#include "core/datafiles/LectorDeLineas.h"
#include "core/datafiles/Lineas.h"
#include "core/exam/TPermutaRec.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace talvori {

class TPermuta;

// The candidate's identification kept after the positions of an exam file.
struct ColaExamen
{
    std::string Ficha;
    std::string TipoExamen;
    std::string Tiempo;
    std::string RegistroFicha; // empty when the file has no fourth trailer line
    // Whether the exam ended (by its confirmation or its time limit), kept as a fifth trailer line
    // that readers of the four-line trailer skip; nullopt when the file has none (written before
    // the line was kept).
    std::optional<bool> Terminado;
};

// The lines of an exam file: "Ver 1.0 Permutaciones", the position count, the two shuffle flags,
// 4 + CantOpciones lines per position and a trailer of four lines. Writing builds them from a
// sheet; reading walks the unscrambled text's lines in order, raising an ErrorTalvori at a line
// that is missing or not an integer.
class ArchivoExamen final
{
public:
    static constexpr const char* Encabezado = "Ver 1.0 Permutaciones";
    static constexpr const char* ExamenTerminado = "Terminado";
    static constexpr const char* ExamenEnCurso = "En curso";

    static Lineas Arma(const TPermuta& hoja, const ColaExamen& cola);

    // `plano` must outlive the reader.
    ArchivoExamen(std::string_view plano, int cantOpciones);

    std::size_t CantidadDeLineas() const { return m_lineas.Cantidad(); }
    // Line 1 is exactly the header (letter case included).
    bool EncabezadoValido() const { return m_encabezadoValido; }
    // Lines 2 to 4: the position count and the two flags ("true" or anything else).
    void LeeCabecera();
    int Total() const { return m_total; }
    bool PermutaReactivos() const { return m_permutaReactivos; }
    bool PermutaOpciones() const { return m_permutaOpciones; }
    // The file holds every position record and the three trailer lines its count promises.
    bool CabenPosiciones() const;
    // The next position record; textoVersion receives its version line as written.
    TPermutaRec LeePosicion(std::string& textoVersion);
    // Three trailer lines, the record line and the state line when present.
    ColaExamen LeeCola();

private:
    std::string_view Siguiente();
    // Inline: called for nearly every line of thousands of files.
    int SiguienteEntero()
    {
        int valor = 0;
        return m_lineas.SiguienteCorto(valor) ? valor : SiguienteEnteroLargo();
    }
    // A line that is not one to three plain digits, read as EnteroObligatorio reads it.
    int SiguienteEnteroLargo();

    LectorDeLineas m_lineas;
    bool m_encabezadoValido = false;
    int m_cantOpciones = 0;
    int m_total = 0;
    bool m_permutaReactivos = false;
    bool m_permutaOpciones = false;
};

} // namespace talvori
