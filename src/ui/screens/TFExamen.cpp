#include "ui/screens/TFExamen.h"

#include "core/datafiles/Cp1252.h"
#include "core/datafiles/EncryptIt.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/Mensajes.h"
#include "core/datafiles/ResuelveArchivo.h"
#include "core/exam/GrabaRespuestas.h"
#include "core/exam/GrabadorEnSegundoPlano.h"
#include "core/exam/ReglasExamen.h"
#include "core/exam/RevisionRespuestas.h"
#include "core/startup/AjustaMalla.h"
#include "core/startup/DatosDelPrograma.h"
#include "platform/CargaImagen.h"
#include "platform/CargaRecurso.h"
#include "platform/FondoConForma.h"
#include "platform/FuentesGrandes.h"
#include "platform/GloboAviso.h"
#include "platform/ImagenEscalada.h"
#include "platform/Letras.h"
#include "platform/ReproductorWav.h"
#include "platform/TerminaPrograma.h"
#include "platform/TextoQt.h"
#include "ui/controls/AjustesVisor.h"
#include "ui/controls/BotonMarca.h"
#include "ui/controls/BotonRapido.h"
#include "ui/controls/InstalaAccesibles.h"
#include "ui/controls/MarcoMalla.h"
#include "ui/controls/TBtnCool.h"
#include "ui/controls/TNmalla.h"
#include "ui/controls/VisorHtml.h"
#include "ui/screens/TFResult.h"
#include "ui/screens/TFSalir.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>

#include <charconv>

namespace talvori {

namespace {

const QColor ColorFondo(81, 96, 115);
const QColor ColorMarco(57, 90, 99);
const QColor ColorFranjaTexto(68, 81, 96);
const QColor GrisClaroBoton(225, 225, 225);
const QColor FondoTextoClaro(234, 234, 234);
const QColor Aqua(0, 255, 255);
const QColor Lima(0, 255, 0);
const QColor Plata(192, 192, 192);
// The review's options: the right one on green, the candidate's wrong one on red, his don't-know
// answer on amber (the grid's colours, darkened for white text).
const QColor FondoOpcionCorrecta(30, 112, 52);
const QColor FondoOpcionIncorrecta(150, 38, 38);
const QColor FondoOpcionNoSe(146, 100, 18);

const char* const TextoInicio =
    "<p></p><p></p><p><center><b>Para iniciar, presiona uno de los botones de la derecha o presiona la "
    "tecla &lt;Enter&gt; (Intro) en tu teclado para mostrar la primer pregunta.</b></center></p>";
const char* const AvisoTexto = "Presiona este boton para ocultar o mostrar el texto.";
const char* const AvisoImagen = "Presiona este boton para ocultar o mostrar la imagen.";
const char* const AvisoAudio = "No se localiza archivo de audio ";

QLabel* Etiqueta(QWidget* padre, const char* nombre, QRect lugar, const QFont& letra, const QColor& color,
                 Qt::Alignment alineacion, const QString& texto)
{
    auto* etiqueta = new QLabel(texto, padre);
    etiqueta->setObjectName(QLatin1String(nombre));
    etiqueta->setGeometry(lugar);
    etiqueta->setFont(letra);
    etiqueta->setAlignment(alineacion);
    QPalette paleta = etiqueta->palette();
    paleta.setColor(QPalette::WindowText, color);
    etiqueta->setPalette(paleta);
    return etiqueta;
}

QWidget* Rectangulo(QWidget* padre, const char* nombre, QRect lugar, const QColor& color)
{
    auto* rectangulo = new QWidget(padre);
    rectangulo->setObjectName(QLatin1String(nombre));
    rectangulo->setGeometry(lugar);
    rectangulo->setAutoFillBackground(true);
    QPalette paleta = rectangulo->palette();
    paleta.setColor(QPalette::Window, color);
    rectangulo->setPalette(paleta);
    rectangulo->hide();
    return rectangulo;
}

TBtnCool* BotonCircular(QWidget* padre, const QString& nombre, QPoint lugar, const QImage& tira,
                        const QString& caption, const QColor& color, int xText)
{
    auto* boton = new TBtnCool(padre);
    boton->setObjectName(nombre);
    boton->setBotones(tira);
    boton->setGeometry(lugar.x(), lugar.y(), 42, 42);
    boton->setFont(LetraArial(16, true));
    boton->setColorFont(color);
    boton->setCaption(caption);
    boton->setXText(xText);
    boton->setYText(10);
    boton->setEnabled(false);
    return boton;
}

BotonRapido* BotonDeAccion(QWidget* padre, const char* nombre, QRect lugar, const QString& caption,
                           const QColor& cara, const QColor& texto)
{
    auto* boton = new BotonRapido(padre);
    boton->setObjectName(QLatin1String(nombre));
    boton->setGeometry(lugar);
    boton->setFont(LetraArial(13, true));
    boton->setText(caption);
    boton->setColorCara(cara);
    boton->setColorTexto(texto);
    // A dark caption needs no sunken copy behind it.
    boton->setColorEfecto(texto == QColor(Qt::black) ? cara : QColor(Qt::black));
    return boton;
}

QImage Recurso(const char* nombre)
{
    QImage imagen;
    try {
        CargaRecurso(imagen, nombre);
    } catch (const ErrorTalvori&) {
        // A damaged picture of the program leaves the control without it, as a missing one does.
    }
    return imagen;
}

bool EsFlecha(int tecla)
{
    return tecla == Qt::Key_Left || tecla == Qt::Key_Up || tecla == Qt::Key_Right || tecla == Qt::Key_Down;
}

bool EsEnter(int tecla)
{
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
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
    paleta.setColor(QPalette::Window, ColorFondo);
    setPalette(paleta);
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        setGeometry(pantalla->geometry());
    }
    m_fuentesGrandes = FuentesGrandes();
    m_reactivo.setDelimitador("#####");
    CreaControles();
    // Hints: none given yet in this run; the first waits 300 ms, then shows for 3000 ms.
    m_relojAviso.setSingleShot(false);
    connect(&m_relojAviso, &QTimer::timeout, this, &TFExamen::TiempoDeAviso);
    m_reloj.setInterval(1000);
    connect(&m_reloj, &QTimer::timeout, this, &TFExamen::RelojTimer);
    // The save after an answer: due two seconds after the first change, then collected from the
    // writer's thread until it is on disk.
    m_relojGrabacion.setSingleShot(true);
    m_relojGrabacion.setTimerType(Qt::PreciseTimer);
    connect(&m_relojGrabacion, &QTimer::timeout, this, &TFExamen::RelojGrabacionTimer);
    m_relojRecoge.setInterval(50);
    connect(&m_relojRecoge, &QTimer::timeout, this, &TFExamen::RecogeGrabaciones);
    m_tiempo.start();
    // Keyboard preview: the window's handlers see every key before the control that has the focus.
    qApp->installEventFilter(this);
}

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

