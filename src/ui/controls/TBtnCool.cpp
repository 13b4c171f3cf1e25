#include "ui/controls/TBtnCool.h"

#include "platform/ImagenEscalada.h"
#include "platform/Letras.h"
#include "ui/controls/ClicAccesible.h"
#include "ui/controls/InstalaAccesibles.h"
#include "ui/controls/MarcaDeFoco.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace talvori {

namespace {

constexpr std::uint8_t Normal = 0;
constexpr std::uint8_t Seleccionado = 1;
constexpr std::uint8_t Deshabilitado = 2;
constexpr std::uint8_t Presionado = 3;
constexpr int CuadrosEnTira = 5;

} // namespace

// The toolkit's default font was "MS Sans Serif" at 8 points, 11 pixels high; Arial's metric twin
// keeps that caption the same size on every machine.
TBtnCool::TBtnCool(QWidget* padre) : QWidget(padre), m_fontDeshabilitado(LetraArial(11))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    InstalaAccesibles();
    resize(25, 25);
    m_lienzo = LienzoEscalado(size(), devicePixelRatioF());
}

void TBtnCool::setCaption(const QString& caption)
{
    if (caption != m_caption) {
        m_caption = caption;
        Cambia();
        if (accessibleName().isEmpty()) {
            QAccessibleEvent evento(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&evento);
        }
    }
}

void TBtnCool::setSelected(bool seleccionado)
{
    m_estado = seleccionado ? Seleccionado : Normal;
    const bool antes = std::exchange(m_selected, seleccionado);
    CambiaAlInstante();
    AvisaSeleccion(antes);
}

// A screen reader hears an answer option become checked or unchecked.
void TBtnCool::AvisaSeleccion(bool antes)
{
    if (antes == m_selected) {
        return;
    }
    QAccessible::State cambio;
    cambio.checked = true;
    QAccessibleStateChangeEvent evento(this, cambio);
    QAccessible::updateAccessibility(&evento);
}

void TBtnCool::setCentraTexto(bool centra)
{
    m_centraTexto = centra;
    Cambia();
}

void TBtnCool::setMostrarTextoDeshabilitado(bool mostrar)
{
    m_mostrarTextoDeshabilitado = mostrar;
    Cambia();
}

void TBtnCool::setXText(int x)
{
    m_xText = x;
    Cambia();
}

void TBtnCool::setYText(int y)
{
    m_yText = y;
    Cambia();
}

QColor TBtnCool::ColorFont() const
{
    return m_colorFont.isValid() ? m_colorFont : palette().color(QPalette::WindowText);
}

void TBtnCool::setColorFont(const QColor& color)
{
    m_colorFont = color;
    Cambia();
}

void TBtnCool::setFontDeshabilitado(const QFont& letra)
{
    m_fontDeshabilitado = letra;
    Cambia();
}

void TBtnCool::setColorDeshabilitado(const QColor& color)
{
    m_colorDeshabilitado = color;
    Cambia();
}

void TBtnCool::setBotones(const QImage& tira)
{
    // Kept in 32 bits: frames are copied often, and palettes matter to no display of today.
    m_botones = tira.isNull() ? QImage() : tira.convertToFormat(QImage::Format_RGB32);
    if (tira.width() > 0 && tira.height() > 0) {
        resize(tira.width() / CuadrosEnTira, tira.height());
    }
    Cambia();
}

QSize TBtnCool::sizeHint() const
{
    if (m_botones.width() >= CuadrosEnTira && m_botones.height() > 0) {
        return {m_botones.width() / CuadrosEnTira, m_botones.height()};
    }
    return size();
}

void TBtnCool::Cambia()
{
    m_pendiente = true;
    update();
}

void TBtnCool::CambiaAlInstante()
{
    m_pendiente = true;
    repaint();
}

void TBtnCool::changeEvent(QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::EnabledChange:
        if (isEnabled()) {
            m_estado = m_estadoAnterior;
        } else {
            // Qt sends no release to a disabled widget: a press under way ends here, and the button
            // returns later to the state it had before that press.
            if (m_presionado) {
                m_estado = m_estadoAnterior;
                m_presionado = false;
            }
            m_estadoAnterior = m_estado;
            m_estado = Deshabilitado;
        }
        Cambia();
        break;
    case QEvent::FontChange:
    case QEvent::PaletteChange:
        Cambia();
        break;
    default:
        break;
    }
    QWidget::changeEvent(evento);
}

void TBtnCool::resizeEvent(QResizeEvent* evento)
{
    m_pendiente = true;
    QWidget::resizeEvent(evento);
}

