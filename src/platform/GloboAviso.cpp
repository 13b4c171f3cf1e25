#include "platform/GloboAviso.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace talvori {

namespace {

constexpr int AnchoMaximoTexto = 240;
constexpr int Relleno = 8;
constexpr int AltoPuntero = 16;
constexpr int Sombra = 4;
constexpr int Radio = 8;
// The pointer leaves the body this far from its right edge, so the body lies to the left.
constexpr int MargenPuntero = 24;

} // namespace

GloboAviso::GloboAviso(QWidget* padre)
    : QWidget(padre, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    QFont letra(QStringLiteral("Arial"));
    letra.setPixelSize(13);
    setFont(letra);
}

void GloboAviso::Muestra(const QString& texto, QWidget* control)
{
    m_texto = texto;
    const QRect medida =
        QFontMetrics(font()).boundingRect(QRect(0, 0, AnchoMaximoTexto, 10000), Qt::TextWordWrap, m_texto);
    const int anchoCuerpo = std::max(medida.width() + 2 * Relleno, MargenPuntero + 2 * Radio);
    const int altoCuerpo = medida.height() + 2 * Relleno;
    m_cuerpo = QRect(0, 0, anchoCuerpo, altoCuerpo);
    m_areaTexto = m_cuerpo.adjusted(Relleno, Relleno, -Relleno, -Relleno);
    // The tip sits below the body's right part: the balloon lies above and to the left of it.
    m_punta = QPoint(anchoCuerpo - MargenPuntero / 2, altoCuerpo + AltoPuntero);
    resize(anchoCuerpo + Sombra, altoCuerpo + AltoPuntero + Sombra);
    if (control != nullptr) {
        move(control->mapToGlobal(control->rect().center()) - m_punta);
    }
    update();
    show();
    raise();
}

void GloboAviso::Oculta()
{
    hide();
}

QPainterPath GloboAviso::Contorno() const
{
    QPainterPath cuerpo;
    cuerpo.addRoundedRect(QRectF(m_cuerpo).adjusted(0.5, 0.5, -0.5, -0.5), Radio, Radio);
    QPainterPath puntero;
    const double base = m_cuerpo.bottom() - 1.0;
    puntero.moveTo(m_cuerpo.right() - MargenPuntero, base);
    puntero.lineTo(m_cuerpo.right() - MargenPuntero / 2.0 - 4, base);
    puntero.lineTo(m_punta.x(), m_punta.y());
    puntero.closeSubpath();
    return cuerpo.united(puntero);
}

void GloboAviso::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    const QPainterPath contorno = Contorno();
    pintor.fillPath(contorno.translated(Sombra, Sombra), QColor(0, 0, 0, 90));
    pintor.setPen(QPen(palette().color(QPalette::ToolTipText), 1));
    pintor.setBrush(palette().color(QPalette::ToolTipBase));
    pintor.drawPath(contorno);
    pintor.setPen(palette().color(QPalette::ToolTipText));
    pintor.drawText(m_areaTexto, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, m_texto);
}

} // namespace talvori
