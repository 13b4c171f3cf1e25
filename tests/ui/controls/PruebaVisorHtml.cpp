/*
 * Tests for the HTML viewer control. Each test loads markup through the viewer's loading methods
 * and checks the result in one of two ways: through the QTextDocument it builds (tables, plain
 * text, block formats, scroll values) or through the pixels of a grabbed image, which the helpers
 * in the anonymous namespace count or enclose in a box. The fixture shows a 400 by 200 viewer with
 * white background and black text, so those helpers can treat white as background and black as
 * text. Two parameterized suites check focus and mouse selection with the selectable flag off and
 * on, and compare each screen's viewer after AplicaAjustesVisor against a table of expected
 * settings.
 */
#include "apoyo/CarpetaTemporal.h"
#include "core/datafiles/Cp1252.h"
#include "ui/controls/AjustesVisor.h"
#include "ui/controls/VisorHtml.h"

#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QWheelEvent>

#include <functional>
#include <gtest/gtest.h>

using namespace talvori;

namespace {

// Visits every pixel and counts those for which the predicate is true. Callers pass either an
// exact colour or a grey-level threshold.
int Cuenta(const QImage& imagen, const std::function<bool(QRgb)>& condicion)
{
    int cuenta = 0;
    for (int y = 0; y < imagen.height(); ++y) {
        for (int x = 0; x < imagen.width(); ++x) {
            cuenta += condicion(imagen.pixel(x, y)) ? 1 : 0;
        }
    }
    return cuenta;
}

// The bounding box of the pixels that are not the background.
QRect Tinta(const QImage& imagen, QRgb fondo)
{
    // A default QRect is empty, and each |= with a 1 by 1 rect grows it to cover that pixel. An
    // image that is all background returns an empty rect, which MargenesALosLadosYArriba guards
    // against with ASSERT_FALSE.
    QRect caja;
    for (int y = 0; y < imagen.height(); ++y) {
        for (int x = 0; x < imagen.width(); ++x) {
            if (imagen.pixel(x, y) != fondo) {
                caja |= QRect(x, y, 1, 1);
            }
        }
    }
    return caja;
}

// The longest vertical run of one colour that is neither the background nor the text colour: a
// table's border, not a letter.
int LineaVerticalMasLarga(const QImage& imagen, QRgb fondo, QRgb texto)
{
    int mayor = 0;
    for (int x = 0; x < imagen.width(); ++x) {
        // The run restarts in each column. Because anterior starts as the background, the first
        // coloured pixel of a column counts as a run of 1; three grey pixels in a row give runs 1,
        // 2, 3, so mayor becomes 3.
        int corrida = 0;
        QRgb anterior = fondo;
        for (int y = 0; y < imagen.height(); ++y) {
            const QRgb pixel = imagen.pixel(x, y);
            // Any change of colour breaks the run, including an anti-aliased shade of the same
            // line. Background and text pixels reset it to 1 without raising mayor.
            corrida = pixel != fondo && pixel != texto && pixel == anterior ? corrida + 1 : 1;
            anterior = pixel;
            if (pixel != fondo && pixel != texto) {
                mayor = std::max(mayor, corrida);
            }
        }
    }
    return mayor;
}

// Looks only at the direct children of the root frame, so a table nested in another frame is not
// found. Returns nullptr when the document has no table.
QTextTable* PrimeraTabla(QTextDocument* documento)
{
    for (QTextFrame* marco : documento->rootFrame()->childFrames()) {
        if (auto* tabla = qobject_cast<QTextTable*>(marco)) {
            return tabla;
        }
    }
    return nullptr;
}

// The score report's table as the results screen writes it: first cells before any TR, rows
// closed by a TR of their own.
const std::string InformeConTabla = Utf8ACp1252(
    "<FONT SIZE=\"-2\" NAME=\"ARIAL\"><CENTER>\r\n<TABLE BORDER>\r\n"
    "<TD><CENTER><B>SECCI&Oacute;N</CENTER></TD><TD><B>ACIERTOS</TD>\r\n"
    "<TD><B>ERRORES</TD><TD><B>NO S&Eacute;</TD><TD><B>OMITIDAS</TD><TD><B>PUNTAJE</TD><TR></B>\r\n"
    "<TD>Matemáticas </TD> <TD ALIGN=RIGHT>12</TD><TD ALIGN=RIGHT>3</TD><TD ALIGN=RIGHT>1</TD>"
    "<TD ALIGN=RIGHT>4</TD><TD ALIGN=RIGHT>523.00</TD><TR>\r\n"
    "<TD><CENTER>TOTALES</CENTER></TD><TD ALIGN=RIGHT>12</TD><TD ALIGN=RIGHT>3</TD><TD ALIGN=RIGHT>1</TD>"
    "<TD ALIGN=RIGHT>4</TD><TD ALIGN=RIGHT>523</TD>\r\n</TABLE></CENTER>");

// Shared fixture. Its fixed white background and black text are the fondo and texto values the
// pixel helpers receive.
class VisorHtmlPrueba : public testing::Test
{
protected:
    void SetUp() override
    {
        m_visor.resize(400, 200);
        m_visor.setDefBackground(Qt::white);
        m_visor.setDefFontColor(Qt::black);
        // The grab must wait until the window is exposed, or the image may not hold the rendered
        // page yet. An ASSERT in SetUp stops the test before its body runs.
        m_visor.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_visor));
    }

    // Converting to RGB32 gives every pixel full alpha, so pixel() can be compared directly with
    // qRgb values.
    QImage Vista() { return m_visor.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    VisorHtml m_visor;
};

} // namespace

