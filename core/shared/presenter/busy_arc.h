#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace velmar::presenter {

// A stroke along part of a circle, clockwise from `start` (degrees from the top): the kit's busy
// indicator turns it and makes it grow and shrink. Drawn by the kit, so a page that only waits
// loads no control style.
class BusyArc : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // How much of the circle the stroke covers, in degrees (0 to 360).
    Q_PROPERTY(qreal span READ span WRITE setSpan NOTIFY spanChanged)
    Q_PROPERTY(qreal start READ start WRITE setStart NOTIFY startChanged)
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY lineWidthChanged)
public:
    explicit BusyArc(QQuickItem* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    qreal span() const { return m_span; }
    void setSpan(qreal span);
    qreal start() const { return m_start; }
    void setStart(qreal start);
    qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal width);

    void paint(QPainter* painter) override;

signals:
    void colorChanged();
    void spanChanged();
    void startChanged();
    void lineWidthChanged();

private:
    QColor m_color = Qt::black;
    qreal m_span = 270;
    qreal m_start = 0;
    qreal m_lineWidth = 4;
};

}  // namespace velmar::presenter
