/*
 * Tests the results screen TFResult, which is built from a sample program's data and answers. The
 * PantallaResultados fixture creates the screen only on first use, captures shown messages and
 * counts program terminations in place of really ending. A test first changes settings through
 * Ajustes or damages data files, then calls MuestraResultados, MuestraArchivo or GrabaResultado.
 * It then reads the text handed to the two HTML viewers, the files left on disk, the override
 * cursor and the termination count.
 */
#include "ProgramaResultados.h"
#include "apoyo/CapturaMensajes.h"
#include "apoyo/EjecutaComando.h"
#include "core/datafiles/Cp1252.h"
#include "core/datafiles/LineasPlanas.h"
#include "platform/TerminaPrograma.h"
#include "ui/controls/BotonRapido.h"
#include "ui/controls/VisorHtml.h"
#include "ui/screens/TFResult.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QTimer>

#include <array>
#include <ctime>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

using namespace talvori;
using namespace talvori::pruebas;

namespace {

// Counts the times the program would have ended, for as long as it lives.
class CuentaTerminaciones final
{
public:
    // CambiaTerminador returns the terminator it replaces, which is kept so the destructor can put
    // it back; copying is deleted so that restore happens exactly once.
    CuentaTerminaciones() : m_anterior(CambiaTerminador([this] { ++m_veces; })) {}
    ~CuentaTerminaciones() { CambiaTerminador(std::move(m_anterior)); }
    CuentaTerminaciones(const CuentaTerminaciones&) = delete;
    CuentaTerminaciones& operator=(const CuentaTerminaciones&) = delete;
    int veces() const { return m_veces; }

private:
    Terminador m_anterior;
    int m_veces = 0;
};

// Gives today's local date in the dd/mm/yyyy form found in the results line; the 16-byte buffer
// holds those 10 characters and the terminator, and localtime_r fills a local struct rather than
// shared static storage.
std::string HoyDdMmAaaa()
{
    const std::time_t ahora = std::time(nullptr);
    std::tm local{};
    localtime_r(&ahora, &local);
    std::array<char, 16> texto{};
    std::strftime(texto.data(), texto.size(), "%d/%m/%Y", &local);
    return texto.data();
}

class PantallaResultados : public testing::Test
{
protected:
    // The screen is made on the first call, so a test can change settings or break data files
    // before the constructor is handed them; later calls return the same screen.
    TFResult& Pantalla()
    {
        if (!m_pantalla) {
            m_pantalla = std::make_unique<TFResult>(m_programa.datos, m_programa.permuta);
        }
        return *m_pantalla;
    }
    // The result is dereferenced unchecked, so the name must be one of the screen's viewers.
    VisorHtml& Visor(const char* nombre)
    {
        return *Pantalla().findChild<VisorHtml*>(QString::fromLatin1(nombre));
    }
    std::string Reporte() { return Visor("VisorResult").Texto(); }
    std::string Leyenda() { return Visor("VisorLeyenda").Texto(); }
    TConfiguracion& Ajustes() { return m_programa.datos.Configuracion; }

