#include "ui/screens/TFExamen.h"

#include "core/datafiles/Cp1252.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/Mensajes.h"
#include "core/exam/ReglasExamen.h"
#include "core/exam/RevisionRespuestas.h"
#include "core/startup/AjustaMalla.h"
#include "core/startup/DatosDelPrograma.h"
#include "platform/CapaModal.h"
#include "platform/FondoConForma.h"
#include "platform/FuentesGrandes.h"
#include "platform/Letras.h"
#include "platform/TerminaPrograma.h"
#include "platform/TextoQt.h"
#include "platform/VentanaEncima.h"
#include "ui/controls/BotonMarca.h"
#include "ui/controls/BotonRapido.h"
#include "ui/controls/InstalaAccesibles.h"
#include "ui/controls/MarcoMalla.h"
#include "ui/controls/TBtnCool.h"
#include "ui/controls/TNmalla.h"
#include "ui/controls/VisorHtml.h"
#include "ui/screens/TFResult.h"
#include "ui/screens/TFSalir.h"
#include "ui/screens/examen/AyudasDeLectura.h"
#include "ui/screens/examen/ControlesExamen.h"
#include "ui/screens/examen/GrabacionDelExamen.h"
#include "ui/screens/examen/PanelPregunta.h"
#include "ui/screens/examen/RevisionDelExamen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QScreen>

#include <charconv>

namespace talvori {

namespace {

const char* const TextoInicio =
    "<p></p><p></p><p><center><b>Para iniciar, presiona uno de los botones de la derecha o presiona la "
    "tecla &lt;Enter&gt; (Intro) en tu teclado para mostrar la primer pregunta.</b></center></p>";

// A field of the candidate's record as a whole number; raises the conversion error otherwise.
int CampoEntero(const std::string& campo)
{
    int valor = 0;
    const char* fin = campo.data() + campo.size();
    const auto [resto, error] = std::from_chars(campo.data(), fin, valor);
    if (campo.empty() || error != std::errc() || resto != fin) {
        throw ErrorTalvori("'" + campo + "' " + Utf8ACp1252("no es un valor entero válido"));
    }
    return valor;
}

} // namespace

TFExamen::TFExamen(DatosDelPrograma& datos, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_datos(datos),
      m_relojExamen(datos.Candidato.MinutosTranscurridos)
{
    FormCreate();
}

TFExamen::~TFExamen()
{
    qApp->removeEventFilter(this);
}

void TFExamen::FormCreate()
{
    setObjectName(QStringLiteral("FExamen"));
    setWindowTitle(QStringLiteral("Demo Oficial del TALVORI"));
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, examen::ColorFondo);
    setPalette(paleta);
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        setGeometry(pantalla->geometry());
    }
    m_fuentesGrandes = FuentesGrandes();
    m_reactivo.setDelimitador("#####");
    // The window holds the keyboard itself, for the question; were no control to have it, the
    // window system's activation would hand it to the first button, and Enter would press it.
    setFocusPolicy(Qt::ClickFocus);
    GuardaTecladoPropio(*this);
    CreaControles();
    m_reloj.setInterval(1000);
    connect(&m_reloj, &QTimer::timeout, this, &TFExamen::RelojTimer);
    m_grabacion = std::make_unique<GrabacionDelExamen>(m_permuta, m_datos, m_marcas);
    TeclasDelExamen::Acciones& acciones = *this;
    m_teclas = std::make_unique<TeclasDelExamen>(*this, acciones);
    // Keyboard preview: the window's handlers see every key before the control that has the focus.
    qApp->installEventFilter(this);
}

