#include "ui/screens/TFSalir.h"

#include "core/datafiles/ErrorTalvori.h"
#include "platform/CargaRecurso.h"
#include "platform/FondoConForma.h"
#include "platform/Letras.h"
#include "platform/TextoQt.h"
#include "ui/controls/AjustesVisor.h"
#include "ui/controls/InstalaAccesibles.h"
#include "ui/controls/TBtnCool.h"
#include "ui/controls/VisorHtml.h"
#include "ui/screens/TFExamen.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

namespace talvori {

namespace {

constexpr int Ancho = 279;
constexpr int Alto = 92;
constexpr int AltoResumen = 22; // what the second line adds
constexpr int ArribaBotones = 48;
// The title and the question are drawn in the picture; a screen reader reads them from here.
const QString Pregunta = QStringLiteral("¿Seguro(a) de querer salir del examen?");

TBtnCool* BotonRespuesta(QWidget* padre, const char* nombre, int izquierda, const QImage& tira,
                         const QString& caption)
{
    auto* boton = new TBtnCool(padre);
    boton->setObjectName(QLatin1String(nombre));
    boton->setBotones(tira);
    boton->setGeometry(izquierda, ArribaBotones, 42, 42);
    boton->setFont(LetraArial(13, true));
    boton->setColorFont(QColor(0, 255, 255));
    boton->setCaption(caption);
    boton->setXText(12);
    boton->setYText(12);
    return boton;
}

} // namespace

TFSalir::TFSalir(const TFExamen& examen, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    // Before the dialog's first appearance a screen reader must meet our controls' own interfaces.
    InstalaAccesibles();
    setObjectName(QStringLiteral("FSalir"));
    setModal(true);
    setFixedSize(Ancho, Alto);
    setAccessibleName(QStringLiteral("Aviso"));
    setAccessibleDescription(Pregunta);

    m_co = new FondoConForma(this);
    m_co->setObjectName(QStringLiteral("co"));
    QImage fondo;
    try {
        CargaRecurso(fondo, "AVISO_SALIR_JPG");
    } catch (const ErrorTalvori&) {
        // A damaged picture leaves the window plain; the buttons still answer.
    }
    m_co->PonFondo(fondo);
    m_co->setGeometry(0, 0, Ancho, Alto);
    // Below the picture the window goes on in the picture's own background.
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, fondo.isNull() ? QColor(81, 96, 115) : fondo.pixelColor(8, Alto - 8));
    setPalette(paleta);
    m_co->setAccessibleName(Pregunta);

    const QImage& tira = examen.NOpc1().Botones();
    m_btnTexto = BotonRespuesta(this, "BtnTexto", 99, tira, QStringLiteral("Si"));
    m_btnImg = BotonRespuesta(this, "BtnImg", 149, tira, QStringLiteral("No"));
    // Tab reaches both buttons, which then show a focus mark and take Enter or Space.
    m_btnTexto->setFocusPolicy(Qt::TabFocus);
    m_btnImg->setFocusPolicy(Qt::TabFocus);
    connect(m_btnTexto, &TBtnCool::Click, this, &TFSalir::BtnTextoClick);
    connect(m_btnImg, &TBtnCool::Click, this, &TFSalir::BtnImgClick);

    m_visor = new VisorHtml(this);
    m_visor->setObjectName(QStringLiteral("visor"));
    AplicaAjustesVisor(*m_visor, PantallaVisor::Salir, "visor");
    m_visor->setGeometry(196, 48, 33, 25);
    m_visor->SetSharedPalette(fondo);
    m_visor->hide();

    m_lblResumen = new QLabel(this);
    m_lblResumen->setObjectName(QStringLiteral("lblResumen"));
    m_lblResumen->setGeometry(0, ArribaBotones - 4, Ancho, AltoResumen);
    m_lblResumen->setAlignment(Qt::AlignCenter);
    m_lblResumen->setFont(LetraArial(13, true));
    QPalette letra = m_lblResumen->palette();
    letra.setColor(QPalette::WindowText, Qt::white);
    m_lblResumen->setPalette(letra);
    m_lblResumen->hide();
}

void TFSalir::PonResumen(const std::string& resumen)
{
    const bool conResumen = !resumen.empty();
    m_lblResumen->setText(Cp1252AQString(resumen));
    m_lblResumen->setVisible(conResumen);
    // A screen reader announces the dialog by its name and description, then its visible labels:
    // the counts are said once, by their label, with a pause where the screen shows a dot.
    m_lblResumen->setAccessibleName(
        m_lblResumen->text().replace(QStringLiteral(" \u00B7 "), QStringLiteral(", ")));
    const int baja = conResumen ? AltoResumen : 0;
    m_btnTexto->move(m_btnTexto->x(), ArribaBotones + baja);
    m_btnImg->move(m_btnImg->x(), ArribaBotones + baja);
    setFixedSize(Ancho, Alto + baja);
}

void TFSalir::showEvent(QShowEvent* evento)
{
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        move(pantalla->geometry().center() - rect().center());
    }
    // The dialog itself takes the keys when it opens, with no button marked: Enter or S leave,
    // Esc or N stay, as ever; the first Tab goes to "Si".
    setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(evento);
}

void TFSalir::keyPressEvent(QKeyEvent* evento)
{
    // The answer is taken on release; the dialog's own Enter and Esc on press would answer too soon.
    evento->accept();
}

void TFSalir::keyReleaseEvent(QKeyEvent* evento)
{
    if (evento->isAutoRepeat()) {
        return;
    }
    m_tag = 0;
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_S:
        m_tag = 1;
        accept();
        break;
    case Qt::Key_Escape:
    case Qt::Key_N:
        reject();
        break;
    default:
        break;
    }
}

void TFSalir::BtnTextoClick()
{
    m_tag = 1;
    accept();
}

void TFSalir::BtnImgClick()
{
    reject();
}

} // namespace talvori