// The colour has no leading '#'. The dark background keeps the exact green (0, 255, 1) apart from
// everything else, and more than 50 matching pixels at size 7 shows that the colour was applied.
TEST_F(VisorHtmlPrueba, ColorDeSeisDigitosSinNumeral)
{
    m_visor.setDefBackground(QColor(33, 33, 41));
    m_visor.LoadFromText(R"(<B><FONT COLOR="00FF01" SIZE=7>NOMBRE</FONT></B>)");
    const QImage imagen = Vista();
    EXPECT_GT(Cuenta(imagen, [](QRgb p) { return p == qRgb(0, 255, 1); }), 50);
}

TEST_F(VisorHtmlPrueba, TablaDelInformeConBordeYFilas)
{
    // The wider viewer leaves room for all six columns of the report.
    m_visor.resize(500, 300);
    m_visor.LoadFromText(InformeConTabla);
    QTextTable* tabla = PrimeraTabla(m_visor.document());
    ASSERT_NE(tabla, nullptr);
    // A bare BORDER attribute, with no value, must still give a border wider than zero.
    EXPECT_GT(tabla->format().border(), 0);
    ASSERT_GE(tabla->rows(), 3);
    EXPECT_EQ(tabla->columns(), 6);
    // Selects from the cell's first cursor position to its last and returns the text trimmed;
    // trimming drops the space written after "Matemáticas ".
    const auto celda = [tabla](int fila, int columna) {
        QTextCursor inicio = tabla->cellAt(fila, columna).firstCursorPosition();
        inicio.setPosition(tabla->cellAt(fila, columna).lastCursorPosition().position(),
                           QTextCursor::KeepAnchor);
        return inicio.selectedText().trimmed();
    };
    EXPECT_EQ(celda(0, 0), QStringLiteral("SECCIÓN"));
    EXPECT_EQ(celda(0, 3), QStringLiteral("NO SÉ"));
    // The report is CP1252 and the accented á comes through as raw bytes, not as an entity, so
    // this checks that the viewer decodes CP1252.
    EXPECT_EQ(celda(1, 0), QStringLiteral("Matemáticas"));
    EXPECT_EQ(celda(1, 5), QStringLiteral("523.00"));
    EXPECT_EQ(celda(2, 0), QStringLiteral("TOTALES"));
    // ALIGN=RIGHT on the TD must become right alignment of the cell's first block.
    EXPECT_TRUE(tabla->cellAt(1, 5).firstCursorPosition().blockFormat().alignment() & Qt::AlignRight);

    // The border is drawn: long vertical lines that no letter makes.
    EXPECT_GE(LineaVerticalMasLarga(Vista(), qRgb(255, 255, 255), qRgb(0, 0, 0)), 30);
    std::string sinBorde = InformeConTabla;
    // "<TABLE BORDER>" is 14 characters long. If find returned npos, std::string::replace would
    // throw std::out_of_range.
    sinBorde.replace(sinBorde.find("<TABLE BORDER>"), 14, "<TABLE>");
    m_visor.LoadFromText(sinBorde);
    EXPECT_LT(LineaVerticalMasLarga(Vista(), qRgb(255, 255, 255), qRgb(0, 0, 0)), 30);
}

