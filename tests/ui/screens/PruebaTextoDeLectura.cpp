// Every reading passage of the demo at every letter size of the colour buttons: a passage longer
// than its room shows a scroll bar in the panel's colours, a shorter one none, and the text keeps
// off the viewer's edges. Each case leaves its picture in the samples folder.
#include "ExamenDePrueba.h"
#include "apoyo/CapturaMensajes.h"
#include "core/datafiles/EncryptIt.h"
#include "core/datafiles/ResuelveArchivo.h"
#include "core/settings/SoloLeeIni.h"
#include "ui/controls/VisorHtml.h"
#include "ui/screens/TFExamen.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace talvori;

namespace {

const char* const Pasajes[] = {"ING1_A", "ING2_A", "LEC1_A", "LEC1_B",
                               "LEC1_C", "LEC2_A", "LEC2_B", "LEC2_C"};

struct CasoTexto
{
    const char* Pasaje;
    int Boton; // the colour button pressed, 0 for none (the first text's size)
};

void PrintTo(const CasoTexto& caso, std::ostream* salida)
{
    *salida << caso.Pasaje << " boton " << caso.Boton;
}

class TextoDeLectura : public testing::TestWithParam<CasoTexto>
{
protected:
    // The demo's passage, as the fixture's reading text of position 2.
    void SetUp() override
    {
        const std::filesystem::path demo = TALVORI_DEMO_BIN;
        TConfiguracion ajustes;
        ASSERT_EQ(SoloLeeIni(demo, ajustes), "");
        Lineas pasaje;
        LeeEncriptado(demo / "Datos" / (std::string(GetParam().Pasaje) + ".TXX"), ajustes.Clave(), pasaje);
        ASSERT_FALSE(pasaje.empty());
        GrabaEncriptado(m_fixture.Datos().Configuracion.Carpetas.CarpetaDatos / "lectura.txx",
                        pruebas::ClavePrueba, pasaje);
        m_examen = m_fixture.CreaPantalla();
        m_examen->AbreExamen();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_examen.get()));
        m_examen->grab();
    }

    void Tecla(Qt::Key tecla)
    {
        QKeyEvent pulsa(QEvent::KeyPress, tecla, Qt::NoModifier);
        QApplication::sendEvent(m_examen.get(), &pulsa);
        QKeyEvent suelta(QEvent::KeyRelease, tecla, Qt::NoModifier);
        QApplication::sendEvent(m_examen.get(), &suelta);
    }
    int Mostrada() const { return m_examen->findChild<QLabel*>(QStringLiteral("lblSel"))->text().toInt(); }

    pruebas::CapturaMensajes m_mensajes;
    pruebas::ExamenDePrueba m_fixture;
    std::unique_ptr<TFExamen> m_examen;
};

TEST_P(TextoDeLectura, UnPasajeLargoMuestraSuBarraYNingunoTocaLosBordes)
{
    while (Mostrada() < 2) {
        Tecla(Qt::Key_Right);
    }
    auto* visor = m_examen->findChild<VisorHtml*>(QStringLiteral("VisorTexto"));
    ASSERT_NE(visor, nullptr);
    ASSERT_TRUE(visor->isVisible());
    if (GetParam().Boton > 0) {
        m_examen->findChild<QPushButton*>(QStringLiteral("ColorTexto%1Btn").arg(GetParam().Boton))->click();
    }
    QApplication::processEvents();

    const QWidget* hoja = visor->viewport();
    const bool sobra = visor->document()->size().height() > hoja->height();
    QScrollBar* barra = visor->verticalScrollBar();
    EXPECT_EQ(barra->isVisible(), sobra)
        << "document " << visor->document()->size().height() << ", room " << hoja->height();
    // The text keeps a margin from the viewer's edges, and from the bar when there is one.
    EXPECT_GE(hoja->geometry().left(), 4);
    EXPECT_GE(hoja->geometry().top(), 4);
    EXPECT_GE(visor->width() - (sobra ? barra->width() : 0) - hoja->geometry().right() - 1, 4);
    if (sobra) {
        // The panel's dark groove, as the grid's bar has.
        const QImage imagen = barra->grab().toImage();
        EXPECT_EQ(imagen.pixelColor(imagen.width() / 2, imagen.height() - 2), QColor(0x1e, 0x24, 0x2e));
        // Down reaches the passage's end.
        for (int paso = 0; paso < 400 && barra->value() < barra->maximum(); ++paso) {
            Tecla(Qt::Key_Down);
        }
        EXPECT_EQ(barra->value(), barra->maximum());
        EXPECT_EQ(Mostrada(), 2) << "Down scrolls the passage instead of moving on";
    }
    QDir().mkpath(QStringLiteral(TALVORI_CARPETA_MUESTRAS "/lectura"));
    m_examen->grab().save(QStringLiteral(TALVORI_CARPETA_MUESTRAS "/lectura/%1-%2.png")
                              .arg(QLatin1String(GetParam().Pasaje))
                              .arg(GetParam().Boton));
}

std::vector<CasoTexto> Casos()
{
    std::vector<CasoTexto> casos;
    for (const char* pasaje : Pasajes) {
        for (int boton = 0; boton <= 4; ++boton) {
            casos.push_back({pasaje, boton});
        }
    }
    return casos;
}

INSTANTIATE_TEST_SUITE_P(PasajesDelDemo, TextoDeLectura, testing::ValuesIn(Casos()),
                         [](const testing::TestParamInfo<CasoTexto>& info) {
                             return std::string(info.param.Pasaje) + "_boton" +
                                    std::to_string(info.param.Boton);
                         });

} // namespace
