#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>

class QPainter;

namespace velmar::feedback {

// One line the user drew. Points and width are fractions of the screenshot's width and
// height, so the same strokes land in place on the screen preview and on the full image.
struct FeedbackStroke {
    int colorIndex = 0;
    qreal width = 0.01;
    QList<QPointF> points;
};

// The strokes drawn over one screenshot, and their composition into the image sent along.
class FeedbackDrawing {
public:
    // The drawing colours, in the order the overlay offers them: red, green, blue, yellow.
    static const QList<QColor>& colors();

    void begin(int colorIndex, QPointF at, qreal width);
    void extend(QPointF to);
    void undo();
    void clear();
    const QList<FeedbackStroke>& strokes() const { return m_strokes; }

    // The screenshot with the strokes painted over it, at the screenshot's own size.
    static QImage compose(const QImage& screenshot, const QList<FeedbackStroke>& strokes);
    // Paints the strokes over an area of the given size (the preview on screen, or the image).
    static void paint(QPainter& painter, QSizeF area, const QList<FeedbackStroke>& strokes);

private:
    QList<FeedbackStroke> m_strokes;
};

}  // namespace velmar::feedback
