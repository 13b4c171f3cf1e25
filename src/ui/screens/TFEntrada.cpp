/*
 * Builds and drives the candidate's entry window: it reads the settings, lays out fixed-position
 * controls, prepares the working folders, and on the first show checks for startup failures before
 * filling in the instructions. The candidate types a record number, and a search either shows the
 * found record, starts a registration of name and carrera, or reports it missing. The right-hand
 * buttons change role with the screen's state: whether the help viewer is open and whether the
 * record viewer is hidden during registration decide what Continue and Exit do. Starting the exam
 * hands m_datos to PreparacionExamen through the ExamenEnPantalla link, which a factory can create
 * on first need.
 */
#include "ui/screens/TFEntrada.h"

#include "core/datafiles/ArchivoAtomico.h"
#include "core/datafiles/Cp1252.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/LineasPlanas.h"
#include "core/datafiles/Mensajes.h"
#include "core/datafiles/ResuelveArchivo.h"
#include "core/settings/PoneLimite.h"
#include "core/settings/SoloLeeIni.h"
#include "core/startup/DatosExamen.h"
#include "core/startup/ExamenEnPantalla.h"
#include "core/startup/LineasDeFicha.h"
#include "core/startup/Llave.h"
#include "core/startup/PreparaCarpetas.h"
#include "core/startup/PreparacionExamen.h"
#include "core/startup/RegistroNuevo.h"
#include "core/startup/ReglasDeCaptura.h"
#include "platform/AvisosAlLector.h"
#include "platform/CajasDeMensaje.h"
#include "platform/CargaRecurso.h"
#include "platform/CarpetaEspecial.h"
#include "platform/FondoConForma.h"
#include "platform/MarcaPasoDeArranque.h"
#include "platform/RelojDeArena.h"
#include "platform/TerminaPrograma.h"
#include "platform/TextoQt.h"
#include "ui/controls/AjustesVisor.h"
#include "ui/controls/FilaDeAltoFijo.h"
#include "ui/controls/FiltroDeCaracteres.h"
#include "ui/controls/InstalaAccesibles.h"
#include "ui/controls/TBtnCool.h"
#include "ui/controls/VisorHtml.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>

#include <chrono>
#include <optional>
#include <utility>

