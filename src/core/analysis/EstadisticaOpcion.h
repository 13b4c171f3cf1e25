#pragma once

#include <optional>

namespace talvori {

// What is worth noticing about one option of an item.
enum MarcaOpcion : unsigned
{
    // A wrong option that the stronger candidates are drawn to: its correlation with the rest
    // score is positive, or more of the upper group chose it than the key.
    MarcaDistractorAtractivo = 1U << 0,
    // A wrong option chosen by fewer than 5 % of the candidates: it hardly distracts anyone.
    MarcaPocoElegida = 1U << 1,
};

// How the candidates who held an item used one of its bank options.
struct EstadisticaOpcion
{
    long long Veces = 0;
    double Proporcion = 0; // Veces / candidates who held the item
    // Candidates of the upper and of the lower 27 % by right answers who chose it. A score shared
    // across a group's edge is split in proportion, so the counts may have a fraction.
    double Superior = 0;
    double Inferior = 0;
    std::optional<double> MediaAciertos; // mean right answers of those who chose it
    // Point-biserial correlation of choosing it with the right answers on the other items.
    std::optional<double> Correlacion;
    unsigned Marcas = 0; // MarcaOpcion flags
};

} // namespace talvori
