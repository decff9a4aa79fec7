/*
 * Shows the overlay's screenshot with its strokes and turns left-button drags into new points. The
 * item holds no drawing state: mouse events go to the shared FeedbackOverlay as fractions of the
 * item's size, and the overlay's change signals schedule the repaint that makes them visible.
 */
#include "core/shared/presenter/feedback/feedback_canvas.h"

#include "core/shared/presenter/feedback/feedback_overlay.h"

#include <QPainter>

namespace velmar::feedback {

FeedbackCanvas::FeedbackCanvas(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAntialiasing(true);
    auto* overlay = FeedbackOverlay::instance();
    connect(overlay, &FeedbackOverlay::drawingChanged, this, [this] { update(); });
    connect(overlay, &FeedbackOverlay::screenshotChanged, this, [this] { update(); });
}

void FeedbackCanvas::paint(QPainter* painter) {
    const auto* overlay = FeedbackOverlay::instance();
    const QRectF area(QPointF(0, 0), size());
    if (!overlay->screenshot().isNull()) painter->drawImage(area, overlay->screenshot());
    FeedbackDrawing::paint(*painter, size(), overlay->drawing().strokes());
}

// A press at x 50 in an item 200 wide gives 0.25. An item without size gives 0 instead of dividing
// by zero. A drag past the edge leaves 0..1, and FeedbackDrawing clamps it.
QPointF FeedbackCanvas::fraction(QPointF at) const {
    return {width() > 0 ? at.x() / width() : 0.0, height() > 0 ? at.y() / height() : 0.0};
}

void FeedbackCanvas::mousePressEvent(QMouseEvent* event) {
    const QPointF f = fraction(event->position());
    FeedbackOverlay::instance()->beginStroke(f.x(), f.y());
    event->accept();
}

void FeedbackCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPointF f = fraction(event->position());
    FeedbackOverlay::instance()->extendStroke(f.x(), f.y());
    event->accept();
}

void FeedbackCanvas::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

}  // namespace velmar::feedback

#include "moc_feedback_canvas.cpp"