namespace talvori {

namespace {

// Fixed window size in pixels; CreaControles sets it with setFixedSize, and every control is
// placed at absolute coordinates inside it.
constexpr int Ancho = 637;
constexpr int Alto = 479;
// Row height in pixels given to the carrera drop-down's item delegate.
constexpr int AltoFilaCarrera = 16;
const QColor ColorVentana(81, 96, 115);
const QColor Aqua(0, 255, 255);
const QColor Lima(0, 255, 0);
const QColor Plata(192, 192, 192);

// Returns the Liberation Sans face sized in pixels rather than points, so the absolute layout does
// not depend on the screen's DPI.
QFont Arial(int pixeles, bool negrita = false)
{
    QFont letra(QStringLiteral("Liberation Sans"));
    letra.setPixelSize(pixeles);
    letra.setBold(negrita);
    return letra;
}

// Settings and records are held in Windows-1252, so every string shown on screen passes through
// this conversion.
QString Texto(const std::string& cp1252)
{
    return Cp1252AQString(cp1252);
}

// Loads the button picture strip from the resources; if loading fails, the image stays null and is
// still handed to the buttons.
QImage TiraDeBotones()
{
    QImage tira;
    CargaRecurso(tira, "BOTONES_CIRCULARES");
    return tira;
}

// Every round button is 42 by 42 pixels; xText and yText place the caption inside it.
TBtnCool* Boton(QWidget* padre, int x, int y, const QString& caption, const QFont& letra, const QColor& color,
                int xText, int yText)
{
    auto* boton = new TBtnCool(padre);
    boton->setGeometry(x, y, 42, 42);
    boton->setCaption(caption);
    boton->setFont(letra);
    boton->setColorFont(color);
    boton->setXText(xText);
    boton->setYText(yText);
    return boton;
}

// The label is sized to its text right away, so a later setText also needs adjustSize, as
// PonEtiquetas does.
QLabel* Etiqueta(QWidget* padre, int x, int y, const QString& texto, const QColor& color, const QFont& letra)
{
    auto* etiqueta = new QLabel(texto, padre);
    etiqueta->move(x, y);
    etiqueta->setFont(letra);
    QPalette paleta = etiqueta->palette();
    paleta.setColor(QPalette::WindowText, color);
    etiqueta->setPalette(paleta);
    etiqueta->setAttribute(Qt::WA_TranslucentBackground);
    etiqueta->adjustSize();
    return etiqueta;
}

// The captions of the three right-hand labels: fixed boxes, centred.
QLabel* EtiquetaDeBoton(QWidget* padre, int y, const QString& texto)
{
    // All three right-hand captions share x 503 and a fixed 75 by 19 box, so a longer caption
    // stays centred over its button instead of growing.
    QLabel* etiqueta = Etiqueta(padre, 503, y, texto, Lima, Arial(13, true));
    etiqueta->setFixedSize(75, 19);
    etiqueta->setAlignment(Qt::AlignCenter);
    return etiqueta;
}

// The per-viewer settings are looked up by the object name, so the name must be set before
// AplicaAjustesVisor runs.
VisorHtml* Visor(QWidget* padre, const char* nombre, QRect lugar)
{
    auto* visor = new VisorHtml(padre);
    visor->setObjectName(QLatin1String(nombre));
    AplicaAjustesVisor(*visor, PantallaVisor::Entrada, nombre);
    visor->setGeometry(lugar);
    return visor;
}

// Aligns the window's centre with the centre of the primary screen's free area; with no primary
// screen, the window stays where it is.
void CentraEnPantalla(QWidget& ventana)
{
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        ventana.move(pantalla->availableGeometry().center() - ventana.rect().center());
    }
}

// A box is named by the label above it, without the colon: "Nombre :" names "Nombre".
QString NombreDeCaja(const QLabel& etiqueta)
{
    // Trims and then chops trailing colons one at a time, trimming each time: "Nombre :" becomes
    // "Nombre :", then "Nombre ", then "Nombre"; "Clave ::" also ends as "Clave".
    QString nombre = etiqueta.text().trimmed();
    while (nombre.endsWith(QLatin1Char(':'))) {
        nombre.chop(1);
        nombre = nombre.trimmed();
    }
    return nombre;
}

// On Linux Qt names a drop-down list by the choice it shows; its label is then its description.
void NombraLista(QComboBox& lista, const QLabel& etiqueta)
{
    // Both the name and the description are set, so the label reaches the reader whichever of the
    // two the platform announces.
    lista.setAccessibleName(NombreDeCaja(etiqueta));
    lista.setAccessibleDescription(NombreDeCaja(etiqueta));
}

// Checks a single typed character on its own with FichaSegura; the ficha box's validator uses it
// to reject the character.
bool RechazadoEnFicha(char caracter)
{
    return !FichaSegura(std::string_view(&caracter, 1));
}

} // namespace

// Reads the settings once through LeeAjustes and passes them down the constructor chain, so the
// startup message can be moved rather than copied.
TFEntrada::TFEntrada(const std::filesystem::path& carpetaPrograma, QWidget* parent)
    : TFEntrada(carpetaPrograma, LeeAjustes(carpetaPrograma), parent)
{}

TFEntrada::AjustesLeidos TFEntrada::LeeAjustes(const std::filesystem::path& carpetaPrograma)
{
    AjustesLeidos ajustes;
    // SoloLeeIni fills configuracion and returns the startup message; a non-empty message is
    // treated as fatal later, in FormActivate.
    ajustes.mensajeInicio = SoloLeeIni(carpetaPrograma, ajustes.configuracion);
    return ajustes;
}

TFEntrada::TFEntrada(const std::filesystem::path& carpetaPrograma, AjustesLeidos ajustes, QWidget* parent)
    : TFEntrada(carpetaPrograma, ajustes.configuracion, std::move(ajustes.mensajeInicio), parent)
{}

TFEntrada::TFEntrada(const std::filesystem::path& carpetaPrograma, const TConfiguracion& configuracion,
                     std::string mensajeInicio, QWidget* parent)
    : QWidget(parent), m_carpetaPrograma(carpetaPrograma), m_mensajeInicio(std::move(mensajeInicio))
{
    // Controls exist before MuestraConfiguracion writes captions into them, and before the
    // hourglass appears.
    CreaControles();
    MarcaPasoDeArranque("controles");
    auto reloj = std::make_unique<RelojDeArena>();
    m_datos.Configuracion = configuracion;
    MuestraConfiguracion();
    MarcaPasoDeArranque("configuracion");
    // The hourglass covers folder preparation; unless it is kept by TerminaDeCrear, it is released
    // when TerminaDeCrear returns.
    TerminaDeCrear(std::move(reloj));
}

