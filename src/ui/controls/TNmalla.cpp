/*
 * Draws the exam's question grid: numbered cells of one size, painted on an off-screen canvas
 * (m_lienzo) that paintEvent only copies to the window. Each cell's state lives in parallel
 * vectors sized to NoBotones: value text, active flag "1"/"0", visit count text and review mark.
 * Property setters reset or resize them and call CambioDePropiedad, which rebuilds at once when
 * the grid is shown and otherwise leaves a pending rebuild for the next paint. Single changes go
 * through DibujaCambio and RedibujaCelda. Mouse presses and MueveConTecla move the current cell
 * and emit OnSelCelda with its number and value. PonRevision switches to colours by review class
 * instead of the picture strip.
 */
#include "ui/controls/TNmalla.h"

#include "core/datafiles/Cp1252.h"
#include "core/datafiles/Mensajes.h"
#include "core/datafiles/Numeros.h"
#include "platform/ImagenEscalada.h"
#include "platform/Letras.h"
#include "ui/controls/InstalaAccesibles.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace talvori {

namespace {

// State codes passed to DibujaCelda and returned by EstadoDeReposo. They are not frame numbers:
// Actual is drawn with frame 2.
constexpr int Abajo = 0;
constexpr int Arriba = 1;
constexpr int Actual = 3;
// Upper bound for setNoBotones. A cell numbered this high or more draws no number.
constexpr int MaximoCeldas = 1000;
constexpr int CuadrosEnTira = 5;

// A text that does not convert reads as 0.
int ComoEntero(const std::string& texto)
{
    return ConvierteEntero(texto).value_or(0);
}

} // namespace

TNmalla::TNmalla(QWidget* padre) : QWidget(padre), m_color(QApplication::palette().color(QPalette::Button))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstalaAccesibles();
    // "MS Sans Serif" 8 points, 11 pixels high. Arial's metric twin keeps three-digit numbers inside
    // their cells on every machine, whatever its default font.
    setFont(LetraArial(11));
    // The font cells are drawn with. CambioDeLetra compares later fonts against it, so a font
    // equal to it rebuilds nothing.
    m_letra = font();
    // The lists are sized before AjustaTamano fixes the widget and its canvas to the size of the
    // cells.
    LlenaListas();
    AjustaTamano();
}

// The lists fill unanswered cells with "0", so a value counts as answered when its text is not
// empty and does not begin with '0'. For example "5", the don't-know answer, counts as answered.
bool TNmalla::Contestada(const std::string& valor)
{
    return !valor.empty() && valor.front() != '0';
}

// --- Properties -------------------------------------------------------------------------------

void TNmalla::setNoBotones(int valor)
{
    if (valor < 0 || valor > MaximoCeldas) {
        MuestraMensaje(TipoMensaje::Simple, Utf8ACp1252("Sólo se permiten valores entre 0 y 1000"));
        return;
    }
    // A new count also enables every cell and clears the pressed and current cells.
    m_noBotones = valor;
    m_habilitados = valor;
    m_celdaPulsada = 0;
    m_celdaActual = 0;
    LlenaListas();
    AjustaTamano();
    CambioDePropiedad();
}

void TNmalla::setHabilitados(int valor)
{
    // Cells after Habilitados stay in the grid: they rest sunk, show no number and cannot be
    // chosen or written.
    if (valor < 1 || valor > m_noBotones) {
        MuestraMensaje(TipoMensaje::Simple, Utf8ACp1252("Sólo se permiten valores entre 1 y 1000"));
        return;
    }
    m_habilitados = valor;
    m_celdaPulsada = 0;
    m_celdaActual = 0;
    LlenaListas();
    AjustaTamano();
    CambioDePropiedad();
}

void TNmalla::setColumnas(int valor)
{
    // The count must split into whole rows. With 60 cells, 7 columns is refused and 6 is taken,
    // giving 10 rows.
    if (valor < 1 || valor > m_noBotones || m_noBotones % valor != 0) {
        return;
    }
    m_columnas = valor;
    AjustaTamano();
    CambioDePropiedad();
}

void TNmalla::setAnchoBoton(int valor)
{
    // A cell side is kept within 1 to 50 pixels. Values outside that are dropped silently.
    if (valor >= 1 && valor <= 50) {
        Dimensiona(valor, m_largoBoton);
    }
}

void TNmalla::setLargoBoton(int valor)
{
    if (valor >= 1 && valor <= 50) {
        Dimensiona(m_anchoBoton, valor);
    }
}

