#pragma once

#include "core/exam/RevisionRespuestas.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

#include <string>
#include <vector>

class QPainter;

namespace talvori {

// The grid of numbered cells on the right of the exam screen, one per exam position, numbered
// from 1 left to right and top to bottom. A click or an arrow key chooses a cell and raises
// OnSelCelda. Per cell it keeps a value ("0" unanswered, else the answer), an active flag
// (inactive cells cannot be chosen) and a counter (plays of the question's sound). Cells come from
// a strip of five frames, or are drawn as plain raised and sunken boxes when there is none. All
// drawing goes into Lienzo; the screen only ever receives a copy of the whole of it.
class TNmalla final : public QWidget
{
    Q_OBJECT

public:
    explicit TNmalla(QWidget* padre = nullptr);

    // Only a value's first character decides: "0" (and "05") is unanswered, "5" and "15" answered.
    static bool Contestada(const std::string& valor);

    // 0 to 1000; other values show "Sólo se permiten valores entre 0 y 1000" and change nothing.
    int NoBotones() const { return m_noBotones; }
    void setNoBotones(int valor);
    // 1 to NoBotones; other values show "Sólo se permiten valores entre 1 y 1000".
    int Habilitados() const { return m_habilitados; }
    void setHabilitados(int valor);
    // Only a divisor of NoBotones; other values are ignored.
    int Columnas() const { return m_columnas; }
    void setColumnas(int valor);
    // 1 to 50; other values are ignored.
    int AnchoBoton() const { return m_anchoBoton; }
    void setAnchoBoton(int valor);
    int LargoBoton() const { return m_largoBoton; }
    void setLargoBoton(int valor);
    // Added to the place of each cell's number; only values below the cell's width (height).
    int Xdist() const { return m_xdist; }
    void setXdist(int valor);
    int Ydist() const { return m_ydist; }
    void setYdist(int valor);
    // Face of unanswered cells when there is no strip.
    QColor Color() const { return m_color; }
    void setColor(const QColor& color);
    // Colour of the cell numbers. Their font is the widget's font (Arial's metric twin, 11 pixels),
    // kept whole: a change of the parent's or the application's font leaves it as it is.
    QColor ColorFont() const { return m_colorFont; }
    void setColorFont(const QColor& color);
    // Five frames of one cell side by side; the cells take the frame's size.
    const QImage& Botones() const { return m_botones; }
    void setBotones(const QImage& tira);

    int CeldaPulsada() const { return m_celdaPulsada; }
    int CeldaActual() const { return m_celdaActual; }
    void setCeldaActual(int celda);
    bool Ocupada() const { return m_ocupada; }
    bool RedibujoPendiente() const { return m_redibujoPendiente; }
    const std::vector<std::string>& Valores() const { return m_valores; }
    const std::vector<std::string>& Activas() const { return m_activas; }
    const std::vector<std::string>& Contadores() const { return m_contadores; }
    const QImage& Lienzo() const { return m_lienzo; }

    // Operations on cell n (1-based). A cell outside 1..Habilitados is left alone; reads give 0.
    void PonValor(int n, int valor);
    void CambiaValor(int n, int valor);
    void Habilita(int n, bool activa);
    int Visitas(int n) const;
    void SumaVisita(int n);

    // A mark for review on cell n: a corner triangle in ColorMarca over whatever look the cell has.
    // Marks are erased with the values.
    void PonMarca(int n, bool marcada);
    bool Marcada(int n) const;
    static QColor ColorMarca();

    // The review after the results: from now on cell n is drawn in the look of clases[n - 1]
    // (right, wrong, don't know, omitted), the current cell outlined; marks are not drawn.
    void PonRevision(std::vector<ClaseRevision> clases);
    bool EnRevision() const { return m_enRevision; }
    // Cell n's kind in the review; Omitida outside it.
    ClaseRevision ClaseEnRevision(int n) const;
    static QColor ColorRevision(ClaseRevision clase);

    void Redibuja();
    void RedibujaCelda(int n);
    // tecla is a Qt key code (QKeyEvent::key()): Qt::Key_Return or Qt::Key_Enter confirms the current
    // cell; Qt::Key_Left, Key_Up, Key_Right and Key_Down move it, never onto or over an inactive cell;
    // any other key does nothing. Returns CeldaPulsada after the step (0 when the step ended on an
    // inactive cell).
    int MueveConTecla(int tecla);
    // Cell size without range checks; forgets the chosen and the current cell.
    void Dimensiona(int ancho, int largo);

    QSize sizeHint() const override;

signals:
    void OnSelCelda(int Numero, int Valor);
    void MouseDown(Qt::MouseButton boton, QPoint punto);
    void MouseUp(Qt::MouseButton boton, QPoint punto);
    void MouseMove(QPoint punto);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;

private:
    void DibujaCelda(int n, int estado);
    void DibujaCeldaRevision(QPainter& pintor, const QRect& celda, int n, int estado,
                             QColor& colorNumero) const;
    void DibujaCeldaSinImagen(QPainter& pintor, const QRect& celda, bool contestada, int estado,
                              QColor& colorNumero) const;
    void DibujaCambio(int n);
    void AvisaSeleccion();
    void Reconstruye();
    void DibujaTodas();
    void CambioDePropiedad();
    void CambioDeLetra();
    void AjustaTamano();
    void LlenaListas();
    void CopiaAPantalla();
    bool EnRango(int n) const;
    bool Activa(int n) const;
    int EstadoDeReposo(int n) const;
    void AvisaCambioDeCelda(int n);

    int m_noBotones = 100;
    int m_habilitados = 100;
    int m_columnas = 10;
    int m_anchoBoton = 25;
    int m_largoBoton = 20;
    int m_xdist = 0;
    int m_ydist = 0;
    QColor m_color;
    QColor m_colorFont = Qt::black;
    QFont m_letra; // the font the cells are drawn in: the widget's own, every property set
    QImage m_botones;
    QImage m_lienzo;
    std::vector<std::string> m_valores;
    std::vector<std::string> m_activas;
    std::vector<std::string> m_contadores;
    std::vector<bool> m_marcas;
    std::vector<ClaseRevision> m_clases;
    bool m_enRevision = false;
    int m_celdaPulsada = 0;
    int m_celdaActual = 0;
    bool m_redibujoPendiente = true;
    bool m_ocupada = true;
    // The left button went down on a cell that can be chosen; only then does its release choose.
    bool m_pulsacionAceptada = false;
};

} // namespace talvori
