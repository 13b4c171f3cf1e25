// The exit confirmation and the results drawn inside the full-screen exam window, as on a Wayland
// desktop: modal, with the keyboard, centred, and read by a screen reader as dialogs. Keys and
// clicks come through the exam's window, as the window system gives them.
#include "PantallaExamenDePrueba.h"
#include "platform/CapaModal.h"
#include "ui/controls/TBtnCool.h"
#include "ui/screens/TFResult.h"

#include <QAccessible>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace talvori::pruebas {
namespace {

// Runs accion once condicion holds, from inside whichever loop runs then (a dialog's exec(), the
// review's), checking every few milliseconds.
void Cuando(QObject& dueno, std::function<bool()> condicion, std::function<void()> accion)
{
    auto* espera = new QTimer(&dueno);
    espera->setInterval(5);
    QObject::connect(espera, &QTimer::timeout, &dueno,
                     [espera, condicion = std::move(condicion), accion = std::move(accion)] {
                         if (condicion()) {
                             espera->stop();
                             espera->deleteLater();
                             accion();
                         }
                     });
    espera->start();
}

void AlMostrarse(QWidget& dialogo, std::function<void()> accion)
{
    Cuando(
        dialogo, [&dialogo] { return dialogo.isVisible(); }, std::move(accion));
}

class DialogosDentro : public PantallaExamenDePrueba
{
protected:
    // The exam with both dialogs as the program makes them on a Wayland desktop, shown and active.
    void Abre()
    {
        CreaPantallas();
        m_resultados = std::make_unique<TFResult>(m_fixture->Datos(), m_examen->Permuta1());
        m_examen->setPantallaResultados(m_resultados.get());
        CapaModal::Aloja(*m_salir, *m_examen);
        CapaModal::Aloja(*m_resultados, *m_examen);
        Empieza();
        m_examen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_examen.get()));
    }
    void Pulsa(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier)
    {
        QTest::keyClick(m_examen->windowHandle(), tecla, modificadores);
    }
    void ClicEn(const QWidget& control)
    {
        QTest::mouseClick(m_examen->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          control.mapTo(m_examen.get(), control.rect().center()));
    }
    // The dialog lies inside the exam window, centred on it, and has the keyboard focus.
    void EstaDentroYCentrado(const QWidget& dialogo) const
    {
        EXPECT_FALSE(dialogo.isWindow());
        EXPECT_EQ(dialogo.window(), m_examen.get());
        EXPECT_TRUE(dialogo.isVisible());
        const QPoint centro = dialogo.mapTo(m_examen.get(), dialogo.rect().center());
        EXPECT_EQ(centro, m_examen->rect().center());
        const QWidget* foco = QApplication::focusWidget();
        EXPECT_TRUE(foco == &dialogo || dialogo.isAncestorOf(foco));
    }
    bool OpcionAElegida() const { return m_examen->NOpc1().Selected(); }
    TBtnCool& Boton(const char* nombre) const
    {
        return *m_salir->findChild<TBtnCool*>(QLatin1String(nombre));
    }

    std::unique_ptr<TFResult> m_resultados;
};

TEST_F(DialogosDentro, LaConfirmacionEsModalYDevuelveElFoco)
{
    Abre();
    Pulsa(Qt::Key_Return);
    ASSERT_EQ(Mostrada(), 1);
    QWidget* focoDelExamen = QApplication::focusWidget();
    AlMostrarse(*m_salir, [this] {
        EstaDentroYCentrado(*m_salir);
        // Neither the exam's keys nor a click on an option reach the exam under the dialog.
        Pulsa(Qt::Key_A);
        ClicEn(m_examen->NOpc1());
        Pulsa(Qt::Key_Right);
        EXPECT_FALSE(OpcionAElegida());
        EXPECT_EQ(Mostrada(), 1);
        EXPECT_TRUE(m_salir->isVisible());
        // Nor with the focus taken by one of the exam's own controls while the dialog is open.
        Malla().setFocus();
        Pulsa(Qt::Key_Right);
        EXPECT_EQ(Mostrada(), 1);
        m_salir->setFocus();
        Pulsa(Qt::Key_N);
    });
    Pulsa(Qt::Key_Escape);
    EXPECT_FALSE(m_salir->isVisible());
    EXPECT_EQ(m_salir->Tag(), 0);
    EXPECT_EQ(QApplication::focusWidget(), focoDelExamen);
    Pulsa(Qt::Key_A);
    EXPECT_TRUE(OpcionAElegida()); // the exam takes its keys again
    EXPECT_EQ(m_terminaciones, 0);
}