void TFEntrada::TerminaDeCrear(std::unique_ptr<RelojDeArena> reloj)
{
    // Runs during construction, before the window is shown, so its warning box appears before the
    // entry screen; a failure is only remembered here, and FormActivate acts on it.
    m_carpetasListas = PreparaCarpetasDeTrabajo();
    MarcaPasoDeArranque("carpetas");
    if (!m_mensajeInicio.empty()) {
        m_relojInicio = std::move(reloj); // the hourglass stays until the program ends
    }
}

bool TFEntrada::PreparaCarpetasDeTrabajo()
{
    const std::string aviso =
        PreparaCarpetas(m_carpetaPrograma, CarpetaEspecial(true), m_datos.Configuracion);
    // Any warning text means failure: the return value is true only when PreparaCarpetas returned
    // an empty string.
    if (!aviso.empty()) {
        MuestraMensaje(TipoMensaje::Advertencia, aviso);
    }
    return aviso.empty();
}

TFEntrada::~TFEntrada() = default;

void TFEntrada::CreaControles()
{
    setObjectName(QStringLiteral("FEntrada"));
    setWindowTitle(QStringLiteral("Demo Oficial del TALVORI"));
    // Frameless and fixed in size, because the shaped background image provides the whole look of
    // the window.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(Ancho, Alto);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, ColorVentana);
    setPalette(paleta);
    setAutoFillBackground(true);
    CentraEnPantalla(*this);

    image1 = new FondoConForma(this);
    image1->setObjectName(QStringLiteral("image1"));
    QImage fondo;
    QImage mascara;
    // The background and its mask are applied only when their resources load; otherwise the plain
    // window colour shows.
    if (CargaRecurso(fondo, "FONDO_ENTRADA_JPG")) {
        image1->PonFondo(fondo);
    }
    if (CargaMascara(mascara, "FONDO_ENTRADA_MASCARA")) {
        image1->PonMascara(mascara);
    }
    image1->setGeometry(0, 0, Ancho, Alto);

    edtFicha = new QLineEdit(this);
    edtFicha->setObjectName(QStringLiteral("edtFicha"));
    edtFicha->setGeometry(24, 29, 73, 25);
    edtFicha->setMaxLength(LargoMaximoFicha);
    edtFicha->setFont(Arial(13));
    edtFicha->setToolTip(QStringLiteral("No. Ficha"));
    edtFicha->setAccessibleName(QStringLiteral("Ficha"));
    // The validator rejects each character that RechazadoEnFicha flags; the event filter lets
    // Enter in this box search or continue.
    edtFicha->setValidator(new FiltroDeCaracteres(RechazadoEnFicha, edtFicha));
    edtFicha->installEventFilter(this);
    QPalette paletaFicha = edtFicha->palette();
    paletaFicha.setColor(QPalette::Text, Qt::black);
    paletaFicha.setColor(QPalette::Base, Qt::white);
    edtFicha->setPalette(paletaFicha);

    const QImage tira = TiraDeBotones();
    BtnBusca = Boton(this, 112, 24, QStringLiteral("..."), Arial(16, true), Qt::white, 13, 5);
    BtnBusca->setObjectName(QStringLiteral("BtnBusca"));
    BtnBusca->setBotones(tira);
    BtnBusca->setAccessibleName(QStringLiteral("Buscar"));

    Visor = talvori::Visor(this, "Visor", QRect(19, 72, 462, 113));
    Visor->setAccessibleName(QStringLiteral("Datos del candidato"));
    lblNombre = Etiqueta(this, 28, 80, QStringLiteral("Nombre :"), Plata, Arial(13, true));
    lblNombre->setObjectName(QStringLiteral("lblNombre"));
    edtNombre = new QLineEdit(this);
    edtNombre->setObjectName(QStringLiteral("edtNombre"));
    edtNombre->setGeometry(28, 100, 437, 21);
    edtNombre->setMaxLength(LargoMaximoNombre);
    edtNombre->setFont(Arial(13));
    // The name box takes two rules: one for any character and one for the first character only.
    edtNombre->setValidator(
        new FiltroDeCaracteres(CaracterRechazadoEnNombre, CaracterRechazadoAlInicioDeNombre, edtNombre));
    // The name and carrera controls stay disabled until IniciaRegistro; edtNombreChange relies on
    // this to ignore changes outside registration.
    edtNombre->setEnabled(false);
    edtNombre->setAccessibleName(NombreDeCaja(*lblNombre));
    lblCarrera = Etiqueta(this, 28, 130, QStringLiteral("Carrera :"), Plata, Arial(13, true));
    lblCarrera->setObjectName(QStringLiteral("lblCarrera"));
    cbCarrera = new QComboBox(this);
    cbCarrera->setObjectName(QStringLiteral("cbCarrera"));
    cbCarrera->setGeometry(28, 150, 437, 22);
    cbCarrera->setFont(Arial(13));
    cbCarrera->setItemDelegate(new FilaDeAltoFijo(AltoFilaCarrera, cbCarrera));
    cbCarrera->setEnabled(false);
    NombraLista(*cbCarrera, *lblCarrera);

    // The shown record covers the registration controls, which appear when it is hidden.
    Visor->raise();
    // Each viewer is placed by its absolute rectangle; Visor2, the help text, covers nearly the
    // whole left side and starts hidden.
    VisorInst = talvori::Visor(this, "VisorInst", QRect(19, 184, 462, 169));
    Visor1 = talvori::Visor(this, "Visor1", QRect(19, 352, 462, 104));
    Visor2 = talvori::Visor(this, "Visor2", QRect(18, 17, 463, 441));
    Visor2->hide();
    VisorInst->setAccessibleName(QStringLiteral("Instrucciones"));
    Visor1->setAccessibleName(QStringLiteral("Leyenda"));
    Visor2->setAccessibleName(QStringLiteral("Ayuda"));

    lblContinuar = EtiquetaDeBoton(this, 184, QStringLiteral("Continuar"));
    lblContinuar->setObjectName(QStringLiteral("lblContinuar"));
    // The continue button is hidden until a record is shown or a registration can be submitted, as
    // decided by MuestraBotonContinuar.
    BtnInicia = Boton(this, 588, 171, QString(QChar(0x263A)), Arial(24), Aqua, 13, 11);
    BtnInicia->setObjectName(QStringLiteral("BtnInicia"));
    // The face symbols stand for Wingdings' "J" and "L", whose glyphs filled the place at 13,11;
    // the Unicode ones are drawn centred so that they sit where those did.
    BtnInicia->setCentraTexto(true);
    BtnInicia->setBotones(tira);
    NombraConEtiqueta(*BtnInicia, *lblContinuar);
    lblContinuar->hide();
    BtnInicia->hide();
    LblTutor = EtiquetaDeBoton(this, 224, QStringLiteral("Tutor"));
    LblTutor->setObjectName(QStringLiteral("LblTutor"));
    // The tutor button appears only when the settings enable it, as decided in VaciaIni.
    BtnTutor = Boton(this, 587, 209, QStringLiteral("?"), Arial(15, true), Aqua, 15, 11);
    BtnTutor->setObjectName(QStringLiteral("BtnTutor"));
    NombraConEtiqueta(*BtnTutor, *LblTutor);
    LblTutor->hide();
    BtnTutor->hide();
    lblSalir = EtiquetaDeBoton(this, 260, QStringLiteral("Salir"));
    lblSalir->setObjectName(QStringLiteral("lblSalir"));
    BtnSalir = Boton(this, 587, 252, QString(QChar(0x2639)), Arial(24), Aqua, 13, 11);
    BtnSalir->setObjectName(QStringLiteral("BtnSalir"));
    BtnSalir->setCentraTexto(true);
    NombraConEtiqueta(*BtnSalir, *lblSalir);
    // The three right-hand buttons share the continue button's pictures.
    BtnTutor->setBotones(BtnInicia->Botones());
    BtnSalir->setBotones(BtnInicia->Botones());
    Label1 = Etiqueta(this, 604, 388, QStringLiteral("2018"), Plata, Arial(11));
    // Tab reaches every button in the order they were made (ficha, search, name, carrera, then the
    // right-hand column); a click leaves the focus where it was.
    for (TBtnCool* boton : {BtnBusca, BtnInicia, BtnTutor, BtnSalir}) {
        boton->setFocusPolicy(Qt::TabFocus);
    }

    // Typing a ficha after a record is found hides Continue again unless the text still equals the
    // found record.
    connect(edtFicha, &QLineEdit::textChanged, this, [this] { edtFichaChange(); });
    connect(edtNombre, &QLineEdit::textChanged, this, [this] { edtNombreChange(); });
    // A new carrera choice rechecks whether Register can be offered, then tells the screen reader
    // the choice.
    connect(cbCarrera, &QComboBox::currentIndexChanged, this, [this] {
        edtNombreChange();
        AnunciaCarrera();
    });
    // The buttons act on the release of any mouse button.
    connect(BtnBusca, &TBtnCool::MouseUp, this, [this] { BuscaFicha(); });
    connect(BtnInicia, &TBtnCool::MouseUp, this, [this] { Continua(); });
    connect(BtnTutor, &TBtnCool::MouseUp, this, [this] { BtnTutorMouseUp(); });
    connect(BtnSalir, &TBtnCool::MouseUp, this, [this] { BtnSalirMouseUp(); });
}