// The entry screen's help: the text a help sets no colour for stands out from whatever background
// it ends up on, its own or the viewer's dark base.
TEST(VisorHtmlAyuda, ElTextoSinColorSeLeeSobreCualquierFondo)
{
    // No fixture here: the settings of the entry screen's "Visor2" set the colours. The expected
    // table gives that viewer a dark base and black text, yet white is expected when the help sets
    // no background.
    VisorHtml visor;
    AplicaAjustesVisor(visor, PantallaVisor::Entrada, "Visor2");
    visor.resize(300, 120);
    visor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&visor));
    // Counts the light pixels (grey above 200) and the dark pixels (grey below 60) of a fresh
    // grab, as a pair.
    const auto clarosYOscuros = [&visor] {
        const QImage imagen = visor.grab().toImage().convertToFormat(QImage::Format_RGB32);
        return std::pair{Cuenta(imagen, [](QRgb p) { return qGray(p) > 200; }),
                         Cuenta(imagen, [](QRgb p) { return qGray(p) < 60; })};
    };

    visor.LoadFromText("<H1>AYUDA SIN FONDO</H1>");
    EXPECT_EQ(visor.ColorTextoEfectivo(), QColor(Qt::white));
    EXPECT_GT(clarosYOscuros().first, 100) << "light letters on the dark base";

    // On a light BODY background, the effective text colour goes back to the black the settings
    // name.
    visor.LoadFromText("<BODY BGCOLOR=\"#F4F1E8\"><H1>AYUDA CON FONDO CLARO</H1></BODY>");
    EXPECT_EQ(visor.ColorTextoEfectivo(), QColor(Qt::black)) << "the colour the screen names";
    EXPECT_GT(clarosYOscuros().second, 100) << "dark letters on the light background";

    // A dark BODY background turns the text white again. Only the colour is checked here, not the
    // pixels.
    visor.LoadFromText("<BODY BGCOLOR=\"#102030\"><H1>AYUDA CON FONDO OSCURO</H1></BODY>");
    EXPECT_EQ(visor.ColorTextoEfectivo(), QColor(Qt::white));
}

TEST_F(VisorHtmlPrueba, TamanosDeFontConYSinComillasYRelativos)
{
    // Without scroll bars, no bar adds non-white pixels to the ink box whose height is measured.
    m_visor.setScrollBars(VisorHtml::Barras::Ninguna);
    // Each call loads one FONT tag followed by "XXXX" and returns the height of the ink. X has no
    // descender, so the height follows the font size alone.
    const auto alto = [this](const std::string& etiqueta) {
        m_visor.LoadFromText(etiqueta + "XXXX</FONT>");
        return Tinta(Vista(), qRgb(255, 255, 255)).height();
    };
    const int menos2 = alto("<FONT SIZE=\"-2\">");
    const int dos = alto("<FONT SIZE=\"2\">");
    const int tres = alto("<FONT SIZE=3>");
    const int cuatro = alto("<FONT SIZE=\"4\">");
    const int siete = alto("<FONT SIZE=7>");
    EXPECT_LT(menos2, dos);
    EXPECT_LT(dos, tres);
    EXPECT_LT(tres, cuatro);
    EXPECT_LT(cuatro, siete);
    // Quoted and unquoted values must give the same height, and a FONT with no SIZE must match
    // size 3.
    EXPECT_EQ(alto("<FONT SIZE=2>"), dos);
    EXPECT_EQ(alto("<FONT SIZE=\"3\">"), tres);
    EXPECT_EQ(alto("<FONT>"), tres) << "3 is the default size";
}

