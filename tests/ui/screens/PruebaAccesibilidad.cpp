// The five screens as a screen reader finds them: their accessible trees walked through Qt's
// accessibility, in each state a candidate meets, under the offscreen platform.
#include "EntradaDePrueba.h"
#include "ExamenDePrueba.h"
#include "ProgramaResultados.h"
#include "apoyo/CapturaMensajes.h"
#include "platform/TerminaPrograma.h"
#include "ui/controls/TBtnCool.h"
#include "ui/controls/TNmalla.h"
#include "ui/controls/VisorHtml.h"
#include "ui/screens/TFEntrada.h"
#include "ui/screens/TFExamen.h"
#include "ui/screens/TFOcupado.h"
#include "ui/screens/TFResult.h"
#include "ui/screens/TFSalir.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace talvori;
using namespace talvori::pruebas;

namespace {

// One object of the tree as a reader meets it.
struct Leido
{
    // Compared by Busca and SinNombre, and printed as its integer value by Lista and SinNombre.
    QAccessible::Role rol;
    QString nombre;
    QString descripcion;
    // A copy of the state taken when Arbol ran, so checks on focused, checked or disabled describe
    // that moment, not the screen after later keys.
    QAccessible::State estado;
};

// Every object a reader can reach under the window and that is on screen, depth first; a table's
// cells are left to the table.
void Recorre(QAccessibleInterface* interfaz, std::vector<Leido>& leidos)
{
    // Walks the children in order and recurses into each before the next, so the vector ends up in
    // depth-first preorder and Busca's first match follows that order.
    for (int i = 0; i < interfaz->childCount(); ++i) {
        QAccessibleInterface* hijo = interfaz->child(i);
        // A null or invisible child is skipped together with its whole subtree, so controls inside
        // a hidden panel are never listed or counted as unnamed.
        if (hijo == nullptr || hijo->state().invisible) {
            continue;
        }
        // Name and description are read now, so the list must be rebuilt with Arbol after any key
        // or click that changes the screen.
        leidos.push_back({hijo->role(), hijo->text(QAccessible::Name), hijo->text(QAccessible::Description),
                          hijo->state()});
        // A table's children are not walked; the results test reaches its cells through the table
        // interface instead.
        if (hijo->role() != QAccessible::Table) {
            Recorre(hijo, leidos);
        }
    }
}

// Only the window's descendants are listed, not the window itself; tests check a window's own name
// by querying it directly.
std::vector<Leido> Arbol(QWidget* ventana)
{
    std::vector<Leido> leidos;
    Recorre(QAccessible::queryAccessibleInterface(ventana), leidos);
    return leidos;
}

// What a reader would meet without a name: anything but the screens' backdrops, frames and panel,
// which are plain fillers that say nothing.
std::string Lista(const std::vector<Leido>& leidos)
{
    // Diagnostic text streamed after a failed search: one line per object, its role as a number
    // and its name in quotes.
    std::string lista;
    for (const Leido& leido : leidos) {
        lista += std::to_string(static_cast<int>(leido.rol)) + " '" + leido.nombre.toStdString() + "'\n";
    }
    return lista;
}

// One "rol N" entry per unnamed object that is not decoration; tests compare the result with an
// empty list, so a failure prints the roles at fault.
QStringList SinNombre(const std::vector<Leido>& leidos)
{
    QStringList faltan;
    for (const Leido& leido : leidos) {
        // Client, Pane, Graphic and ScrollBar are the roles allowed to go without a name.
        const bool decoracion = leido.rol == QAccessible::Client || leido.rol == QAccessible::Pane ||
                                leido.rol == QAccessible::Graphic || leido.rol == QAccessible::ScrollBar;
        // A name made only of spaces counts as missing, because it is trimmed first.
        if (leido.nombre.trimmed().isEmpty() && !decoracion) {
            faltan << QStringLiteral("rol %1").arg(static_cast<int>(leido.rol));
        }
    }
    return faltan;
}

// The first object of that role and name on screen; nullptr when there is none.
const Leido* Busca(const std::vector<Leido>& leidos, QAccessible::Role rol, const QString& nombre)
{
    // Needs an exact match of role and name; the pointer returned points into leidos, so it is
    // used before that vector is rebuilt.
    for (const Leido& leido : leidos) {
        if (leido.rol == rol && leido.nombre == nombre) {
            return &leido;
        }
    }
    return nullptr;
}

// Collapses runs of whitespace, so the HTML's line breaks and indentation do not keep it from
// matching the accessible description.
QString Plano(const VisorHtml& visor)
{
    return visor.document()->toPlainText().simplified();
}

// --- Entry screen ----------------------------------------------------------------------------

class EntradaAccesible : public testing::Test
{
protected:
    // The terminator is replaced before any screen exists, so a screen that ends the program does
    // nothing here; the one in force before is kept for the destructor.
    EntradaAccesible() : m_terminador(CambiaTerminador([] {})) {}
    ~EntradaAccesible() override { CambiaTerminador(std::move(m_terminador)); }

