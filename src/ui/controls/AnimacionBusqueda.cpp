#include "ui/controls/AnimacionBusqueda.h"

#include "ui/controls/InstalaAccesibles.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace talvori {

namespace {

constexpr int MilisegundosPorCuadro = 60;

} // namespace

AnimacionBusqueda::AnimacionBusqueda(QWidget* padre) : QWidget(padre)
{
    InstalaAccesibles();
    connect(&m_reloj, &QTimer::timeout, this, &AnimacionBusqueda::Avanza);
    m_reloj.start(MilisegundosPorCuadro);
}

void AnimacionBusqueda::Avanza()
{
    m_cuadro = (m_cuadro + 1) % Cuadros;
    update();
}

void AnimacionBusqueda::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    // The folder: a tab and a body in manila yellow.
    const QColor borde(140, 100, 20);
    pintor.setPen(QPen(borde, 1));
    pintor.setBrush(QColor(240, 200, 90));
    pintor.drawRoundedRect(QRectF(8, 3, 22, 8), 2, 2);
    pintor.drawRoundedRect(QRectF(8, 7, 56, 30), 3, 3);
    // Sheets in the folder.
    pintor.setBrush(Qt::white);
    pintor.drawRect(QRectF(14, 11, 44, 6));
    // The window shows only the top 40 pixels of the control. The glass moves along a flat ellipse over the
    // folder.
    const double angulo = 2 * std::numbers::pi * m_cuadro / Cuadros;
    const QPointF centro(40 + 20 * std::cos(angulo), 21 + 5 * std::sin(angulo));
    pintor.setPen(QPen(QColor(60, 60, 60), 3, Qt::SolidLine, Qt::RoundCap));
    pintor.drawLine(centro + QPointF(6, 6), centro + QPointF(13, 13));
    pintor.setPen(QPen(QColor(60, 60, 60), 2));
    pintor.setBrush(QColor(180, 220, 255, 180));
    pintor.drawEllipse(centro, 8, 8);
}

} // namespace talvori
