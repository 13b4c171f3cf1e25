#pragma once

#include "core/analysis/DistribucionAciertos.h"
#include "core/analysis/EstadisticaReactivo.h"
#include "core/analysis/ResumenSeccion.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace talvori {

// The analysis of every exam file of one exam type.
struct ResumenTipo
{
    // Standard scores 200 to 800 in bins of 50; 800 falls in the last bin.
    static constexpr int InicioHistograma = 200;
    static constexpr int AnchoClase = 50;
    static constexpr int Clases = 12;

    int Tipo = 0;
    std::string Nombre; // the exam type's name from the exam-type table, Windows-1252; may be empty
    long long Candidatos = 0;
    double MediaPuntaje = 0;    // the raw score PuntajeTotal
    double DesvPuntaje = 0;     // population standard deviation
    double MediaPuntuacion = 0; // the standard score PuntuacionExamen
    double DesvPuntuacion = 0;
    double MediaAciertos = 0; // right answers on the items of the sections
    double DesvAciertos = 0;
    // Kuder-Richardson 20 over the analysed items; empty with fewer than two items or when the
    // number of right answers does not vary.
    std::optional<double> KR20;
    std::optional<double> ErrorMedida; // DesvAciertos x sqrt(1 - KR20), empty when KR20 is or > 1
    // The same in points of the 200-800 scale: 100 / the norms' standard deviation times as much.
    std::optional<double> ErrorMedidaEscala;
    // Fewer candidates than AnalisisReactivos::CandidatosMinimos: figures are shown but no item
    // is flagged, and KR-20 and the error of measurement are unreliable.
    bool PocosCandidatos = false;
    DistribucionAciertos Distribucion; // right answers in the sections
    std::array<long long, Clases> Histograma{};
    std::vector<ResumenSeccion> Secciones;
    std::vector<EstadisticaReactivo> Reactivos; // bank order, every version together
    // One row per version of every item that was shown in more than one version, in bank order
    // and then version order.
    std::vector<EstadisticaReactivo> PorVersion;
    // The Rasch analysis: done with 30 candidates or more when every candidate held every item, at
    // least two items have a finite difficulty and the data have a finite estimate.
    // MedidaPorAciertos[r]: the ability of a candidate with r right answers
    // in the sections (empty where it is not finite), and its standard error.
    bool RaschEstimado = false;
    std::vector<std::optional<double>> MedidaPorAciertos;
    std::vector<std::optional<double>> ErrorPorAciertos;
};

} // namespace talvori