void TNmalla::setXdist(int valor)
{
    // The number's offset must stay smaller than the cell.
    if (valor >= m_anchoBoton) {
        return;
    }
    m_xdist = valor;
    CambioDePropiedad();
}

void TNmalla::setYdist(int valor)
{
    if (valor >= m_largoBoton) {
        return;
    }
    m_ydist = valor;
    CambioDePropiedad();
}

void TNmalla::setColor(const QColor& color)
{
    m_color = color;
    CambioDePropiedad();
}

void TNmalla::setColorFont(const QColor& color)
{
    m_colorFont = color;
    CambioDePropiedad();
}

void TNmalla::setBotones(const QImage& tira)
{
    m_botones = tira.isNull() ? QImage() : tira.convertToFormat(QImage::Format_RGB32);
    // An empty picture would make the cells 0 pixels wide; the cell size then stays.
    const int ancho = static_cast<int>(std::lround(m_botones.width() / double(CuadrosEnTira)));
    if (ancho >= 1 && m_botones.height() >= 1) {
        Dimensiona(ancho, m_botones.height());
    } else {
        CambioDePropiedad();
    }
}

void TNmalla::Dimensiona(int ancho, int largo)
{
    if (ancho < 1 || largo < 1) {
        return;
    }
    m_anchoBoton = ancho;
    m_largoBoton = largo;
    m_celdaPulsada = 0;
    m_celdaActual = 0;
    AjustaTamano();
    CambioDePropiedad();
}

void TNmalla::changeEvent(QEvent* evento)
{
    if (evento->type() == QEvent::FontChange) {
        CambioDeLetra();
    }
    QWidget::changeEvent(evento);
}

void TNmalla::CambioDeLetra()
{
    // Qt fills the properties a font leaves unset from the parent's font and passes later changes
    // of those down; a rebuild would then erase every answer mark when the screen's font changes.
    // So the grid's font owns every property, and only a change of that font rebuilds.
    if (font().resolveMask() != QFont::AllPropertiesResolved) {
        QFont propia = font();
        propia.setResolveMask(QFont::AllPropertiesResolved);
        setFont(propia); // comes back here with the font complete
        return;
    }
    // Setting the same font again leaves the canvas and the answers alone.
    if (font() == m_letra) {
        return;
    }
    m_letra = font();
    CambioDePropiedad();
}

QSize TNmalla::sizeHint() const
{
    // Exact because setColumnas only accepts divisors of the count. Example: 30 cells, 5 columns,
    // 25×20 cells give 125×120.
    return {m_anchoBoton * m_columnas, m_largoBoton * (m_noBotones / m_columnas)};
}

void TNmalla::AjustaTamano()
{
    // Fixed, so that neither a layout nor setGeometry can give the grid room its cells do not paint.
    const QSize medida = sizeHint();
    setFixedSize(medida);
    const qreal escala = devicePixelRatioF();
    // The canvas is replaced only when its size or the screen's pixel ratio changed. A new one is
    // only filled with the background; the callers then go through CambioDePropiedad, which draws
    // the cells.
    if (m_lienzo.deviceIndependentSize() != QSizeF(medida) || m_lienzo.devicePixelRatio() != escala) {
        m_lienzo = LienzoEscalado(medida, escala);
        if (!m_lienzo.isNull()) {
            m_lienzo.fill(m_color);
        }
    }
}

void TNmalla::LlenaListas()
{
    const auto celdas = static_cast<std::size_t>(m_noBotones);
    // Text values: "0" unanswered, "1" active, "0" visits, no mark.
    m_valores.assign(celdas, "0");
    m_activas.assign(celdas, "1");
    m_contadores.assign(celdas, "0");
    m_marcas.assign(celdas, false);
}

// Rebuilding resets every value, count and mark, so any property change made through here clears
// the answers shown.
void TNmalla::CambioDePropiedad()
{
    m_redibujoPendiente = true;
    if (isVisible()) {
        // Rebuilt here rather than in the paint that repaint() asks for: a window that is not yet
        // exposed paints nothing, and a cell drawn meanwhile would clear the pending rebuild.
        Reconstruye();
        repaint();
    } else {
        // Hidden: the flag stays set and the next paintEvent rebuilds.
        update();
    }
}

// --- Cells ------------------------------------------------------------------------------------

