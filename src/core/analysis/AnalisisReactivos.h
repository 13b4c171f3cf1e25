#pragma once

#include "core/analysis/ResumenTipo.h"
#include "core/exam/TSeccionRec.h"

#include <array>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace talvori {

struct NormasExamen;
class TPermuta;

// The item analysis of an exam day: how many candidates held each bank item and what they chose,
// how easy it was (facilidad), how well it told stronger candidates from weaker ones
// (discriminacion, D index, each option's pull), per exam type and section the spread of right
// answers and the internal consistency (KR-20), each item in all its versions together and in
// each version, and the items' Rasch difficulties. Exams are counted one at a time and only counts
// by item, option and number of right answers are kept, so memory depends on the items, versions
// and exam types, never on the number of exams.
class AnalisisReactivos final
{
public:
    // Below this facilidad or above the next an item is too hard or too easy to tell candidates apart.
    static constexpr double FacilidadMinima = 0.20;
    static constexpr double FacilidadMaxima = 0.95;
    // Below this discrimination an item tells candidates apart poorly; at or below the next,
    // stronger candidates miss it more than weaker ones: the key may be wrong.
    static constexpr double DiscriminacionMinima = 0.10;
    static constexpr double DiscriminacionClaveEquivocada = -0.10;
    // More than this share of candidates left the item unanswered.
    static constexpr double OmisionAlta = 0.20;
    // A wrong option chosen by fewer than this share hardly distracts.
    static constexpr double EleccionMinima = 0.05;
    // Versions of an item differ strongly when their facilidad differs by this much or more, or
    // their discrimination by the next.
    static constexpr double DiferenciaFacilidad = 0.20;
    static constexpr double DiferenciaDiscriminacion = 0.30;
    // ... and the difference is this many standard errors or more, so that chance across many
    // items does not flag any.
    static constexpr double ZVersiones = 4;
    // The upper and lower groups of the D index and the options' counts.
    static constexpr double GrupoExtremo = 0.27;
    // With fewer candidates (in a type, or in a version) no item is flagged: chance alone moves
    // the figures more than the limits allow.
    static constexpr long long CandidatosMinimos = 30;

    // Counts one exam of exam type `tipo` whose sections and norms are `normas` (the same for every
    // exam of the type). Items are counted as scoring counts them: a position whose item lies in no
    // section, or whose answer is no bank option, is left out.
    void Agrega(int tipo, const NormasExamen& normas, const TPermuta& hoja);

    // The figures of every exam type counted so far, in type order, items in bank order.
    std::vector<ResumenTipo> Resultados() const;

private:
    // Cuentas[t][c]: candidates with t right answers in the sections who gave code c.
    using PorAciertos = std::vector<std::array<std::uint32_t, 6>>;

    struct AcumuladoReactivo
    {
        int Reactivo = 0;
        int Seccion = -1;       // index in the type's sections; -1 for an item in no section
        unsigned Ofrecidas = 0; // bit c: bank option c was shown
        // The counts of each version; all versions together are their sum, made once at the end
        // rather than counted with every exam. Few: found by looking through.
        std::vector<std::pair<int, PorAciertos>> Versiones;
    };

    struct AcumuladoTipo
    {
        std::vector<TSeccionRec> Secciones;
        double DesviacionNormas = 0;
        long long Candidatos = 0;
        double SumaPuntaje = 0;
        double SumaPuntaje2 = 0;
        double SumaPuntuacion = 0;
        double SumaPuntuacion2 = 0;
        std::array<long long, ResumenTipo::Clases> Histograma{};
        std::vector<long long> CandidatosPorAciertos;
        std::vector<std::vector<long long>> PorAciertosSeccion; // [section][right answers in it]
        std::vector<std::size_t> Denso;                // bank item -> entry of Reactivos + 1, 0 if none
        std::unordered_map<int, std::size_t> Disperso; // the same for items from ReactivosEnTabla on
        std::vector<AcumuladoReactivo> Reactivos;
    };

    struct Marca
    {
        std::size_t Reactivo;
        int Codigo;
        int Version;
    };

    static constexpr int ReactivosEnTabla = 1 << 16;

    static std::size_t EntradaDe(AcumuladoTipo& tipo, int reactivo);
    // The counts of every version of an item together: the only version's own, or their sum
    // made in `suma`.
    static const PorAciertos& TodasLasVersiones(const AcumuladoReactivo& reactivo, PorAciertos& suma);
    static ResumenTipo Resume(int numero, const AcumuladoTipo& tipo);

    std::map<int, AcumuladoTipo> m_tipos;
    std::vector<Marca> m_marcas;   // the counted positions of the exam being added
    std::vector<int> m_porSeccion; // right answers per section of the exam being added
};

} // namespace talvori