    // The program is configured before the screen is built from it; FormActivate runs after show,
    // as when the window is activated.
    void SetUp() override
    {
        m_programa.Configura();
        m_entrada = std::make_unique<TFEntrada>(m_programa.Programa());
        m_entrada->show();
        m_entrada->FormActivate();
    }
    // Returns null when no child has that object name.
    QWidget* Control(const char* nombre) const
    {
        return m_entrada->findChild<QWidget*>(QLatin1String(nombre));
    }
    // Sends only a left-button release at (20, 20) inside the button, with no press before it; the
    // test relies on that release alone moving the screen on.
    void Suelta(const char* boton) const
    {
        QTest::mouseRelease(Control(boton), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    }

    ProgramaDePrueba m_programa;
    CapturaMensajes m_mensajes;
    Terminador m_terminador;
    std::unique_ptr<TFEntrada> m_entrada;
};

// Goes through the entry screen's states in turn, start, registering, registered and help, and
// checks the names in each.
TEST_F(EntradaAccesible, CadaControlTieneNombreEnCadaEstado)
{
    std::vector<Leido> arbol = Arbol(m_entrada.get());
    EXPECT_EQ(SinNombre(arbol), QStringList());
    const Leido* ficha = Busca(arbol, QAccessible::EditableText, QStringLiteral("Ficha"));
    ASSERT_NE(ficha, nullptr);
    // The box the candidate starts in tells the instructions beside it.
    EXPECT_EQ(ficha->descripcion, QStringLiteral("Escribe tu ficha"));
    EXPECT_NE(Busca(arbol, QAccessible::Button, QStringLiteral("Buscar")), nullptr);
    EXPECT_NE(Busca(arbol, QAccessible::Button, QStringLiteral("Ayuda")), nullptr); // BOTON2
    EXPECT_NE(Busca(arbol, QAccessible::Button, QStringLiteral("Salir")), nullptr);
    const Leido* instrucciones = Busca(arbol, QAccessible::StaticText, QStringLiteral("Instrucciones"));
    ASSERT_NE(instrucciones, nullptr);
    EXPECT_EQ(instrucciones->descripcion, QStringLiteral("Escribe tu ficha"));
    EXPECT_NE(Busca(arbol, QAccessible::StaticText, QStringLiteral("Leyenda")), nullptr);

    // Registering: the boxes by their labels, the buttons by the captions they have now.
    auto* edtFicha = static_cast<QLineEdit*>(Control("edtFicha"));
    // An unknown number followed by Return takes the screen to registering, where name and career
    // boxes appear.
    QTest::keyClicks(edtFicha, QStringLiteral("A100"));
    QTest::keyClick(edtFicha, Qt::Key_Return);
    QTest::keyClicks(static_cast<QLineEdit*>(Control("edtNombre")), QStringLiteral("ANA"));
    // Index 1 of the career list is the choice whose text the list is named by below.
    m_entrada->findChild<QComboBox*>(QStringLiteral("cbCarrera"))->setCurrentIndex(1);
    arbol = Arbol(m_entrada.get());
    EXPECT_EQ(SinNombre(arbol), QStringList());
    // The labels as the settings give them ("NOMBRE :"), without the colon. On Linux Qt names a
    // drop-down list by its choice: the label is its description.
    EXPECT_NE(Busca(arbol, QAccessible::EditableText, QStringLiteral("NOMBRE")), nullptr) << Lista(arbol);
    const Leido* carrera = Busca(arbol, QAccessible::ComboBox, QStringLiteral("Medicina"));
    ASSERT_NE(carrera, nullptr) << Lista(arbol);
    EXPECT_EQ(carrera->descripcion, QStringLiteral("EXAMEN PARA"));
    EXPECT_NE(Busca(arbol, QAccessible::Button, QStringLiteral("Registrar")), nullptr);
    EXPECT_NE(Busca(arbol, QAccessible::Button, QStringLiteral("Cancelar")), nullptr);

    // Registered: the candidate's fields are read from the viewer that shows them.
    Suelta("BtnInicia");
    arbol = Arbol(m_entrada.get());
    EXPECT_EQ(SinNombre(arbol), QStringList());
    const Leido* datos = Busca(arbol, QAccessible::StaticText, QStringLiteral("Datos del candidato"));
    ASSERT_NE(datos, nullptr);
    EXPECT_TRUE(datos->descripcion.contains(QStringLiteral("ANA"))) << datos->descripcion.toStdString();
    EXPECT_NE(Busca(arbol, QAccessible::Button, QStringLiteral("Continuar")), nullptr);

    // The help open: its text, and the exit button that now closes it.
    Suelta("BtnTutor");
    arbol = Arbol(m_entrada.get());
    EXPECT_EQ(SinNombre(arbol), QStringList());
    const Leido* ayuda = Busca(arbol, QAccessible::StaticText, QStringLiteral("Ayuda"));
    ASSERT_NE(ayuda, nullptr);
    EXPECT_EQ(ayuda->descripcion, QStringLiteral("Ayuda de prueba Escribe tu ficha."));
    EXPECT_NE(Busca(arbol, QAccessible::Button, QStringLiteral("Cerrar")), nullptr);
}

// --- Exam screen and exit confirmation -------------------------------------------------------

class ExamenAccesible : public testing::Test
{
protected:
    // The terminator is swapped first; the exit confirmation is linked before the exam opens, and
    // the grab after exposure gives the grid the full paint it waits for before taking keys.
    void SetUp() override
    {
        m_terminador = CambiaTerminador([] {});
        m_examen = m_fixture.CreaPantalla();
        m_salir = std::make_unique<TFSalir>(*m_examen);
        m_examen->setPantallaSalida(m_salir.get());
        m_examen->AbreExamen();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_examen.get()));
        m_examen->grab();
    }
    void TearDown() override { CambiaTerminador(std::move(m_terminador)); }