void TNmalla::setCeldaActual(int celda)
{
    // Both the old and the new cell have a new name for a screen reader. A cell number of 0 (none)
    // is ignored by AvisaCambioDeCelda.
    const int anterior = std::exchange(m_celdaActual, celda);
    if (anterior != celda) {
        AvisaCambioDeCelda(anterior);
        AvisaCambioDeCelda(celda);
    }
}

// A screen reader reads a cell by its state: it is told when that changes.
void TNmalla::AvisaCambioDeCelda(int n)
{
    if (n < 1 || n > m_noBotones) {
        return;
    }
    QAccessibleEvent evento(this, QAccessible::NameChanged);
    // Accessible children count from 0, cells from 1.
    evento.setChild(n - 1);
    QAccessible::updateAccessibility(&evento);
}

bool TNmalla::EnRango(int n) const
{
    // Only enabled cells can be written, counted or marked.
    return n >= 1 && n <= m_noBotones && n <= m_habilitados;
}

bool TNmalla::Activa(int n) const
{
    // Only the text "1" is active.
    return n >= 1 && n <= m_noBotones && m_activas[static_cast<std::size_t>(n - 1)] == "1";
}

int TNmalla::EstadoDeReposo(int n) const
{
    // Resting state: an enabled, active cell stands raised; any other cell sinks.
    return n <= m_habilitados && Activa(n) ? Arriba : Abajo;
}

void TNmalla::PonValor(int n, int valor)
{
    if (EnRango(n)) {
        // Stored as text and only announced. CambiaValor is the one that also redraws.
        m_valores[static_cast<std::size_t>(n - 1)] = EnteroATexto(valor);
        AvisaCambioDeCelda(n);
    }
}

void TNmalla::CambiaValor(int n, int valor)
{
    if (!EnRango(n)) {
        return;
    }
    PonValor(n, valor);
    DibujaCambio(n);
}

void TNmalla::Habilita(int n, bool activa)
{
    if (!EnRango(n)) {
        return;
    }
    m_activas[static_cast<std::size_t>(n - 1)] = activa ? "1" : "0";
    AvisaCambioDeCelda(n);
    DibujaCambio(n);
}

int TNmalla::Visitas(int n) const
{
    return EnRango(n) ? ComoEntero(m_contadores[static_cast<std::size_t>(n - 1)]) : 0;
}

void TNmalla::SumaVisita(int n)
{
    if (EnRango(n)) {
        std::string& contador = m_contadores[static_cast<std::size_t>(n - 1)];
        // Widened before adding one. A count that does not read as a number starts again from 0,
        // so it becomes "1".
        contador = EnteroATexto(static_cast<long long>(ComoEntero(contador)) + 1);
    }
}

