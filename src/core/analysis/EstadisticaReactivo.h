#pragma once

#include <array>
#include <optional>
#include <string>

namespace talvori {

// Why an item is worth a second look; an item may have several reasons at once.
enum MotivoRevision : unsigned
{
    MotivoMuyDificil = 1U << 0,         // facilidad below 0.20
    MotivoMuyFacil = 1U << 1,           // facilidad above 0.95
    MotivoSinDiscriminacion = 1U << 2,  // right answers or rest scores do not vary
    MotivoDiscriminacionBaja = 1U << 3, // discriminacion below 0.10 (a wrong key shows as negative)
    MotivoOpcionNoElegida = 1U << 4,    // 20 or more candidates and a wrong option nobody chose
};

// The figures of one bank item over the exam files of one exam type. Codes are the bank option
// chosen, as scoring counts them: 0 omitted, 1 right, 2 to 4 wrong, 5 don't know.
struct EstadisticaReactivo
{
    int Reactivo = 0;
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
    unsigned Motivos = 0;            // MotivoRevision flags
    unsigned OpcionesNoElegidas = 0; // bit c set: wrong bank option c (2 to 4) shown and never chosen
    bool Revisar() const { return Motivos != 0; }
};

} // namespace talvori
