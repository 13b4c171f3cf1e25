#pragma once

#include <string_view>

namespace talvori {

class VisorHtml;

enum class PantallaVisor
{
    Entrada,
    Examen,
    Resultados,
    Salir,
};

// Gives a viewer the look its screen asks for, by the viewer's control name ("Visor", "VisorInst",
// "Visor1", "Visor2"; "Visor", "VOpc1" to "VOpc5", "VisorTexto"; "VisorResult", "VisorLeyenda";
// "visor"): background, text colour, fonts, margins, scroll bars, pictures, selection, and the
// disabled state of the exam's option viewers. A name the screen does not have gets the screen's
// common settings only. Showing or hiding a viewer is left to its screen.
void AplicaAjustesVisor(VisorHtml& visor, PantallaVisor pantalla, std::string_view nombre);

} // namespace talvori