TEST_F(DialogosDentro, EscapeSYUnaTeclaTerminanElExamen)
{
    m_fixture->Datos().Configuracion.VerResultados = true;
    Abre();
    Pulsa(Qt::Key_Return);
    Pulsa(Qt::Key_A);
    bool vistos = false;
    AlMostrarse(*m_salir, [this, &vistos] {
        AlMostrarse(*m_resultados, [this, &vistos] {
            vistos = true;
            EstaDentroYCentrado(*m_resultados);
            EXPECT_FALSE(m_salir->isVisible());
            Pulsa(Qt::Key_Space);
            EXPECT_EQ(m_terminaciones, 1);
            m_resultados->hide(); // what ending the program does to its loop
        });
        Pulsa(Qt::Key_S);
    });
    Pulsa(Qt::Key_Escape);
    EXPECT_TRUE(vistos);
    EXPECT_EQ(m_salir->Tag(), 1);
    EXPECT_EQ(RespuestasDelArchivo().at(0), 1);
}

TEST_F(DialogosDentro, DeLosResultadosALaRevisionYDeVuelta)
{
    m_fixture->Datos().Configuracion.VerResultados = true;
    m_fixture->Datos().Configuracion.Revision = true;
    Abre();
    Pulsa(Qt::Key_Return);
    bool revisado = false;
    bool devuelta = false;
    AlMostrarse(*m_salir, [&] {
        AlMostrarse(*m_resultados, [&] {
            // R leaves the results for the review, in the exam window that has the keys again.
            Cuando(
                *m_examen, [this] { return m_examen->EnRevision() && !m_resultados->isVisible(); },
                [&] {
                    revisado = true;
                    Pulsa(Qt::Key_Right);
                    EXPECT_EQ(Mostrada(), 2);
                    AlMostrarse(*m_resultados, [&] {
                        devuelta = true;
                        EstaDentroYCentrado(*m_resultados);
                        Pulsa(Qt::Key_Space);
                        m_resultados->hide(); // what ending the program does to its loop
                    });
                    Pulsa(Qt::Key_Escape); // the review ends: the results again
                });
            Pulsa(Qt::Key_R);
            if (m_resultados->isVisible()) {
                m_resultados->hide(); // R did nothing: the run ends here and fails below
            }
        });
        Pulsa(Qt::Key_S);
    });
    Pulsa(Qt::Key_Escape);
    EXPECT_TRUE(revisado);
    EXPECT_TRUE(devuelta);
    EXPECT_EQ(m_terminaciones, 1);
}

// Tab and Shift+Tab go round "Si" and "No", marking the one with the focus; Enter or Space press
// it. Where the confirmation is a window of its own too.
struct CasoTab
{
    const char* nombre;
    bool dentro;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> teclas;
    const char* conFoco; // before the last key
    int tag;
    friend void PrintTo(const CasoTab& caso, std::ostream* salida) { *salida << caso.nombre; }
};

class TabEnLaConfirmacion : public DialogosDentro, public testing::WithParamInterface<CasoTab>
{};

TEST_P(TabEnLaConfirmacion, RecorreSiYNo)
{
    const CasoTab& caso = GetParam();
    if (caso.dentro) {
        Abre();
    } else {
        CreaPantallas();
        Empieza();
    }
    m_salir->setTag(0);
    m_salir->show();
    QWindow* ventana = m_salir->window()->windowHandle();
    m_salir->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana));
    TBtnCool& si = Boton("BtnTexto");
    const QImage sinMarca = si.grab().toImage();
    EXPECT_EQ(QApplication::focusWidget(), m_salir.get()); // no button marked when it opens
    for (std::size_t t = 0; t + 1 < caso.teclas.size(); ++t) {
        QTest::keyClick(ventana, caso.teclas[t].first, caso.teclas[t].second);
    }
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(caso.conFoco));
    if (si.hasFocus()) {
        EXPECT_NE(si.grab().toImage(), sinMarca);
    }
    QTest::keyClick(ventana, caso.teclas.back().first, caso.teclas.back().second);
    EXPECT_FALSE(m_salir->isVisible());
    EXPECT_EQ(m_salir->Tag(), caso.tag);
}

