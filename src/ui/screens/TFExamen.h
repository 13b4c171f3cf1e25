#pragma once

#include "core/datafiles/Lineas.h"
#include "core/exam/GrabaRespuestas.h"
#include "core/exam/GrabacionAlResponder.h"
#include "core/exam/MarcasRevision.h"
#include "core/exam/RelojExamen.h"
#include "core/exam/TPermuta.h"
#include "core/exam/TReactivo.h"
#include "ui/screens/examen/TeclasDelExamen.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>

class QLabel;

namespace talvori {

struct DatosDelPrograma;
class AyudasDeLectura;
class BotonMarca;
class BotonRapido;
class FondoConForma;
class GrabacionDelExamen;
class PanelPregunta;
class ReproductorWav;
class RevisionDelExamen;
class TBtnCool;
class TFResult;
class TFSalir;
class MarcoMalla;
class TNmalla;

// The exam screen: a borderless window as large as the screen with every control on one panel of
// 639 by 513, centred. The question grid chooses a position; the screen shows its question and five
// options, takes the answer from the option buttons or the keys a to e, opens the item's reading
// text, picture or sound, runs the exam clock with its periodic saves and time limit, and finishes
// the exam through the exit confirmation. Its key handlers see every key of the window first.
//
// The window owns its panel, the grid, the clock and the navigation buttons, and wires its parts:
// PanelPregunta (the question and options), AyudasDeLectura (text, picture, sound and their hints),
// GrabacionDelExamen (saving the answers), RevisionDelExamen (the review after the results) and
// TeclasDelExamen (the keyboard).
class TFExamen final : public QWidget, private TeclasDelExamen::Acciones
{
    Q_OBJECT

public:
    explicit TFExamen(DatosDelPrograma& datos, QWidget* parent = nullptr);
    ~TFExamen() override;

    void setPantallaResultados(TFResult* resultados) { m_resultados = resultados; }
    void setPantallaSalida(TFSalir* salir) { m_salir = salir; }
    // The entry screen, hidden while the exam is shown.
    void setPantallaEntrada(QWidget* entrada) { m_entrada = entrada; }
    TPermuta& Permuta1() { return m_permuta; }
    TReactivo& Reactivo1() { return m_reactivo; }
    TNmalla& Nmalla1() { return *m_malla; }
    // The option button a, whose picture strip the exit confirmation borrows.
    const TBtnCool& NOpc1() const;
    void MuestraFicha(const std::string& ficha);
    void PonReloj(int minutosTranscurridos);
    void setMinutosSinGrabar(int minutos);
    bool RecuperaRespuestas();
    void AbreExamen();

    // --- Presenting and answering ---
    void Nmalla1SelCelda(int Numero, int Valor);
    void AcomodaPantalla();
    bool HayPregunta() const { return m_hayPregunta; }

    // --- Navigation, clock and finishing ---
    bool BloqueaPrevias();
    void GrabaRespuestas();
    bool ConfirmaSalida();
    void TerminaExamen();
    // One tick of the exam clock (its timer calls it every second).
    void RelojTimer();

    // --- Saving each answer ---
    // The save after an answer is due: its files are built here and written on the writer's thread.
    void RelojGrabacionTimer();
    // Takes the outcome of the saves written meanwhile and shows the messages due.
    void RecogeGrabaciones();
    // Waits until the writer's saves are on disk, then takes their outcome.
    void EsperaGrabaciones();
    const GrabacionAlResponder& GrabacionPorRespuesta() const;

    // --- Marks for review ---
    // Marks the question on show, or unmarks it (key M, the flag button), when marks are kept.
    void AlternaMarca();
    const MarcasRevision& Marcas() const { return m_marcas; }

    // --- Review after the results ---
    // Shows the finished exam read-only with the right answers, until Escape or "Salir del demo";
    // nothing is written meanwhile. Returns when the candidate leaves it.
    void Revisa();
    bool EnRevision() const;
    bool RelojCorriendo() const { return m_reloj.isActive(); }
    const RelojExamen& Reloj() const { return m_relojExamen; }

    // --- Reading aids ---
    void MuestraTexto();
    void OcultaTexto();
    void AlternaTexto();
    void AlternaImagen();
    void TocaAudio();
    void ColorTextoLargoBtnClick(int boton);
    void BtnCool2Click();
    // A hint balloon is on screen.
    bool AvisoVisible() const;
    // A hint has been asked for and waits its 300 ms.
    bool AvisoPendiente() const;
    const QString& TextoAviso() const;
    // One tick of the hint timer (300 ms after a hint is asked for, then 3000 ms later).
    void TiempoDeAviso();
    const std::string& TamanoTexto() const;
    ReproductorWav& Control();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void FormCreate();
    void CreaControles();
    void CreaEtiquetas();
    void CreaMalla();
    void CreaBotonesDeNavegacion();
    void CreaBotonMarca();
    void OrdenaFoco();
    const QImage& FondoClasico();
    const QImage& FondoAncho();
    void FormActivate();
    void ColocaPanel();

    // The keys' commands.
    bool DesplazaTexto(int tecla) override;
    void Navega(int tecla) override;
    bool AceptaCaracteres() const override;
    bool RespondeConTecla(int opcion) override;
    bool MarcaConTecla() override;
    bool AyudaConTecla(AccionTecla accion) override;
    void Sale() override;

    void NOpc1MouseUp(int tag);
    void Responde(int posicion, int opcion);
    void PregAntBtnClick();
    void PregSigBtnClick();
    void SalirExamenBtnClick();
    int PosicionMostrada() const;

    DatosDelPrograma& m_datos;
    TPermuta m_permuta;
    TReactivo m_reactivo;
    RelojExamen m_relojExamen;
    MarcasRevision m_marcas;
    TFResult* m_resultados = nullptr;
    TFSalir* m_salir = nullptr;
    QWidget* m_entrada = nullptr;
    bool m_fuentesGrandes = false;
    bool m_activado = false;
    bool m_hayPregunta = false;

    QWidget* m_panel = nullptr;
    FondoConForma* m_image1 = nullptr;
    QLabel* m_lblSel = nullptr;
    QLabel* m_lreloj = nullptr;
    QLabel* m_lFicha = nullptr;
    TNmalla* m_malla = nullptr;
    MarcoMalla* m_marcoMalla = nullptr; // the grid's room: it scrolls a long exam's grid
    BotonRapido* m_pregAntBtn = nullptr;
    BotonRapido* m_pregSigBtn = nullptr;
    BotonRapido* m_salirExamenBtn = nullptr;
    TBtnCool* m_btnCool1 = nullptr;
    TBtnCool* m_btnCool2 = nullptr;
    BotonMarca* m_btnMarca = nullptr;
    QTimer m_reloj;

    std::unique_ptr<PanelPregunta> m_pregunta;
    std::unique_ptr<AyudasDeLectura> m_ayudas;
    std::unique_ptr<RevisionDelExamen> m_revision;
    std::unique_ptr<GrabacionDelExamen> m_grabacion;
    std::unique_ptr<TeclasDelExamen> m_teclas;

    QImage m_fondoClasico;
    QImage m_fondoAncho; // read when a wide picture first needs it
};

} // namespace talvori
