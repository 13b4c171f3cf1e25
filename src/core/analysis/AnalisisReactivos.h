#pragma once

#include "core/analysis/ResumenTipo.h"
#include "core/exam/TSeccionRec.h"

#include <map>
#include <unordered_map>
#include <vector>

namespace talvori {

struct NormasExamen;
class TPermuta;

// The item analysis of an exam day: how many candidates held each bank item and what they chose,
// how easy it was (facilidad), how well it told stronger candidates from weaker ones
// (discriminacion), and per exam type the spread of scores and the internal consistency (KR-20).
// Exams are counted one at a time and only sums are kept, so memory depends on the items and exam
// types, never on the number of exams.
class AnalisisReactivos final
{
public:
    // Below this facilidad or above the next an item is too hard or too easy to tell candidates apart.
    static constexpr double FacilidadMinima = 0.20;
    static constexpr double FacilidadMaxima = 0.95;
    static constexpr double DiscriminacionMinima = 0.10;
    // With fewer candidates a wrong option nobody chose says little.
    static constexpr long long PresentadosParaOpciones = 20;

    // Counts one exam of exam type `tipo` whose sections and norms are `normas` (the same for every
    // exam of the type). Items are counted as scoring counts them: a position whose item lies in no
    // section, or whose answer is no bank option, is left out.
    void Agrega(int tipo, const NormasExamen& normas, const TPermuta& hoja);

    // The figures of every exam type counted so far, in type order, items in bank order.
    std::vector<ResumenTipo> Resultados() const;

private:
    struct AcumuladoReactivo
    {
        int Reactivo = 0;
        int Seccion = -1; // index in the type's sections; -1 for an item in no section
        std::array<long long, 6> Codigos{};
        long long SumaTotal = 0;        // sum of the candidates' right answers
        long long SumaTotal2 = 0;       // sum of their squares
        long long SumaAciertoTotal = 0; // sum of the right answers of those who got the item right
        int RestoMinimo = 0;
        int RestoMaximo = 0;
        unsigned Ofrecidas = 0; // bit c: bank option c was shown
    };

    struct AcumuladoTipo
    {
        std::vector<TSeccionRec> Secciones;
        long long Candidatos = 0;
        long long SumaAciertos = 0;
        long long SumaAciertos2 = 0;
        double SumaPuntaje = 0;
        double SumaPuntaje2 = 0;
        double SumaPuntuacion = 0;
        double SumaPuntuacion2 = 0;
        std::array<long long, ResumenTipo::Clases> Histograma{};
        std::vector<std::size_t> Denso;                // bank item -> entry of Reactivos + 1, 0 if none
        std::unordered_map<int, std::size_t> Disperso; // the same for items from ReactivosEnTabla on
        std::vector<AcumuladoReactivo> Reactivos;
    };

    struct Marca
    {
        std::size_t Reactivo;
        int Codigo;
    };

    static constexpr int ReactivosEnTabla = 1 << 16;

    static std::size_t EntradaDe(AcumuladoTipo& tipo, int reactivo);
    static ResumenTipo Resume(int numero, const AcumuladoTipo& tipo);

    std::map<int, AcumuladoTipo> m_tipos;
    std::vector<Marca> m_marcas; // the counted positions of the exam being added
};

} // namespace talvori
