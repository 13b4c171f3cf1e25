#pragma once

#include "ExamenDePrueba.h"
#include "apoyo/CapturaMensajes.h"
#include "platform/TerminaPrograma.h"
#include "ui/controls/TNmalla.h"
#include "ui/screens/TFExamen.h"
#include "ui/screens/TFSalir.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include <cctype>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace talvori::pruebas {

// The exam screen over the small test exam, with its exit confirmation, driven by keys as a
// candidate would; the end of the program is counted instead of done, and message boxes are
// captured.
class PantallaExamenDePrueba : public testing::Test
{
protected:
    void SetUp() override
    {
        m_anterior = CambiaTerminador([this] { ++m_terminaciones; });
    }
    void TearDown() override { CambiaTerminador(std::move(m_anterior)); }

    // A new exam screen and exit confirmation over m_fixture's data, not shown yet.
    void CreaPantallas()
    {
        m_examen = m_fixture->CreaPantalla();
        m_salir = std::make_unique<TFSalir>(*m_examen);
        m_examen->setPantallaSalida(m_salir.get());
    }
    // Shows the exam, ready for keys and clicks.
    void Empieza()
    {
        m_examen->AbreExamen();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_examen.get()));
        m_examen->grab(); // the grid takes keys and clicks only after its first full paint
    }

    template <class T> T* Control(const char* nombre) const
    {
        T* control = m_examen->findChild<T*>(QLatin1String(nombre));
        EXPECT_NE(control, nullptr) << nombre;
        return control;
    }
    QString Texto(const char* etiqueta) const { return Control<QLabel>(etiqueta)->text(); }
    int Mostrada() const { return Texto("lblSel").toInt(); }
    TNmalla& Malla() const { return m_examen->Nmalla1(); }
    bool Visible(const char* nombre) const { return !Control<QWidget>(nombre)->isHidden(); }

    static void Tecla(QWidget* destino, Qt::Key tecla, const QString& texto = {})
    {
        QKeyEvent pulsa(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
        QApplication::sendEvent(destino, &pulsa);
        QKeyEvent suelta(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
        QApplication::sendEvent(destino, &suelta);
    }
    void Tecla(Qt::Key tecla, const QString& texto = {}) { Tecla(m_examen.get(), tecla, texto); }
    void Letra(char letra)
    {
        Tecla(static_cast<Qt::Key>(Qt::Key_A + (std::tolower(letra) - 'a')), QString(QLatin1Char(letra)));
    }
    // Goes to position p with the arrows, from wherever the exam stands.
    void VeA(int p)
    {
        for (int pasos = 0; Mostrada() != p && pasos < 2 * ExamenDePrueba::Posiciones; ++pasos) {
            Tecla(Mostrada() < p ? Qt::Key_Right : Qt::Key_Left);
        }
        ASSERT_EQ(Mostrada(), p);
    }

    // The candidate's file with that extension (".dat", ".mrc") in the results folder.
    std::filesystem::path Archivo(const char* extension) const
    {
        return m_fixture->Resultados() / (std::string(ExamenDePrueba::Ficha) + extension);
    }
    // The exam file as read back; false when it cannot be read.
    bool LeeHojaDelArchivo(TPermuta& hoja) const
    {
        hoja = HojaEnOrden(1);
        hoja.setClave(ClavePrueba);
        return hoja.LeeExamen(Archivo(".dat"));
    }
    // The answers of the exam file, position p at p - 1; empty when it cannot be read.
    std::vector<int> RespuestasDelArchivo() const
    {
        TPermuta hoja;
        std::vector<int> respuestas;
        if (LeeHojaDelArchivo(hoja)) {
            for (int p = 1; p <= hoja.Total_Reactivos(); ++p) {
                respuestas.push_back(hoja.RespuestaDe(p));
            }
        }
        return respuestas;
    }

    // Saves a picture of the control in <build>/muestras for a person to look at; returns it.
    static QImage GuardaMuestra(QWidget& control, const char* nombre)
    {
        QDir().mkpath(QStringLiteral(TALVORI_CARPETA_MUESTRAS));
        const QImage imagen = control.grab().toImage();
        EXPECT_TRUE(
            imagen.save(QStringLiteral(TALVORI_CARPETA_MUESTRAS "/%1.png").arg(QLatin1String(nombre))));
        return imagen;
    }

    std::unique_ptr<ExamenDePrueba> m_fixture = std::make_unique<ExamenDePrueba>();
    std::unique_ptr<TFExamen> m_examen;
    std::unique_ptr<TFSalir> m_salir;
    CapturaMensajes m_mensajes;
    Terminador m_anterior;
    int m_terminaciones = 0;
};

} // namespace talvori::pruebas
