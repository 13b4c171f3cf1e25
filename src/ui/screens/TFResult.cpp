#include "ui/screens/TFResult.h"

#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/LineasPlanas.h"
#include "core/datafiles/Mensajes.h"
#include "core/exam/TPermuta.h"
#include "core/results/CalificacionResultados.h"
#include "core/results/DatosResultado.h"
#include "core/results/HojaImpresion.h"
#include "core/settings/PoneLimite.h"
#include "core/startup/DatosDelPrograma.h"
#include "platform/CargaRecurso.h"
#include "platform/ImagenEscalada.h"
#include "platform/RelojDeArena.h"
#include "platform/SalidaImpresora.h"
#include "platform/TerminaPrograma.h"
#include "ui/controls/AjustesVisor.h"
#include "ui/controls/BotonRapido.h"
#include "ui/controls/InstalaAccesibles.h"
#include "ui/controls/VisorHtml.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

namespace talvori {

namespace {

constexpr int Ancho = 540;
constexpr int Alto = 460;

VisorHtml* CreaVisor(QWidget* padre, const char* nombre, const QRect& lugar)
{
    auto* visor = new VisorHtml(padre);
    visor->setObjectName(QString::fromLatin1(nombre));
    visor->setGeometry(lugar);
    AplicaAjustesVisor(*visor, PantallaVisor::Resultados, nombre);
    return visor;
}

} // namespace

TFResult::TFResult(const DatosDelPrograma& datos, TPermuta& permuta, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_datos(datos), m_permuta(permuta)
{
    // Before the dialog's first appearance a screen reader must meet our controls' own interfaces.
    InstalaAccesibles();
    setObjectName(QStringLiteral("FResult"));
    setWindowTitle(QStringLiteral("Resultados"));
    setFixedSize(Ancho, Alto);
    CreaControles();
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        move(pantalla->availableGeometry().center() - rect().center());
    }
}

void TFResult::CreaControles()
{
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, Ancho, Alto);
    VisorResult = CreaVisor(this, "VisorResult", QRect(19, 20, 502, 382));
    VisorLeyenda = CreaVisor(this, "VisorLeyenda", QRect(19, 402, 381, 39));
    VisorResult->setAccessibleName(QStringLiteral("Informe de resultados"));
    VisorLeyenda->setAccessibleName(QStringLiteral("Leyenda"));

    SalirExamenBtn = new BotonRapido(this);
    SalirExamenBtn->setObjectName(QStringLiteral("SalirExamenBtn"));
    SalirExamenBtn->setGeometry(411, 415, 116, 36);
    SalirExamenBtn->setText(QStringLiteral("Cerrar"));
    SalirExamenBtn->setColorCara(Qt::red);
    SalirExamenBtn->setColorTexto(Qt::white);
    SalirExamenBtn->setColorEfecto(Qt::black);
    QFont letra(QStringLiteral("Liberation Sans"));
    letra.setPixelSize(16);
    letra.setBold(true);
    SalirExamenBtn->setFont(letra);
    connect(SalirExamenBtn, &BotonRapido::clicked, this, &TFResult::SalirExamenBtnClick);

    RevisarBtn = new BotonRapido(this);
    RevisarBtn->setObjectName(QStringLiteral("RevisarBtn"));
    RevisarBtn->setGeometry(405, 368, 116, 30);
    RevisarBtn->setText(QStringLiteral("Revisar"));
    RevisarBtn->setToolTip(QStringLiteral("Ver tus respuestas y las correctas (R)"));
    RevisarBtn->setColorCara(QColor(30, 128, 60));
    RevisarBtn->setColorTexto(Qt::white);
    RevisarBtn->setColorEfecto(Qt::black);
    RevisarBtn->setFont(letra);
    RevisarBtn->hide();
    connect(RevisarBtn, &BotonRapido::clicked, this, &TFResult::RevisarBtnClick);

