// The question grid behind a reading text or a picture: what the candidate answers or marks while
// it is covered is on its cell as soon as the grid comes back.
#include "ExamenDePrueba.h"
#include "apoyo/CapturaMensajes.h"
#include "ui/controls/TNmalla.h"
#include "ui/screens/TFExamen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace talvori;

namespace {

enum class Cambio
{
    Respuesta, // "b" while covered
    Marca,     // "m" while covered
    Desmarca,  // marked while shown, "m" again while covered
};

struct CasoMallaOculta
{
    const char* Nombre;
    Cambio Accion;
    int Posicion;    // 2: a reading text, 3: a picture
    char TeclaAyuda; // the key that hides and shows the aid
};

class MallaOculta : public testing::TestWithParam<CasoMallaOculta>
{
protected:
    void SetUp() override
    {
        m_fixture.Datos().Configuracion.Marcas = true;
        m_examen = m_fixture.CreaPantalla();
        m_examen->AbreExamen();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_examen.get()));
        m_examen->grab(); // the grid takes keys only after its first full paint
    }

    void Tecla(char letra)
    {
        const auto tecla = static_cast<Qt::Key>(Qt::Key_A + (letra - 'a'));
        Envia(tecla, QString(QLatin1Char(letra)));
    }
    void Envia(Qt::Key tecla, const QString& texto = {})
    {
        QKeyEvent pulsa(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
        QApplication::sendEvent(m_examen.get(), &pulsa);
        QKeyEvent suelta(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
        QApplication::sendEvent(m_examen.get(), &suelta);
    }
    int Mostrada() const { return m_examen->findChild<QLabel*>(QStringLiteral("lblSel"))->text().toInt(); }

    TNmalla& Malla() { return m_examen->Nmalla1(); }
    // The cell's pixels as the grid paints them now.
    QImage Celda(int n)
    {
        TNmalla& malla = Malla();
        const QRect lugar(((n - 1) % malla.Columnas()) * malla.AnchoBoton(),
                          ((n - 1) / malla.Columnas()) * malla.LargoBoton(), malla.AnchoBoton(),
                          malla.LargoBoton());
        return malla.grab(lugar).toImage().convertToFormat(QImage::Format_RGB32);
    }
    static bool TieneColor(const QImage& imagen, const QColor& color)
    {
        for (int y = 0; y < imagen.height(); ++y) {
            for (int x = 0; x < imagen.width(); ++x) {
                if (imagen.pixelColor(x, y) == color) {
                    return true;
                }
            }
        }
        return false;
    }

    pruebas::CapturaMensajes m_mensajes;
    pruebas::ExamenDePrueba m_fixture;
    std::unique_ptr<TFExamen> m_examen;
};

TEST_P(MallaOculta, LaCeldaMuestraElCambioEnCuantoVuelveLaMalla)
{
    const CasoMallaOculta caso = GetParam();
    const int p = caso.Posicion;
    while (Mostrada() < p) {
        Envia(Qt::Key_Right);
    }
    ASSERT_EQ(Mostrada(), p);
    if (caso.Accion == Cambio::Desmarca) {
        Tecla(caso.TeclaAyuda); // the grid comes back
        ASSERT_TRUE(Malla().isVisible());
        Tecla('m');
        ASSERT_TRUE(Malla().Marcada(p));
        Tecla(caso.TeclaAyuda); // covered again
    }
    ASSERT_FALSE(Malla().isVisible()) << "the aid covers the grid";
    const QImage antes = Celda(p);

    Tecla(caso.Accion == Cambio::Respuesta ? 'b' : 'm');
    Tecla(caso.TeclaAyuda);
    ASSERT_TRUE(Malla().isVisible());
    const QImage vuelta = Celda(p);

    switch (caso.Accion) {
    case Cambio::Respuesta:
        EXPECT_EQ(m_examen->Permuta1().RespuestaDe(p), 2);
        break;
    case Cambio::Marca:
        EXPECT_TRUE(Malla().Marcada(p));
        EXPECT_TRUE(TieneColor(vuelta, TNmalla::ColorMarca()));
        break;
    case Cambio::Desmarca:
        EXPECT_FALSE(Malla().Marcada(p));
        EXPECT_TRUE(TieneColor(antes, TNmalla::ColorMarca()));
        EXPECT_FALSE(TieneColor(vuelta, TNmalla::ColorMarca()));
        break;
    }
    EXPECT_TRUE(vuelta != antes) << "the cell still shows its look from before the change";
    Malla().RedibujaCelda(p); // drawn afresh from the grid's state, as the grid on screen does
    EXPECT_TRUE(vuelta == Celda(p)) << "the cell differs from the grid drawn afresh";
}

INSTANTIATE_TEST_SUITE_P(Cambios, MallaOculta,
                         testing::Values(CasoMallaOculta{"RespuestaBajoTexto", Cambio::Respuesta, 2, 't'},
                                         CasoMallaOculta{"MarcaBajoTexto", Cambio::Marca, 2, 't'},
                                         CasoMallaOculta{"DesmarcaBajoTexto", Cambio::Desmarca, 2, 't'},
                                         CasoMallaOculta{"RespuestaBajoImagen", Cambio::Respuesta, 3, 'i'},
                                         CasoMallaOculta{"MarcaBajoImagen", Cambio::Marca, 3, 'i'},
                                         CasoMallaOculta{"DesmarcaBajoImagen", Cambio::Desmarca, 3, 'i'}),
                         [](const testing::TestParamInfo<CasoMallaOculta>& info) {
                             return info.param.Nombre;
                         });

} // namespace
