#include "platform/GloboAviso.h"

#include "platform/Letras.h"
#include "platform/VentanasTranslucidas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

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
// The shadow where nothing can show through it: about what the see-through one gives over the exam.
const QColor SombraOpaca(50, 58, 70);

} // namespace

GloboAviso::GloboAviso(QWidget* padre)
    : QWidget(padre, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFont(LetraArial(13));
    PonConMascara(!VentanasTranslucidas());
}

void GloboAviso::PonConMascara(bool conMascara)
{
    m_conMascara = conMascara;
    setAttribute(Qt::WA_TranslucentBackground, !conMascara);
    if (!conMascara) {
        clearMask();
    }
}

void GloboAviso::Muestra(const QString& texto, QWidget* control)
{
    m_texto = texto;
    setAccessibleName(texto);
    const QRect medida =
        QFontMetrics(font()).boundingRect(QRect(0, 0, AnchoMaximoTexto, 10000), Qt::TextWordWrap, m_texto);
    const int anchoCuerpo = std::max(medida.width() + 2 * Relleno, MargenPuntero + 2 * Radio);
    const int altoCuerpo = medida.height() + 2 * Relleno;
    m_cuerpo = QRect(0, 0, anchoCuerpo, altoCuerpo);
    m_areaTexto = m_cuerpo.adjusted(Relleno, Relleno, -Relleno, -Relleno);
    // The tip sits below the body's right part: the balloon lies above and to the left of it.
    m_punta = QPoint(anchoCuerpo - MargenPuntero / 2, altoCuerpo + AltoPuntero);
    resize(anchoCuerpo + Sombra, altoCuerpo + AltoPuntero + Sombra);
    if (m_conMascara) {
        setMask(Forma());
    }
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

QRegion GloboAviso::Forma() const
{
    const QPainterPath contorno = Contorno();
    QRegion forma;
    for (const QPolygonF& poligono : contorno.united(contorno.translated(Sombra, Sombra)).toFillPolygons()) {
        forma += QRegion(poligono.toPolygon(), Qt::WindingFill);
    }
    return forma;
}

void GloboAviso::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    const QPainterPath contorno = Contorno();
    if (m_conMascara) {
        // Only the shape and its shadow are left of the window: what the body does not cover is shadow.
        pintor.fillRect(rect(), SombraOpaca);
    } else {
        pintor.fillPath(contorno.translated(Sombra, Sombra), QColor(0, 0, 0, 90));
    }
    pintor.setPen(QPen(palette().color(QPalette::ToolTipText), 1));
    pintor.setBrush(palette().color(QPalette::ToolTipBase));
    pintor.drawPath(contorno);
    pintor.setPen(palette().color(QPalette::ToolTipText));
    pintor.drawText(m_areaTexto, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, m_texto);
}

} // namespace talvori