    // The window sees every key before its controls, whichever of them has the focus.
    for (QWidget* control : findChildren<QWidget*>()) {
        control->installEventFilter(this);
    }
}

void TFResult::MuestraResultados()
{
    m_contenido = Contenido::Resultados;
    m_cerrando = false;
    const RelojDeArena reloj;
    try {
        LlenaResultados();
    } catch (const std::exception&) {
        // A missing or malformed score table or a failed save ends the filling at its step,
        // silently; the screen shows what was loaded before and is still shown.
    }
}

void TFResult::LlenaResultados()
{
    const TConfiguracion& configuracion = m_datos.Configuracion;
    CalificaResultados(m_permuta, configuracion, m_datos.Candidato.Calificacion);
    VisorResult->LoadFromLines(ReporteResultados(m_permuta, configuracion));
    VisorLeyenda->LoadFromLines({configuracion.Letreros[3]});
    DescribeInforme();
    if (configuracion.Imprime) {
        ImprimeResultados();
    }
    if (configuracion.GrabaResultRapido) {
        GrabaResultado();
    }
}

void TFResult::MuestraArchivo(const std::filesystem::path& ruta)
{
    // Whatever the viewers show, this screen now answers the exam's help button: closing it must
    // return to the exam, never end it.
    m_contenido = Contenido::Archivo;
    m_cerrando = false;
    Lineas documento;
    try {
        documento = LeeLineasPlanas(ruta);
    } catch (const ErrorTalvori&) {
        return;
    }
    for (auto& linea : documento) {
        linea = PoneLimite(std::move(linea), m_datos.Configuracion.Limite);
    }
    VisorResult->LoadFromLines(documento);
    VisorLeyenda->LoadFromLines({m_datos.Configuracion.Letreros[4]});
    DescribeInforme();
}

// A screen reader says a dialog's description when the dialog appears: the report, read once,
// row after row. Its review keys then read it again line by line.
void TFResult::DescribeInforme()
{
    setAccessibleDescription(VisorResult->document()->toPlainText().simplified());
}

void TFResult::GrabaResultado()
{
    try {
        GrabaArchivoResultado(m_datos.Configuracion.Carpetas.CarpetaResultados, m_permuta,
                              DatosDelCandidato());
    } catch (const std::exception&) {
        // Not reported; the atomic write leaves no half-written file.
    }
}

void TFResult::ImprimeResultados()
{
    std::string motivo;
    if (!EnviaHoja(motivo)) {
        std::string mensaje = "No se puede imprimir a: " + ArchImp();
        if (!motivo.empty()) {
            mensaje += "\n(" + motivo + ")";
        }
        MuestraMensaje(TipoMensaje::Error, mensaje);
    }
}

bool TFResult::EnviaHoja(std::string& motivo)
{
    const TConfiguracion& configuracion = m_datos.Configuracion;
    std::string texto;
    try {
        texto = TextoImpresion(ComponeHojaResultados(configuracion, m_permuta, DatosDelCandidato()));
    } catch (const ErrorTalvori&) {
        return false; // a layout line whose column, row or kind is not a number
    }
    if (configuracion.ImpDefault) {
        const auto predeterminada = ImpresoraPredeterminada();
        if (!predeterminada) {
            motivo = MotivoSinImpresoras();
            return false;
        }
        m_impresoraElegida = *predeterminada;
    }
    return EnviaTexto(ArchImp(), texto);
}

std::string TFResult::ArchImp() const
{
    return m_impresoraElegida ? *m_impresoraElegida : m_datos.Configuracion.ArchImp;
}

DatosResultado TFResult::DatosDelCandidato() const
{
    return DatosResultado{m_datos.Fichas1.Registro(), m_datos.Candidato.NombreCarrera,
                          m_datos.Configuracion.PosicionCalif, FechaDeHoy()};
}

void TFResult::SalirExamenBtnClick()
{
    Cierra();
}

bool TFResult::RevisionPosible() const
{
    return m_datos.Configuracion.Revision && m_contenido == Contenido::Resultados;
}