TEST_F(VisorHtmlPrueba, NoSigueEnlaces)
{
    // With no margins, the click point (20, 15) lands on the size-7 link text.
    m_visor.setMarginWidth(0);
    m_visor.setMarginHeight(0);
    const std::string texto = "<FONT SIZE=7><A HREF=\"otro.html\">ENLACE</A></FONT>";
    m_visor.LoadFromText(texto);
    QTest::mouseClick(m_visor.viewport(), Qt::LeftButton, {}, QPoint(20, 15));
    // An empty source means the click did not navigate. Texto() still returns exactly the string
    // that was loaded.
    EXPECT_TRUE(m_visor.source().isEmpty());
    EXPECT_EQ(m_visor.Texto(), texto);
    EXPECT_EQ(m_visor.document()->toPlainText(), QStringLiteral("ENLACE"));
}

TEST_F(VisorHtmlPrueba, EntidadesYCentrado)
{
    m_visor.LoadFromText(
        "<p><center><b>presiona la tecla &lt;Enter&gt; S&Oacute;LO S&Eacute;</b></center></p>");
    EXPECT_EQ(m_visor.document()->toPlainText().trimmed(),
              QStringLiteral("presiona la tecla <Enter> SÓLO SÉ"));
    const QRect tinta = Tinta(Vista(), qRgb(255, 255, 255));
    // Centring is measured as the difference between the left gap and the right gap (width minus 1
    // minus the right edge), allowed up to 4 pixels.
    EXPECT_LE(std::abs(tinta.left() - (m_visor.width() - 1 - tinta.right())), 4);
}

TEST_F(VisorHtmlPrueba, LineasUnidasConCrLfYSiempreDesdeArriba)
{
    Lineas lineas;
    // 200 paragraphs are enough to overflow the viewer, so the vertical bar gets a maximum above
    // zero.
    for (int k = 0; k < 200; ++k) {
        lineas.push_back("<P>renglon " + std::to_string(k) + "</P>");
    }
    m_visor.LoadFromLines(lineas);
    // "<P>renglon 0</P>" is 16 characters, CR LF adds 2, and "<P>rengl" adds 8, which makes 26.
    EXPECT_EQ(m_visor.Texto().substr(0, 26), "<P>renglon 0</P>\r\n<P>rengl");
    m_visor.verticalScrollBar()->setValue(m_visor.verticalScrollBar()->maximum());
    ASSERT_GT(m_visor.verticalScrollBar()->value(), 0);
    // Loading again must return the view to the top, even with the same lines.
    m_visor.LoadFromLines(lineas);
    EXPECT_EQ(m_visor.verticalScrollBar()->value(), 0);
    m_visor.DesplazaLineas(3);
    // DesplazaLineas(3) from the top moves exactly three single steps of the vertical bar.
    EXPECT_EQ(m_visor.verticalScrollBar()->value(), 3 * m_visor.verticalScrollBar()->singleStep());
    m_visor.LoadFromText("<P>otro</P>");
    EXPECT_EQ(m_visor.document()->toPlainText().trimmed(), QStringLiteral("otro"));
    // Loading new text leaves no backward history to navigate to.
    EXPECT_FALSE(m_visor.isBackwardAvailable());
}

TEST_F(VisorHtmlPrueba, DeshabilitadoConservaSusColores)
{
    m_visor.setDefBackground(QColor(81, 96, 115));
    m_visor.setDefFontColor(Qt::white);
    // The viewer is disabled before loading, and the test checks that it keeps the configured
    // colours.
    m_visor.setEnabled(false);
    m_visor.LoadFromText("<FONT SIZE=6><B>opcion a</B></FONT>");
    const QImage imagen = Vista();
    // A pixel 3 in from the bottom-right corner lies away from the text, so it must show the
    // configured background.
    EXPECT_EQ(imagen.pixel(m_visor.width() - 3, m_visor.height() - 3), qRgb(81, 96, 115));
    EXPECT_GT(Cuenta(imagen, [](QRgb p) { return p == qRgb(255, 255, 255); }), 20);
}

