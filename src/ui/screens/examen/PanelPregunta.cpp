/*
 * Builds and drives the question side of the exam panel: one viewer for the question, five option
 * viewers and five round letter buttons a to e, all at fixed places. Muestra loads a position's
 * content and resets the buttons. MarcaOpcion, Elige, SeleccionaRespuesta and MuestraEnRevision
 * set which buttons are selected, and a button's caption is black when selected and white
 * otherwise. Releasing a button emits OpcionSoltada with its number, 1 to 5. NombraPosicion,
 * PresentaAlLector and AnunciaRespuesta feed a screen reader from the viewers' plain text.
 */
#include "ui/screens/examen/PanelPregunta.h"

#include "core/exam/ReglasExamen.h"
#include "platform/AvisosAlLector.h"
#include "ui/controls/AjustesVisor.h"
#include "ui/controls/InstalaAccesibles.h"
#include "ui/controls/TBtnCool.h"
#include "ui/controls/VisorHtml.h"
#include "ui/screens/examen/ControlesExamen.h"

#include <QTextDocument>

#include <string>

namespace talvori {

PanelPregunta::PanelPregunta(QWidget& panel, const std::filesystem::path& carpetaImagenes)
{
    m_visor = new VisorHtml(&panel);
    m_visor->setObjectName(QStringLiteral("Visor"));
    AplicaAjustesVisor(*m_visor, PantallaVisor::Examen, "Visor");
    m_visor->setGeometry(27, 10, 310, 159);
    m_visor->PonCarpetaImagenes(carpetaImagenes);
    m_visor->setAccessibleName(QStringLiteral("Pregunta"));

    // Tops and heights of the five option viewers, top to bottom; for example option a starts at y
    // 168 and is 70 high.
    const std::array<int, 5> arribaVisor = {168, 238, 302, 365, 430};
    const std::array<int, 5> altoVisor = {70, 65, 64, 66, 35};
    for (std::size_t k = 0; k < 5; ++k) {
        const std::string nombre = "VOpc" + std::to_string(k + 1);
        m_vOpc[k] = new VisorHtml(&panel);
        m_vOpc[k]->setObjectName(QString::fromStdString(nombre));
        AplicaAjustesVisor(*m_vOpc[k], PantallaVisor::Examen, nombre);
        m_vOpc[k]->setGeometry(63, arribaVisor[k], 274, altoVisor[k]);
        // The viewers are named from u'a' + k, which gives "Opción a" to "Opción e".
        m_vOpc[k]->setAccessibleName(QStringLiteral("Opción %1").arg(QChar(static_cast<char16_t>(u'a' + k))));
    }
    CreaBotones(panel);
}

void PanelPregunta::CreaBotones(QWidget& panel)
{
    const QImage tira = examen::Recurso("BOTONES_CIRCULARES");
    const std::array<int, 5> arriba = {167, 231, 296, 360, 424};
    for (std::size_t k = 0; k < 5; ++k) {
        const int tag = static_cast<int>(k) + 1;
        // The eight round buttons share one set of pictures: NOpc1's strip.
        const QImage& propia = k == 0 ? tira : m_nOpc[0]->Botones();
        m_nOpc[k] = examen::BotonCircular(&panel, QStringLiteral("NOpc%1").arg(tag), {20, arriba[k]}, propia,
                                          QString(QChar(static_cast<char16_t>(u'a' + k))), Qt::white, 15);
        m_nOpc[k]->setSelectable(true);
        // tag is captured by value, so each button emits its own number 1 to 5.
        connect(m_nOpc[k], &TBtnCool::MouseUp, this, [this, tag] { emit OpcionSoltada(tag); });
    }
}

void PanelPregunta::Muestra(const ContenidoPosicion& contenido)
{
    m_visor->LoadFromLines(contenido.Pregunta);
    for (std::size_t k = 0; k < 5; ++k) {
        m_vOpc[k]->LoadFromLines(contenido.Opciones[k]);
    }
    HabilitaOpciones(true);
    // An option the exam does not have (fewer than five options) cannot be chosen.
    for (std::size_t k = 0; k < 5; ++k) {
        // Item 0 leaves all five enabled. Otherwise, for an item with three options, d and e are
        // disabled after HabilitaOpciones(true) has enabled them all.
        m_nOpc[k]->setEnabled(contenido.OpcionExiste[k] || contenido.Reactivo == 0);
    }
    // No option is numbered 0, so every selected button is unselected and its caption turns white.
    MarcaOpcion(0);
}

void PanelPregunta::SeleccionaRespuesta(int respuesta)
{
    // An answer of 0 or less selects nothing, and buttons already selected are left as they are.
    if (respuesta > 0) {
        m_nOpc[Indice(respuesta)]->setSelected(true);
        PonCaptionOpcion(respuesta, true);
    }
}

void PanelPregunta::MarcaOpcion(int n)
{
    for (int k = 1; k <= 5; ++k) {
        TBtnCool* boton = m_nOpc[Indice(k)];
        // Only selected buttons are touched. With n = 3 and b and c selected, b is cleared to
        // white and c keeps its black caption.
        if (!boton->Selected()) {
            continue;
        }
        if (k == n) {
            PonCaptionOpcion(k, true);
        } else {
            boton->setSelected(false);
            PonCaptionOpcion(k, false);
        }
    }
}

void PanelPregunta::Elige(int opcion)
{
    MarcaOpcion(opcion);
    // MarcaOpcion leaves unselected buttons alone, so the chosen one is selected here even if it
    // was not selected before.
    m_nOpc[Indice(opcion)]->setSelected(true);
    PonCaptionOpcion(opcion, true);
}

void PanelPregunta::HabilitaOpciones(bool activas)
{
    for (TBtnCool* boton : m_nOpc) {
        boton->setEnabled(activas);
    }
}

void PanelPregunta::MuestraEnRevision(int opcion, const QColor& fondo, bool elegida)
{
    m_vOpc[Indice(opcion)]->setDefBackground(fondo);
    m_nOpc[Indice(opcion)]->setSelected(elegida);
    PonCaptionOpcion(opcion, elegida);
}

void PanelPregunta::AjustaAnchos(int anchoVisor, int anchoOpciones)
{
    // A width of 0 or less keeps the current width, and heights never change.
    if (anchoVisor > 0) {
        m_visor->resize(anchoVisor, m_visor->height());
    }
    if (anchoOpciones > 0) {
        for (VisorHtml* opcion : m_vOpc) {
            opcion->resize(anchoOpciones, opcion->height());
        }
    }
}

void PanelPregunta::PonCaptionOpcion(int opcion, bool seleccionada)
{
    m_nOpc[Indice(opcion)]->setColorFont(seleccionada ? Qt::black : Qt::white);
}

void PanelPregunta::NombraPosicion(int Numero, const std::array<QString, 5>& notas)
{
    m_visor->setAccessibleName(QStringLiteral("Pregunta %1").arg(Numero));
    for (std::size_t k = 0; k < 5; ++k) {
        const QString letra(QChar(static_cast<char16_t>(u'a' + k)));
        // simplified() collapses whitespace. An option b whose text is "  dos\n gatos", with note
        // N, is named "b: dos gatos, N", and an empty option is named just "b".
        const QString texto = m_vOpc[k]->document()->toPlainText().simplified();
        QString nombre = texto.isEmpty() ? letra : letra + QStringLiteral(": ") + texto;
        if (!notas[k].isEmpty()) {
            nombre += QStringLiteral(", ") + notas[k];
        }
        m_nOpc[k]->setAccessibleName(nombre);
    }
}

// Qt tells a reader of a new description without its text, a reader already on the question
// hears nothing of a focus that does not move, and it ignores a label's new name: the news goes
// as a description with its text, the name first when the reader is already there. Coming from
// an option, the focus brings the reader to the question and says its name.
void PanelPregunta::PresentaAlLector(const QString& revision, const QString& descripcionImagen, bool conTexto)
{
    // The order is the question's text, then the review note, then the picture's description, then
    // the sentence about T.
    QString texto = m_visor->document()->toPlainText().simplified();
    if (!revision.isEmpty()) {
        texto += QStringLiteral(" ") + revision;
    }
    if (!descripcionImagen.isEmpty()) {
        texto += QStringLiteral(" Imagen: ") + descripcionImagen;
    }
    if (conTexto) {
        texto += QStringLiteral(" Con texto de lectura: la tecla T lo oculta y lo muestra.");
    }
    // When the reader is already on the question, the focus will not move, so the name is put in
    // front by hand. Otherwise AnunciaFoco moves the reader there and it says the name itself.
    if (TieneFocoAccesible(*m_visor)) {
        texto = m_visor->accessibleName() + QStringLiteral(". ") + texto;
    } else {
        AnunciaFoco(*m_visor);
    }
    AvisaDescripcionAlLector(*m_visor, texto);
}

void PanelPregunta::AnunciaRespuesta(int opcion)
{
    // Moves the reader to the button of the option given, numbered 1 to 5.
    AnunciaFoco(*m_nOpc[Indice(opcion)]);
}

} // namespace talvori