void TFEntrada::MuestraConfiguracion()
{
    const TConfiguracion& c = m_datos.Configuracion;
    // With no settings file read, only the design captions remain; the rest of startup still runs.
    if (!c.ConfiguracionLeida) {
        return; // no settings file: the design captions stay
    }
    PonEtiquetas();
    // The legend viewer shows the single settings line as a one-line document.
    Visor1->LoadFromLines({c.Leyenda});
}

void TFEntrada::PonEtiquetas()
{
    const TConfiguracion& c = m_datos.Configuracion;
    setWindowTitle(Texto(c.TituloVentanas));
    // Message boxes take the same title as this window.
    PonTituloDeMensajes(windowTitle());
    Label1->setText(Texto(c.Anio));
    Label1->adjustSize();
    // An empty year setting hides the corner label instead of leaving an empty box.
    Label1->setVisible(!c.Anio.empty());
    lblNombre->setText(Texto(c.EtiquetaNombre));
    lblNombre->adjustSize();
    lblCarrera->setText(Texto(c.EtiquetaCarrera));
    lblCarrera->adjustSize();
    // The labels' texts have just changed, so the accessible names derived from them are rebuilt.
    edtNombre->setAccessibleName(NombreDeCaja(*lblNombre));
    NombraLista(*cbCarrera, *lblCarrera);
    lblContinuar->setText(Texto(c.EtiquetaContinuar));
    LblTutor->setText(Texto(c.EtiquetaTutor));
    lblSalir->setText(Texto(c.EtiquetaSalir));
}