// The controls in the order that stacks them, bottom to top.
void TFExamen::CreaControles()
{
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("Panel1"));
    m_panel->setGeometry(0, 0, 639, 513);
    m_panel->setAutoFillBackground(true);
    m_panel->hide();

    // The backdrop is painted from its picture as it is, without a second copy of it.
    m_image1 = new FondoConForma(m_panel);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setGeometry(0, 0, 640, 480);
    m_image1->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_pregunta = std::make_unique<PanelPregunta>(*m_panel, m_datos.Configuracion.Carpetas.CarpetaDatos);
    connect(m_pregunta.get(), &PanelPregunta::OpcionSoltada, this, &TFExamen::NOpc1MouseUp);
    CreaEtiquetas();
    CreaMalla();
    m_ayudas = std::make_unique<AyudasDeLectura>(*m_panel, *m_malla, m_datos, m_reactivo,
                                                 m_pregunta->Boton(1).Botones(), m_fuentesGrandes);
    connect(m_ayudas.get(), &AyudasDeLectura::ImagenCambia, this, &TFExamen::AcomodaPantalla);
    connect(m_ayudas.get(), &AyudasDeLectura::TextoOculto, this,
            [this] { AnunciaFoco(m_pregunta->Visor()); });
    CreaBotonesDeNavegacion();
    CreaBotonMarca();
    m_ayudas->PonControlEncima(m_btnMarca);
    m_revision = std::make_unique<RevisionDelExamen>(*m_panel);
    OrdenaFoco();
}

// Tab reaches the screen's buttons as they read, line by line: the reading text's colour buttons
// and the flag, the aids and the help, then the bottom row. A click leaves the focus where it was,
// and the options and the grid stay with their keys (a to e, the arrows).
void TFExamen::OrdenaFoco()
{
    std::vector<QWidget*> orden = m_ayudas->BotonesDeColor();
    orden.push_back(m_btnMarca);
    const std::vector<QWidget*> ayudas = m_ayudas->BotonesDeAyuda();
    orden.insert(orden.end(), ayudas.begin(), ayudas.end());
    orden.insert(orden.end(), {m_btnCool2, m_pregAntBtn, m_pregSigBtn, m_salirExamenBtn, m_btnCool1});
    for (std::size_t k = 0; k < orden.size(); ++k) {
        orden[k]->setFocusPolicy(Qt::TabFocus);
        if (k > 0) {
            setTabOrder(orden[k - 1], orden[k]);
        }
    }
}

void TFExamen::CreaEtiquetas()
{
    m_lblSel = examen::Etiqueta(m_panel, "lblSel", {501, 432, 36, 14}, LetraArial(11, false), examen::Aqua,
                                Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("0"));
    m_lreloj = examen::Etiqueta(m_panel, "Lreloj", {552, 432, 61, 25}, LetraArial(15, false), examen::Aqua,
                                Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("00:00:00"));
    m_lFicha = examen::Etiqueta(m_panel, "LFicha", {512, 451, 99, 22}, LetraArial(13, true), examen::Lima,
                                Qt::AlignRight | Qt::AlignTop, QStringLiteral("0000000000"));
    // Read when a screen reader asks, never announced: the clock changes every second.
    LeeAPedido(*m_lblSel, QStringLiteral("Pregunta mostrada"));
    LeeAPedido(*m_lreloj, QStringLiteral("Tiempo transcurrido"));
    LeeAPedido(*m_lFicha, QStringLiteral("Ficha"));
}

void TFExamen::CreaMalla()
{
    m_malla = new TNmalla(m_panel);
    m_malla->setObjectName(QStringLiteral("Nmalla1"));
    m_malla->setAccessibleName(QStringLiteral("Preguntas"));
    QFont letraMalla = QApplication::font();
    letraMalla.setPixelSize(11);
    m_malla->setFont(letraMalla);
    m_malla->setColorFont(examen::Plata);
    m_malla->setColor(QApplication::palette().color(QPalette::Button));
    m_malla->setXdist(0);
    m_malla->setYdist(0);
    m_malla->setBotones(examen::Recurso("MALLA_CELDAS"));
    connect(m_malla, &TNmalla::OnSelCelda, this, &TFExamen::Nmalla1SelCelda);
    // At 369,11; a long exam's grid scrolls above the bottom of the picture frames (y 409), clear of
    // the clock, the ficha, the position and the aid buttons.
    m_marcoMalla = new MarcoMalla(m_malla, 409 - 11, m_panel);
    m_marcoMalla->setObjectName(QStringLiteral("MarcoMalla"));
    m_marcoMalla->move(369, 11);
}

