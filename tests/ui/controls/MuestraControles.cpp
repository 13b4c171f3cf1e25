// muestra-controles: draws every control of the program in each of its states into PNG files
// (<build>/muestras/ or the folder given), so that a person can look at them. It uses the program's
// own pictures when they are compiled in, and plain stand-ins otherwise.
#include "core/datafiles/Cp1252.h"
#include "platform/CargaRecurso.h"
#include "platform/FondoConForma.h"
#include "platform/GloboAviso.h"
#include "platform/Letras.h"
#include "ui/controls/AjustesVisor.h"
#include "ui/controls/TBtnCool.h"
#include "ui/controls/TNmalla.h"
#include "ui/controls/VisorHtml.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>

#include <cstdio>

using namespace talvori;

namespace {

// Output folder, set once in main before any picture is drawn. Guarda builds every path from it.
QString g_carpeta;

// Writes nombre.png into g_carpeta. A failure is only reported on stderr: the run goes on and main
// still returns 0.
void Guarda(const QImage& imagen, const char* nombre)
{
    const QString ruta = g_carpeta + QLatin1Char('/') + QLatin1String(nombre) + QStringLiteral(".png");
    if (!imagen.save(ruta, "PNG")) {
        std::fprintf(stderr, "no se pudo grabar %s\n", qPrintable(ruta));
    }
}

// grab draws the control as it is at that moment, so callers set its state first.
void Guarda(QWidget& control, const char* nombre)
{
    Guarda(control.grab().toImage(), nombre);
}

// A strip from the program's resources, or a stand-in of five shaded frames.
QImage Tira(const char* recurso, int anchoCuadro, int alto)
{
    QImage tira;
    // When the resource is found, the strip is returned as loaded, whatever the size arguments
    // say.
    if (CargaRecurso(tira, recurso)) {
        return tira;
    }
    std::fprintf(stderr, "%s no está en el programa: se usa una tira de muestra\n", recurso);
    tira = QImage(anchoCuadro * 5, alto, QImage::Format_RGB32);
    QPainter pintor(&tira);
    const QColor colores[5] = {QColor(60, 80, 120), QColor(230, 180, 0), QColor(110, 110, 110),
                               QColor(30, 40, 70), QColor(0, 160, 200)};
    for (int k = 0; k < 5; ++k) {
        pintor.fillRect(k * anchoCuadro, 0, anchoCuadro, alto, QColor(81, 96, 115));
        pintor.setBrush(colores[k]);
        pintor.drawEllipse(k * anchoCuadro + 1, 1, anchoCuadro - 3, alto - 3);
    }
    return tira;
}

// Loads the resource, or makes a flat backdrop of the given size. medida matters only when the
// resource is absent.
QImage Fondo(const char* recurso, QSize medida)
{
    QImage fondo;
    if (!CargaRecurso(fondo, recurso)) {
        fondo = QImage(medida, QImage::Format_RGB32);
        fondo.fill(QColor(81, 96, 115));
    }
    return fondo;
}

// sendEvent delivers the press synchronously, so the control is already in its pressed state when
// the next line grabs it.
void Presiona(QWidget& control, QPoint punto)
{
    QMouseEvent evento(QEvent::MouseButtonPress, QPointF(punto), QPointF(control.mapToGlobal(punto)),
                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&control, &evento);
}

// The release carries NoButton as the held buttons, since no button remains down after it.
void Suelta(QWidget& control, QPoint punto)
{
    QMouseEvent evento(QEvent::MouseButtonRelease, QPointF(punto), QPointF(control.mapToGlobal(punto)),
                       Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&control, &evento);
}

// Steps one button through its states. Each picture changes one thing, restores the rest, and is
// grabbed right after.
void MuestraBotones()
{
    QWidget ventana;
    ventana.resize(100, 100);
    // The buttons have ventana as parent, so they are deleted with it when the function returns.
    auto* boton = new TBtnCool(&ventana);
    boton->setBotones(Tira("BOTONES_CIRCULARES", 42, 42));
    boton->setFont(LetraArial(16, true));
    boton->setColorFont(Qt::white);
    boton->setCaption(QStringLiteral("a"));
    boton->setXText(15);
    boton->setYText(10);
    // The window is shown before the first grab.
    ventana.show();
    Guarda(*boton, "boton_0_normal");
    boton->setSelected(true);
    boton->setColorFont(Qt::black);
    Guarda(*boton, "boton_1_seleccionado");
    // Selection and text colour go back to normal so the disabled picture differs only by being
    // disabled.
    boton->setSelected(false);
    boton->setColorFont(Qt::white);
    boton->setEnabled(false);
    Guarda(*boton, "boton_2_deshabilitado");
    boton->setMostrarTextoDeshabilitado(true);
    boton->setColorDeshabilitado(Qt::darkGray);
    Guarda(*boton, "boton_2_deshabilitado_con_texto");
    boton->setEnabled(true);
    // The press at (20, 20) falls inside the 42 × 42 button. It is released after the grab so
    // later pictures are not drawn pressed.
    Presiona(*boton, QPoint(20, 20));
    Guarda(*boton, "boton_3_presionado");
    Suelta(*boton, QPoint(20, 20));
    // A long caption at 13 points, centred, to see how text wider than the button is drawn.
    boton->setFont(LetraArial(13, true));
    boton->setColorFont(Qt::cyan);
    boton->setCaption(QStringLiteral("Continuar"));
    boton->setCentraTexto(true);
    Guarda(*boton, "boton_texto_centrado_cortado");

    auto* chico = new TBtnCool(&ventana);
    chico->setBotones(Tira("BOTONES_CHICOS", 16, 16));
    // estado 0 is normal, 1 selected, 2 disabled and 3 pressed. For example, estado 2 gives
    // setEnabled(false) and setSelected(false).
    for (int estado = 0; estado < 4; ++estado) {
        chico->setEnabled(estado != 2);
        chico->setSelected(estado == 1);
        if (estado == 3) {
            Presiona(*chico, QPoint(8, 8));
        }
        const std::string nombre = "boton_chico_" + std::to_string(estado);
        Guarda(*chico, nombre.c_str());
    }
}

void MuestraMallas()
{
    QWidget ventana;
    ventana.resize(300, 300);
    auto* malla = new TNmalla(&ventana);
    malla->setBotones(Tira("MALLA_CELDAS", 25, 20));
    malla->setColorFont(QColor(192, 192, 192));
    ventana.show();
    // Shows 120 cells with the first 113 enabled.
    malla->setNoBotones(120);
    malla->setHabilitados(113);
    for (int n = 1; n <= 20; ++n) {
        // Values cycle through 1–5: n = 1 gives 2, n = 4 gives 5, n = 5 gives 1.
        malla->CambiaValor(n, n % 5 + 1);
    }
    malla->CambiaValor(33, 15);
    malla->Habilita(40, false);
    // The current cell is set and then redrawn so the grab shows it marked.
    malla->setCeldaActual(25);
    malla->RedibujaCelda(25);
    Guarda(*malla, "malla_con_tira");

    // This second grid gets no strip, to show how the grid draws without one. It is added after
    // ventana.show(), so it is shown on its own.
    auto* simple = new TNmalla(&ventana);
    simple->show();
    simple->setNoBotones(60);
    for (int n = 1; n <= 8; ++n) {
        simple->CambiaValor(n, n % 5 + 1);
    }
    simple->Habilita(12, false);
    simple->setCeldaActual(15);
    simple->RedibujaCelda(15);
    Guarda(*simple, "malla_sin_tira");
}

void MuestraVisores()
{
    VisorHtml informe;
    AplicaAjustesVisor(informe, PantallaVisor::Resultados, "VisorResult");
    informe.resize(520, 260);
    // Utf8ACp1252 turns the literal accented letter in "Matemáticas" into the code page the viewer
    // reads. The other accents are HTML entities and need no conversion.
    informe.LoadFromText(Utf8ACp1252(
        "<B>RESULTADOS</B><BR><FONT SIZE=\"-2\" NAME=\"ARIAL\"><CENTER>\r\n<TABLE BORDER>\r\n"
        "<TD><CENTER><B>SECCI&Oacute;N</CENTER></TD><TD><B>ACIERTOS</TD>\r\n"
        "<TD><B>ERRORES</TD><TD><B>NO S&Eacute;</TD><TD><B>OMITIDAS</TD><TD><B>PUNTAJE</TD><TR></B>\r\n"
        "<TD>Razonamiento verbal </TD> <TD ALIGN=RIGHT>12</TD><TD ALIGN=RIGHT>3</TD><TD ALIGN=RIGHT>1</TD>"
        "<TD ALIGN=RIGHT>4</TD><TD ALIGN=RIGHT>523.00</TD><TR>\r\n"
        "<TD COLSPAN=6><CENTER><B>Matemáticas</B></CENTER> </TD> <TR>\r\n"
        "<TD><CENTER>TOTALES</CENTER></TD><TD ALIGN=RIGHT>12</TD><TD ALIGN=RIGHT>3</TD><TD ALIGN=RIGHT>1</TD>"
        "<TD ALIGN=RIGHT>4</TD><TD ALIGN=RIGHT>523</TD>\r\n</TABLE></CENTER>"
        "<CENTER><TABLE BORDER><TD> PUNTUACI&Oacute;N EN EL EXAMEN : "
        "</TD><TD></TD><TD>523.00</TD></TABLE></CENTER>"));
    informe.show();
    Guarda(informe, "visor_informe");

    VisorHtml ficha;
    AplicaAjustesVisor(ficha, PantallaVisor::Entrada, "Visor");
    ficha.resize(462, 113);
    ficha.LoadFromText("<B><FONT COLOR=\"00FF01\">Ficha : </FONT><FONT COLOR=\"FFFFFF\">0123456789</FONT><BR>"
                       "<FONT COLOR=\"00FF01\">Nombre : </FONT><FONT COLOR=\"FFFFFF\">JUAN PEREZ</FONT></B>");
    ficha.show();
    Guarda(ficha, "visor_entrada");

    VisorHtml pregunta;
    AplicaAjustesVisor(pregunta, PantallaVisor::Examen, "Visor");
    pregunta.resize(310, 159);
    pregunta.LoadFromText(
        "<p></p><p></p><p><center><b>Para iniciar, presiona uno de los botones de la derecha o "
        "presiona la tecla &lt;Enter&gt; (Intro) en tu teclado para mostrar la primer "
        "pregunta.</b></center></p>");
    pregunta.show();
    Guarda(pregunta, "visor_examen");
}

// The balloon is not drawn inside ventana, so its picture and the button's are put together by
// hand on the backdrop colour.
void MuestraGlobo()
{
    QWidget ventana;
    ventana.resize(400, 200);
    // Moving the window gives it a known place; subtracting ventana.pos() turns the balloon's
    // position into one inside the picture.
    ventana.move(200, 200);
    auto* boton = new TBtnCool(&ventana);
    boton->setBotones(Tira("BOTONES_CIRCULARES", 42, 42));
    boton->move(300, 140);
    ventana.show();
    GloboAviso globo;
    globo.Muestra(QStringLiteral("Presiona este botón para ocultar o mostrar el texto."), boton);
    QImage composicion(ventana.size(), QImage::Format_ARGB32);
    composicion.fill(QColor(81, 96, 115));
    QPainter pintor(&composicion);
    pintor.drawImage(boton->pos(), boton->grab().toImage());
    // Any part of the balloon beyond the window's size is cut off by the picture's edges.
    pintor.drawImage(globo.pos() - ventana.pos(), globo.grab().toImage());
    pintor.end();
    Guarda(composicion, "globo_aviso");
}

void MuestraVentanaConForma()
{
    QWidget ventana(nullptr, Qt::FramelessWindowHint);
    auto* fondo = new FondoConForma(&ventana);
    fondo->PonFondo(Fondo("FONDO_ENTRADA_JPG", QSize(637, 479)));
    QImage mascara;
    CargaRecurso(mascara, "FONDO_ENTRADA_MASCARA");
    fondo->PonMascara(mascara);
    ventana.resize(fondo->size());
    ventana.show();
    // What the screen shows: the backdrop inside the outline, the desktop (checkered) outside.
    QImage composicion(ventana.size(), QImage::Format_RGB32);
    QPainter pintor(&composicion);
    // Draws 16-pixel squares that alternate by (x + y) / 16: (0, 0) is white, (16, 0) is light
    // grey.
    for (int y = 0; y < composicion.height(); y += 16) {
        for (int x = 0; x < composicion.width(); x += 16) {
            pintor.fillRect(x, y, 16, 16, ((x + y) / 16) % 2 ? QColor(230, 230, 230) : QColor(255, 255, 255));
        }
    }
    // With an empty mask, no clip is set and the whole backdrop covers the checkerboard.
    if (!ventana.mask().isEmpty()) {
        pintor.setClipRegion(ventana.mask());
    }
    pintor.drawImage(0, 0, fondo->grab().toImage());
    pintor.end();
    Guarda(composicion, "ventana_entrada_con_forma");
}

// The exam screen's right-hand side as the screens will lay it out: backdrop, grid and buttons.
void MuestraExamen()
{
    // The panel holds the backdrop, the grid at (369, 11), five option buttons, three help buttons
    // and a question viewer, all owned by the panel.
    QWidget panel;
    panel.resize(639, 513);
    auto* fondo = new FondoConForma(&panel);
    fondo->PonFondo(Fondo("INTERFAZ_CLASICA_JPG", QSize(640, 480)));
    auto* malla = new TNmalla(&panel);
    malla->move(369, 11);
    malla->setBotones(Tira("MALLA_CELDAS", 25, 20));
    malla->setColorFont(QColor(192, 192, 192));
    const QImage tira = Tira("BOTONES_CIRCULARES", 42, 42);
    const char* letras[] = {"a", "b", "c", "d", "e"};
    // Option buttons sit at x = 20, about 64 pixels apart from top to bottom.
    const int alturas[] = {167, 231, 296, 360, 424};
    for (int k = 0; k < 5; ++k) {
        auto* opcion = new TBtnCool(&panel);
        opcion->setBotones(tira);
        opcion->move(20, alturas[k]);
        opcion->setFont(LetraArial(16, true));
        // Option c is the selected one and gets black text, as the selected button in
        // MuestraBotones does.
        opcion->setColorFont(k == 2 ? Qt::black : Qt::white);
        opcion->setCaption(QString::fromLatin1(letras[k]));
        opcion->setXText(15);
        opcion->setYText(10);
        opcion->setSelected(k == 2);
    }
    const char* ayudas[] = {"T", "I", "S"};
    for (int k = 0; k < 3; ++k) {
        auto* ayuda = new TBtnCool(&panel);
        ayuda->setBotones(tira);
        // The help buttons are placed at x = 364, 406 and 448. Only the first is enabled, and the
        // middle one starts its text at 17 instead of 15.
        ayuda->move(364 + 42 * k, 429);
        ayuda->setFont(LetraArial(16, true));
        ayuda->setColorFont(Qt::yellow);
        ayuda->setCaption(QString::fromLatin1(ayudas[k]));
        ayuda->setXText(k == 1 ? 17 : 15);
        ayuda->setYText(10);
        ayuda->setEnabled(k == 0);
    }
    auto* visor = new VisorHtml(&panel);
    AplicaAjustesVisor(*visor, PantallaVisor::Examen, "Visor");
    visor->setGeometry(27, 10, 310, 159);
    visor->LoadFromText("<b>1.</b> &iquest;Cu&aacute;l es el resultado de 3 + 4?");
    panel.show();
    // The grid is filled after the panel is shown: two values are set with PonValor, the whole
    // grid is redrawn once, then cell 7 is made current and redrawn.
    malla->setNoBotones(120);
    malla->setHabilitados(113);
    malla->PonValor(1, 3);
    malla->PonValor(2, 5);
    malla->Redibuja();
    malla->setCeldaActual(7);
    malla->RedibujaCelda(7);
    Guarda(panel, "examen_compuesto");
}

} // namespace

int main(int argc, char** argv)
{
    // Defaults to the offscreen platform so the tool runs without a display. A platform already
    // set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication aplicacion(argc, argv);
    // A first argument overrides the build's samples folder.
    g_carpeta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(TALVORI_CARPETA_MUESTRAS);
    // mkpath creates missing parent folders and succeeds when the folder already exists.
    QDir().mkpath(g_carpeta);
    // Each step builds and destroys its own widgets, so the order only affects the order of the
    // files written.
    MuestraBotones();
    MuestraMallas();
    MuestraVisores();
    MuestraGlobo();
    MuestraVentanaConForma();
    MuestraExamen();
    std::printf("Muestras en %s\n", qPrintable(g_carpeta));
    return 0;
}
