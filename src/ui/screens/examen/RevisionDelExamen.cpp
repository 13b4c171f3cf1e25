/*
 * Gives the finished exam's review its look and its words. A legend label is built once under the
 * grid and kept hidden; Empieza and SigueALaMalla show it only while the review is active and the
 * grid is visible. MuestraPosicion, NotasDeOpciones and ResumenParaLector each take the shown
 * correct option and the candidate's answer from the TPermuta. The first paints the options
 * through the PanelPregunta; the other two give what a screen reader says. Espera runs a local
 * event loop until Termina quits it, so its caller waits until the candidate leaves.
 */
#include "ui/screens/examen/RevisionDelExamen.h"

#include "core/exam/RevisionRespuestas.h"
#include "core/exam/TPermuta.h"
#include "platform/Letras.h"
#include "ui/controls/TNmalla.h"
#include "ui/screens/examen/ControlesExamen.h"
#include "ui/screens/examen/PanelPregunta.h"

#include <QEventLoop>
#include <QLabel>

namespace talvori {

namespace {

// The review's options: the right one on green, the candidate's wrong one on red, his don't-know
// answer on amber (the grid's colours, darkened for white text).
const QColor FondoOpcionCorrecta(30, 112, 52);
const QColor FondoOpcionIncorrecta(150, 38, 38);
const QColor FondoOpcionNoSe(146, 100, 18);

QString Palabra(ClaseRevision clase)
{
    // The view carries its own size and need not end in a null, so it is converted with that size.
    const std::string_view palabra = PalabraDeRevision(clase);
    return QString::fromUtf8(palabra.data(), static_cast<qsizetype>(palabra.size()));
}

// Maps option 1 to 5 to its letter: option 3 gives 'a' + 2, which is 'c'. Callers pass it only an
// answer checked to be within 1 to 5, or a correct option above 0.
QString Letra(int opcion)
{
    return QString(QChar(static_cast<char16_t>(u'a' + opcion - 1)));
}

// One legend entry: three non-breaking spaces on the grid's colour for that class, then its name,
// which is read as UTF-8 so that "No sé" keeps its accent.
QString Muestra(ClaseRevision clase, const char* texto)
{
    return QStringLiteral("<span style=\"background-color:%1\">&nbsp;&nbsp;&nbsp;</span>&nbsp;%2")
        .arg(TNmalla::ColorRevision(clase).name(), QString::fromUtf8(texto));
}

} // namespace

RevisionDelExamen::RevisionDelExamen(QWidget& panel)
{
    m_leyenda = new QLabel(&panel);
    m_leyenda->setObjectName(QStringLiteral("LeyendaRevision"));
    m_leyenda->setGeometry(366, 394, 258, 16);
    m_leyenda->setFont(LetraArial(11, false));
    m_leyenda->setTextFormat(Qt::RichText);
    const QString separa = QStringLiteral("&nbsp;&nbsp;");
    m_leyenda->setText(Muestra(ClaseRevision::Correcta, "Correcta") + separa +
                       Muestra(ClaseRevision::Incorrecta, "Incorrecta") + separa +
                       Muestra(ClaseRevision::NoSe, "No sé") + separa +
                       Muestra(ClaseRevision::Omitida, "Omitida"));
    // Only the names turn white; each swatch keeps its own background from the span.
    QPalette paleta = m_leyenda->palette();
    paleta.setColor(QPalette::WindowText, Qt::white);
    m_leyenda->setPalette(paleta);
    // Stays hidden until Empieza.
    m_leyenda->hide();
}

void RevisionDelExamen::Empieza(bool mallaVisible)
{
    m_activa = true;
    SigueALaMalla(mallaVisible);
}

void RevisionDelExamen::SigueALaMalla(bool mallaVisible)
{
    m_leyenda->setVisible(m_activa && mallaVisible);
}

void RevisionDelExamen::MuestraPosicion(PanelPregunta& pregunta, const TPermuta& permuta, int Numero)
{
    const int correcta = OpcionCorrectaMostrada(permuta, Numero);
    const int respuesta = permuta.RespuestaDe(Numero);
    for (int k = 1; k <= 5; ++k) {
        // An option that is neither right nor chosen keeps the exam's usual background.
        QColor fondo = examen::ColorFondo;
        // The right option is tested first, so a right answer is green and still chosen. With
        // correcta 2 and respuesta 4, option 2 is green and option 4 is red, or amber for a
        // don't-know answer.
        if (k == correcta) {
            fondo = FondoOpcionCorrecta;
        } else if (k == respuesta) {
            fondo = ClasificaRespuesta(permuta, Numero) == ClaseRevision::NoSe ? FondoOpcionNoSe
                                                                               : FondoOpcionIncorrecta;
        }
        // An answer outside 1 to 5 matches no k, so no option is left chosen.
        pregunta.MuestraEnRevision(k, fondo, k == respuesta);
    }
}

std::array<QString, 5> RevisionDelExamen::NotasDeOpciones(const TPermuta& permuta, int Numero)
{
    const int correcta = OpcionCorrectaMostrada(permuta, Numero);
    const int respuesta = permuta.RespuestaDe(Numero);
    std::array<QString, 5> notas;
    for (int k = 1; k <= 5; ++k) {
        QString& nota = notas[static_cast<std::size_t>(k - 1)];
        // The candidate's choice is tested first: when it is also the right one, its note begins
        // "tu respuesta, " followed by its class word, rather than the bare correct word.
        if (k == respuesta) {
            nota = QStringLiteral("tu respuesta, ") + Palabra(ClasificaRespuesta(permuta, Numero));
        } else if (k == correcta) {
            nota = Palabra(ClaseRevision::Correcta);
        }
    }
    return notas;
}

QString RevisionDelExamen::ResumenParaLector(const TPermuta& permuta, int Numero)
{
    const ClaseRevision clase = ClasificaRespuesta(permuta, Numero);
    const int respuesta = permuta.RespuestaDe(Numero);
    const int correcta = OpcionCorrectaMostrada(permuta, Numero);
    // An answer outside 1 to 5 counts as none and is given the omitted word.
    QString resumen = respuesta > 0 && respuesta <= 5
                          ? QStringLiteral("Tu respuesta: %1, %2").arg(Letra(respuesta), Palabra(clase))
                          : QStringLiteral("Tu respuesta: ninguna, %1").arg(Palabra(ClaseRevision::Omitida));
    // The correct letter is added only after a wrong, don't-know or missing answer, and only when
    // a correct option exists. An answer b with d correct gives "Tu respuesta: b, …; la correcta
    // es la d."
    if (clase != ClaseRevision::Correcta && correcta > 0) {
        resumen += QStringLiteral("; la correcta es la %1").arg(Letra(correcta));
    }
    return resumen + QStringLiteral(".");
}

void RevisionDelExamen::Espera()
{
    QEventLoop bucle;
    // m_bucle points at this loop only while exec runs.
    m_bucle = &bucle;
    bucle.exec();
    // Cleared so that a later Termina never touches a loop that is already gone.
    m_bucle = nullptr;
}

void RevisionDelExamen::Termina()
{
    // A Termina that comes before Espera quits nothing, and the later Espera then waits for
    // another Termina.
    if (m_bucle) {
        m_bucle->quit();
    }
}

} // namespace talvori