void TBtnCool::DibujaLienzo()
{
    const int ancho = width();
    const int alto = height();
    const qreal escala = devicePixelRatioF();
    if (m_lienzo.deviceIndependentSize() != QSizeF(size()) || m_lienzo.devicePixelRatio() != escala) {
        m_lienzo = LienzoEscalado(size(), escala);
    }
    if (m_lienzo.isNull()) {
        m_pendiente = false;
        return;
    }
    QPainter pintor(&m_lienzo);
    pintor.setRenderHint(QPainter::SmoothPixmapTransform); // the strip's frames on scaled windows
    // A plain face first, where the strip is missing or too short, so no stale memory shows.
    pintor.fillRect(rect(), palette().color(QPalette::Button));
    if (!m_botones.isNull()) {
        pintor.drawImage(QRect(0, 0, ancho, alto), m_botones, QRect(m_estado * ancho, 0, ancho, alto));
    }
    const bool deshabilitado = m_estado == Deshabilitado;
    if (!m_caption.isEmpty() && (!deshabilitado || m_mostrarTextoDeshabilitado)) {
        pintor.setFont(deshabilitado ? m_fontDeshabilitado : font());
        pintor.setPen(deshabilitado ? m_colorDeshabilitado : ColorFont());
        if (m_centraTexto) {
            const QString cortado = pintor.fontMetrics().elidedText(m_caption, Qt::ElideRight, ancho);
            pintor.drawText(QRect(0, 0, ancho, alto), Qt::AlignCenter | Qt::TextSingleLine, cortado);
        } else {
            pintor.drawText(QPoint(m_xText, m_yText + pintor.fontMetrics().ascent()), m_caption);
        }
    }
    m_pendiente = false;
}

void TBtnCool::paintEvent(QPaintEvent*)
{
    if (m_pendiente) {
        DibujaLienzo();
    }
    QPainter pintor(this);
    pintor.drawImage(0, 0, m_lienzo);
    if (hasFocus()) {
        DibujaMarcaDeFoco(pintor, rect().adjusted(2, 2, -3, -3));
    }
}

namespace {

bool PulsaBoton(const QKeyEvent& evento)
{
    const int tecla = evento.key();
    return (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space) &&
           !(evento.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

void TBtnCool::keyPressEvent(QKeyEvent* evento)
{
    if (!PulsaBoton(*evento)) {
        QWidget::keyPressEvent(evento);
        return;
    }
    m_teclaAbajo = true;
    evento->accept();
}

// The press goes when the key comes up, as the same press and release as a click at the centre:
// every screen hears it as a click. A screen reader has by then seen the key end, so the focus
// that the press may move is news to it.
void TBtnCool::keyReleaseEvent(QKeyEvent* evento)
{
    if (!PulsaBoton(*evento)) {
        QWidget::keyReleaseEvent(evento);
        return;
    }
    if (!evento->isAutoRepeat() && std::exchange(m_teclaAbajo, false)) {
        ClicAccesible(*this, rect().center());
    }
    evento->accept();
}

void TBtnCool::focusInEvent(QFocusEvent* evento)
{
    update();
    QWidget::focusInEvent(evento);
}

void TBtnCool::focusOutEvent(QFocusEvent* evento)
{
    m_teclaAbajo = false;
    update();
    QWidget::focusOutEvent(evento);
}

void TBtnCool::mousePressEvent(QMouseEvent* evento)
{
    m_presionado = true;
    m_estadoAnterior = m_estado;
    m_estado = Presionado;
    CambiaAlInstante();
    emit MouseDown(evento->button(), evento->position().toPoint());
}

void TBtnCool::mouseReleaseEvent(QMouseEvent* evento)
{
    const QPoint punto = evento->position().toPoint();
    // A release whose press ended when the button was disabled completes nothing.
    if (!m_presionado) {
        emit MouseUp(evento->button(), punto);
        return;
    }
    m_presionado = false;
    m_estado = m_selectable ? Seleccionado : Normal;
    const bool antes = std::exchange(m_selected, m_selectable);
    m_estadoAnterior = m_estado;
    CambiaAlInstante();
    AvisaSeleccion(antes);
    const bool cierraDobleClic = std::exchange(m_dobleClic, false);
    emit MouseUp(evento->button(), punto);
    if (evento->button() == Qt::LeftButton && rect().contains(punto) && !cierraDobleClic) {
        emit Click();
    }
}

// Qt delivers a double click as press, release, double click, release: the first release has
// already raised Click, so the second press shows the button pushed in and raises DobleClick only.
void TBtnCool::mouseDoubleClickEvent(QMouseEvent* evento)
{
    mousePressEvent(evento);
    if (evento->button() == Qt::LeftButton) {
        m_dobleClic = true;
        emit DobleClick();
    }
}

void TBtnCool::mouseMoveEvent(QMouseEvent* evento)
{
    emit MouseMove(evento->position().toPoint());
}

} // namespace talvori