void TFExamen::CreaBotonesDeNavegacion()
{
    m_pregAntBtn = examen::BotonDeAccion(m_panel, "PregAntBtn", {16, 480, 161, 25},
                                         QStringLiteral("< Pregunta anterior"), Qt::yellow, Qt::black);
    m_pregAntBtn->setAccessibleName(QStringLiteral("Pregunta anterior"));
    m_pregSigBtn = examen::BotonDeAccion(m_panel, "PregSigBtn", {184, 480, 161, 25},
                                         QStringLiteral("Siguiente pregunta >"), Qt::yellow, Qt::black);
    m_pregSigBtn->setAccessibleName(QStringLiteral("Siguiente pregunta"));
    m_salirExamenBtn = examen::BotonDeAccion(m_panel, "SalirExamenBtn", {360, 480, 273, 25},
                                             QStringLiteral("Salir del demo"), Qt::red, Qt::white);
    connect(m_pregAntBtn, &BotonRapido::clicked, this, &TFExamen::PregAntBtnClick);
    connect(m_pregSigBtn, &BotonRapido::clicked, this, &TFExamen::PregSigBtnClick);
    connect(m_salirExamenBtn, &BotonRapido::clicked, this, &TFExamen::SalirExamenBtnClick);

    const QImage chicos = examen::Recurso("BOTONES_CHICOS");
    m_btnCool1 = new TBtnCool(m_panel);
    m_btnCool1->setObjectName(QStringLiteral("BtnCool1"));
    m_btnCool1->setBotones(chicos);
    m_btnCool1->setGeometry(621, 1, 16, 16);
    m_btnCool1->setToolTip(QStringLiteral("Salir del examen"));
    m_btnCool1->setAccessibleName(QStringLiteral("Salir del examen"));
    m_btnCool1->hide();
    connect(m_btnCool1, &TBtnCool::MouseUp, this, &TFExamen::SalirExamenBtnClick);
    m_btnCool2 = new TBtnCool(m_panel);
    m_btnCool2->setObjectName(QStringLiteral("BtnCool2"));
    m_btnCool2->setBotones(chicos);
    m_btnCool2->setGeometry(621, 421, 16, 16);
    m_btnCool2->setAccessibleName(QStringLiteral("Ayuda del examen"));
    m_btnCool2->hide();
    connect(m_btnCool2, &TBtnCool::Click, this, &TFExamen::BtnCool2Click);
}

// The flag button of the marks, in the corner of the grid's panel next to the aid buttons.
void TFExamen::CreaBotonMarca()
{
    m_btnMarca = new BotonMarca(m_panel);
    m_btnMarca->setObjectName(QStringLiteral("BtnMarca"));
    m_btnMarca->setGeometry(598, 389, 24, 22);
    m_btnMarca->setToolTip(QStringLiteral("Marcar la pregunta para volver a ella (M)"));
    m_btnMarca->setAccessibleName(QStringLiteral("Marcar la pregunta"));
    m_btnMarca->hide();
    connect(m_btnMarca, &BotonMarca::clicked, this, &TFExamen::AlternaMarca);
}

// The backdrops are decoded when first needed, not when the screen is made: the wide one only
// for a wide picture.
const QImage& TFExamen::FondoClasico()
{
    if (m_fondoClasico.isNull()) {
        m_fondoClasico = examen::Recurso("INTERFAZ_CLASICA_JPG");
    }
    return m_fondoClasico;
}

const QImage& TFExamen::FondoAncho()
{
    if (m_fondoAncho.isNull()) {
        m_fondoAncho = examen::Recurso("INTERFAZ_ANCHA_JPG");
    }
    return m_fondoAncho;
}

void TFExamen::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    FormActivate();
}

void TFExamen::FormActivate()
{
    if (m_activado) {
        return;
    }
    m_activado = true;
    if (m_image1->Fondo().isNull()) {
        m_image1->PonFondo(FondoClasico()); // unless a question already chose the wide one
    }
    m_image1->move(0, 0);
    ColocaPanel();
    m_panel->show();
}

// The panel is centred in the window as large as the window system actually made it: a desktop
// may give the full-screen window its size only after it is shown.
void TFExamen::ColocaPanel()
{
    m_panel->move(width() / 2 - 320, height() / 2 - 270);
}

