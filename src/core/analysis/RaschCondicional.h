#pragma once

#include <optional>
#include <vector>

namespace talvori {

// The Rasch model fitted by conditional maximum likelihood: item difficulties on the logit scale
// estimated from the items' right answers and the number of candidates at each raw score alone,
// with no person parameters, as psychometric packages such as R's eRm do. Every candidate must
// have held every item, and no item may have been got right by everybody or by nobody (such items
// have no finite difficulty: leave them out and lower the raw scores accordingly).
class RaschCondicional final
{
public:
    struct Datos
    {
        // Right answers on each item.
        std::vector<long long> AciertosReactivo;
        // Candidates with each raw score 0 to k (k items).
        std::vector<long long> CandidatosPorPuntaje;
        // AciertosPorPuntaje[i][r]: right answers on item i among the candidates with raw score r.
        std::vector<std::vector<long long>> AciertosPorPuntaje;
    };

    struct Resultado
    {
        // Difficulty of each item, the items averaging 0, and its standard error.
        std::vector<double> Dificultad;
        std::vector<double> Error;
        // Mean squares of the standardised residuals, information-weighted (infit) and plain
        // (outfit), over the candidates with a raw score other than 0 or k; 1 is the model's value.
        std::vector<double> Infit;
        std::vector<double> Outfit;
        // Maximum-likelihood ability of each raw score 0 to k and its standard error; empty for 0
        // and k, whose ability is not finite.
        std::vector<std::optional<double>> Medida;
        std::vector<std::optional<double>> ErrorMedida;
    };

    // nullopt with fewer than two items, an item with no wrong or no right answer, or data that do
    // not agree with one another.
    static std::optional<Resultado> Estima(const Datos& datos);

    // The test information at ability theta: the sum over the items of P (1 - P).
    static double Informacion(const std::vector<double>& dificultades, double theta);

    // The ability whose expected raw score is r (0 < r < number of items).
    static double MedidaDePuntaje(const std::vector<double>& dificultades, int puntaje);
};

} // namespace talvori
