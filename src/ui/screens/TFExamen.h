#pragma once

#include "core/datafiles/Lineas.h"
#include "core/exam/GrabaRespuestas.h"
#include "core/exam/GrabacionAlResponder.h"
#include "core/exam/MarcasRevision.h"
#include "core/exam/RelojExamen.h"
#include "core/exam/TPermuta.h"
#include "core/exam/TReactivo.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <array>
#include <map>
#include <memory>
#include <string>

class QEventLoop;
class QLabel;
class QPushButton;

namespace talvori {

struct DatosDelPrograma;
class BotonMarca;
class BotonRapido;
class GrabadorEnSegundoPlano;
class FondoConForma;
class GloboAviso;
class ReproductorWav;
class TBtnCool;
class TFResult;
class TFSalir;
class MarcoMalla;
class TNmalla;
class VisorHtml;

// The exam screen: a borderless window as large as the screen with every control on one panel of
// 639 by 513, centred. The question grid chooses a position; the screen shows its question and five
// options, takes the answer from the option buttons or the keys a to e, opens the item's reading
// text, picture or sound, runs the exam clock with its periodic saves and time limit, and finishes
// the exam through the exit confirmation. Its key handlers see every key of the window first.
class TFExamen final : public QWidget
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
    const TBtnCool& NOpc1() const { return *m_nOpc[0]; }
    void MuestraFicha(const std::string& ficha);
    void PonReloj(int minutosTranscurridos);
    void setMinutosSinGrabar(int minutos);
    bool RecuperaRespuestas();
    void AbreExamen();

    // --- Presenting and answering ---
    void Nmalla1SelCelda(int Numero, int Valor);
    void MarcaOpcion(int n);
    void HabilitaOpciones(bool activas);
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
    const GrabacionAlResponder& GrabacionPorRespuesta() const { return m_grabacionAlResponder; }

    // --- Marks for review ---
    // Marks the question on show, or unmarks it (key M, the flag button), when marks are kept.
    void AlternaMarca();
    const MarcasRevision& Marcas() const { return m_marcas; }

    // --- Review after the results ---
    // Shows the finished exam read-only with the right answers, until Escape or "Salir del demo";
    // nothing is written meanwhile. Returns when the candidate leaves it.
    void Revisa();
    bool EnRevision() const { return m_enRevision; }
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
    bool AvisoVisible() const { return m_avisoVisible; }
    // A hint has been asked for and waits its 300 ms.
    bool AvisoPendiente() const { return m_relojAviso.isActive() && !m_avisoVisible; }
    const QString& TextoAviso() const { return m_textoAviso; }
    // One tick of the hint timer (300 ms after a hint is asked for, then 3000 ms later).
    void TiempoDeAviso();
    const std::string& TamanoTexto() const { return m_tamanoTexto; }
    ReproductorWav& Control() { return *m_control; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void FormCreate();
    void CreaControles();
    void CreaBotonesDeOpcion(const QImage& tira);
    void CreaAyudas();
    void CreaBotonesDeColor();
    void CreaBotonesDeNavegacion();
    const QImage& FondoClasico();
    const QImage& FondoAncho();
    void FormActivate();
    void ColocaPanel();

    bool FormKeyDown(int tecla);
    bool FormKeyPress(const QString& texto);
    bool FormKeyUp(int tecla);
    void NOpc1MouseUp(int tag);
    void PregAntBtnClick();
    void PregSigBtnClick();
    void SalirExamenBtnClick();
    bool ClicEnMedio(QObject* objeto) const;

    void MuestraOpciones(int Numero);
    void AbreAyudas(int reactivo, int Numero);
    bool AbreTextoEstimulo(int reactivo);
    void AbreMedio(int reactivo, int Numero);
    void AbreImagenArchivo(const std::string& nombre);
    void AbreImagenRecurso(const std::string& nombre);
    void AbreSonido(const std::string& nombre, int Numero);
    void MuestraImagen(const QImage& imagen);
    void MuestraBotonesColorTexto();
    void EscondeBotonesColorTexto();
    void ProgramaAviso(const QString& texto);
    void QuitaAviso();
    void PonCaptionOpcion(int k, bool seleccionada);
    void AnunciaPosicion(int Numero);
    void AnunciaRespuesta(int opcion);
    void NombraBotonSonido();
    int PosicionMostrada() const;
    void CambioRespuesta();
    void MuestraRevision(int Numero);
    void CreaControlesPropios();

    DatosDelPrograma& m_datos;
    TPermuta m_permuta;
    TReactivo m_reactivo;
    RelojExamen m_relojExamen;
    TFResult* m_resultados = nullptr;
    TFSalir* m_salir = nullptr;
    QWidget* m_entrada = nullptr;
    bool m_fuentesGrandes = false;
    bool m_activado = false;
    bool m_hayPregunta = false;

    QWidget* m_panel = nullptr;
    FondoConForma* m_image1 = nullptr;
    VisorHtml* m_visor = nullptr;
    std::array<VisorHtml*, 5> m_vOpc{};
    std::array<TBtnCool*, 5> m_nOpc{};
    QLabel* m_lblSel = nullptr;
    QLabel* m_lreloj = nullptr;
    QLabel* m_lFicha = nullptr;
    TNmalla* m_malla = nullptr;
    MarcoMalla* m_marcoMalla = nullptr; // the grid's room: it scrolls a long exam's grid
    TBtnCool* m_btnTexto = nullptr;
    TBtnCool* m_btnImg = nullptr;
    TBtnCool* m_btnAudio = nullptr;
    QWidget* m_shape1 = nullptr;
    QWidget* m_shape2 = nullptr;
    QLabel* m_imagenR = nullptr;
    QWidget* m_shape3 = nullptr;
    VisorHtml* m_visorTexto = nullptr;
    std::array<QPushButton*, 4> m_colorTexto{};
    BotonRapido* m_pregAntBtn = nullptr;
    BotonRapido* m_pregSigBtn = nullptr;
    BotonRapido* m_salirExamenBtn = nullptr;
    TBtnCool* m_btnCool1 = nullptr;
    TBtnCool* m_btnCool2 = nullptr;
    ReproductorWav* m_control = nullptr;
    GloboAviso* m_globo = nullptr;
    QTimer m_reloj;

    // Saving each answer.
    GrabacionAlResponder m_grabacionAlResponder;
    std::unique_ptr<GrabadorEnSegundoPlano> m_grabador;
    std::map<int, GrabacionArmada> m_grabacionesEnCurso; // by the writer's number; files moved out
    QTimer m_relojGrabacion;
    QTimer m_relojRecoge;
    QElapsedTimer m_tiempo;

    // Marks and review.
    MarcasRevision m_marcas;
    BotonMarca* m_btnMarca = nullptr;
    QLabel* m_leyendaRevision = nullptr;
    bool m_enRevision = false;
    QEventLoop* m_bucleRevision = nullptr;

    QImage m_fondoClasico;
    QImage m_fondoAncho; // read when a wide picture first needs it

    // Reading aids.
    std::string m_textoEstimulo;
    std::string m_tamanoTexto;
    bool m_textoFondoClaro = false;
    bool m_textoConBarra = false;
    QTimer m_relojAviso;
    bool m_avisoVisible = false;
    QString m_textoAviso;
    QWidget* m_botonAviso = nullptr;
    static constexpr int DuracionAviso = 3000;
    static constexpr int EsperaAviso = 300;
    bool m_avisoTextoDado = false;
    bool m_avisoImagenDado = false;
};

} // namespace talvori
