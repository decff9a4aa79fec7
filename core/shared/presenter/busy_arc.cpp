/*
 * Paints a round-capped arc in the largest square that fits centred in the item. Each setter drops
 * a value that has not changed; otherwise it stores it, signals and asks for the repaint in which
 * paint reads the fields.
 */
#include "core/shared/presenter/busy_arc.h"

#include <QPainter>

#include <algorithm>

namespace velmar::presenter {

BusyArc::BusyArc(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void BusyArc::setColor(const QColor& color) {
    if (color == m_color) return;
    m_color = color;
    emit colorChanged();
    update();
}

void BusyArc::setSpan(qreal span) {
    // Clamped before the comparison, so 400 set on a full circle signals nothing.
    span = std::clamp(span, qreal(0), qreal(360));
    if (qFuzzyCompare(span, m_span)) return;
    m_span = span;
    emit spanChanged();
    update();
}

void BusyArc::setStart(qreal start) {
    if (qFuzzyCompare(start, m_start)) return;
    m_start = start;
    emit startChanged();
    update();
}

void BusyArc::setLineWidth(qreal width) {
    width = std::max(qreal(0), width);
    if (qFuzzyCompare(width, m_lineWidth)) return;
    m_lineWidth = width;
    emit lineWidthChanged();
    update();
}

// With start 0 and span 270 the arc begins at QPainter's 90 degrees, the top, and its negative
// length runs clockwise to nine o'clock.
void BusyArc::paint(QPainter* painter) {
    const qreal side = std::min(width(), height());
    // A stroke as wide as the square would leave no circle to follow.
    if (side <= m_lineWidth || m_span <= 0 || m_lineWidth <= 0) return;
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(m_color, m_lineWidth);
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    // The stroke is centred on the circle: half of it inside the item's square on every side.
    const qreal inset = m_lineWidth / 2;
    const QRectF square((width() - side) / 2 + inset, (height() - side) / 2 + inset, side - m_lineWidth,
                        side - m_lineWidth);
    // QPainter counts sixteenths of a degree, anticlockwise from three o'clock.
    painter->drawArc(square, qRound((90 - m_start) * 16), -qRound(m_span * 16));
}

}  // namespace velmar::presenter

#include "moc_busy_arc.cpp"