void TFExamen::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    if (m_panel != nullptr) {
        ColocaPanel();
    }
}

void TFExamen::closeEvent(QCloseEvent* evento)
{
    // The exam window cannot be closed by the window system; the exam ends only by its own ways.
    evento->ignore();
}

const TBtnCool& TFExamen::NOpc1() const
{
    return m_pregunta->Boton(1);
}

void TFExamen::MuestraFicha(const std::string& ficha)
{
    m_lFicha->setText(Cp1252AQString(ficha));
}

void TFExamen::PonReloj(int minutosTranscurridos)
{
    m_relojExamen.PonReloj(minutosTranscurridos);
}

void TFExamen::setMinutosSinGrabar(int minutos)
{
    m_relojExamen.PonMinutosSinGrabar(minutos);
}

// --- Presenting a question and answering ---

void TFExamen::Nmalla1SelCelda(int Numero, int)
{
    // The review shows the finished exam: its clock stays stopped.
    if (!m_reloj.isActive() && !m_revision->Activa()) {
        m_reloj.start();
    }
    m_lblSel->setText(QString::number(Numero));
    if (Numero > 0) {
        m_hayPregunta = true;
    }
    const ContenidoPosicion contenido = ArmaPosicion(m_reactivo, m_permuta, Numero, m_fuentesGrandes);
    m_pregunta->Muestra(contenido);
    m_ayudas->Reinicia();
    m_malla->show();
    m_pregunta->SeleccionaRespuesta(m_permuta.RespuestaDe(Numero));
    if (m_revision->Activa()) {
        m_revision->MuestraPosicion(*m_pregunta, m_permuta, Numero);
    } else {
        m_btnMarca->setChecked(m_marcas.Marcada(Numero));
    }
    m_ayudas->Abre(contenido.Reactivo, Numero);
    // A screen reader moves to the question just shown and reads it; the keyboard stays with the
    // window.
    const bool revision = m_revision->Activa();
    m_pregunta->NombraPosicion(Numero, revision ? RevisionDelExamen::NotasDeOpciones(m_permuta, Numero)
                                                : std::array<QString, 5>{});
    m_ayudas->NombraBotonSonido();
    m_pregunta->PresentaAlLector(revision ? RevisionDelExamen::ResumenParaLector(m_permuta, Numero)
                                          : QString(),
                                 m_ayudas->DescripcionImagen(), m_ayudas->HayTexto());
}

int TFExamen::PosicionMostrada() const
{
    return m_lblSel->text().toInt();
}

void TFExamen::NOpc1MouseUp(int tag)
{
    if (!m_hayPregunta) {
        return;
    }
    const int posicion = PosicionMostrada();
    if (m_revision->Activa()) {
        // The button selected itself on release; the review puts the candidate's answer back.
        m_revision->MuestraPosicion(*m_pregunta, m_permuta, posicion);
        return;
    }
    m_pregunta->MarcaOpcion(tag);
    Responde(posicion, tag);
}

// The answer recorded, shown on its cell at once and saved soon.
void TFExamen::Responde(int posicion, int opcion)
{
    const bool cambia = m_permuta.RespuestaDe(posicion) != opcion;
    m_permuta.AsignaRespuesta(posicion, opcion);
    m_malla->CambiaValor(posicion, opcion);
    if (cambia) {
        m_grabacion->Cambio();
    }
    m_pregunta->AnunciaRespuesta(opcion);
}

void TFExamen::AlternaMarca()
{
    const int posicion = PosicionMostrada();
    if (!m_datos.Configuracion.Marcas || !m_hayPregunta || m_revision->Activa()) {
        m_btnMarca->setChecked(m_marcas.Marcada(posicion));
        return;
    }
    const bool marcada = m_marcas.Alterna(posicion);
    m_malla->PonMarca(posicion, marcada);
    m_btnMarca->setChecked(marcada);
    m_grabacion->Cambio();
    AvisaEnElFoco(QStringLiteral("Pregunta %1 %2")
                      .arg(posicion)
                      .arg(marcada ? QStringLiteral("marcada") : QStringLiteral("sin marca")),
                  m_pregunta->Visor());
}