void TNmalla::DibujaCelda(int n, int estado)
{
    // A cell number of 0 (no current cell, as RedibujaCelda may pass) and an empty canvas draw
    // nothing.
    if (n <= 0 || n > m_noBotones || m_lienzo.isNull()) {
        return;
    }
    const std::string& valor = m_valores[static_cast<std::size_t>(n - 1)];
    const bool contestada = Contestada(valor);
    // Example: cell 7 with 5 columns of 25×20 sits in column 1, row 1, at (25, 20).
    const int x = ((n - 1) % m_columnas) * m_anchoBoton;
    const int y = ((n - 1) / m_columnas) * m_largoBoton;
    const QRect celda(x, y, m_anchoBoton, m_largoBoton);

    QPainter pintor(&m_lienzo);
    pintor.setRenderHint(QPainter::SmoothPixmapTransform); // the strip's frames on scaled windows
    pintor.setFont(m_letra);
    QColor colorNumero = m_colorFont;
    if (m_enRevision) {
        DibujaCeldaRevision(pintor, celda, n, estado, colorNumero);
    } else if (!m_botones.isNull()) {
        // Frames: unanswered up/down/current 0/1/2, answered 3/4/2.
        int cuadro = -1;
        if (estado == Arriba) {
            cuadro = contestada ? 3 : 0;
        } else if (estado == Abajo) {
            cuadro = contestada ? 4 : 1;
        } else if (estado == Actual) {
            cuadro = 2;
        }
        if (contestada) {
            // An answered number is black, and yellow on the current cell. An unanswered one keeps
            // m_colorFont.
            colorNumero = estado == Actual ? QColor(Qt::yellow) : QColor(Qt::black);
        }
        if (cuadro >= 0) {
            pintor.drawImage(celda, m_botones, QRect(cuadro * m_anchoBoton, 0, m_anchoBoton, m_largoBoton));
        }
    } else {
        DibujaCeldaSinImagen(pintor, celda, contestada, estado, colorNumero);
    }
    // The don't-know answer: a red bar two pixels high near the top, in every state.
    if (valor == "5" && !m_enRevision) {
        pintor.fillRect(QRect(x + 3, y + 2, m_anchoBoton - 7, 2), Qt::red);
    }
    // A mark for review: a triangle in the top right corner, under the number.
    if (Marcada(n) && !m_enRevision) {
        // The side is half the cell's shorter side, at least 3 pixels: a 25×20 cell gets 10.
        const int lado = std::max(3, std::min(m_anchoBoton, m_largoBoton) / 2);
        const int derecha = x + m_anchoBoton - 1;
        const QPolygon triangulo(
            {QPoint(derecha - lado, y + 1), QPoint(derecha, y + 1), QPoint(derecha, y + 1 + lado)});
        pintor.setPen(QColor(40, 0, 40));
        pintor.setBrush(ColorMarca());
        pintor.drawPolygon(triangulo);
        pintor.setBrush(Qt::NoBrush);
    }
    // Only enabled, active cells below MaximoCeldas show their number.
    if (n <= m_habilitados && Activa(n) && n < MaximoCeldas) {
        // The left offset shrinks with the digits: 7 pixels for 1–9, 4 for 10–99, 3 for 100–999.
        // Cell 42 gets 4.
        const int desplazamiento = n < 10 ? 7 : (n < 100 ? 4 : 3);
        pintor.setPen(colorNumero);
        pintor.drawText(QPoint(x + m_xdist + desplazamiento, y + m_ydist + 5 + pintor.fontMetrics().ascent()),
                        QString::number(n));
    }
    pintor.end();
    // Batch drawers (Reconstruye, Redibuja, RedibujaCelda) set m_ocupada and copy once at their
    // end, not once per cell.
    if (!m_ocupada) {
        CopiaAPantalla();
    }
}

void TNmalla::DibujaCeldaRevision(QPainter& pintor, const QRect& celda, int n, int estado,
                                  QColor& colorNumero) const
{
    const ClaseRevision clase = ClaseEnRevision(n);
    QColor relleno = ColorRevision(clase);
    // A resting-down enabled cell is drawn darker. A cell past Habilitados gets a fixed dark fill
    // whatever its class.
    if (estado == Abajo && n <= m_habilitados) {
        relleno = relleno.darker(130);
    }
    if (n > m_habilitados) {
        relleno = QColor(40, 48, 58);
    }
    pintor.fillRect(celda, relleno);
    pintor.setPen(relleno.darker(160));
    pintor.drawRect(celda.adjusted(0, 0, -1, -1));
    if (estado == Actual) {
        pintor.setPen(QPen(Qt::white, 2));
        pintor.drawRect(celda.adjusted(1, 1, -1, -1));
    }
    // Black on the amber of don't-know, white on the other fills.
    colorNumero = clase == ClaseRevision::NoSe ? QColor(Qt::black) : QColor(Qt::white);
}

void TNmalla::PonMarca(int n, bool marcada)
{
    if (!EnRango(n)) {
        return;
    }
    m_marcas[static_cast<std::size_t>(n - 1)] = marcada;
    DibujaCambio(n);
    AvisaCambioDeCelda(n);
}

bool TNmalla::Marcada(int n) const
{
    // Checked against the marks' own size, so any n is accepted.
    return n >= 1 && static_cast<std::size_t>(n) <= m_marcas.size() &&
           m_marcas[static_cast<std::size_t>(n - 1)];
}

QColor TNmalla::ColorMarca()
{
    return {255, 64, 224};
}

void TNmalla::PonRevision(std::vector<ClaseRevision> clases)
{
    // Unlike Reconstruye, Redibuja redraws every cell without clearing values, marks or counts.
    m_clases = std::move(clases);
    m_enRevision = true;
    Redibuja();
}

ClaseRevision TNmalla::ClaseEnRevision(int n) const
{
    const auto indice = static_cast<std::size_t>(n - 1);
    // A cell with no class given reads as omitted.
    return n >= 1 && indice < m_clases.size() ? m_clases[indice] : ClaseRevision::Omitida;
}