const auto Tab = std::make_pair(Qt::Key_Tab, Qt::KeyboardModifiers(Qt::NoModifier));
const auto AtrasTab = std::make_pair(Qt::Key_Backtab, Qt::KeyboardModifiers(Qt::ShiftModifier));
const auto Enter = std::make_pair(Qt::Key_Return, Qt::KeyboardModifiers(Qt::NoModifier));
const auto Espacio = std::make_pair(Qt::Key_Space, Qt::KeyboardModifiers(Qt::NoModifier));

INSTANTIATE_TEST_SUITE_P(
    Casos, TabEnLaConfirmacion,
    testing::Values(CasoTab{"DentroTabEnterSale", true, {Tab, Enter}, "BtnTexto", 1},
                    CasoTab{"DentroDosTabEnterSeQueda", true, {Tab, Tab, Enter}, "BtnImg", 0},
                    CasoTab{"DentroTresTabVuelveASi", true, {Tab, Tab, Tab, Espacio}, "BtnTexto", 1},
                    CasoTab{"DentroAtrasTabEsNo", true, {AtrasTab, Espacio}, "BtnImg", 0},
                    CasoTab{"VentanaTabEspacioSale", false, {Tab, Espacio}, "BtnTexto", 1},
                    CasoTab{"VentanaTresTabVuelveASi", false, {Tab, Tab, Tab, Enter}, "BtnTexto", 1},
                    CasoTab{"VentanaAtrasTabEsNo", false, {AtrasTab, Enter}, "BtnImg", 0}),
    [](const testing::TestParamInfo<CasoTab>& info) { return std::string(info.param.nombre); });

TEST_F(DialogosDentro, SeLeenComoDialogosConSuTitulo)
{
    Abre();
    m_salir->show();
    QAccessibleInterface* aviso = QAccessible::queryAccessibleInterface(m_salir.get());
    EXPECT_EQ(aviso->role(), QAccessible::Dialog);
    EXPECT_EQ(aviso->text(QAccessible::Name), QStringLiteral("Aviso"));
    EXPECT_FALSE(aviso->state().invisible);
    m_salir->hide();
    m_resultados->show();
    QAccessibleInterface* resultados = QAccessible::queryAccessibleInterface(m_resultados.get());
    EXPECT_EQ(resultados->role(), QAccessible::Dialog);
    EXPECT_EQ(resultados->text(QAccessible::Name), QStringLiteral("Resultados"));
    m_resultados->hide();
}

TEST_F(DialogosDentro, LaImagenArrastraLaConfirmacionNoElExamen)
{
    Abre();
    m_salir->show();
    QWidget* imagen = m_salir->findChild<QWidget*>(QStringLiteral("co"));
    ASSERT_NE(imagen, nullptr);
    const QPoint antes = m_salir->pos();
    const QPoint examen = m_examen->pos();
    QTest::mousePress(imagen, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QMouseEvent mueve(QEvent::MouseMove, QPointF(40, 30), QPointF(imagen->mapToGlobal(QPoint(40, 30))),
                      Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(imagen, &mueve);
    QTest::mouseRelease(imagen, Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
    EXPECT_EQ(m_salir->pos() - antes, QPoint(30, 20));
    EXPECT_EQ(m_examen->pos(), examen);
    m_salir->hide();
}

TEST_F(DialogosDentro, LaVentanaDestruidaAntesDejaLosDialogosASuDueno)
{
    Abre();
    m_examen.reset();
    ASSERT_NE(m_salir, nullptr);
    EXPECT_EQ(m_salir->parent(), nullptr);
    EXPECT_EQ(m_resultados->parent(), nullptr);
    m_salir.reset(); // destroyed once, by their owner
    m_resultados.reset();
}

// --- Pictures of the dialogs for a person to look at (<build>/muestras) ---

TEST_F(DialogosDentro, MuestraLaConfirmacion)
{
    CreaPantallas();
    m_salir->show();
    GuardaMuestra(*m_salir, "salir");
    m_salir->PonResumen("Marcadas: 2 \xB7 Sin contestar: 5");
    GuardaMuestra(*m_salir, "salir_resumen");
    m_salir->hide();
}

TEST_F(DialogosDentro, MuestraLaConfirmacionDentroDelExamen)
{
    Abre();
    Pulsa(Qt::Key_Return);
    m_salir->PonResumen("Marcadas: 2 \xB7 Sin contestar: 5");
    m_salir->show();
    GuardaMuestra(*m_examen, "salir_dentro_del_examen");
    m_salir->hide();
}

} // namespace
} // namespace talvori::pruebas
