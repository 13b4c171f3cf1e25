#pragma once

#include <QObject>
#include <QString>

#include <array>

class QEventLoop;
class QLabel;
class QWidget;

namespace talvori {

class PanelPregunta;
class TPermuta;

// The review after the results: the finished exam shown read-only, each position with the right
// option on green and the candidate's other choice on red (amber for his don't-know answer), and
// the legend of the grid's colours under the grid. It lasts until the candidate leaves it.
class RevisionDelExamen final : public QObject
{
    Q_OBJECT

public:
    explicit RevisionDelExamen(QWidget& panel);

    bool Activa() const { return m_activa; }
    // From now on the screen is in review; the legend shows while the grid does.
    void Empieza(bool mallaVisible);
    // The legend goes with its grid, which the reading aids hide and show.
    void SigueALaMalla(bool mallaVisible);
    // The options of position Numero in the review's look; the candidate's answer stays chosen.
    void MuestraPosicion(PanelPregunta& pregunta, const TPermuta& permuta, int Numero);
    // What a screen reader says of position Numero besides its text: each option's note (the right
    // one "correcta"; the candidate's choice "tu respuesta, " and how it went), and his answer with
    // how it went, "omitida" when there is none.
    static std::array<QString, 5> NotasDeOpciones(const TPermuta& permuta, int Numero);
    static QString ResumenParaLector(const TPermuta& permuta, int Numero);
    // Runs until Termina: the candidate is looking at the review.
    void Espera();
    void Termina();

private:
    QLabel* m_leyenda = nullptr;
    bool m_activa = false;
    QEventLoop* m_bucle = nullptr;
};

} // namespace talvori