QColor TNmalla::ColorRevision(ClaseRevision clase)
{
    switch (clase) {
    case ClaseRevision::Correcta:
        return {34, 150, 64};
    case ClaseRevision::Incorrecta:
        return {200, 44, 44};
    case ClaseRevision::NoSe:
        return {236, 168, 40};
    case ClaseRevision::Omitida:
        break;
    }
    return {70, 82, 98};
}

void TNmalla::DibujaCeldaSinImagen(QPainter& pintor, const QRect& celda, bool contestada, int estado,
                                   QColor& colorNumero) const
{
    const QPalette& colores = palette();
    // Without a strip, answered cells take the palette's highlight colours. The current cell is
    // grey with highlighted text, answered or not.
    QColor relleno = contestada ? colores.color(QPalette::Highlight) : m_color;
    colorNumero = contestada ? colores.color(QPalette::HighlightedText) : m_colorFont;
    if (estado == Actual) {
        relleno = QColor(128, 128, 128);
        colorNumero = colores.color(QPalette::HighlightedText);
    }
    pintor.fillRect(celda, relleno);
    // Sunken: dark top-left, light bottom-right; raised: white top-left, dark bottom-right.
    const QColor primero = estado == Abajo ? colores.color(QPalette::Shadow) : QColor(Qt::white);
    const QColor segundo =
        estado == Abajo ? colores.color(QPalette::Midlight) : colores.color(QPalette::Shadow);
    const int izquierda = celda.left();
    const int arriba = celda.top();
    const int derecha = celda.right();
    const int abajo = celda.bottom();
    pintor.setPen(primero);
    pintor.drawLine(izquierda, abajo, izquierda, arriba);
    pintor.drawLine(izquierda, arriba, derecha, arriba);
    pintor.setPen(segundo);
    pintor.drawLine(izquierda, abajo, derecha, abajo);
    pintor.drawLine(derecha, abajo, derecha, arriba);
}

void TNmalla::DibujaTodas()
{
    // Each cell is drawn in its resting state; none is drawn as current here.
    for (int n = 1; n <= m_noBotones; ++n) {
        DibujaCelda(n, EstadoDeReposo(n));
    }
}

void TNmalla::CopiaAPantalla()
{
    // Painting only copies Lienzo unless a rebuild is pending, and callers clear that first.
    if (isVisible()) {
        // repaint paints before returning. A hidden grid copies nothing, and its canvas shows on
        // the next paint.
        repaint();
    }
}

void TNmalla::Reconstruye()
{
    // While m_ocupada is set, DibujaCelda does not repaint, and mouse presses and MueveConTecla do
    // nothing.
    m_ocupada = true;
    const auto celdas = static_cast<std::size_t>(m_noBotones);
    m_valores.assign(celdas, "0");
    m_contadores.assign(celdas, "0");
    m_marcas.assign(celdas, false);
    // Resized, not reset: existing cells keep their active flag across a rebuild, and new cells
    // start active.
    m_activas.resize(celdas, "1");
    if (!m_lienzo.isNull()) {
        m_lienzo.fill(m_color);
    }
    DibujaTodas();
    m_celdaPulsada = 0;
    m_celdaActual = 0;
    m_redibujoPendiente = false;
    m_ocupada = false;
    // Every cell may have changed, and the number of them.
    QAccessibleTableModelChangeEvent evento(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&evento);
}

void TNmalla::Redibuja()
{
    m_ocupada = true;
    m_redibujoPendiente = true;
    DibujaTodas();
    m_redibujoPendiente = false;
    m_ocupada = false;
    CopiaAPantalla();
}

// A changed cell goes on the canvas at once, shown or hidden: a grid that a reading text or a
// picture covers shows every answer and mark given meanwhile as soon as it comes back. While a
// rebuild is pending, that rebuild draws every cell.
void TNmalla::DibujaCambio(int n)
{
    if (isVisible() || !m_redibujoPendiente) {
        RedibujaCelda(n);
    }
}

void TNmalla::RedibujaCelda(int n)
{
    m_ocupada = true;
    m_redibujoPendiente = true;
    if (n <= m_noBotones) {
        DibujaCelda(n, EstadoDeReposo(n));
    }
    // The current cell is drawn last, so it keeps its current look when it is the changed cell
    // itself.
    DibujaCelda(m_celdaActual, Actual);
    m_redibujoPendiente = false;
    m_ocupada = false;
    CopiaAPantalla();
}

void TNmalla::paintEvent(QPaintEvent*)
{
    if (m_redibujoPendiente) {
        Reconstruye();
    }
    QPainter pintor(this);
    pintor.drawImage(0, 0, m_lienzo);
}

