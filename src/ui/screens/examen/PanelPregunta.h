#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <filesystem>

class QColor;
class QWidget;

namespace talvori {

struct ContenidoPosicion;
class TBtnCool;
class VisorHtml;

// The question and its five options on the exam's panel: the question's viewer, one viewer per
// option and the round buttons a to e that choose one. It shows a position, keeps the chosen
// button's look and names the controls for a screen reader; what an answer means is the screen's.
class PanelPregunta final : public QObject
{
    Q_OBJECT

public:
    PanelPregunta(QWidget& panel, const std::filesystem::path& carpetaImagenes);

    VisorHtml& Visor() { return *m_visor; }
    // The button of option 1 to 5.
    TBtnCool& Boton(int opcion) { return *m_nOpc[Indice(opcion)]; }
    const TBtnCool& Boton(int opcion) const { return *m_nOpc[Indice(opcion)]; }

    // The question and options of a position, its buttons enabled where the option exists and none
    // chosen.
    void Muestra(const ContenidoPosicion& contenido);
    // The candidate's answer (1 to 5) chosen on its button; 0 leaves every button as it is.
    void SeleccionaRespuesta(int respuesta);
    // Option n keeps its chosen look; every other chosen button is released.
    void MarcaOpcion(int n);
    // Option n chosen from the keyboard: its button takes the look a click gives it.
    void Elige(int opcion);
    void HabilitaOpciones(bool activas);
    // An option as the review shows it: on its background, chosen or not.
    void MuestraEnRevision(int opcion, const QColor& fondo, bool elegida);
    // The viewers' widths for the picture beside them; 0 leaves a width as it is.
    void AjustaAnchos(int anchoVisor, int anchoOpciones);
    // Names the question and the option buttons of position Numero for a screen reader: each
    // button by its letter and text, as the candidate sees them side by side, then its note when
    // it has one (the review's "correcta").
    void NombraPosicion(int Numero, const std::array<QString, 5>& notas = {});
    // A screen reader moves to the question just shown and says "Pregunta N" and its text once,
    // then the review's word on the answer when there is one, the picture's description when
    // there is one, and whether a reading text goes with it; the keyboard stays with the window.
    void PresentaAlLector(const QString& revision, const QString& descripcionImagen, bool conTexto);
    // A screen reader hears the answer just given: it moves to the option, now checked.
    void AnunciaRespuesta(int opcion);

signals:
    // The mouse was released on the button of an option (1 to 5).
    void OpcionSoltada(int opcion);

private:
    static std::size_t Indice(int opcion) { return static_cast<std::size_t>(opcion - 1); }
    void CreaBotones(QWidget& panel);
    void PonCaptionOpcion(int opcion, bool seleccionada);

    VisorHtml* m_visor = nullptr;
    std::array<VisorHtml*, 5> m_vOpc{};
    std::array<TBtnCool*, 5> m_nOpc{};
};

} // namespace talvori