    m_visor = new VisorHtml(m_panel);
    m_visor->setObjectName(QStringLiteral("Visor"));
    AplicaAjustesVisor(*m_visor, PantallaVisor::Examen, "Visor");
    m_visor->setGeometry(27, 10, 310, 159);
    m_visor->PonCarpetaImagenes(m_datos.Configuracion.Carpetas.CarpetaDatos);
    m_visor->setAccessibleName(QStringLiteral("Pregunta"));

    const std::array<int, 5> arribaVisor = {168, 238, 302, 365, 430};
    const std::array<int, 5> altoVisor = {70, 65, 64, 66, 35};
    for (std::size_t k = 0; k < 5; ++k) {
        const std::string nombre = "VOpc" + std::to_string(k + 1);
        m_vOpc[k] = new VisorHtml(m_panel);
        m_vOpc[k]->setObjectName(QString::fromStdString(nombre));
        AplicaAjustesVisor(*m_vOpc[k], PantallaVisor::Examen, nombre);
        m_vOpc[k]->setGeometry(63, arribaVisor[k], 274, altoVisor[k]);
        m_vOpc[k]->setAccessibleName(QStringLiteral("Opción %1").arg(QChar(static_cast<char16_t>(u'a' + k))));
    }

    QImage tira = Recurso("BOTONES_CIRCULARES");
    CreaBotonesDeOpcion(tira);

    m_lblSel = Etiqueta(m_panel, "lblSel", {501, 432, 36, 14}, LetraArial(11, false), Aqua,
                        Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("0"));
    m_lreloj = Etiqueta(m_panel, "Lreloj", {552, 432, 61, 25}, LetraArial(15, false), Aqua,
                        Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("00:00:00"));
    m_lFicha = Etiqueta(m_panel, "LFicha", {512, 451, 99, 22}, LetraArial(13, true), Lima,
                        Qt::AlignRight | Qt::AlignTop, QStringLiteral("0000000000"));
    // Read when a screen reader asks, never announced: the clock changes every second.
    LeeAPedido(*m_lblSel, QStringLiteral("Pregunta mostrada"));
    LeeAPedido(*m_lreloj, QStringLiteral("Tiempo transcurrido"));
    LeeAPedido(*m_lFicha, QStringLiteral("Ficha"));

    m_malla = new TNmalla(m_panel);
    m_malla->setObjectName(QStringLiteral("Nmalla1"));
    m_malla->setAccessibleName(QStringLiteral("Preguntas"));
    QFont letraMalla = QApplication::font();
    letraMalla.setPixelSize(11);
    m_malla->setFont(letraMalla);
    m_malla->setColorFont(Plata);
    m_malla->setColor(QApplication::palette().color(QPalette::Button));
    m_malla->setXdist(0);
    m_malla->setYdist(0);
    m_malla->setBotones(Recurso("MALLA_CELDAS"));
    connect(m_malla, &TNmalla::OnSelCelda, this, &TFExamen::Nmalla1SelCelda);
    // At 369,11; a long exam's grid scrolls above the bottom of the picture frames (y 409), clear of
    // the clock, the ficha, the position and the aid buttons.
    m_marcoMalla = new MarcoMalla(m_malla, 409 - 11, m_panel);
    m_marcoMalla->setObjectName(QStringLiteral("MarcoMalla"));
    m_marcoMalla->move(369, 11);

    CreaAyudas();
    CreaBotonesDeColor();
    CreaBotonesDeNavegacion();
    CreaControlesPropios();

    m_control = new ReproductorWav(this);
    m_globo = new GloboAviso(this);
}

void TFExamen::CreaBotonesDeOpcion(const QImage& tira)
{
    const std::array<int, 5> arriba = {167, 231, 296, 360, 424};
    for (std::size_t k = 0; k < 5; ++k) {
        const int tag = static_cast<int>(k) + 1;
        // The eight round buttons share one set of pictures: NOpc1's strip.
        const QImage& propia = k == 0 ? tira : m_nOpc[0]->Botones();
        m_nOpc[k] = BotonCircular(m_panel, QStringLiteral("NOpc%1").arg(tag), {20, arriba[k]}, propia,
                                  QString(QChar(static_cast<char16_t>(u'a' + k))), Qt::white, 15);
        m_nOpc[k]->setSelectable(true);
        connect(m_nOpc[k], &TBtnCool::MouseUp, this, [this, tag] { NOpc1MouseUp(tag); });
    }
}

