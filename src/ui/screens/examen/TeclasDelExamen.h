#pragma once

#include "core/exam/ReglasExamen.h"

class QEvent;
class QKeyEvent;
class QObject;
class QString;
class QWidget;

namespace talvori {

// The keyboard of the exam screen: it sees every key of the window before the control with the
// focus and turns it into the screen's commands. Arrows and Enter move through the questions
// (Up and Down scroll a reading text with its bar instead), a to e answer, m marks, t, i and s
// work the aids, Escape leaves, and F1 does nothing. A letter with Alt, Ctrl or Meta is a shortcut,
// not the letter. Tab moves among the screen's buttons; Enter or Space presses the one it reached,
// and any other key of the exam gives the keyboard back to the question, so that Enter is the
// exam's again.
class TeclasDelExamen
{
public:
    // What the keys ask of the screen; each returns whether it took the key.
    class Acciones
    {
    public:
        virtual bool DesplazaTexto(int tecla) = 0;
        // Arrows and Enter.
        virtual void Navega(int tecla) = 0;
        // Whether typed characters act now: a question on show, the one the grid has pressed.
        virtual bool AceptaCaracteres() const = 0;
        virtual bool RespondeConTecla(int opcion) = 0;
        virtual bool MarcaConTecla() = 0;
        virtual bool AyudaConTecla(AccionTecla accion) = 0;
        virtual void Sale() = 0;

    protected:
        ~Acciones() = default;
    };

    TeclasDelExamen(QWidget& ventana, Acciones& acciones);

    // A key event of the application: true when the screen took it.
    bool Atiende(QObject* objeto, QEvent* evento);

private:
    // The button that Tab reached, while it has the keyboard.
    QWidget* BotonConFoco() const;
    bool PulsaConEnter(QWidget& boton, const QKeyEvent& tecla);
    void DevuelveTeclado();
    bool TeclaAbajo(int tecla);
    bool Caracter(const QString& texto);
    bool TeclaArriba(int tecla);

    QWidget& m_ventana;
    Acciones& m_acciones;
};

} // namespace talvori