    // Press and release go straight to the exam window through sendEvent, not to whichever widget
    // has the focus.
    void Tecla(Qt::Key tecla, const QString& texto = {})
    {
        QKeyEvent pulsa(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
        QApplication::sendEvent(m_examen.get(), &pulsa);
        QKeyEvent suelta(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
        QApplication::sendEvent(m_examen.get(), &suelta);
    }
    // Dereferences the result of findChild, so the name must exist on the exam screen.
    VisorHtml& Visor(const char* nombre) const
    {
        return *m_examen->findChild<VisorHtml*>(QLatin1String(nombre));
    }
    QAccessibleInterface* Accesible(const char* nombre) const
    {
        return QAccessible::queryAccessibleInterface(m_examen->findChild<QWidget*>(QLatin1String(nombre)));
    }
    QString Nombre(const char* nombre) const { return Accesible(nombre)->text(QAccessible::Name); }

    ExamenDePrueba m_fixture;
    CapturaMensajes m_mensajes;
    Terminador m_terminador;
    std::unique_ptr<TFExamen> m_examen;
    std::unique_ptr<TFSalir> m_salir;
};

TEST_F(ExamenAccesible, LaPreguntaSusOpcionesYSuEstadoSeLeen)
{
    EXPECT_EQ(SinNombre(Arbol(m_examen.get())), QStringList());
    EXPECT_EQ(Nombre("Lreloj"), QStringLiteral("Tiempo transcurrido: 00:00:00"));
    EXPECT_EQ(Nombre("LFicha"), QStringLiteral("Ficha: 0000000042"));

    // Return takes the exam from its start to question 1.
    Tecla(Qt::Key_Return);
    std::vector<Leido> arbol = Arbol(m_examen.get());
    EXPECT_EQ(SinNombre(arbol), QStringList());
    const Leido* pregunta = Busca(arbol, QAccessible::StaticText, QStringLiteral("Pregunta 1"));
    ASSERT_NE(pregunta, nullptr);
    EXPECT_EQ(pregunta->descripcion, Plano(Visor("Visor")));
    EXPECT_FALSE(pregunta->descripcion.isEmpty());
    // The reader is on the question; the keyboard is where it was.
    EXPECT_TRUE(pregunta->estado.focused);
    EXPECT_EQ(Nombre("lblSel"), QStringLiteral("Pregunta mostrada: 1"));
    // k runs 1 to 5 over the letters a to e; for k = 3 the radio button must be named "c: "
    // followed by VOpc3's plain text.
    for (int k = 1; k <= 5; ++k) {
        const QString letra(QChar(u'a' + k - 1));
        const QString opcion = Plano(Visor(QStringLiteral("VOpc%1").arg(k).toLatin1().constData()));
        const Leido* boton = Busca(arbol, QAccessible::RadioButton, letra + QStringLiteral(": ") + opcion);
        ASSERT_NE(boton, nullptr) << k << " " << opcion.toStdString();
        EXPECT_FALSE(boton->estado.checked) << k;
        EXPECT_FALSE(boton->estado.disabled) << k;
    }

    // Answered by key: the option is checked, the cell reads answered; the keyboard stays with the window.
    QWidget* conFoco = QApplication::focusWidget();
    Tecla(Qt::Key_C, QStringLiteral("c"));
    EXPECT_TRUE(Accesible("NOpc3")->state().checked);
    EXPECT_TRUE(Accesible("NOpc3")->state().focused);
    EXPECT_FALSE(Accesible("Visor")->state().focused);
    EXPECT_FALSE(Accesible("NOpc1")->state().checked);
    // Child 0 of the grid is the cell of position 1, child 1 that of position 2.
    QAccessibleInterface* malla = Accesible("Nmalla1");
    EXPECT_EQ(malla->child(0)->text(QAccessible::Name), QStringLiteral("Pregunta 1, contestada, actual"));
    EXPECT_EQ(QApplication::focusWidget(), conFoco);

    // The next question: the grid, the position and the options follow.
    Tecla(Qt::Key_Right);
    EXPECT_EQ(Nombre("Visor"), QStringLiteral("Pregunta 2"));
    EXPECT_EQ(malla->child(0)->text(QAccessible::Name), QStringLiteral("Pregunta 1, contestada"));
    EXPECT_EQ(malla->child(1)->text(QAccessible::Name), QStringLiteral("Pregunta 2, sin contestar, actual"));
    EXPECT_FALSE(Accesible("NOpc3")->state().checked);
    EXPECT_EQ(Nombre("lblSel"), QStringLiteral("Pregunta mostrada: 2"));
}

TEST_F(ExamenAccesible, LasAyudasSeLeenConSuNombreYLoQueQueda)
{
    // Position 2 has a reading text: its viewer and the four colour buttons.
    Tecla(Qt::Key_Right);
    Tecla(Qt::Key_Right);
    std::vector<Leido> arbol = Arbol(m_examen.get());
    EXPECT_EQ(SinNombre(arbol), QStringList());
    const Leido* lectura = Busca(arbol, QAccessible::StaticText, QStringLiteral("Texto de lectura"));
    ASSERT_NE(lectura, nullptr);
    EXPECT_EQ(lectura->descripcion, Plano(Visor("VisorTexto")));
    const Leido* texto = Busca(arbol, QAccessible::Button, QStringLiteral("Texto"));
    ASSERT_NE(texto, nullptr);
    EXPECT_FALSE(texto->estado.disabled);
    for (const char* nombre : {"Letra grande, fondo oscuro", "Letra chica, fondo oscuro",
                               "Letra grande, fondo claro", "Letra chica, fondo claro"}) {
        const Leido* boton = Busca(arbol, QAccessible::Button, QString::fromLatin1(nombre));
        ASSERT_NE(boton, nullptr) << nombre;
        EXPECT_EQ(boton->descripcion, QString::fromUtf8("Cambiar el color y tamaño del texto"));
    }

    // Position 3 has the program's picture.
    Tecla(Qt::Key_Right);
    arbol = Arbol(m_examen.get());
    EXPECT_EQ(SinNombre(arbol), QStringList());
    EXPECT_NE(Busca(arbol, QAccessible::Graphic, QStringLiteral("Imagen de la pregunta")), nullptr);

    // Position 5 has a sound, three plays a question: the button says how many are left.
    Tecla(Qt::Key_Right);
    Tecla(Qt::Key_Right);
    EXPECT_EQ(Nombre("BtnAudio"), QStringLiteral("Sonido, quedan 3"));
    m_examen->TocaAudio();
    m_examen->TocaAudio();
    EXPECT_EQ(Nombre("BtnAudio"), QStringLiteral("Sonido, queda 1"));
    Tecla(Qt::Key_Right);
    EXPECT_EQ(Nombre("BtnAudio"), QStringLiteral("Sonido"));
    EXPECT_TRUE(Accesible("BtnAudio")->state().disabled);
}

TEST_F(ExamenAccesible, LaConfirmacionDiceSuAvisoYSusBotones)
{
    // Queried while still hidden: name and description come from the dialog itself, not from being
    // on screen.
    QAccessibleInterface* aviso = QAccessible::queryAccessibleInterface(m_salir.get());
    EXPECT_EQ(aviso->text(QAccessible::Name), QStringLiteral("Aviso"));
    EXPECT_EQ(aviso->text(QAccessible::Description),
              QString::fromUtf8("¿Seguro(a) de querer salir del examen?"));
    m_salir->show();
    const std::vector<Leido> arbol = Arbol(m_salir.get());
    EXPECT_EQ(SinNombre(arbol), QStringList());
    EXPECT_NE(Busca(arbol, QAccessible::Button, QStringLiteral("Si")), nullptr);
    EXPECT_NE(Busca(arbol, QAccessible::Button, QStringLiteral("No")), nullptr);
    m_salir->hide();
}

// --- Results and busy screens ----------------------------------------------------------------

TEST(ResultadosAccesible, ElInformeSeLeeComoTabla)
{
    // VerTotal and VerSecciones are set before TFResult is built so the report includes the totals
    // row and the sections.
    ProgramaResultados programa;
    programa.datos.Configuracion.VerTotal = true;
    programa.datos.Configuracion.VerSecciones = true;
    // The previous terminator is restored by hand at the end of the test.
    const Terminador anterior = CambiaTerminador([] {});
    TFResult pantalla(programa.datos, programa.permuta);
    pantalla.MuestraResultados();
    pantalla.show();
    const std::vector<Leido> arbol = Arbol(&pantalla);
    EXPECT_EQ(SinNombre(arbol), QStringList());
    EXPECT_NE(Busca(arbol, QAccessible::Button, QStringLiteral("Cerrar")), nullptr);
    EXPECT_NE(Busca(arbol, QAccessible::StaticText, QStringLiteral("Leyenda")), nullptr);

    auto* informe =
        QAccessible::queryAccessibleInterface(pantalla.findChild<VisorHtml*>(QStringLiteral("VisorResult")));
    EXPECT_EQ(informe->text(QAccessible::Name), QStringLiteral("Informe de resultados"));
    // The report's children are expected to be tables.
    ASSERT_GE(informe->childCount(), 1);
    // The row of totals: 30 right and 8 wrong of the fixture's answers.
    QStringList totales;
    // Stops at the first table that holds a row starting with "TOTALES" and takes every cell of
    // that row.
    for (int t = 0; t < informe->childCount() && totales.isEmpty(); ++t) {
        QAccessibleTableInterface* tabla = informe->child(t)->tableInterface();
        // Any child looked at before the totals are found must offer a table interface.
        ASSERT_NE(tabla, nullptr);
        for (int fila = 0; fila < tabla->rowCount(); ++fila) {
            if (tabla->cellAt(fila, 0)->text(QAccessible::Name) == QStringLiteral("TOTALES")) {
                for (int columna = 0; columna < tabla->columnCount(); ++columna) {
                    totales << tabla->cellAt(fila, columna)->text(QAccessible::Name);
                }
            }
        }
    }
    // At least three cells, so mid(1, 2) below yields two: for a row "TOTALES|30|8|…", mid(1, 2)
    // is ["30", "8"].
    ASSERT_GE(totales.size(), 3) << totales.join(QLatin1Char('|')).toStdString();
    // Matches the fixture's sheet: positions 1 to 30 answered 1, 31 to 38 answered 3.
    EXPECT_EQ(totales.mid(1, 2), (QStringList{QStringLiteral("30"), QStringLiteral("8")}));
    pantalla.hide();
    CambiaTerminador(anterior);
}

TEST(OcupadoAccesible, DiceQueEspereConSuAnimacion)
{
    // No terminator is swapped here; the test only shows the busy screen and reads it.
    TFOcupado ocupado;
    ocupado.show();
    QAccessibleInterface* ventana = QAccessible::queryAccessibleInterface(&ocupado);
    // The window's own name is read here because Arbol lists only what lies under it.
    EXPECT_EQ(ventana->text(QAccessible::Name), QStringLiteral("Espera un momento por favor"));
    const std::vector<Leido> arbol = Arbol(&ocupado);
    EXPECT_EQ(SinNombre(arbol), QStringList());
    EXPECT_NE(Busca(arbol, QAccessible::StaticText, QStringLiteral("Espera un momento por favor ...")),
              nullptr);
    EXPECT_NE(Busca(arbol, QAccessible::Animation, QStringLiteral("Buscando")), nullptr);
}

} // namespace