void TFExamen::AcomodaPantalla()
{
    const DisposicionImagen d = m_ayudas->AcomodaImagen();
    if (d.Fondo == DisposicionImagen::TipoFondo::Ancho) {
        m_image1->PonFondo(FondoAncho());
    } else if (d.Fondo == DisposicionImagen::TipoFondo::Clasico) {
        m_image1->PonFondo(FondoClasico());
    }
    m_pregunta->AjustaAnchos(d.AnchoVisor, d.AnchoOpciones);
}

// --- Opening the exam ---

void TFExamen::AbreExamen()
{
    if (!BloqueaPrevias()) {
        return;
    }
    const TConfiguracion& configuracion = m_datos.Configuracion;
    setWindowTitle(Cp1252AQString(configuracion.TituloVentanas));
    m_salirExamenBtn->setText(Cp1252AQString(configuracion.BotonSalirExamen));
    m_grabacion->PonActiva(GrabacionAlResponder::Procede(configuracion));
    // A resumed exam brought its marks along; a new one starts without any.
    if (m_marcas.Total() != m_permuta.Total_Reactivos()) {
        m_marcas.Dimensiona(m_permuta.Total_Reactivos());
    }
    m_btnMarca->setVisible(configuracion.Marcas);
    m_pregunta->Visor().PonCarpetaImagenes(m_datos.Configuracion.Carpetas.CarpetaDatos);
    // The entry screen goes first, whichever window was active (a message box may have been): while
    // it is still mapped with the same title, a window manager would tell the two apart by a
    // numbered suffix on the exam's title.
    if (m_entrada) {
        m_entrada->hide();
    }
    // Full screen, not just the screen's size: only then does a desktop put the exam over its panels.
    showFullScreen();
    setFocus(Qt::OtherFocusReason);
    raise();
    activateWindow();
    repaint();
    m_pregunta->Visor().LoadFromText(TextoInicio);
    m_lreloj->setText(QString::fromStdString(m_relojExamen.Texto()));
}

bool TFExamen::BloqueaPrevias()
{
    const std::string anterior = m_datos.Fichas1.Campo(9);
    if (anterior.empty()) {
        return true;
    }
    int primero = 0;
    int ultimo = 0;
    try {
        ultimo = CampoEntero(m_datos.Fichas1.Campo(11));
        primero = CampoEntero(m_datos.Fichas1.Campo(10));
    } catch (const ErrorTalvori& error) {
        MuestraMensaje(TipoMensaje::Error, error.what());
        return false;
    }
    const std::filesystem::path archivo =
        ArchivoDeExamen(m_datos.Configuracion.Carpetas.CarpetaCopia, anterior);
    if (archivo.empty() || !m_permuta.ImportaRango(primero, ultimo, archivo)) {
        return true;
    }
    m_malla->setCeldaActual(ultimo + 1);
    m_marcoMalla->MuestraCelda(ultimo + 1);
    for (int p = primero; p <= ultimo; ++p) {
        m_malla->Habilita(p, false);
    }
    m_malla->Redibuja();
    return true;
}

bool TFExamen::RecuperaRespuestas()
{
    const std::filesystem::path archivo =
        ArchivoDeExamen(m_datos.Configuracion.Carpetas.CarpetaResultados, m_datos.Candidato.Ficha);
    if (archivo.empty() || !m_permuta.LeeExamen(archivo)) {
        return false;
    }
    const int total = m_permuta.Total_Reactivos();
    const CeldasMalla celdas = AjustaMalla(total, m_malla->Columnas());
    m_malla->setNoBotones(celdas.NoBotones);
    m_malla->setHabilitados(celdas.Habilitados);
    for (int p = 1; p <= total; ++p) {
        m_malla->PonValor(p, m_permuta.RespuestaDe(p));
    }
    m_marcas.Dimensiona(total);
    if (m_datos.Configuracion.Marcas) {
        m_marcas.Lee(MarcasRevision::ArchivoDeMarcas(m_datos.Configuracion.Carpetas.CarpetaResultados,
                                                     m_datos.Candidato.Ficha),
                     m_permuta.Clave());
        for (int p = 1; p <= total; ++p) {
            m_malla->PonMarca(p, m_marcas.Marcada(p));
        }
    }
    m_malla->Redibuja();
    m_malla->show();
    return true;
}

