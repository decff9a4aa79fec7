/*
 * Keeps the strokes as fractions of the picture and paints them at whatever size is asked for.
 * begin() starts a stroke, extend() lengthens the newest one and undo() removes it. The screen
 * preview and compose() share the same paint(), so both show the same drawing at different scales.
 */
#include "core/shared/presenter/feedback/feedback_drawing.h"

#include <QPainter>
#include <QPainterPath>

namespace velmar::feedback {

namespace {
QPointF clamped(QPointF p) { return {qBound(0.0, p.x(), 1.0), qBound(0.0, p.y(), 1.0)}; }
}  // namespace

const QList<QColor>& FeedbackDrawing::colors() {
    static const QList<QColor> palette{QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue), QColor(Qt::yellow)};
    return palette;
}

void FeedbackDrawing::begin(int colorIndex, QPointF at, qreal width) {
    FeedbackStroke stroke;
    // With four colours an index of 7 becomes 3 and -1 becomes 0.
    stroke.colorIndex = qBound(0, colorIndex, int(colors().size()) - 1);
    stroke.width = width;
    stroke.points.append(clamped(at));
    m_strokes.append(stroke);
}

void FeedbackDrawing::extend(QPointF to) {
    // A move can arrive with no stroke to lengthen, for instance after undo() took the only one.
    if (m_strokes.isEmpty()) return;
    m_strokes.last().points.append(clamped(to));
}

void FeedbackDrawing::undo() {
    if (!m_strokes.isEmpty()) m_strokes.removeLast();
}

void FeedbackDrawing::clear() { m_strokes.clear(); }

QImage FeedbackDrawing::compose(const QImage& screenshot, const QList<FeedbackStroke>& strokes) {
    QImage out = screenshot.convertToFormat(QImage::Format_ARGB32);
    // A null screenshot comes back null, before a painter is opened on it.
    if (out.isNull()) return out;
    // The full image is drawn in its own pixels, whatever ratio it was grabbed at.
    out.setDevicePixelRatio(1.0);
    QPainter painter(&out);
    paint(painter, QSizeF(out.size()), strokes);
    painter.end();
    return out;
}

void FeedbackDrawing::paint(QPainter& painter, QSizeF area, const QList<FeedbackStroke>& strokes) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const qreal w = area.width();
    const qreal h = area.height();
    for (const FeedbackStroke& stroke : strokes) {
        if (stroke.points.isEmpty()) continue;
        // The width is a fraction of the area's width: 0.01 on 1200 pixels is a 12 pixel pen. The
        // floor of 1 keeps strokes visible on small areas.
        painter.setPen(QPen(colors().value(stroke.colorIndex), qMax(1.0, stroke.width * w), Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        const QPointF first(stroke.points.first().x() * w, stroke.points.first().y() * h);
        // A path of one point has no line to draw, so a plain click is painted as a dot.
        if (stroke.points.size() == 1) {
            painter.drawPoint(first);
            continue;
        }
        QPainterPath path(first);
        for (qsizetype i = 1; i < stroke.points.size(); ++i)
            path.lineTo(stroke.points[i].x() * w, stroke.points[i].y() * h);
        painter.drawPath(path);
    }
    painter.restore();
}

}  // namespace velmar::feedback