TEST_F(VisorHtmlPrueba, MargenesALosLadosYArriba)
{
    // Without scroll bars, the right side of the grab holds only background.
    m_visor.setScrollBars(VisorHtml::Barras::Ninguna);
    m_visor.setMarginWidth(0);
    m_visor.setMarginHeight(0);
    m_visor.LoadFromText("<B>XXXX</B>");
    const QRect sinMargen = Tinta(Vista(), qRgb(255, 255, 255));
    m_visor.setMarginWidth(10);
    m_visor.setMarginHeight(5);
    m_visor.LoadFromText("<B>XXXX</B>");
    const QRect conMargen = Tinta(Vista(), qRgb(255, 255, 255));
    ASSERT_FALSE(sinMargen.isEmpty());
    // With zero margins, the ink starts within 4 pixels of the left edge.
    EXPECT_LT(sinMargen.left(), 4);
    // Margins must shift the text by exactly their value: 10 to the right and 5 down.
    EXPECT_EQ(conMargen.left() - sinMargen.left(), 10);
    EXPECT_EQ(conMargen.top() - sinMargen.top(), 5);
}

TEST_F(VisorHtmlPrueba, ImagenesSoloDeSuCarpetaYSoloSiSeVen)
{
    // The same red 40 by 40 bitmap is saved twice: once in the image folder and once in its
    // parent, outside that folder.
    const pruebas::CarpetaTemporal carpeta;
    std::filesystem::create_directories(carpeta / "Datos");
    QImage rojo(40, 40, QImage::Format_RGB32);
    rojo.fill(Qt::red);
    ASSERT_TRUE(rojo.save(QString::fromStdString((carpeta / "Datos" / "rojo.bmp").string()), "BMP"));
    ASSERT_TRUE(rojo.save(QString::fromStdString((carpeta / "fuera.bmp").string()), "BMP"));
    const auto rojos = [this] {
        return Cuenta(Vista(), [](QRgb p) { return p == qRgb(255, 0, 0); });
    };

    m_visor.PonCarpetaImagenes(carpeta / "Datos");
    m_visor.LoadFromText("<IMG SRC=\"ROJO.BMP\">");
    // The picture has 1600 pixels; at least 1500 must show.
    EXPECT_GE(rojos(), 1500) << "found ignoring case, as the data files name it";

    const std::string fuera = (carpeta / "fuera.bmp").string();
    // A relative path to the parent folder, an absolute path and a file URL all name the outside
    // copy, and none of them may show it.
    for (const std::string& nombre : {std::string("../fuera.bmp"), fuera, "file://" + fuera}) {
        m_visor.LoadFromText("<IMG SRC=\"" + nombre + "\">");
        EXPECT_EQ(rojos(), 0) << nombre;
    }

    // With images turned off, even the picture inside the image folder stays hidden.
    m_visor.setViewImages(false);
    m_visor.LoadFromText("<IMG SRC=\"rojo.bmp\">");
    EXPECT_EQ(rojos(), 0);
}