// --- Events and keys ---

bool TFExamen::eventFilter(QObject* objeto, QEvent* evento)
{
    // A dialog drawn inside this window answers its own keys.
    if (CapaModal::EsDeUnDialogoInterno(objeto)) {
        return false;
    }
    const QEvent::Type tipo = evento->type();
    if (objeto == m_malla && (tipo == QEvent::Show || tipo == QEvent::Hide)) {
        m_revision->SigueALaMalla(tipo == QEvent::Show);
    }
    if (tipo == QEvent::MouseButtonRelease && m_ayudas->EsClicEnMedio(objeto)) {
        AlternaImagen();
        return true;
    }
    return m_teclas->Atiende(objeto, evento);
}

bool TFExamen::DesplazaTexto(int tecla)
{
    return m_ayudas->DesplazaTexto(tecla);
}

// Arrows move through the grid; Enter first closes the aid on show, else moves on.
void TFExamen::Navega(int tecla)
{
    const AyudasDeLectura::Cerradas cerradas = m_ayudas->CierraTodo();
    AcomodaPantalla();
    const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    if (!enter || (!cerradas.Texto && !cerradas.Imagen)) {
        // Enter at the start of a fresh exam, with no current cell, shows position 1.
        const int paso = enter && m_malla->CeldaActual() == 0 ? int(Qt::Key_Right) : tecla;
        m_malla->MueveConTecla(paso);
    }
}

bool TFExamen::AceptaCaracteres() const
{
    return m_hayPregunta && PosicionMostrada() == m_malla->CeldaPulsada();
}

bool TFExamen::RespondeConTecla(int opcion)
{
    if (!m_pregunta->Boton(opcion).isEnabled() || m_revision->Activa()) {
        return false;
    }
    m_pregunta->Elige(opcion);
    // The cell shows its answered look at once, as after a click.
    Responde(m_malla->CeldaPulsada(), opcion);
    return true;
}

bool TFExamen::MarcaConTecla()
{
    if (!m_datos.Configuracion.Marcas || m_revision->Activa()) {
        return false;
    }
    AlternaMarca();
    return true;
}

bool TFExamen::AyudaConTecla(AccionTecla accion)
{
    return m_ayudas->AtiendeTecla(accion);
}

void TFExamen::Sale()
{
    SalirExamenBtnClick();
}

void TFExamen::PregAntBtnClick()
{
    Navega(Qt::Key_Left);
    activateWindow();
}

void TFExamen::PregSigBtnClick()
{
    Navega(Qt::Key_Right);
    activateWindow();
}

// --- Clock, saving and finishing ---

void TFExamen::SalirExamenBtnClick()
{
    if (m_revision->Activa()) {
        m_revision->Termina();
        return;
    }
    if (ConfirmaSalida()) {
        TerminaExamen();
    }
}

bool TFExamen::ConfirmaSalida()
{
    if (!m_salir) {
        return false;
    }
    m_salir->setTag(0);
    m_salir->PonResumen(m_datos.Configuracion.Marcas
                            ? ResumenDeSalida(m_marcas.Cantidad(), SinContestar(m_permuta))
                            : std::string());
    PideQuedarEncima(*this);
    m_salir->exec();
    repaint();
    if (m_salir->Tag() != 1) {
        return false;
    }
    m_permuta.MarcaTerminado();
    GrabaRespuestas();
    return true;
}

void TFExamen::GrabaRespuestas()
{
    m_grabacion->GrabaAhora();
}

void TFExamen::RelojGrabacionTimer()
{
    m_grabacion->RelojGrabacionTimer();
}

void TFExamen::RecogeGrabaciones()
{
    m_grabacion->RecogeGrabaciones();
}

void TFExamen::EsperaGrabaciones()
{
    m_grabacion->EsperaGrabaciones();
}

const GrabacionAlResponder& TFExamen::GrabacionPorRespuesta() const
{
    return m_grabacion->PorRespuesta();
}

