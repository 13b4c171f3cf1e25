#pragma once

#include "core/exam/ReglasExamen.h"
#include "ui/screens/examen/AvisosDeAyuda.h"

#include <QObject>

#include <array>
#include <string>
#include <vector>

class QImage;
class QLabel;
class QPushButton;
class QWidget;

namespace talvori {

struct DatosDelPrograma;
class ReproductorWav;
class TBtnCool;
class TNmalla;
class TReactivo;
class VisorHtml;

// The reading aids of a question on the right-hand side of the exam's panel: its reading text
// with the four colour-and-size buttons, its picture in a frame, its sound, the buttons T, I and S
// that show and hide them, and the hint balloons of those buttons. An aid on show covers the
// question grid; hiding it brings the grid back.
class AyudasDeLectura final : public QObject
{
    Q_OBJECT

public:
    // tira: the round buttons' pictures.
    AyudasDeLectura(QWidget& panel, TNmalla& malla, const DatosDelPrograma& datos, const TReactivo& reactivo,
                    const QImage& tira, bool fuentesGrandes);

    // The control that stays above a picture shown.
    void PonControlEncima(QWidget* control) { m_encima = control; }
    // The buttons Tab reaches, each row in the order it reads on screen: the reading text's
    // colour buttons; the text, picture and sound buttons.
    std::vector<QWidget*> BotonesDeColor() const;
    std::vector<QWidget*> BotonesDeAyuda() const;
    // The review plays a question's sound as often as the candidate wishes.
    void EntraEnRevision() { m_enRevision = true; }

    // A new position: no hint, and no aid until the item's are opened.
    void Reinicia();
    // Opens the reading text, picture or sound of item reactivo at position Numero.
    void Abre(int reactivo, int Numero);
    // Which aids were on show when CierraTodo hid them.
    struct Cerradas
    {
        bool Texto = false;
        bool Imagen = false;
    };
    // Hides the reading text and the picture and shows the grid again.
    Cerradas CierraTodo();
    // Up or Down scrolls a reading text with its bar by a line; false when there is none on show.
    bool DesplazaTexto(int tecla);
    // The keys t, i and s work their buttons while enabled; false otherwise.
    bool AtiendeTecla(AccionTecla accion);
    // A click on the picture or its frame hides the picture.
    bool EsClicEnMedio(const QObject* objeto) const;
    // Places the picture and its frame for the picture on show; returns the layout for the rest.
    DisposicionImagen AcomodaImagen();
    // The sound button tells a screen reader how many plays are left.
    void NombraBotonSonido();
    // The shown picture's description for a screen reader (the data set's text beside the
    // picture), or "" when the position has no picture or its picture has none.
    const QString& DescripcionImagen() const { return m_descripcionImagen; }
    // Whether the shown position has its reading text.
    bool HayTexto() const;
    void QuitaAviso() { m_avisos.Quita(); }

    void MuestraTexto();
    void OcultaTexto();
    void AlternaTexto();
    void AlternaImagen();
    void TocaAudio();
    void ColorTextoLargoBtnClick(int boton);

    const AvisosDeAyuda& Avisos() const { return m_avisos; }
    AvisosDeAyuda& Avisos() { return m_avisos; }
    const std::string& TamanoTexto() const { return m_tamanoTexto; }
    ReproductorWav& Control() { return *m_control; }

signals:
    // The picture was shown or hidden: the panel's layout follows it.
    void ImagenCambia();
    // The candidate hid the reading text (T or its button).
    void TextoOculto();

private:
    void CreaBotones(QWidget& panel, const QImage& tira);
    void CreaMarcosYTexto(QWidget& panel);
    void CreaBotonesDeColor(QWidget& panel);
    bool AbreTextoEstimulo(int reactivo);
    void AbreMedio(int reactivo, int Numero);
    void AbreImagenArchivo(const std::string& nombre);
    void AbreImagenRecurso(const std::string& nombre);
    void AbreSonido(const std::string& nombre, int Numero);
    void MuestraImagen(const QImage& imagen);
    void MuestraBotonesColorTexto();
    void EscondeBotonesColorTexto();

    TNmalla& m_malla;
    const DatosDelPrograma& m_datos;
    const TReactivo& m_reactivo;
    const bool m_fuentesGrandes;
    bool m_enRevision = false;
    QWidget* m_encima = nullptr;

    AvisosDeAyuda m_avisos;
    TBtnCool* m_btnTexto = nullptr;
    TBtnCool* m_btnImg = nullptr;
    TBtnCool* m_btnAudio = nullptr;
    QWidget* m_shape1 = nullptr;
    QWidget* m_shape2 = nullptr;
    QLabel* m_imagenR = nullptr;
    QWidget* m_shape3 = nullptr;
    VisorHtml* m_visorTexto = nullptr;
    std::array<QPushButton*, 4> m_colorTexto{};
    ReproductorWav* m_control = nullptr;

    std::string m_textoEstimulo;
    std::string m_tamanoTexto;
    bool m_textoFondoClaro = false;
    bool m_textoConBarra = false;
    // Each hint is given once in a run.
    bool m_avisoTextoDado = false;
    bool m_avisoImagenDado = false;
    QString m_descripcionImagen;
};

} // namespace talvori