namespace {

// A screen with a focused control of its own and one viewer, selectable or not.
class FocoVisorHtml : public testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        // The field sits below the viewer (y 250, under a viewer 200 tall), so clicks on the
        // viewer never hit it.
        m_pantalla.resize(500, 300);
        m_campo = new QLineEdit(&m_pantalla);
        m_campo->setGeometry(0, 250, 100, 20);
        // Both controls are children of m_pantalla, which deletes them when it is destroyed; the
        // raw pointers are never deleted directly.
        m_visor = new VisorHtml(&m_pantalla);
        m_visor->setGeometry(0, 0, 400, 200);
        m_visor->setSeleccionable(GetParam());
        m_visor->setDefBackground(Qt::white);
        m_visor->setDefFontColor(Qt::black);
        m_visor->LoadFromText("<FONT SIZE=6>Texto del visor para seleccionar</FONT>");
        m_pantalla.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_pantalla));
        // The window is activated and the field focused, so the test can check that focus stays on
        // the field.
        m_pantalla.activateWindow();
        m_campo->setFocus();
        ASSERT_TRUE(m_campo->hasFocus());
    }

    // Sends the mouse event straight to the viewport, with left as the triggering button and
    // botones as the buttons held. sendEvent delivers it before returning.
    void Envia(QEvent::Type tipo, QPoint punto, Qt::MouseButtons botones)
    {
        QMouseEvent evento(tipo, QPointF(punto), QPointF(m_visor->viewport()->mapToGlobal(punto)),
                           Qt::LeftButton, botones, Qt::NoModifier);
        QApplication::sendEvent(m_visor->viewport(), &evento);
    }

    QWidget m_pantalla;
    QLineEdit* m_campo = nullptr;
    VisorHtml* m_visor = nullptr;
};

} // namespace