void TFExamen::CreaAyudas()
{
    const QImage& tira = m_nOpc[0]->Botones();
    m_btnTexto = BotonCircular(m_panel, QStringLiteral("BtnTexto"), {364, 429}, tira, QStringLiteral("T"),
                               Qt::yellow, 15);
    m_btnImg = BotonCircular(m_panel, QStringLiteral("BtnImg"), {406, 429}, tira, QStringLiteral("I"),
                             Qt::yellow, 17);
    m_btnAudio = BotonCircular(m_panel, QStringLiteral("BtnAudio"), {448, 429}, tira, QStringLiteral("S"),
                               Qt::yellow, 15);
    m_btnTexto->setAccessibleName(QStringLiteral("Texto"));
    m_btnImg->setAccessibleName(QStringLiteral("Imagen"));
    m_btnAudio->setAccessibleName(QStringLiteral("Sonido"));
    connect(m_btnTexto, &TBtnCool::MouseUp, this, &TFExamen::AlternaTexto);
    connect(m_btnImg, &TBtnCool::MouseUp, this, &TFExamen::AlternaImagen);
    connect(m_btnAudio, &TBtnCool::MouseUp, this, &TFExamen::TocaAudio);

    // Stacking, bottom to top: the grid, the frames, the picture, the reading text.
    m_shape1 = Rectangulo(m_panel, "Shape1", {367, 13, 254, 395}, ColorMarco);
    m_shape2 = Rectangulo(m_panel, "Shape2", {325, 13, 300, 395}, ColorMarco);
    m_imagenR = new QLabel(m_panel);
    m_imagenR->setObjectName(QStringLiteral("ImagenR"));
    m_imagenR->setAccessibleName(QStringLiteral("Imagen de la pregunta"));
    m_imagenR->move(367, 13);
    m_imagenR->hide();
    m_shape3 = Rectangulo(m_panel, "Shape3", {368, 392, 257, 17}, ColorFranjaTexto);

    m_visorTexto = new VisorHtml(m_panel);
    m_visorTexto->setObjectName(QStringLiteral("VisorTexto"));
    AplicaAjustesVisor(*m_visorTexto, PantallaVisor::Examen, "VisorTexto");
    m_visorTexto->setFocusPolicy(Qt::NoFocus);
    m_visorTexto->setGeometry(364, 9, 260, 383);
    m_visorTexto->setAccessibleName(QStringLiteral("Texto de lectura"));
    m_visorTexto->hide();
    connect(m_visorTexto, &VisorHtml::MouseUp, this, &TFExamen::OcultaTexto);
}

void TFExamen::CreaBotonesDeColor()
{
    const std::array<QRect, 4> lugares = {QRect(364, 392, 20, 19), QRect(384, 392, 22, 19),
                                          QRect(406, 392, 20, 19), QRect(426, 392, 22, 19)};
    const std::array<int, 4> tamanos = {17, 12, 17, 12};
    const std::array<const char*, 4> nombres = {"Letra grande, fondo oscuro", "Letra chica, fondo oscuro",
                                                "Letra grande, fondo claro", "Letra chica, fondo claro"};
    for (std::size_t k = 0; k < 4; ++k) {
        auto* boton = new QPushButton(QStringLiteral("A"), m_panel);
        boton->setObjectName(QStringLiteral("ColorTexto%1Btn").arg(k + 1));
        boton->setGeometry(lugares[k]);
        boton->setFont(LetraArial(tamanos[k], true));
        boton->setFocusPolicy(Qt::NoFocus);
        boton->setToolTip(Cp1252AQString(Utf8ACp1252("Cambiar el color y tamaño del texto")));
        boton->setAccessibleName(QString::fromLatin1(nombres[k]));
        const QColor cara = k >= 2 ? GrisClaroBoton : QApplication::palette().color(QPalette::Button);
        boton->setStyleSheet(
            QStringLiteral("QPushButton { background-color: %1; color: black; border: 1px outset "
                           "gray; padding: 0px; }")
                .arg(cara.name()));
        boton->hide();
        const int numero = static_cast<int>(k) + 1;
        connect(boton, &QPushButton::clicked, this, [this, numero] { ColorTextoLargoBtnClick(numero); });
        m_colorTexto[k] = boton;
    }
}

