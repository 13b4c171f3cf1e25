#pragma once

#include "core/datafiles/Lineas.h"
#include "core/datafiles/TFichas.h"
#include "core/datafiles/TLista.h"
#include "core/startup/DatosDelPrograma.h"

#include <QWidget>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;

namespace talvori {

class ExamenEnPantalla;
class FondoConForma;
class RelojDeArena;
class TBtnCool;
class TFExamen;
class VisorHtml;

// The program's main window and the candidate's first screen: he types his ficha and searches; a
// ficha in the candidate file is shown with its fields and the continue button starts his exam; a
// ficha that is not there leads, when the settings allow, to registration of his name and carrera.
// A help text can be opened over the screen, and the exit button ends the program. It owns the
// settings, the candidate and the candidate store that every other screen reads.
class TFEntrada final : public QWidget
{
    Q_OBJECT

public:
    // The screen of the program folder's settings, already loaded by SoloLeeIni with its start-up
    // message (the program reads them before any window exists, for the windows' scale), and its
    // working folders prepared (FormCreate).
    TFEntrada(const std::filesystem::path& carpetaPrograma, const TConfiguracion& configuracion,
              std::string mensajeInicio, QWidget* parent = nullptr);
    // The same, reading the settings of that program folder first.
    explicit TFEntrada(const std::filesystem::path& carpetaPrograma, QWidget* parent = nullptr);
    ~TFEntrada() override;

    DatosDelPrograma& Datos() { return m_datos; }
    const std::string& MensajeInicio() const { return m_mensajeInicio; }

    // The exam screen that the continue button opens.
    void setPantallaExamen(TFExamen* examen);
    // The same through the preparation's view of it.
    void setExamenEnPantalla(std::unique_ptr<ExamenEnPantalla> examen);
    // Makes the exam screen when the candidate first goes on to his exam, not while the program
    // starts; the settings reach it then, as they reach one given at start.
    void setFabricaExamen(std::function<TFExamen*()> fabrica) { m_fabricaExamen = std::move(fabrica); }

    // The first activation's work: the start-up message and the end of the program, or the settings
    // handed to the components and the banner shown. Later calls do nothing.
    void FormActivate();

    // The operations of the screen, in the order a candidate meets them.
    void BuscaFicha();
    void MuestraFicha();
    void IniciaRegistro();
    void RegistraFicha();
    void Continua();
    void IniciaExamen();

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    struct AjustesLeidos
    {
        TConfiguracion configuracion;
        std::string mensajeInicio;
    };
    static AjustesLeidos LeeAjustes(const std::filesystem::path& carpetaPrograma);
    TFEntrada(const std::filesystem::path& carpetaPrograma, AjustesLeidos ajustes, QWidget* parent);

    void CreaControles();
    void MuestraConfiguracion();
    void TerminaDeCrear(std::unique_ptr<RelojDeArena> reloj);
    // False, after the warning, when the working folders cannot be made: the program then ends.
    bool PreparaCarpetasDeTrabajo();
    void VaciaIni();
    // The settings handed to the exam screen's sheet and bank, when there is one.
    void EntregaAjustesAlExamen();
    void PonEtiquetas();
    void edtFichaChange();
    void edtNombreChange();
    void BtnTutorMouseUp();
    void BtnSalirMouseUp();
    void CierraAyuda();
    void TerminaRegistro();
    void MuestraBotonContinuar(bool mostrar);
    void PresentaFichaAlLector();
    void AnunciaCarrera();
    bool AyudaAbierta() const;
    std::filesystem::path ArchivoFichas() const;

    std::filesystem::path m_carpetaPrograma;
    DatosDelPrograma m_datos;
    TFichas m_contenedor;
    TFichas m_contenedor1;
    TLista m_lista1;
    TLista m_lista2;
    std::string m_archivoLista2; // the companion list's file, as the settings name it
    std::unique_ptr<ExamenEnPantalla> m_examen;
    std::function<TFExamen*()> m_fabricaExamen;

    std::string m_mensajeInicio;
    bool m_carpetasListas = true;
    bool m_activado = false;
    std::unique_ptr<RelojDeArena> m_relojInicio; // while start-up failed, until the end

    // Captions saved when registration begins, apart from the one saved when the help opens, so
    // that the help opened during registration does not change what registration restores.
    QString m_continuarAntesDeRegistro;
    QString m_salirAntesDeRegistro;
    QString m_salirAntesDeAyuda;
    std::array<bool, 6> m_visiblesAntesDeAyuda{};

    FondoConForma* image1 = nullptr;
    QLineEdit* edtFicha = nullptr;
    TBtnCool* BtnBusca = nullptr;
    VisorHtml* Visor = nullptr;
    QLabel* lblNombre = nullptr;
    QLineEdit* edtNombre = nullptr;
    QLabel* lblCarrera = nullptr;
    QComboBox* cbCarrera = nullptr;
    VisorHtml* VisorInst = nullptr;
    VisorHtml* Visor1 = nullptr;
    VisorHtml* Visor2 = nullptr;
    QLabel* lblContinuar = nullptr;
    TBtnCool* BtnInicia = nullptr;
    QLabel* LblTutor = nullptr;
    TBtnCool* BtnTutor = nullptr;
    QLabel* lblSalir = nullptr;
    TBtnCool* BtnSalir = nullptr;
    QLabel* Label1 = nullptr;
};

} // namespace talvori