// R opens the review when it is offered; any other key, or R without it, closes the screen. While
// a screen reader listens, only the keys that answer a window close it: the others read the report.
void TFResult::TeclaSuelta(int tecla)
{
    if (tecla == Qt::Key_R && RevisionPosible()) {
        RevisarBtnClick();
    } else if (!QAccessible::isActive() || CierraConLector(tecla)) {
        Cierra();
    }
}

bool TFResult::CierraConLector(int tecla)
{
    return tecla == Qt::Key_Escape || tecla == Qt::Key_Return || tecla == Qt::Key_Enter ||
           tecla == Qt::Key_Space;
}

void TFResult::RevisarBtnClick()
{
    if (m_cerrando || !RevisionPosible()) {
        return;
    }
    m_cerrando = true;
    m_pideRevision = true;
    accept();
}

void TFResult::Cierra()
{
    if (m_cerrando) {
        return;
    }
    m_cerrando = true;
    if (m_contenido == Contenido::Archivo) {
        accept();
        return;
    }
    TerminaPrograma();
}

bool TFResult::TeclaCierra(const QKeyEvent& evento)
{
    if (evento.isAutoRepeat()) {
        return false;
    }
    if (evento.type() == QEvent::KeyPress) {
        m_teclasAbajo.insert(evento.key());
        return false;
    }
    // A key held down when the screen appeared (the last answer, the exit confirmation) must not
    // close it the moment the candidate lets go.
    return evento.type() == QEvent::KeyRelease && m_teclasAbajo.erase(evento.key()) > 0;
}

bool TFResult::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress || evento->type() == QEvent::KeyRelease) {
        const auto& tecla = static_cast<const QKeyEvent&>(*evento);
        if (TeclaCierra(tecla)) {
            TeclaSuelta(tecla.key());
        }
        // The keys belong to the window: no viewer scrolls or selects by them, and Escape does
        // not leave the screen some other way.
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFResult::keyPressEvent(QKeyEvent* evento)
{
    TeclaCierra(*evento);
}

void TFResult::keyReleaseEvent(QKeyEvent* evento)
{
    if (TeclaCierra(*evento)) {
        TeclaSuelta(evento->key());
    }
}

// The backdrop is decoded when the window is first shown: the window is made while the program
// starts, long before any result is ready.
void TFResult::PonFondo()
{
    if (m_fondoPuesto) {
        return;
    }
    m_fondoPuesto = true;
    QImage fondo;
    try {
        if (CargaRecurso(fondo, "FONDO_RESULTADOS_JPG")) {
            Image1->setPixmap(QPixmap::fromImage(ImagenEscalada(fondo, Image1->devicePixelRatioF())));
        }
    } catch (const ErrorTalvori&) {
        // A damaged picture leaves the window plain; the results are still shown.
    }
    VisorResult->SetSharedPalette(fondo);
}

void TFResult::showEvent(QShowEvent* evento)
{
    // Every showing can be closed once: the help document is shown again and again.
    m_cerrando = false;
    m_pideRevision = false;
    m_teclasAbajo.clear();
    PonFondo();
    // "Revisar" stands over "Cerrar", in a strip the report gives up; the legend keeps its place.
    const bool revision = RevisionPosible();
    RevisarBtn->setVisible(revision);
    VisorResult->setGeometry(19, 20, 502, revision ? 344 : 382);
    // Over the exam it belongs to, which covers the whole screen, panels included.
    if (const QWidget* examen = parentWidget()) {
        move(examen->geometry().center() - rect().center());
    }
    QDialog::showEvent(evento);
}

void TFResult::closeEvent(QCloseEvent* evento)
{
    // Closed by the window system: after the results that still ends the program.
    if (m_contenido == Contenido::Resultados && !m_cerrando) {
        Cierra();
    }
    QDialog::closeEvent(evento);
}

} // namespace talvori