void TFEntrada::setExamenEnPantalla(std::unique_ptr<ExamenEnPantalla> examen)
{
    // Replacing the link destroys the previous adapter; a null pointer leaves the screen without
    // an exam screen.
    m_examen = std::move(examen);
}

void TFEntrada::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // The check here and the one in FormActivate keep a second show, arriving before the queued
    // call runs, from activating twice.
    if (!m_activado) {
        // After the window is on screen, as the first activation came after the first paint.
        QTimer::singleShot(0, this, [this] { FormActivate(); });
    }
}

void TFEntrada::FormActivate()
{
    // Runs only once: later shows of the window do nothing.
    if (m_activado) {
        return;
    }
    m_activado = true;
    // A startup message from reading the settings is fatal: it is shown as an error and the
    // program ends.
    if (!m_mensajeInicio.empty()) {
        MuestraMensaje(TipoMensaje::Error, m_mensajeInicio);
        TerminaPrograma();
        return;
    }
    if (!m_carpetasListas) {
        TerminaPrograma(); // the warning was shown when the folders were prepared
        return;
    }
    // An ErrorTalvori from loading the settings or the tutor text is reported, but the window
    // stays open.
    try {
        VaciaIni();
        // Letreros[1] holds the instructions text for this screen.
        VisorInst->LoadFromLines({m_datos.Configuracion.Letreros[1]});
        // The box the candidate starts in tells a screen reader the instructions beside it.
        edtFicha->setAccessibleDescription(VisorInst->document()->toPlainText().simplified());
    } catch (const ErrorTalvori& error) {
        MuestraMensaje(TipoMensaje::Error, error.what());
    }
}

void TFEntrada::VaciaIni()
{
    const TConfiguracion& c = m_datos.Configuracion;
    // The candidate record set, both containers and both lists all take the same key from the
    // settings.
    for (TFichas* fichas : {&m_datos.Fichas1, &m_contenedor, &m_contenedor1}) {
        fichas->setClave(c.Clave());
    }
    m_lista1.setClave(c.Clave());
    m_lista2.setClave(c.Clave());
    m_datos.Fichas1.setEncriptado(c.EncriptaFichas);
    LblTutor->setVisible(c.Tutor);
    BtnTutor->setVisible(c.Tutor);
    if (c.Tutor) {
        Lineas tutor = LeeLineasPlanas(ResuelveArchivo(c.Carpetas.CarpetaDatos, "tutor.txt"));
        // Each tutor line is passed through PoneLimite with the settings' limit before it is
        // shown.
        for (auto& linea : tutor) {
            linea = PoneLimite(std::move(linea), c.Limite);
        }
        Visor2->LoadFromLines(tutor);
    }
    // Called at the end, after the keys and the tutor text are set up, so the exam screen, if
    // there is one, receives the settings.
    EntregaAjustesAlExamen();
}

