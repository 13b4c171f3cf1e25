#pragma once

#include <string>

namespace talvori {

class TPermuta;
class TReactivo;

// What preparing an exam needs of the exam screen: its answer sheet and question bank, its grid,
// its ficha label and clock, restoring an interrupted exam and opening the exam. The exam screen
// answers through a small adapter, and tests through a stand-in, so that the preparation's
// decisions run without widgets.
class ExamenEnPantalla
{
public:
    virtual ~ExamenEnPantalla() = default;

    virtual TPermuta& Permuta1() = 0;
    virtual TReactivo& Reactivo1() = 0;
    // Whole rows of the grid's columns for n items, the first n in use.
    virtual void AjustaMalla(int n) = 0;
    // The ficha label of the exam screen (Windows-1252 text).
    virtual void MuestraFicha(const std::string& ficha) = 0;
    // The exam clock starts from these minutes: hours = m / 60, minutes = m % 60.
    virtual void PonReloj(int minutosTranscurridos) = 0;
    virtual void setMinutosSinGrabar(int minutos) = 0;
    // Reads the candidate's exam file into the sheet and sizes and marks the grid; false when the
    // file cannot be restored.
    virtual bool RecuperaRespuestas() = 0;
    // Shows the exam screen: the exam begins.
    virtual void AbreExamen() = 0;
};

} // namespace talvori