    // Members are destroyed in reverse order: the screen goes first, then m_terminaciones restores
    // the real terminator, so a termination during the screen's teardown is still only counted.
    ProgramaResultados m_programa;
    CapturaMensajes m_mensajes;
    CuentaTerminaciones m_terminaciones;
    std::unique_ptr<TFResult> m_pantalla;
};

TEST_F(PantallaResultados, VentanaSinBordeCentradaConSusControles)
{
    TFResult& pantalla = Pantalla();
    EXPECT_EQ(pantalla.windowTitle(), QStringLiteral("Resultados"));
    EXPECT_TRUE(pantalla.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(pantalla.size(), QSize(540, 460));
    const QRect disponible = QGuiApplication::primaryScreen()->availableGeometry();
    // A tolerance of 1 allows centring to be off by one pixel on one axis, as happens when the
    // free space left around the window is odd.
    EXPECT_LE((pantalla.geometry().center() - disponible.center()).manhattanLength(), 1);

    const std::array<std::pair<const char*, QRect>, 4> lugares = {{
        {"Image1", QRect(0, 0, 540, 460)},
        {"VisorResult", QRect(19, 20, 502, 382)},
        {"VisorLeyenda", QRect(19, 402, 381, 39)},
        {"SalirExamenBtn", QRect(411, 415, 116, 36)},
    }};
    // Each failure is tagged with the control's name so a misplaced one can be told apart.
    for (const auto& [nombre, lugar] : lugares) {
        const auto* control = pantalla.findChild<QWidget*>(QString::fromLatin1(nombre));
        ASSERT_NE(control, nullptr) << nombre;
        EXPECT_EQ(control->geometry(), lugar) << nombre;
    }
    EXPECT_EQ(Visor("VisorResult").ScrollBars(), VisorHtml::Barras::Vertical);
    EXPECT_FALSE(Visor("VisorResult").Seleccionable());
    EXPECT_EQ(Visor("VisorLeyenda").ScrollBars(), VisorHtml::Barras::Ninguna);
    EXPECT_TRUE(Visor("VisorLeyenda").Seleccionable());

    const auto* cerrar = pantalla.findChild<BotonRapido*>(QStringLiteral("SalirExamenBtn"));
    EXPECT_EQ(cerrar->text(), QStringLiteral("Cerrar"));
    EXPECT_EQ(cerrar->ColorCara(), QColor(Qt::red));
    EXPECT_EQ(cerrar->ColorTexto(), QColor(Qt::white));
    EXPECT_EQ(cerrar->ColorEfecto(), QColor(Qt::black));
    EXPECT_EQ(cerrar->font().family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(cerrar->font().pixelSize(), 16);
    EXPECT_TRUE(cerrar->font().bold());
}

// --- The report and its legend ---

struct CasoReporte
{
    const char* nombre;
    // In order, these set VerTotal, VerSecciones, VerNomSecc and VerParcial; contiene and
    // noContiene are substrings the report must and must not hold.
    bool total, secciones, nomSecc, parcial;
    std::vector<std::string> contiene;
    std::vector<std::string> noContiene;
};

// Runs the fixture once for each CasoReporte listed under Banderas below.
class ReporteSegunAjustes : public PantallaResultados, public testing::WithParamInterface<CasoReporte>
{};

// The backdrop is decoded only when the window is first shown; shown, it is there.
TEST_F(PantallaResultados, MostradaTieneSuFondo)
{
    TFResult& pantalla = Pantalla();
    pantalla.show();
    const auto* imagen = pantalla.findChild<QLabel*>(QStringLiteral("Image1"));
    ASSERT_NE(imagen, nullptr);
    // The backdrop picture is exactly the window's size, so it covers the whole borderless window.
    EXPECT_EQ(imagen->pixmap().size(), QSize(540, 460));
    pantalla.hide();
}

TEST_P(ReporteSegunAjustes, MuestraLasPartesPedidasEnLetraDosYLaLeyendaTres)
{
    const CasoReporte& caso = GetParam();
    Ajustes().VerTotal = caso.total;
    Ajustes().VerSecciones = caso.secciones;
    Ajustes().VerNomSecc = caso.nomSecc;
    Ajustes().VerParcial = caso.parcial;
    // The flags are set before MuestraResultados, which is the call that builds the report from
    // them.
    Pantalla().MuestraResultados();

    const std::string reporte = Reporte();
    // The report is always wrapped in a FONT SIZE=2 line and a closing line, joined by CRLF.
    EXPECT_TRUE(reporte.starts_with("<FONT SIZE=2>\r\n")) << reporte;
    EXPECT_TRUE(reporte.ends_with("\r\n</FONT>")) << reporte;
    for (const auto& parte : caso.contiene) {
        EXPECT_NE(reporte.find(parte), std::string::npos) << parte << "\nin\n" << reporte;
    }
    for (const auto& parte : caso.noContiene) {
        EXPECT_EQ(reporte.find(parte), std::string::npos) << parte << "\nin\n" << reporte;
    }
    // The legend comes at the viewer's own size: no FONT lines around it.
    EXPECT_EQ(Leyenda(), Ajustes().Letreros[3]);
    EXPECT_TRUE(m_mensajes.mensajes().empty());
    EXPECT_FALSE(std::filesystem::exists(m_programa.ArchivoResultado()))
        << "saved with GRABA_RESULT_RAPIDO off";
    // A null override cursor means any busy cursor set while filling was taken off again.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Expected section rows of the sample exam; in the totals row, 30 is the sum of this row's 20 and
// the next row's 10.
const std::string FilaLectura =
    "<TD>COMPRENSI\xD3N DE LECTURA </TD> <TD ALIGN=RIGHT>20</TD><TD ALIGN=RIGHT>0</TD>"
    "<TD ALIGN=RIGHT>0</TD><TD ALIGN=RIGHT>0</TD><TD ALIGN=RIGHT>20.00</TD><TR>";
const std::string FilaMatematicas = "<TD>RAZONAMIENTO MATEM\xC1TICO </TD> <TD ALIGN=RIGHT>10</TD>"
                                    "<TD ALIGN=RIGHT>8</TD><TD ALIGN=RIGHT>0</TD><TD ALIGN=RIGHT>2</TD>"
                                    "<TD ALIGN=RIGHT>8.00</TD><TR>";
// The literal is split after the escape because a hex escape swallows every hex digit that
// follows, and C is one.
const std::string Encabezado = "<TD COLSPAN=6><CENTER><B>EXAMEN DE PR\xC1"
                               "CTICA</B></CENTER> </TD> <TR>";
const std::string LineaExamen = "<TD> PUNTUACI&Oacute;N EN EL EXAMEN : </TD><TD></TD><TD>600.00</TD>";
const std::string LineaFinal = "<TD> PUNTUACI&Oacute;N FINAL : </TD><TD></TD><TD>28.00</TD>";
const std::string CabezaCorta =
    "<TD><CENTER><B></CENTER></TD><TD><B>ACIERTOS</TD><TD><B>ERRORES</TD><TR></B>";

// The lambda makes each case's nombre the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(
    Banderas, ReporteSegunAjustes,
    testing::Values(
        CasoReporte{
            "NingunaParte", false, false, false, false, {"<FONT SIZE=2>\r\n\r\n\r\n</FONT>"}, {"<TD"}},
        CasoReporte{"SoloPuntuacion", true, false, false, false, {LineaExamen}, {"TOTALES", LineaFinal}},
        CasoReporte{"SoloFinal", false, false, false, true, {LineaFinal}, {LineaExamen, "TOTALES"}},
        CasoReporte{"SeccionesConNombres",
                    false,
                    true,
                    true,
                    false,
                    {Encabezado, FilaLectura, FilaMatematicas, "<TD><CENTER>TOTALES</CENTER></TD>",
                     "<TD ALIGN=RIGHT>30</TD>"},
                    {CabezaCorta, LineaExamen}},
        // Without NOMSECC the section rows are left out and the totals stop after the wrong answers.
        CasoReporte{
            "SeccionesSinNombres",
            false,
            true,
            false,
            false,
            {CabezaCorta, "<TD ALIGN=RIGHT>30</TD><TD ALIGN=RIGHT>8</TD><TD ALIGN=RIGHT>\r\n</TABLE>"},
            {"LECTURA", "MATEM"}},
        CasoReporte{"Todo",
                    true,
                    true,
                    true,
                    true,
                    {Encabezado, FilaLectura, FilaMatematicas, LineaExamen, LineaFinal},
                    {CabezaCorta}}),
    [](const testing::TestParamInfo<CasoReporte>& info) { return std::string(info.param.nombre); });

// A heading row of the sections table is one bold, centred cell across the row, not a cell
// followed by five empty bordered boxes.
TEST_F(PantallaResultados, LaFilaDeEncabezadoOcupaTodaLaTabla)
{
    Ajustes().VerSecciones = true;
    Ajustes().VerNomSecc = true;
    Pantalla().MuestraResultados();
    QTextTable* tabla = nullptr;
    // Of the root frame's children, the ternary keeps the first that is a table.
    for (QTextFrame* marco : Visor("VisorResult").document()->rootFrame()->childFrames()) {
        tabla = tabla ? tabla : qobject_cast<QTextTable*>(marco);
    }
    ASSERT_NE(tabla, nullptr) << Reporte();
    ASSERT_EQ(tabla->columns(), 6);
    int filaEncabezado = -1;
    for (int fila = 0; fila < tabla->rows(); ++fila) {
        QTextCursor texto = tabla->cellAt(fila, 0).firstCursorPosition();
        // Moving to the cell's last position with KeepAnchor selects the whole cell's text for
        // comparison.
        texto.setPosition(tabla->cellAt(fila, 0).lastCursorPosition().position(), QTextCursor::KeepAnchor);
        if (texto.selectedText().trimmed() == QString::fromUtf8("EXAMEN DE PRÁCTICA")) {
            filaEncabezado = fila;
        }
    }
    ASSERT_GE(filaEncabezado, 0) << Reporte();
    const QTextTableCell celda = tabla->cellAt(filaEncabezado, 0);
    EXPECT_EQ(celda.columnSpan(), 6);
    EXPECT_TRUE(celda.firstCursorPosition().blockFormat().alignment() & Qt::AlignHCenter);
    // Only the weight of the first text fragment in the cell's first block is checked.
    EXPECT_GE(celda.firstCursorPosition().block().begin().fragment().charFormat().fontWeight(), QFont::Bold);
}

// The demo's legend is two lines at size 2: both fit in the viewer's box, descenders included.
TEST_F(PantallaResultados, LaLeyendaDeDosRenglonesCabeEnSuCaja)
{
    Ajustes().Letreros[3] =
        Utf8ACp1252("<CENTER><FONT SIZE=2>Este resultado es solo de práctica. El día del "
                    "examen tendrás el mismo tipo de preguntas y el mismo tiempo.</FONT></CENTER>");
    Pantalla().MuestraResultados();
    Pantalla().show();
    VisorHtml& leyenda = Visor("VisorLeyenda");
    EXPECT_EQ(leyenda.geometry(), QRect(19, 402, 381, 39));
    QTextBlock bloque = leyenda.document()->begin();
    // Blocks without text are skipped, so the first block found holds the legend's wording.
    while (bloque.isValid() && bloque.text().isEmpty()) {
        bloque = bloque.next();
    }
    ASSERT_TRUE(bloque.isValid());
    // This guards the test itself: if the sample text stopped wrapping to two lines, the fit
    // checks below would prove nothing.
    ASSERT_EQ(bloque.layout()->lineCount(), 2) << "the test needs a legend of two lines";
    EXPECT_LE(leyenda.document()->size().height(), leyenda.viewport()->height());
    // A maximum of 0 means the legend cannot be scrolled, so no line is hidden.
    EXPECT_EQ(leyenda.verticalScrollBar()->maximum(), 0);
    const QImage imagen = Pantalla().grab(leyenda.geometry()).toImage();
    const QString carpeta = QStringLiteral(TALVORI_CARPETA_MUESTRAS);
    std::filesystem::create_directories(carpeta.toStdString());
    imagen.save(carpeta + QStringLiteral("/resultados_leyenda.png"));
}

// --- Failures while filling ---

struct CasoTablaRota
{
    const char* nombre;
    // rompe damages the program's data files before the screen is first created.
    std::function<void(ProgramaResultados&)> rompe;
};

class TablasRotas : public PantallaResultados, public testing::WithParamInterface<CasoTablaRota>
{};

TEST_P(TablasRotas, NadaSeMuestraNiSeImprimeNiSeGrabaYNoHayMensaje)
{
    Ajustes().VerTotal = true;
    Ajustes().Imprime = true;
    Ajustes().ImpDefault = false;
    Ajustes().ArchImp = (m_programa / "hoja.prn").string();
    Ajustes().GrabaResultRapido = true;
    // Printing to a file and quick saving are both on, so the checks below show that a failed
    // scoring stops all three outputs.
    GetParam().rompe(m_programa);

    Pantalla().MuestraResultados();

    EXPECT_EQ(Reporte(), "");
    EXPECT_EQ(Leyenda(), "");
    EXPECT_TRUE(m_mensajes.mensajes().empty());
    EXPECT_FALSE(std::filesystem::exists(m_programa / "hoja.prn"));
    EXPECT_FALSE(std::filesystem::exists(m_programa.ArchivoResultado()));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass stayed";
    // The screen still closes the run as usual.
    Pantalla().show();
    // Any key closes the finished screen, as the SoltarTecla cases show.
    QTest::keyClick(&Pantalla(), Qt::Key_Space);
    EXPECT_EQ(m_terminaciones.veces(), 1);
}

INSTANTIATE_TEST_SUITE_P(Calificacion, TablasRotas,
                         testing::Values(CasoTablaRota{"SinVardeks3",
                                                       [](ProgramaResultados& p) {
                                                           std::filesystem::remove(p.ArchivoTipos());
                                                       }},
                                         CasoTablaRota{"SinVardeks7",
                                                       [](ProgramaResultados& p) {
                                                           std::filesystem::remove(p.ArchivoSecciones());
                                                       }},
                                         CasoTablaRota{"MediaQueNoEsNumero",
                                                       [](ProgramaResultados& p) {
                                                           // Each of these rows differs from 1,20,8,1,2,3 in
                                                           // one field: the second becomes a word, the third
                                                           // becomes 0, or the last becomes 9.
                                                           GrabaTabla(p.ArchivoTipos(), {"1,veinte,8,1,2,3"});
                                                       }},
                                         CasoTablaRota{"DesviacionCero",
                                                       [](ProgramaResultados& p) {
                                                           GrabaTabla(p.ArchivoTipos(), {"1,20,0,1,2,3"});
                                                       }},
                                         CasoTablaRota{"RenglonQueNoExiste",
                                                       [](ProgramaResultados& p) {
                                                           GrabaTabla(p.ArchivoTipos(), {"1,20,8,1,2,9"});
                                                       }},
                                         CasoTablaRota{"Vardeks7NoEsTabla",
                                                       [](ProgramaResultados& p) {
                                                           // The file is replaced by a line that is not in
                                                           // table form.
                                                           GrabaLineasPlanas(p.ArchivoSecciones(),
                                                                             {"\x01\x02\x03"});
                                                       }}),
                         [](const testing::TestParamInfo<CasoTablaRota>& info) {
                             return std::string(info.param.nombre);
                         });

TEST_F(PantallaResultados, ImprimeAntesDeGrabarYAunQueFalleLaImpresionGraba)
{
    Ajustes().Imprime = true;
    Ajustes().ImpDefault = false;
    // The print file lies under a folder that does not exist, so printing fails and shows one
    // message.
    Ajustes().ArchImp = (m_programa / "no-existe/hoja.prn").string();
    Ajustes().GrabaResultRapido = true;
    struct Momento
    {
        std::string reporte;
        bool grabado;
    };
    std::vector<Momento> momentos;
    // The handler records, at the moment the print failure is shown, the report text and whether
    // the results file exists yet; CambiaMostradorMensajes returns the previous handler, which is
    // restored right after.
    const MostradorMensajes anterior = CambiaMostradorMensajes([&](TipoMensaje, const std::string&) {
        momentos.push_back({Reporte(), std::filesystem::exists(m_programa.ArchivoResultado())});
    });
    Pantalla().MuestraResultados();
    CambiaMostradorMensajes(anterior);

    // Exactly one message is expected, the print failure.
    ASSERT_EQ(momentos.size(), 1u);
    EXPECT_NE(momentos[0].reporte.find("<FONT SIZE=2>"), std::string::npos)
        << "printed before the report was shown";
    EXPECT_FALSE(momentos[0].grabado) << "saved before printing";
    EXPECT_TRUE(std::filesystem::exists(m_programa.ArchivoResultado())) << "a failed print stopped the save";
}

// --- The results file ---

TEST_F(PantallaResultados, ArchivoDeResultadosDelEjemplo)
{
    Ajustes().GrabaResultRapido = true;
    Pantalla().MuestraResultados();
    // The whole line is compared, including the CRLF end and today's date.
    EXPECT_EQ(LeeTodo(m_programa.ArchivoResultado()),
              "12345,ANA,14/12/2018,MEDICINA,600,,0,600," + HoyDdMmAaaa() + ",2,30,8,28.000\r\n");
}

TEST_F(PantallaResultados, OtroExamenReemplazaElArchivoSinDejarRestos)
{
    const auto carpeta = Ajustes().Carpetas.CarpetaResultados;
    // A longer old line proves that saving replaces the file rather than writing over its start.
    GrabaLineasPlanas(carpeta / "12345.rra",
                      {"un resultado anterior mucho mas largo que el nuevo,,,,,,,,,,,,"});
    // Questions 31 to 38 are given answer 1, changing the sample's score to the one checked below.
    for (int p = 31; p <= 38; ++p) {
        m_programa.permuta.AsignaRespuesta(p, 1); // the second exam: 38 correct
    }
    Pantalla().MuestraResultados(); // scores it without saving
    Pantalla().GrabaResultado();

    const std::string linea = LeeTodo(carpeta / "12345.rra");
    // Only the tail is checked; it holds the rescored totals.
    EXPECT_TRUE(linea.ends_with(",2,38,0,38.000\r\n")) << linea;
    // A count of one means the save left no other file, such as a temporary copy, in the folder.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(carpeta), std::filesystem::directory_iterator()),
        1);
}

TEST_F(PantallaResultados, CarpetaDeResultadosQueNoSePuedeEscribir)
{
    // A file where the folder should be: nothing can be written below it, even by root.
    const auto bloqueo = m_programa / "bloqueo";
    GrabaLineasPlanas(bloqueo, {"no es una carpeta"});
    // Appending an empty path adds a trailing separator, so the setting names a folder below what
    // is really a plain file.
    Ajustes().Carpetas.CarpetaResultados = bloqueo / "";
    Ajustes().GrabaResultRapido = true;
    Ajustes().VerTotal = true;

    Pantalla().MuestraResultados();

    EXPECT_TRUE(m_mensajes.mensajes().empty());
    EXPECT_NE(Reporte().find("600.00"), std::string::npos);
    EXPECT_EQ(Leyenda(), Ajustes().Letreros[3]);
    // The blocking file keeps its one CRLF-ended line, so saving neither replaced nor appended to
    // it.
    EXPECT_EQ(LeeTodo(bloqueo), "no es una carpeta\r\n");
}

TEST_F(PantallaResultados, FichaConSeparadorNoSaleDeLaCarpeta)
{
    const auto fichas = m_programa / "otra.txt";
    GrabaLineasPlanas(fichas, {"../fuera,ANA,07,14/12/2018,0"});
    // The card's identifier contains a path separator and a parent step; the test needs it to be
    // found before saving.
    ASSERT_TRUE(m_programa.datos.Fichas1.Busca("../fuera", fichas));
    Pantalla().GrabaResultado();
    EXPECT_FALSE(std::filesystem::exists(m_programa / "fuera.rra"));
    EXPECT_TRUE(std::filesystem::is_empty(Ajustes().Carpetas.CarpetaResultados));
}

// --- A help document ---

TEST_F(PantallaResultados, DocumentoSinLineasDeLetraYConLeyendaCuatro)
{
    const auto ayuda = m_programa / "ayuda.txt";
    // The file has LF line ends and a raw non-ASCII byte.
    std::ofstream(ayuda, std::ios::binary) << "<P>Uno</P>\n<P>Dos \xE1</P>\n";
    Pantalla().MuestraArchivo(ayuda);
    // A document is shown without the FONT wrapper: its lines are rejoined with CRLF, with no line
    // end after the last, and the byte passes through unchanged.
    EXPECT_EQ(Reporte(), "<P>Uno</P>\r\n<P>Dos \xE1</P>");
    EXPECT_EQ(Leyenda(), Ajustes().Letreros[4]);
}

TEST_F(PantallaResultados, DocumentoQueNoSePuedeLeerNoCambiaNada)
{
    Ajustes().VerTotal = true;
    Pantalla().MuestraResultados();
    const std::string reporte = Reporte();
    // A missing file leaves the report, the legend and the messages as they were.
    Pantalla().MuestraArchivo(m_programa / "no-existe.txt");
    EXPECT_EQ(Reporte(), reporte);
    EXPECT_EQ(Leyenda(), Ajustes().Letreros[3]);
    EXPECT_TRUE(m_mensajes.mensajes().empty());
}

// --- Closing ---

struct CasoTecla
{
    const char* nombre;
    Qt::Key tecla;
    const char* control; // where the focus is; nullptr: the window itself
};

class SoltarTecla : public PantallaResultados, public testing::WithParamInterface<CasoTecla>
{};

TEST_P(SoltarTecla, TerminaElPrograma)
{
    Pantalla().MuestraResultados();
    Pantalla().show();
    // static_cast turns the VisorHtml& into a plain widget, so the key goes either to a viewer
    // holding focus or to the window itself.
    QWidget* destino = GetParam().control ? &static_cast<QWidget&>(Visor(GetParam().control)) : &Pantalla();
    QTest::keyPress(destino, GetParam().tecla);
    // Only the key's release ends the program; the press alone must not.
    EXPECT_EQ(m_terminaciones.veces(), 0) << "ended on the key going down";
    QTest::keyRelease(destino, GetParam().tecla);
    EXPECT_EQ(m_terminaciones.veces(), 1);
}

INSTANTIATE_TEST_SUITE_P(Teclas, SoltarTecla,
                         testing::Values(CasoTecla{"ShiftSolo", Qt::Key_Shift, nullptr},
                                         CasoTecla{"Letra", Qt::Key_A, nullptr},
                                         CasoTecla{"Escape", Qt::Key_Escape, nullptr},
                                         CasoTecla{"EnterEnElReporte", Qt::Key_Return, "VisorResult"},
                                         CasoTecla{"FlechaEnLaLeyenda", Qt::Key_Down, "VisorLeyenda"}),
                         [](const testing::TestParamInfo<CasoTecla>& info) {
                             return std::string(info.param.nombre);
                         });

TEST_F(PantallaResultados, TeclaQueYaEstabaAbajoAlAparecerNoCierra)
{
    Pantalla().MuestraResultados();
    Pantalla().show();
    // A release with no press seen by this screen is ignored.
    QTest::keyRelease(&Pantalla(), Qt::Key_A); // pressed on the exam screen, let go here
    EXPECT_EQ(m_terminaciones.veces(), 0);
    EXPECT_TRUE(Pantalla().isVisible());
    QTest::keyClick(&Pantalla(), Qt::Key_A);
    EXPECT_EQ(m_terminaciones.veces(), 1);
}

TEST_F(PantallaResultados, CerrarTerminaElPrograma)
{
    Pantalla().MuestraResultados();
    Pantalla().show();
    QTest::mouseClick(Pantalla().findChild<BotonRapido*>(QStringLiteral("SalirExamenBtn")), Qt::LeftButton);
    EXPECT_EQ(m_terminaciones.veces(), 1);
}

TEST_F(PantallaResultados, CerrarLaAyudaSoloVuelveAlExamen)
{
    const auto ayuda = m_programa / "ayuda.txt";
    GrabaLineasPlanas(ayuda, {"<P>Ayuda</P>"});
    Pantalla().MuestraArchivo(ayuda);
    auto* cerrar = Pantalla().findChild<BotonRapido*>(QStringLiteral("SalirExamenBtn"));
    // A zero-delay timer fires once exec's event loop is running; the 5000 ms timer ends the
    // dialog with -1, so a stuck close fails the check instead of hanging the run.
    QTimer::singleShot(0, cerrar, [cerrar] { QTest::mouseClick(cerrar, Qt::LeftButton); });
    QTimer::singleShot(5000, &Pantalla(), [this] { Pantalla().done(-1); }); // never hang
    EXPECT_EQ(Pantalla().exec(), QDialog::Accepted);
    EXPECT_EQ(m_terminaciones.veces(), 0);

    // Shown again by a key, it still only returns.
    QTimer::singleShot(0, &Pantalla(), [this] { QTest::keyClick(&Pantalla(), Qt::Key_Shift); });
    QTimer::singleShot(5000, &Pantalla(), [this] { Pantalla().done(-1); });
    // Accepted again shows that, showing only a document, a key closes the dialog without ending
    // the program.
    EXPECT_EQ(Pantalla().exec(), QDialog::Accepted);
    EXPECT_EQ(m_terminaciones.veces(), 0);

    // Once the results are on it, closing ends the program again.
    Pantalla().MuestraResultados();
    Pantalla().show();
    // MuestraResultados put the results on the screen, so the same button now ends the program.
    QTest::mouseClick(cerrar, Qt::LeftButton);
    EXPECT_EQ(m_terminaciones.veces(), 1);
}

// --- The picture ---

TEST_F(PantallaResultados, PantallaLlenaSeDibujaEnPng)
{
    Ajustes().VerTotal = true;
    Ajustes().VerSecciones = true;
    Ajustes().VerNomSecc = true;
    Ajustes().VerParcial = true;
    Pantalla().MuestraResultados();
    Pantalla().show();
    const QImage imagen = Pantalla().grab().toImage();
    const QString carpeta = QStringLiteral(TALVORI_CARPETA_MUESTRAS);
    std::filesystem::create_directories(carpeta.toStdString());
    ASSERT_TRUE(imagen.save(carpeta + QStringLiteral("/resultados.png")));

    ASSERT_EQ(imagen.size(), QSize(540, 460));
    // Places without text, so no font or smoothing decides them: the frame, the white report and
    // legend, and the red face of Cerrar.
    const QColor marco = imagen.pixelColor(5, 230);
    EXPECT_LT(marco.red(), marco.blue());
    EXPECT_LT(marco.blue(), 200);
    // (500,390) is inside the report's box of x 19 to 521 and y 20 to 402, and (22,438) inside the
    // legend's box of x 19 to 400 and y 402 to 441.
    EXPECT_EQ(imagen.pixelColor(500, 390), QColor(Qt::white));
    EXPECT_EQ(imagen.pixelColor(22, 438), QColor(Qt::white));
    // Both points fall inside the button's box, x 411 to 527 and y 415 to 451, clear of its text.
    EXPECT_EQ(imagen.pixelColor(415, 448), QColor(Qt::red));
    EXPECT_EQ(imagen.pixelColor(523, 418), QColor(Qt::red));
}

} // namespace