TEST_P(FocoVisorHtml, NuncaTomaElFocoYSeleccionaSoloConElRaton)
{
    EXPECT_EQ(m_visor->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(m_visor->viewport(), Qt::LeftButton, {}, QPoint(30, 20));
    EXPECT_TRUE(m_campo->hasFocus()) << "a click leaves the focus where it was";
    // One notch of the wheel (delta -120) over the viewer.
    QWheelEvent rueda(QPointF(30, 20), QPointF(m_visor->viewport()->mapToGlobal(QPoint(30, 20))), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_visor->viewport(), &rueda);
    EXPECT_TRUE(m_campo->hasFocus()) << "so does the wheel";
    QTest::keyClick(m_campo, Qt::Key_Tab);
    EXPECT_FALSE(m_visor->hasFocus()) << "Tab passes it by";

    // A drag selects in a selectable viewer and nowhere else; no flag lets the keyboard in.
    Envia(QEvent::MouseButtonPress, QPoint(15, 20), Qt::LeftButton);
    Envia(QEvent::MouseMove, QPoint(200, 20), Qt::LeftButton);
    Envia(QEvent::MouseButtonRelease, QPoint(200, 20), Qt::NoButton);
    // The viewer must have a selection exactly when the parameter makes it selectable.
    EXPECT_EQ(m_visor->textCursor().hasSelection(), GetParam());
    EXPECT_FALSE(m_visor->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    EXPECT_FALSE(m_visor->hasFocus());
}

// Names each instance after its parameter, so the two runs can be told apart in the output.
INSTANTIATE_TEST_SUITE_P(Visores, FocoVisorHtml, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Seleccionable" : "NoSeleccionable");
                         });

namespace {

// One expected row per screen and viewer name. Its fields follow, in order, the getters that
// DejaElVisorComoLoPideSuPantalla compares, and nombre becomes the name of the test instance.
struct AjusteEsperado
{
    const char* nombre;
    PantallaVisor pantalla;
    const char* visor;
    QRgb fondo;
    QRgb texto;
    int tamano;
    VisorHtml::Barras barras;
    int margenAncho;
    int margenAlto;
    bool imagenes;
    bool seleccionable;
    bool habilitado;
    const char* fuente;
    // The family that QFontInfo resolves for the viewer's font, which can differ from the
    // configured name in fuente.
    const char* gemela;
};

class AjustesPorPantalla : public testing::TestWithParam<AjusteEsperado>
{};

} // namespace

TEST_P(AjustesPorPantalla, DejaElVisorComoLoPideSuPantalla)
{
    const AjusteEsperado& esperado = GetParam();
    VisorHtml visor;
    AplicaAjustesVisor(visor, esperado.pantalla, esperado.visor);
    EXPECT_EQ(visor.DefBackground().rgb(), esperado.fondo);
    // 0 stands for the system's button-text colour, which is only known once the program runs.
    const QRgb texto =
        esperado.texto != 0 ? esperado.texto : QApplication::palette().color(QPalette::ButtonText).rgb();
    EXPECT_EQ(visor.DefFontColor().rgb(), texto);
    EXPECT_EQ(visor.DefFontSize(), esperado.tamano);
    EXPECT_EQ(visor.ScrollBars(), esperado.barras);
    EXPECT_EQ(visor.MarginWidth(), esperado.margenAncho);
    EXPECT_EQ(visor.MarginHeight(), esperado.margenAlto);
    EXPECT_EQ(visor.ViewImages(), esperado.imagenes);
    EXPECT_EQ(visor.Seleccionable(), esperado.seleccionable);
    EXPECT_EQ(visor.isEnabled(), esperado.habilitado);
    EXPECT_EQ(visor.DefFontName(), QString::fromLatin1(esperado.fuente));
    // QFontInfo reports the family that was actually matched, not the one that was requested.
    EXPECT_EQ(QFontInfo(visor.font()).family().toStdString(), esperado.gemela) << "its metric twin";
    EXPECT_EQ(visor.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(visor.frameShape(), QFrame::NoFrame);
    EXPECT_FALSE(visor.openLinks());
}

// The alpha byte is FF because rgb() returns colours with full alpha.
constexpr QRgb Blanco = 0xFFFFFFFF;
constexpr QRgb Negro = 0xFF000000;
constexpr QRgb FondoExamen = 0xFF516073;  // 81, 96, 115
constexpr QRgb FondoEntrada = 0xFF212129; // 33, 33, 41
using B = VisorHtml::Barras;

// Each row runs the test once. The Salir viewer uses 0 for its text colour, so it gets the system
// button-text colour.
INSTANTIATE_TEST_SUITE_P(
    Pantallas, AjustesPorPantalla,
    testing::Values(
        AjusteEsperado{"EntradaVisor", PantallaVisor::Entrada, "Visor", FondoEntrada, Blanco, 10, B::Ninguna,
                       10, 5, false, true, true, "Arial", "Liberation Sans"},
        AjusteEsperado{"EntradaVisor2", PantallaVisor::Entrada, "Visor2", FondoEntrada, Negro, 10,
                       B::Vertical, 10, 5, true, false, true, "Arial", "Liberation Sans"},
        AjusteEsperado{"ExamenVisor", PantallaVisor::Examen, "Visor", FondoExamen, Blanco, 10, B::Ninguna, 0,
                       0, true, false, true, "Arial", "Liberation Sans"},
        AjusteEsperado{"ExamenVOpc2", PantallaVisor::Examen, "VOpc2", FondoExamen, Blanco, 10, B::Ninguna, 0,
                       0, false, false, false, "Arial", "Liberation Sans"},
        AjusteEsperado{"ExamenVOpc5", PantallaVisor::Examen, "VOpc5", FondoExamen, Blanco, 10, B::Ninguna, 0,
                       8, false, false, false, "Arial", "Liberation Sans"},
        AjusteEsperado{"ExamenVisorTexto", PantallaVisor::Examen, "VisorTexto", FondoExamen, Blanco, 10,
                       B::Ninguna, 0, 0, false, false, true, "Arial", "Liberation Sans"},
        AjusteEsperado{"ResultadosVisorResult", PantallaVisor::Resultados, "VisorResult", Blanco, Negro, 12,
                       B::Vertical, 10, 5, false, false, true, "Arial", "Liberation Sans"},
        AjusteEsperado{"ResultadosVisorLeyenda", PantallaVisor::Resultados, "VisorLeyenda", Blanco, Negro, 12,
                       B::Ninguna, 10, 2, false, true, true, "Arial", "Liberation Sans"},
        AjusteEsperado{"SalirVisor", PantallaVisor::Salir, "visor", FondoExamen, 0, 12, B::Ambas, 10, 5, true,
                       true, true, "Times New Roman", "Liberation Serif"}),
    [](const testing::TestParamInfo<AjusteEsperado>& info) { return std::string(info.param.nombre); });