// --- Choosing a cell --------------------------------------------------------------------------

void TNmalla::AvisaSeleccion()
{
    if (m_celdaPulsada > 0 && m_celdaPulsada <= m_noBotones) {
        // The value goes out as a number; a text that does not convert reads as 0.
        emit OnSelCelda(m_celdaPulsada, ComoEntero(m_valores[static_cast<std::size_t>(m_celdaPulsada - 1)]));
    }
}

void TNmalla::mousePressEvent(QMouseEvent* evento)
{
    const QPoint punto = evento->position().toPoint();
    // A press while busy or with another button chooses nothing, but MouseDown is still emitted.
    if (evento->button() == Qt::LeftButton && !m_ocupada) {
        m_pulsacionAceptada = false;
        // Guarded because integer division rounds toward zero: a point at x = -10 would otherwise
        // fall in column 0.
        if (punto.x() < 0 || punto.y() < 0) {
            return;
        }
        // Example: a point at (60, 25) with 25×20 cells and 5 columns lands in column 2, row 1, so
        // cell 8.
        const int columna = punto.x() / m_anchoBoton;
        const int fila = punto.y() / m_largoBoton;
        const int n = columna + fila * m_columnas + 1;
        if (columna >= m_columnas || n > m_noBotones || !Activa(n)) {
            return;
        }
        // A press on a cell past Habilitados is still accepted, so its release is taken here, but
        // no cell is chosen.
        if (n > m_habilitados) {
            m_celdaPulsada = 0;
        } else {
            // The old current cell rises and the pressed one sinks. The release then draws it as
            // current and announces it.
            DibujaCelda(m_celdaActual, Arriba);
            DibujaCelda(n, Abajo);
            m_celdaPulsada = n;
            setCeldaActual(n);
        }
        m_pulsacionAceptada = true;
    }
    emit MouseDown(evento->button(), punto);
}

void TNmalla::mouseReleaseEvent(QMouseEvent* evento)
{
    // Only a release that ends an accepted press chooses the cell; OnSelCelda goes out here, not
    // on the press.
    if (evento->button() == Qt::LeftButton && m_pulsacionAceptada) {
        m_pulsacionAceptada = false;
        if (m_celdaPulsada > 0) {
            DibujaCelda(m_celdaPulsada, Actual);
            AvisaSeleccion();
        }
    }
    emit MouseUp(evento->button(), evento->position().toPoint());
}

void TNmalla::mouseMoveEvent(QMouseEvent* evento)
{
    emit MouseMove(evento->position().toPoint());
}

// Returns the cell now chosen, or 0 when the key would land on an inactive cell. Enter with no
// pressed cell chooses the current one. Moves are along the cell numbers: with 5 columns, Left
// from 6 goes to 5, the end of the row above. Up stops at the first row; Right and Down stop at
// the last enabled cell.
int TNmalla::MueveConTecla(int tecla)
{
    if (m_ocupada) {
        return m_celdaPulsada;
    }
    int a = m_celdaActual;
    bool movida = false;
    switch (tecla) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_celdaPulsada == 0) {
            m_celdaPulsada = m_celdaActual;
        }
        AvisaSeleccion();
        break;
    case Qt::Key_Left:
        if (a >= 2) {
            a -= 1;
            movida = true;
        }
        break;
    case Qt::Key_Up:
        if (a - m_columnas >= 1) {
            a -= m_columnas;
            movida = true;
        }
        break;
    case Qt::Key_Right:
        if (a + 1 <= m_noBotones && a + 1 <= m_habilitados) {
            a += 1;
            movida = true;
        }
        break;
    case Qt::Key_Down:
        if (a + m_columnas <= m_noBotones && a + m_columnas <= m_habilitados) {
            a += m_columnas;
            movida = true;
        }
        break;
    default:
        break;
    }
    // Still 0 only when no key moved it: Right and Down from no current cell reach cells 1 and
    // Columnas.
    if (a == 0) {
        return m_celdaPulsada;
    }
    // Nothing is redrawn or emitted when the target is inactive.
    if (!Activa(a)) {
        return 0;
    }
    if (!movida) {
        return m_celdaPulsada;
    }
    m_celdaPulsada = 0;
    DibujaCelda(m_celdaActual, Arriba);
    DibujaCelda(a, Actual);
    setCeldaActual(a);
    m_celdaPulsada = a;
    AvisaSeleccion();
    return a;
}

} // namespace talvori