void TFExamen::RelojTimer()
{
    const TConfiguracion& configuracion = m_datos.Configuracion;
    m_relojExamen.PonGrabar(configuracion.Grabar);
    m_relojExamen.PonLimite(configuracion.Limite, configuracion.TieneLimite);
    const RelojExamen::Paso paso = m_relojExamen.Tic();
    if (paso.Grabar) {
        GrabaRespuestas();
    }
    m_lreloj->setText(QString::fromStdString(m_relojExamen.Texto()));
    if (paso.FinDeTiempo) {
        m_reloj.stop();
        m_permuta.MarcaTerminado();
        GrabaRespuestas();
        MuestraMensaje(TipoMensaje::Simple, "Fin de examen. Tiempo transcurrido :" +
                                                std::to_string(configuracion.Limite) + " minutos");
        TerminaExamen();
    }
}

void TFExamen::TerminaExamen()
{
    m_reloj.stop();
    m_grabacion->Detiene();
    if (m_datos.Configuracion.VerResultados && m_resultados) {
        // Closing the results screen ends the program; asking for the review leaves it for a while.
        m_resultados->MuestraResultados();
        while (true) {
            PideQuedarEncima(*this);
            m_resultados->exec();
            if (!m_resultados->PidioRevision()) {
                return;
            }
            Revisa();
        }
    }
    // The answers are saved by now; without the results screen the exam has nothing more to show,
    // so the program ends instead of leaving a stopped exam that cannot be closed.
    TerminaPrograma();
}

// --- Review after the results ---

void TFExamen::Revisa()
{
    if (!m_revision->Activa()) {
        m_grabacion->PonActiva(false);
        m_grabacion->Detiene();
        m_reloj.stop();
        m_ayudas->EntraEnRevision();
        m_btnMarca->hide();
        m_lreloj->setGeometry(540, 432, 80, 25);
        m_lreloj->setText(QStringLiteral("Revisión"));
        LeeAPedido(*m_lreloj, QString());
        m_malla->PonRevision(ClasificaHoja(m_permuta));
        m_revision->Empieza(!m_malla->isHidden());
    }
    show();
    raise();
    activateWindow();
    // The question on show again in the review's look, or the first one when none was shown.
    if (m_hayPregunta) {
        Nmalla1SelCelda(PosicionMostrada(), 0);
    } else {
        Navega(Qt::Key_Return);
    }
    m_revision->Espera();
}

bool TFExamen::EnRevision() const
{
    return m_revision->Activa();
}

// --- Reading aids ---

void TFExamen::MuestraTexto()
{
    m_ayudas->MuestraTexto();
}

void TFExamen::OcultaTexto()
{
    m_ayudas->OcultaTexto();
}

void TFExamen::AlternaTexto()
{
    m_ayudas->AlternaTexto();
}

void TFExamen::AlternaImagen()
{
    m_ayudas->AlternaImagen();
}

void TFExamen::TocaAudio()
{
    m_ayudas->TocaAudio();
}

void TFExamen::ColorTextoLargoBtnClick(int boton)
{
    m_ayudas->ColorTextoLargoBtnClick(boton);
}

bool TFExamen::AvisoVisible() const
{
    return m_ayudas->Avisos().Visible();
}

bool TFExamen::AvisoPendiente() const
{
    return m_ayudas->Avisos().Pendiente();
}

const QString& TFExamen::TextoAviso() const
{
    return m_ayudas->Avisos().Texto();
}

void TFExamen::TiempoDeAviso()
{
    m_ayudas->Avisos().Tiempo();
}

const std::string& TFExamen::TamanoTexto() const
{
    return m_ayudas->TamanoTexto();
}

ReproductorWav& TFExamen::Control()
{
    return m_ayudas->Control();
}

void TFExamen::BtnCool2Click()
{
    if (m_resultados) {
        m_resultados->MuestraArchivo(m_datos.Configuracion.Carpetas.CarpetaDatos / "ayuda.txt");
        PideQuedarEncima(*this);
        m_resultados->exec();
    }
    repaint();
}

} // namespace talvori
