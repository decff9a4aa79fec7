#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace velmar::feedback {

// The screenshot of the open feedback overlay with the strokes on it; dragging draws a stroke
// in the overlay's current colour.
class FeedbackCanvas : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit FeedbackCanvas(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointF fraction(QPointF at) const;
};

}  // namespace velmar::feedback