void TFEntrada::EntregaAjustesAlExamen()
{
    // Without an exam screen nothing is sent; IniciaExamen calls this again after the factory
    // makes one.
    if (m_examen) {
        const TConfiguracion& c = m_datos.Configuracion;
        EntregaAjustes(c, c.CantReactivos,
                       RutaArchivoBloques(c.Carpetas.CarpetaDatos, m_datos.Candidato.ArchivoBloques),
                       m_examen->Permuta1(), m_examen->Reactivo1());
        // Resets the exam screen's count of minutes without saving to zero.
        m_examen->setMinutosSinGrabar(0);
    }
}

std::filesystem::path TFEntrada::ArchivoFichas() const
{
    return ResuelveArchivo(m_datos.Configuracion.Carpetas.CarpetaFichas, "vardeks2.exf");
}

bool TFEntrada::eventFilter(QObject* objeto, QEvent* evento)
{
    // Only Return and Enter in the ficha box are handled; they are consumed here so the default
    // action does not also run.
    if (objeto == edtFicha && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // The box is read-only only after a record is shown in single-record mode, so Enter
            // continues instead of searching again.
            if (edtFicha->isReadOnly()) {
                Continua();
            } else {
                BuscaFicha();
            }
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void TFEntrada::edtFichaChange()
{
    // Continue stays visible only while the box equals field 1 of the found record: with "123"
    // found, typing "1234" hides it, and deleting back to "123" shows it again.
    const std::string ficha = QStringACp1252(edtFicha->text());
    MuestraBotonContinuar(!ficha.empty() && ficha == m_datos.Fichas1.Campo(1));
}

void TFEntrada::MuestraBotonContinuar(bool mostrar)
{
    BtnInicia->setVisible(mostrar);
    lblContinuar->setVisible(mostrar);
}

void TFEntrada::BuscaFicha()
{
    // If the candidate file is missing, an empty one is written first, so searching and appending
    // work on an existing file; a failed existence check also counts as missing.
    const std::filesystem::path archivo = ArchivoFichas();
    std::error_code error;
    if (!std::filesystem::exists(archivo, error)) {
        GrabaArchivoAtomico(archivo, "");
    }
    const std::string ficha = QStringACp1252(edtFicha->text());
    // An empty ficha only prompts; an unknown one starts registration when the settings allow
    // capture, and otherwise is reported as not found.
    if (ficha.empty()) {
        MuestraMensaje(TipoMensaje::Informacion, Utf8ACp1252("Teclea el número de ficha "));
    } else if (m_datos.Fichas1.Busca(ficha, archivo)) {
        MuestraFicha();
    } else if (m_datos.Configuracion.PuedeCapturar) {
        IniciaRegistro();
    } else {
        MuestraMensaje(TipoMensaje::Informacion, "No se encuentra la ficha. ");
    }
}

void TFEntrada::MuestraFicha()
{
    const TConfiguracion& c = m_datos.Configuracion;
    const Lineas lineas = LineasDeFicha(c, m_datos.Fichas1, m_contenedor, m_datos.Candidato);
    // In single-record mode the ficha is locked and the search button goes away, so the only way
    // forward is Continue.
    edtFicha->setReadOnly(c.UnaFicha);
    BtnBusca->setVisible(!c.UnaFicha);
    Visor->LoadFromLines(lineas);
    MuestraBotonContinuar(true);
    PresentaFichaAlLector();
}

// With a screen reader the shown record is said with the button that continues, which takes the
// focus: the candidate hears whose record it is, then goes on with Enter. Without one, nothing
// changes on the screen.
void TFEntrada::PresentaFichaAlLector()
{
    // The description is set even without a screen reader, so it is ready if one starts later.
    const QString ficha = Visor->document()->toPlainText().simplified();
    BtnInicia->setAccessibleDescription(ficha);
    if (!QAccessible::isActive() || !BtnInicia->isVisible()) {
        return;
    }
    // After "Registrar" the reader is still on this same button, now "Continuar": it hears the
    // new name and the record as news of the control it is on. From elsewhere the focus brings it.
    AvisaNombreAlLector(*BtnInicia, lblContinuar->text());
    AvisaDescripcionAlLector(*BtnInicia, ficha);
    BtnInicia->setFocus(Qt::OtherFocusReason);
}

// Orca says nothing of a closed drop-down list whose choice an arrow changed (it takes the list's
// new name as redundant): the choice goes to the reader as news of the list it is on. An open
// list's rows speak for themselves.
void TFEntrada::AnunciaCarrera()
{
    // Fires only for the focused list with its popup closed and a real choice; index -1 after
    // clear or reset announces nothing.
    if (cbCarrera->hasFocus() && !cbCarrera->view()->isVisible() && cbCarrera->currentIndex() >= 0) {
        AvisaDescripcionAlLector(*cbCarrera, cbCarrera->currentText());
    }
}

void TFEntrada::IniciaRegistro()
{
    const TConfiguracion& c = m_datos.Configuracion;
    // The captions are saved before they are overwritten, so TerminaRegistro can restore whatever
    // the settings had set.
    m_continuarAntesDeRegistro = lblContinuar->text();
    m_salirAntesDeRegistro = lblSalir->text();
    lblContinuar->setText(QStringLiteral("Registrar"));
    lblSalir->setText(QStringLiteral("Cancelar"));
    edtFicha->setEnabled(false);
    BtnBusca->hide();
    edtNombre->setEnabled(true);
    cbCarrera->setEnabled(true);
    edtNombre->clear();
    cbCarrera->clear();

    // Fresh lists for every registration, so a cancelled attempt leaves no loaded entries behind;
    // each gets the key again.
    m_lista1 = TLista();
    m_lista2 = TLista();
    m_lista1.setClave(c.Clave());
    m_lista2.setClave(c.Clave());
    const std::string enlace = EnlaceDeCampo(c, c.PosEnlace);
    // A link of "-" means no list file for that field.
    if (enlace != "-") {
        m_lista1.Carga(ResuelveArchivo(c.Carpetas.CarpetaDatos, enlace));
    }
    // The companion list is the field after the linked one, when that field is linked too.
    const std::string companero = EnlaceDeCampo(c, c.PosEnlace + 1);
    m_archivoLista2 = companero;
    // The companion list is loaded only when PosEnlace is within Enlaces and its link is not "-";
    // m_archivoLista2 keeps the link either way for CodigosDeCarrera.
    if (c.PosEnlace < static_cast<int>(c.Enlaces.size()) && companero != "-") {
        m_lista2.Carga(ResuelveArchivo(c.Carpetas.CarpetaDatos, companero));
    }
    if (c.SoloUnaCarrera) {
        m_lista1.DejaSolo(c.CarreraFija);
    }
    // With no carreras, the list is hidden; edtNombreChange then offers Register only when
    // SoloUnaCarrera is set.
    if (m_lista1.Cantidad() == 0) {
        cbCarrera->hide();
    } else {
        for (const std::string& nombre : m_lista1.Nombres()) {
            cbCarrera->addItem(Texto(nombre));
        }
        // No choice is shown at first, so the candidate must pick one before Register appears.
        cbCarrera->setCurrentIndex(-1);
        cbCarrera->show();
        // With a single fixed carrera, index 0 is chosen automatically and the list and its label
        // are hidden.
        if (c.SoloUnaCarrera) {
            cbCarrera->setCurrentIndex(0);
            cbCarrera->setEnabled(false);
            cbCarrera->hide();
            lblCarrera->hide();
        }
    }
    // Hiding the record viewer uncovers the registration controls, and Continua and
    // BtnSalirMouseUp take the hidden viewer as the sign of registration.
    Visor->hide();
    MuestraBotonContinuar(false);
    edtNombre->setFocus();
}

void TFEntrada::edtNombreChange()
{
    if (!edtNombre->isEnabled()) {
        return; // only during registration
    }
    // Example: the name "Ana" with the list hidden or nothing chosen offers Register only when
    // SoloUnaCarrera is set.
    const bool conCarrera = !cbCarrera->isHidden() && cbCarrera->currentIndex() >= 0;
    MuestraBotonContinuar(!edtNombre->text().isEmpty() &&
                          (conCarrera || m_datos.Configuracion.SoloUnaCarrera));
}

void TFEntrada::RegistraFicha()
{
    TConfiguracion& c = m_datos.Configuracion;
    std::string rechazo;
    bool agregado = false;
    bool llaveGrabada = true;
    {
        const RelojDeArena reloj;
        repaint();
        try {
            const CodigosElegidos codigos =
                CodigosDeCarrera(m_lista1, m_lista2, cbCarrera->currentIndex(), m_archivoLista2);
            const std::string registro = ArmaRegistro(
                QStringACp1252(edtFicha->text()), QStringACp1252(edtNombre->text()), codigos.carrera,
                codigos.companero, FechaCorta(std::chrono::system_clock::now()));
            agregado = m_datos.Fichas1.Agrega(registro, ArchivoFichas());
            // The record is in the candidate file once appended, whatever happens to the hand-off
            // file: a second press must not append it again.
            llaveGrabada = !agregado || c.NoGrabaNada || GrabaLlave(RutaLlave(), registro);
        } catch (const ErrorTalvori& error) {
            rechazo = error.what(); // nothing was written
        }
    }
    // An exception shows its own message and leaves the registration open, so the candidate can
    // try again.
    if (!rechazo.empty()) {
        MuestraMensaje(TipoMensaje::Error, rechazo);
        return;
    }
    if (!agregado) {
        MuestraMensaje(TipoMensaje::Error, "No se puede registrar los datos. ");
        return;
    }
    // Registration ends first so that the record viewer is visible again; then the stored ficha
    // replaces the typed one and its field 3 becomes the fixed carrera.
    TerminaRegistro();
    edtFicha->setText(Texto(m_datos.Fichas1.Campo(1)));
    c.CarreraFija = m_datos.Fichas1.Campo(3);
    MuestraFicha();
    // The warning comes after the record is shown, because the record itself was saved.
    if (!llaveGrabada) {
        MuestraMensaje(TipoMensaje::Advertencia,
                       Utf8ACp1252("Los datos quedaron registrados, pero no se puede grabar el archivo ") +
                           RutaATexto(RutaLlave()) +
                           Utf8ACp1252(" para los otros programas del laboratorio. "));
    }
}

// Back to searching after a registration, completed or cancelled.
void TFEntrada::TerminaRegistro()
{
    // Restores the captions saved in IniciaRegistro; it is used both after a successful
    // registration and after a cancel.
    lblContinuar->setText(m_continuarAntesDeRegistro);
    lblSalir->setText(m_salirAntesDeRegistro);
    edtNombre->setEnabled(false);
    cbCarrera->setEnabled(false);
    edtFicha->setEnabled(true);
    BtnBusca->show();
    Visor->show();
    edtFicha->setFocus();
}

void TFEntrada::Continua()
{
    // Continue closes the help when it is open, starts the exam when a record is shown, and
    // otherwise submits the registration.
    if (AyudaAbierta()) {
        CierraAyuda();
    } else if (!Visor->isHidden()) {
        IniciaExamen();
    } else {
        RegistraFicha();
    }
}

void TFEntrada::IniciaExamen()
{
    // The factory is called at most once: std::exchange clears it before the call, and the new
    // screen then receives the settings.
    if (!m_examen && m_fabricaExamen) {
        setPantallaExamen(std::exchange(m_fabricaExamen, nullptr)());
        EntregaAjustesAlExamen();
    }
    if (!m_examen) {
        MuestraMensaje(TipoMensaje::Error, Utf8ACp1252("No se puede abrir el examen: falta su pantalla. "));
        return;
    }
    // PreparacionExamen works on the shared candidate data and reaches the exam screen only
    // through the ExamenEnPantalla interface.
    PreparacionExamen(m_datos, *m_examen).IniciaExamen();
}

bool TFEntrada::AyudaAbierta() const
{
    return !Visor2->isHidden();
}

void TFEntrada::BtnTutorMouseUp()
{
    if (AyudaAbierta()) {
        return;
    }
    // The order here must match the order of the controls in CierraAyuda, which restores each
    // visibility by index.
    m_visiblesAntesDeAyuda = {!lblContinuar->isHidden(), !LblTutor->isHidden(), !lblSalir->isHidden(),
                              !BtnInicia->isHidden(),    !BtnTutor->isHidden(), !BtnSalir->isHidden()};
    lblContinuar->hide();
    LblTutor->hide();
    BtnInicia->hide();
    BtnTutor->hide();
    Visor2->show();
    // Raised so the help covers the record viewer and the registration controls; Exit, renamed
    // "Cerrar", stays visible to close it.
    Visor2->raise();
    m_salirAntesDeAyuda = lblSalir->text();
    lblSalir->setText(QStringLiteral("Cerrar"));
}

void TFEntrada::CierraAyuda()
{
    const std::array<QWidget*, 6> controles = {lblContinuar, LblTutor, lblSalir,
                                               BtnInicia,    BtnTutor, BtnSalir};
    for (std::size_t i = 0; i < controles.size(); ++i) {
        // Each control returns to its state before the help, so a hidden Continue stays hidden.
        controles[i]->setVisible(m_visiblesAntesDeAyuda[i]);
    }
    Visor2->hide();
    lblSalir->setText(m_salirAntesDeAyuda);
}

void TFEntrada::BtnSalirMouseUp()
{
    // Exit closes the help when it is open, ends the program when a record or the search is shown,
    // and otherwise cancels the registration.
    if (AyudaAbierta()) {
        CierraAyuda();
    } else if (!Visor->isHidden()) {
        TerminaPrograma();
    } else {
        TerminaRegistro();
        // After a cancel no record has been found yet, so Continue must stay hidden.
        MuestraBotonContinuar(false);
    }
}

} // namespace talvori