void TFExamen::CreaBotonesDeNavegacion()
{
    m_pregAntBtn = BotonDeAccion(m_panel, "PregAntBtn", {16, 480, 161, 25},
                                 QStringLiteral("< Pregunta anterior"), Qt::yellow, Qt::black);
    m_pregAntBtn->setAccessibleName(QStringLiteral("Pregunta anterior"));
    m_pregSigBtn = BotonDeAccion(m_panel, "PregSigBtn", {184, 480, 161, 25},
                                 QStringLiteral("Siguiente pregunta >"), Qt::yellow, Qt::black);
    m_pregSigBtn->setAccessibleName(QStringLiteral("Siguiente pregunta"));
    m_salirExamenBtn = BotonDeAccion(m_panel, "SalirExamenBtn", {360, 480, 273, 25},
                                     QStringLiteral("Salir del demo"), Qt::red, Qt::white);
    connect(m_pregAntBtn, &BotonRapido::clicked, this, &TFExamen::PregAntBtnClick);
    connect(m_pregSigBtn, &BotonRapido::clicked, this, &TFExamen::PregSigBtnClick);
    connect(m_salirExamenBtn, &BotonRapido::clicked, this, &TFExamen::SalirExamenBtnClick);

    const QImage chicos = Recurso("BOTONES_CHICOS");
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

// The flag button of the marks, in the corner of the grid's panel next to the aid buttons, and the
// legend of the review's grid under the grid.
void TFExamen::CreaControlesPropios()
{
    m_btnMarca = new BotonMarca(m_panel);
    m_btnMarca->setObjectName(QStringLiteral("BtnMarca"));
    m_btnMarca->setGeometry(598, 389, 24, 22);
    m_btnMarca->setToolTip(QStringLiteral("Marcar la pregunta para volver a ella (M)"));
    m_btnMarca->hide();
    connect(m_btnMarca, &BotonMarca::clicked, this, &TFExamen::AlternaMarca);

    const auto muestra = [](ClaseRevision clase, const char* texto) {
        return QStringLiteral("<span style=\"background-color:%1\">&nbsp;&nbsp;&nbsp;</span>&nbsp;%2")
            .arg(TNmalla::ColorRevision(clase).name(), QString::fromUtf8(texto));
    };
    m_leyendaRevision = new QLabel(m_panel);
    m_leyendaRevision->setObjectName(QStringLiteral("LeyendaRevision"));
    m_leyendaRevision->setGeometry(366, 394, 258, 16);
    m_leyendaRevision->setFont(LetraArial(11, false));
    m_leyendaRevision->setTextFormat(Qt::RichText);
    m_leyendaRevision->setText(muestra(ClaseRevision::Correcta, "Correcta") + QStringLiteral("&nbsp;&nbsp;") +
                               muestra(ClaseRevision::Incorrecta, "Incorrecta") +
                               QStringLiteral("&nbsp;&nbsp;") + muestra(ClaseRevision::NoSe, "No sé") +
                               QStringLiteral("&nbsp;&nbsp;") + muestra(ClaseRevision::Omitida, "Omitida"));
    QPalette paleta = m_leyendaRevision->palette();
    paleta.setColor(QPalette::WindowText, Qt::white);
    m_leyendaRevision->setPalette(paleta);
    m_leyendaRevision->hide();
}

// The backdrops are decoded when first needed, not while the program starts: the exam screen is
// made at start-up but shown only after the entry screen.
const QImage& TFExamen::FondoClasico()
{
    if (m_fondoClasico.isNull()) {
        m_fondoClasico = Recurso("INTERFAZ_CLASICA_JPG");
    }
    return m_fondoClasico;
}

const QImage& TFExamen::FondoAncho()
{
    if (m_fondoAncho.isNull()) {
        m_fondoAncho = Recurso("INTERFAZ_ANCHA_JPG");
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
    if (!m_reloj.isActive() && !m_enRevision) {
        m_reloj.start();
    }
    m_lblSel->setText(QString::number(Numero));
    if (Numero > 0) {
        m_hayPregunta = true;
    }
    const ContenidoPosicion contenido = ArmaPosicion(m_reactivo, m_permuta, Numero, m_fuentesGrandes);
    m_visor->LoadFromLines(contenido.Pregunta);
    for (std::size_t k = 0; k < 5; ++k) {
        m_vOpc[k]->LoadFromLines(contenido.Opciones[k]);
    }
    HabilitaOpciones(true);
    // An option the exam does not have (fewer than five options) cannot be chosen.
    for (std::size_t k = 0; k < 5; ++k) {
        m_nOpc[k]->setEnabled(contenido.OpcionExiste[k] || contenido.Reactivo == 0);
    }
    MarcaOpcion(0);
    QuitaAviso();
    m_btnTexto->setEnabled(false);
    m_btnImg->setEnabled(false);
    m_btnAudio->setEnabled(false);
    m_malla->show();
    const int respuesta = m_permuta.RespuestaDe(Numero);
    if (respuesta > 0) {
        m_nOpc[static_cast<std::size_t>(respuesta - 1)]->setSelected(true);
        PonCaptionOpcion(respuesta, true);
    }
    if (m_enRevision) {
        MuestraRevision(Numero);
    } else {
        m_btnMarca->setChecked(m_marcas.Marcada(Numero));
    }
    AbreAyudas(contenido.Reactivo, Numero);
    AnunciaPosicion(Numero);
}

// A screen reader moves to the question just shown and reads it; the keyboard stays with the
// window. Each option button is named by its letter and text, as the candidate sees them side by side.
void TFExamen::AnunciaPosicion(int Numero)
{
    m_visor->setAccessibleName(QStringLiteral("Pregunta %1").arg(Numero));
    for (std::size_t k = 0; k < 5; ++k) {
        const QString letra(QChar(static_cast<char16_t>(u'a' + k)));
        const QString texto = m_vOpc[k]->document()->toPlainText().simplified();
        m_nOpc[k]->setAccessibleName(texto.isEmpty() ? letra : letra + QStringLiteral(": ") + texto);
    }
    NombraBotonSonido();
    AnunciaFoco(*m_visor);
}

// A screen reader hears the answer just given: it moves to the option, now checked.
void TFExamen::AnunciaRespuesta(int opcion)
{
    AnunciaFoco(*m_nOpc[static_cast<std::size_t>(opcion - 1)]);
}

void TFExamen::NombraBotonSonido()
{
    if (!m_btnAudio->isEnabled()) {
        m_btnAudio->setAccessibleName(QStringLiteral("Sonido"));
        return;
    }
    const int quedan =
        std::max(0, m_datos.Configuracion.MaxVisitas - m_malla->Visitas(m_malla->CeldaActual()));
    m_btnAudio->setAccessibleName(quedan == 1 ? QStringLiteral("Sonido, queda 1")
                                              : QStringLiteral("Sonido, quedan %1").arg(quedan));
}

// The review's look of a position: the right option on green and, when the candidate chose
// another, his on red (on amber for the don't-know answer); his answer stays selected as he left it.
void TFExamen::MuestraRevision(int Numero)
{
    const int correcta = OpcionCorrectaMostrada(m_permuta, Numero);
    const int respuesta = m_permuta.RespuestaDe(Numero);
    for (int k = 1; k <= 5; ++k) {
        QColor fondo = ColorFondo;
        if (k == correcta) {
            fondo = FondoOpcionCorrecta;
        } else if (k == respuesta) {
            fondo = ClasificaRespuesta(m_permuta, Numero) == ClaseRevision::NoSe ? FondoOpcionNoSe
                                                                                 : FondoOpcionIncorrecta;
        }
        m_vOpc[static_cast<std::size_t>(k - 1)]->setDefBackground(fondo);
        TBtnCool* boton = m_nOpc[static_cast<std::size_t>(k - 1)];
        boton->setSelected(k == respuesta);
        PonCaptionOpcion(k, k == respuesta);
    }
}

void TFExamen::PonCaptionOpcion(int k, bool seleccionada)
{
    m_nOpc[static_cast<std::size_t>(k - 1)]->setColorFont(seleccionada ? Qt::black : Qt::white);
}

void TFExamen::MarcaOpcion(int n)
{
    for (int k = 1; k <= 5; ++k) {
        TBtnCool* boton = m_nOpc[static_cast<std::size_t>(k - 1)];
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

void TFExamen::HabilitaOpciones(bool activas)
{
    for (TBtnCool* boton : m_nOpc) {
        boton->setEnabled(activas);
    }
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
    if (m_enRevision) {
        // The button selected itself on release; the review puts the candidate's answer back.
        MuestraRevision(posicion);
        return;
    }
    MarcaOpcion(tag);
    const bool cambia = m_permuta.RespuestaDe(posicion) != tag;
    m_permuta.AsignaRespuesta(posicion, tag);
    m_malla->CambiaValor(posicion, tag);
    if (cambia) {
        CambioRespuesta();
    }
    AnunciaRespuesta(tag);
}

void TFExamen::CambioRespuesta()
{
    if (m_grabacionAlResponder.Cambio(m_tiempo.elapsed())) {
        m_relojGrabacion.start(static_cast<int>(GrabacionAlResponder::PlazoMs));
    }
}

void TFExamen::AlternaMarca()
{
    const int posicion = PosicionMostrada();
    if (!m_datos.Configuracion.Marcas || !m_hayPregunta || m_enRevision) {
        m_btnMarca->setChecked(m_marcas.Marcada(posicion));
        return;
    }
    const bool marcada = m_marcas.Alterna(posicion);
    m_malla->PonMarca(posicion, marcada);
    m_btnMarca->setChecked(marcada);
    CambioRespuesta();
}

void TFExamen::AcomodaPantalla()
{
    const QPixmap imagen = m_imagenR->pixmap();
    const DisposicionImagen d = AcomodaImagen(!m_imagenR->isHidden(), imagen.width(), imagen.height());
    if (d.Fondo == DisposicionImagen::TipoFondo::Ancho) {
        m_image1->PonFondo(FondoAncho());
    } else if (d.Fondo == DisposicionImagen::TipoFondo::Clasico) {
        m_image1->PonFondo(FondoClasico());
    }
    if (d.AnchoVisor > 0) {
        m_visor->resize(d.AnchoVisor, m_visor->height());
    }
    if (d.AnchoOpciones > 0) {
        for (VisorHtml* opcion : m_vOpc) {
            opcion->resize(d.AnchoOpciones, opcion->height());
        }
    }
    m_shape1->setVisible(d.MarcoAngosto);
    m_shape2->setVisible(d.MarcoAncho);
    m_imagenR->move(d.Izquierda, d.Arriba);
}

// --- Navigation, keyboard, clock and finishing ---

void TFExamen::AbreExamen()
{
    if (!BloqueaPrevias()) {
        return;
    }
    const TConfiguracion& configuracion = m_datos.Configuracion;
    setWindowTitle(Cp1252AQString(configuracion.TituloVentanas));
    m_salirExamenBtn->setText(Cp1252AQString(configuracion.BotonSalirExamen));
    m_grabacionAlResponder.PonActiva(GrabacionAlResponder::Procede(configuracion));
    // A resumed exam brought its marks along; a new one starts without any.
    if (m_marcas.Total() != m_permuta.Total_Reactivos()) {
        m_marcas.Dimensiona(m_permuta.Total_Reactivos());
    }
    m_btnMarca->setVisible(configuracion.Marcas);
    m_visor->PonCarpetaImagenes(m_datos.Configuracion.Carpetas.CarpetaDatos);
    // The entry screen goes first, whichever window was active (a message box may have been): while
    // it is still mapped with the same title, a window manager would tell the two apart by a
    // numbered suffix on the exam's title.
    if (m_entrada) {
        m_entrada->hide();
    }
    // Full screen, not just the screen's size: only then does a desktop put the exam over its panels.
    showFullScreen();
    raise();
    activateWindow();
    repaint();
    m_visor->LoadFromText(TextoInicio);
    m_lreloj->setText(QString::fromStdString(m_relojExamen.Texto()));
}

namespace {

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

namespace {

// Only a character typed as such answers or opens an aid: Alt, Ctrl, Super or Meta with a letter is
// a shortcut, not that letter. Shift (capitals) and AltGr (a layout's third level) still type.
bool EsCaracterTecleado(Qt::KeyboardModifiers modificadores)
{
    return !(modificadores & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier));
}

} // namespace

bool TFExamen::eventFilter(QObject* objeto, QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    // The review's legend goes with its grid, which the reading aids hide and show.
    if (objeto == m_malla && (tipo == QEvent::Show || tipo == QEvent::Hide)) {
        m_leyendaRevision->setVisible(m_enRevision && tipo == QEvent::Show);
    }
    if (tipo == QEvent::MouseButtonRelease && ClicEnMedio(objeto)) {
        AlternaImagen();
        return true;
    }
    if (tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease) {
        return false;
    }
    auto* control = qobject_cast<QWidget*>(objeto);
    if (!control || control->window() != this || !isVisible()) {
        return false;
    }
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tipo == QEvent::KeyRelease) {
        return !tecla->isAutoRepeat() && FormKeyUp(tecla->key());
    }
    // F1 opens no help on this screen.
    if (tecla->key() == Qt::Key_F1) {
        return true;
    }
    return FormKeyDown(tecla->key()) ||
           (EsCaracterTecleado(tecla->modifiers()) && FormKeyPress(tecla->text()));
}

bool TFExamen::ClicEnMedio(QObject* objeto) const
{
    return objeto == m_imagenR || objeto == m_shape1 || objeto == m_shape2;
}

bool TFExamen::FormKeyDown(int tecla)
{
    const bool arribaOAbajo = tecla == Qt::Key_Up || tecla == Qt::Key_Down;
    if (arribaOAbajo && m_visorTexto->isVisible() && m_textoConBarra) {
        m_visorTexto->DesplazaLineas(tecla == Qt::Key_Up ? -1 : 1);
        return true;
    }
    if (!EsEnter(tecla) && !EsFlecha(tecla)) {
        return false;
    }
    const bool textoVisible = !m_visorTexto->isHidden();
    m_visorTexto->hide();
    EscondeBotonesColorTexto();
    const bool imagenVisible = !m_imagenR->isHidden();
    m_imagenR->hide();
    m_malla->show();
    AcomodaPantalla();
    if (EsFlecha(tecla) || (!textoVisible && !imagenVisible)) {
        // Enter at the start of a fresh exam, with no current cell, shows position 1.
        const int paso = EsEnter(tecla) && m_malla->CeldaActual() == 0 ? int(Qt::Key_Right) : tecla;
        m_malla->MueveConTecla(paso);
    }
    return true;
}

bool TFExamen::FormKeyPress(const QString& texto)
{
    if (texto.size() != 1 || !m_hayPregunta || PosicionMostrada() != m_malla->CeldaPulsada()) {
        return false;
    }
    const TeclaExamen tecla = InterpretaTecla(QStringACp1252(texto).front());
    switch (tecla.Accion) {
    case AccionTecla::Respuesta: {
        const int celda = m_malla->CeldaPulsada();
        TBtnCool* boton = m_nOpc[static_cast<std::size_t>(tecla.Opcion - 1)];
        if (!boton->isEnabled() || m_enRevision) {
            return false;
        }
        MarcaOpcion(tecla.Opcion);
        boton->setSelected(true);
        PonCaptionOpcion(tecla.Opcion, true);
        const bool cambia = m_permuta.RespuestaDe(celda) != tecla.Opcion;
        m_permuta.AsignaRespuesta(celda, tecla.Opcion);
        // The cell shows its answered look at once, as after a click.
        m_malla->CambiaValor(celda, tecla.Opcion);
        if (cambia) {
            CambioRespuesta();
        }
        AnunciaRespuesta(tecla.Opcion);
        return true;
    }
    case AccionTecla::Marca:
        if (!m_datos.Configuracion.Marcas || m_enRevision) {
            return false;
        }
        AlternaMarca();
        return true;
    case AccionTecla::Texto:
        if (m_btnTexto->isEnabled()) {
            AlternaTexto();
            return true;
        }
        return false;
    case AccionTecla::Imagen:
        if (m_btnImg->isEnabled()) {
            AlternaImagen();
            return true;
        }
        return false;
    case AccionTecla::Audio:
        if (m_btnAudio->isEnabled()) {
            TocaAudio();
            return true;
        }
        return false;
    case AccionTecla::Ninguna:
        break;
    }
    return false;
}

bool TFExamen::FormKeyUp(int tecla)
{
    if (tecla == Qt::Key_Escape) {
        SalirExamenBtnClick();
        return true;
    }
    return tecla == Qt::Key_F1;
}

void TFExamen::PregAntBtnClick()
{
    FormKeyDown(Qt::Key_Left);
    activateWindow();
}

void TFExamen::PregSigBtnClick()
{
    FormKeyDown(Qt::Key_Right);
    activateWindow();
}

void TFExamen::SalirExamenBtnClick()
{
    if (m_enRevision) {
        if (m_bucleRevision) {
            m_bucleRevision->quit();
        }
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
    m_salir->exec();
    repaint();
    if (m_salir->Tag() != 1) {
        return false;
    }
    GrabaRespuestas();
    return true;
}

void TFExamen::GrabaRespuestas()
{
    // No save after an answer may land after this one, and this one covers what is pending.
    EsperaGrabaciones();
    m_grabacionAlResponder.Cubierta();
    m_relojGrabacion.stop();
    const ResultadoGrabacion resultado = GrabaHojaYMarcas(m_permuta, m_datos, &m_marcas);
    if (!m_datos.Configuracion.NoGrabaNada) {
        m_grabacionAlResponder.ResultadoAjeno(resultado.Principal, resultado.RespaldoFallido);
    }
}

void TFExamen::RelojGrabacionTimer()
{
    const long long ahora = m_tiempo.elapsed();
    if (!m_grabacionAlResponder.Toca(ahora)) {
        if (m_grabacionAlResponder.Pendiente()) {
            m_relojGrabacion.start(static_cast<int>(std::max(1LL, m_grabacionAlResponder.Vence() - ahora)));
        }
        return;
    }
    if (!m_grabador) {
        m_grabador = std::make_unique<GrabadorEnSegundoPlano>();
    }
    GrabacionArmada grabacion = ArmaGrabacion(m_permuta, m_datos, &m_marcas);
    std::vector<ArchivoPorGrabar> archivos = std::move(grabacion.Archivos);
    grabacion.Archivos.clear();
    m_grabacionesEnCurso[m_grabador->Encola(std::move(archivos))] = std::move(grabacion);
    m_relojRecoge.start();
}

void TFExamen::RecogeGrabaciones()
{
    if (!m_grabador) {
        m_relojRecoge.stop();
        return;
    }
    for (const GrabadorEnSegundoPlano::Resultado& terminado : m_grabador->Recoge()) {
        const auto grabacion = m_grabacionesEnCurso.find(terminado.Numero);
        if (grabacion == m_grabacionesEnCurso.end()) {
            continue;
        }
        const ResultadoGrabacion resultado = ResultadoDe(grabacion->second, terminado.Grabados);
        m_grabacionesEnCurso.erase(grabacion);
        const GrabacionAlResponder::Avisos avisos =
            m_grabacionAlResponder.Resultado(resultado.Principal, resultado.RespaldoFallido);
        AvisaGrabacion(m_datos, resultado, avisos.Principal, avisos.Respaldo);
    }
    if (m_grabacionesEnCurso.empty() && !m_grabador->Ocupado()) {
        m_relojRecoge.stop();
    }
}

void TFExamen::EsperaGrabaciones()
{
    if (m_grabador) {
        m_grabador->Espera();
        RecogeGrabaciones();
    }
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
        GrabaRespuestas();
        MuestraMensaje(TipoMensaje::Simple, "Fin de examen. Tiempo transcurrido :" +
                                                std::to_string(configuracion.Limite) + " minutos");
        TerminaExamen();
    }
}

void TFExamen::TerminaExamen()
{
    m_reloj.stop();
    m_relojGrabacion.stop();
    if (m_datos.Configuracion.VerResultados && m_resultados) {
        // Closing the results screen ends the program; asking for the review leaves it for a while.
        m_resultados->MuestraResultados();
        while (true) {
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
    if (!m_enRevision) {
        m_enRevision = true;
        m_grabacionAlResponder.PonActiva(false);
        m_relojGrabacion.stop();
        m_reloj.stop();
        m_btnMarca->hide();
        m_lreloj->setGeometry(540, 432, 80, 25);
        m_lreloj->setText(QStringLiteral("Revisión"));
        m_malla->PonRevision(ClasificaHoja(m_permuta));
        m_leyendaRevision->setVisible(!m_malla->isHidden());
    }
    show();
    raise();
    activateWindow();
    // The question on show again in the review's look, or the first one when none was shown.
    if (m_hayPregunta) {
        Nmalla1SelCelda(PosicionMostrada(), 0);
    } else {
        FormKeyDown(Qt::Key_Return);
    }
    QEventLoop bucle;
    m_bucleRevision = &bucle;
    bucle.exec();
    m_bucleRevision = nullptr;
}

// --- Reading aids ---

void TFExamen::AbreAyudas(int reactivo, int Numero)
{
    if (!m_reactivo.ArchTexto(reactivo).empty() && !AbreTextoEstimulo(reactivo)) {
        return;
    }
    if (!m_reactivo.ArchMedio(reactivo).empty()) {
        AbreMedio(reactivo, Numero);
    }
}

bool TFExamen::AbreTextoEstimulo(int reactivo)
{
    m_malla->hide();
    m_visorTexto->show();
    MuestraBotonesColorTexto();
    Lineas lineas;
    try {
        LeeEncriptado(
            ResuelveArchivo(m_datos.Configuracion.Carpetas.CarpetaDatos, m_reactivo.ArchTexto(reactivo)),
            m_datos.Configuracion.Clave(), lineas);
    } catch (const ErrorTalvori& error) {
        // The previous item's passage must not stay under this question, nor come back with a
        // colour button.
        m_textoEstimulo.clear();
        m_visorTexto->LoadFromText("");
        MuestraMensaje(TipoMensaje::Error, error.what());
        return false;
    }
    m_textoEstimulo.clear();
    for (std::size_t k = 0; k < lineas.size(); ++k) {
        m_textoEstimulo += (k > 0 ? "\r\n" : "") + lineas[k];
    }
    if (m_tamanoTexto.empty()) {
        m_tamanoTexto = TamanoTextoInicial(m_fuentesGrandes);
    }
    m_visorTexto->LoadFromLines(EnvuelveTexto(lineas, m_tamanoTexto));
    m_btnTexto->setEnabled(true);
    return true;
}

void TFExamen::AbreMedio(int reactivo, int Numero)
{
    const std::string nombre = m_reactivo.ArchMedio(reactivo);
    switch (ClasificaMedio(nombre)) {
    case TipoMedio::ImagenArchivo:
        AbreImagenArchivo(nombre);
        break;
    case TipoMedio::Sonido:
        AbreSonido(nombre, Numero);
        break;
    case TipoMedio::ImagenRecurso:
        AbreImagenRecurso(nombre);
        break;
    case TipoMedio::Ninguno:
        break;
    }
}

void TFExamen::AbreImagenArchivo(const std::string& nombre)
{
    m_malla->hide();
    QImage imagen;
    try {
        CargaImagen(imagen, ResuelveArchivo(m_datos.Configuracion.Carpetas.CarpetaDatos,
                                            NombreImagenEnMinusculas(nombre)));
    } catch (const ErrorTalvori& error) {
        MuestraMensaje(TipoMensaje::Error, error.what());
        return;
    }
    m_btnImg->setEnabled(true);
    MuestraImagen(imagen);
}

void TFExamen::AbreImagenRecurso(const std::string& nombre)
{
    m_malla->hide();
    const QImage imagen = Recurso(nombre.c_str());
    m_btnImg->setEnabled(true);
    if (!m_avisoImagenDado) {
        m_botonAviso = m_btnImg;
        ProgramaAviso(QString::fromLatin1(AvisoImagen));
        m_avisoImagenDado = true;
    }
    MuestraImagen(imagen);
}

void TFExamen::MuestraImagen(const QImage& imagen)
{
    m_imagenR->setPixmap(QPixmap::fromImage(ImagenEscalada(imagen, m_imagenR->devicePixelRatioF())));
    m_imagenR->resize(imagen.size());
    m_imagenR->show();
    // The reading text lies above the picture; the flag stays above both.
    m_visorTexto->raise();
    for (QPushButton* boton : m_colorTexto) {
        boton->raise();
    }
    m_btnMarca->raise();
    AcomodaPantalla();
}

void TFExamen::AbreSonido(const std::string& nombre, int Numero)
{
    // The review plays a question's sound as often as the candidate wishes.
    if (!m_enRevision && !QuedanReproducciones(m_malla->Visitas(Numero), m_datos.Configuracion.MaxVisitas)) {
        return;
    }
    m_control->PonRebobinaSolo(false);
    try {
        const std::filesystem::path archivo =
            ResuelveArchivo(m_datos.Configuracion.Carpetas.CarpetaDatos, nombre);
        if (m_control->Archivo() != archivo) {
            m_control->PonArchivo(archivo);
        }
        m_btnAudio->setEnabled(true);
        m_control->Abre();
    } catch (const ErrorTalvori& error) {
        m_btnAudio->setEnabled(true);
        MuestraMensaje(TipoMensaje::Error, error.what());
    }
}

void TFExamen::MuestraTexto()
{
    m_malla->hide();
    m_visorTexto->show();
    MuestraBotonesColorTexto();
}

void TFExamen::OcultaTexto()
{
    QuitaAviso();
    m_visorTexto->hide();
    EscondeBotonesColorTexto();
    m_malla->show();
}

void TFExamen::AlternaTexto()
{
    if (m_visorTexto->isHidden()) {
        MuestraTexto();
    } else {
        OcultaTexto();
    }
}

void TFExamen::AlternaImagen()
{
    QuitaAviso();
    m_imagenR->setVisible(m_imagenR->isHidden());
    m_malla->setVisible(m_malla->isHidden());
    AcomodaPantalla();
}

void TFExamen::TocaAudio()
{
    const int celda = m_malla->CeldaActual();
    if (!m_enRevision && !QuedanReproducciones(m_malla->Visitas(celda), m_datos.Configuracion.MaxVisitas)) {
        m_btnAudio->setEnabled(false);
        return;
    }
    try {
        m_control->Toca();
        m_malla->SumaVisita(celda);
        NombraBotonSonido();
    } catch (const ErrorTalvori&) {
        MuestraMensaje(TipoMensaje::Simple, AvisoAudio);
    }
}

void TFExamen::MuestraBotonesColorTexto()
{
    if (!m_avisoTextoDado) {
        m_botonAviso = m_btnTexto;
        ProgramaAviso(QString::fromLatin1(AvisoTexto));
        m_avisoTextoDado = true;
    }
    for (QPushButton* boton : m_colorTexto) {
        boton->show();
    }
    m_shape3->show();
    m_shape3->stackUnder(m_colorTexto[0]);
}

void TFExamen::EscondeBotonesColorTexto()
{
    for (QPushButton* boton : m_colorTexto) {
        boton->hide();
    }
    m_shape3->hide();
}

void TFExamen::ColorTextoLargoBtnClick(int boton)
{
    const EstiloTexto estilo = EstiloDeBotonColor(boton, m_fuentesGrandes);
    m_textoFondoClaro = estilo.FondoClaro;
    m_textoConBarra = estilo.BarraVertical;
    m_tamanoTexto = estilo.Tamano;
    m_visorTexto->setDefBackground(m_textoFondoClaro ? FondoTextoClaro : ColorFondo);
    m_visorTexto->setDefFontColor(m_textoFondoClaro ? Qt::black : Qt::white);
    m_visorTexto->setScrollBars(m_textoConBarra ? VisorHtml::Barras::Vertical : VisorHtml::Barras::Ninguna);
    m_visorTexto->LoadFromText("<FONT SIZE=" + m_tamanoTexto + ">" + m_textoEstimulo + "</FONT>");
}

void TFExamen::BtnCool2Click()
{
    if (m_resultados) {
        m_resultados->MuestraArchivo(m_datos.Configuracion.Carpetas.CarpetaDatos / "ayuda.txt");
        m_resultados->exec();
    }
    repaint();
}

// --- Hints ---

void TFExamen::ProgramaAviso(const QString& texto)
{
    m_relojAviso.stop();
    m_textoAviso = texto;
    m_avisoVisible = false;
    if (m_textoAviso.isEmpty()) {
        return;
    }
    m_relojAviso.start(EsperaAviso);
}

void TFExamen::TiempoDeAviso()
{
    m_relojAviso.stop();
    if (m_avisoVisible) {
        m_avisoVisible = false;
        m_globo->Oculta();
        return;
    }
    m_globo->Muestra(m_textoAviso, m_botonAviso);
    m_avisoVisible = true;
    m_relojAviso.start(DuracionAviso);
}

void TFExamen::QuitaAviso()
{
    if (m_avisoVisible) {
        m_relojAviso.stop();
        m_globo->Oculta();
        m_avisoVisible = false;
    }
}

} // namespace talvori
