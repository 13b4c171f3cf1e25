#pragma once

#include "core/analysis/EstadisticaOpcion.h"

#include <array>
#include <optional>
#include <string>

namespace talvori {

// Why an item is worth a second look; an item may have several reasons at once.
enum MotivoRevision : unsigned
{
    MotivoMuyDificil = 1U << 0,             // facilidad below 0.20
    MotivoMuyFacil = 1U << 1,               // facilidad above 0.95
    MotivoSinDiscriminacion = 1U << 2,      // right answers or rest scores do not vary
    MotivoDiscriminacionBaja = 1U << 3,     // discriminacion below 0.10 and above -0.10
    MotivoOpcionNoElegida = 1U << 4,        // a wrong option shown and nobody chose it
    MotivoClaveEquivocada = 1U << 5,        // discriminacion -0.10 or lower: the key may be wrong
    MotivoOmisionAlta = 1U << 6,            // more than 20 % left it unanswered
    MotivoDistractorAtractivo = 1U << 7,    // a wrong option draws the stronger candidates
    MotivoVersionesDistintas = 1U << 8,     // its versions differ strongly in facilidad or discrimination
    MotivoClaveSuperadaEnVersion = 1U << 9, // in one version a wrong option outdraws the key among the best
};

// Where the Rasch difficulty of an item stands.
enum class EstadoRasch
{
    SinCalcular,    // no Rasch analysis for this row (a version's row, or too few data)
    Estimado,       // RaschDificultad and RaschError hold it
    TodosAcertaron, // no finite difficulty: everybody got it right
    NadieAcerto,    // no finite difficulty: nobody got it right
};

// The figures of one bank item over the exam files of one exam type, in all its versions together
// (Version 0) or in one version. Codes are the bank option
// chosen, as scoring counts them: 0 omitted, 1 right, 2 to 4 wrong, 5 don't know.
struct EstadisticaReactivo
{
    int Reactivo = 0;
    int Version = 0;     // 0: every version together
    std::string Seccion; // name of the section holding the item, Windows-1252
    long long Presentados = 0;
    long long Aciertos = 0;
    long long Errores = 0;
    long long NoSe = 0;
    long long Omitidas = 0;
    std::array<long long, 5> Opcion{}; // Opcion[c - 1]: candidates who chose bank option c
    double Facilidad = 0;              // Aciertos / Presentados
    // Item-rest correlation: right (1) or not (0) against the right answers on the other items of
    // the candidate's exam. Empty when either does not vary.
    std::optional<double> Discriminacion;
    // D index: facilidad in the upper 27 % by right answers minus facilidad in the lower 27 %.
    std::optional<double> IndiceD;
    // KR-20 of the exam type without this item.
    std::optional<double> KR20SinReactivo;
    // Opciones[c]: bank option c (1 the key, 2 to 4 wrong, 5 don't know); Opciones[0]: omitted.
    std::array<EstadisticaOpcion, 6> Opciones{};
    EstadoRasch Rasch = EstadoRasch::SinCalcular;
    std::optional<double> RaschDificultad; // logits, the estimated items of the type averaging 0
    std::optional<double> RaschError;
    std::optional<double> Infit;
    std::optional<double> Outfit;
    unsigned Motivos = 0;            // MotivoRevision flags
    unsigned OpcionesNoElegidas = 0; // bit c set: wrong bank option c (2 to 4) shown and never chosen
    bool Revisar() const { return Motivos != 0; }
};

} // namespace talvori
