#pragma once

#include <QFont>
#include <QQuickPaintedItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velmar::canvas {

// The runs of a text layer as one left-aligned paragraph in the default font, lines broken only
// where a run holds a line break, scaled to fit the item, against its left edge and centred
// vertically. A run with an outline gets a blurred halo of three copies under its letters.
class CanvasTextItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // Run maps: text, bold, italic, underline, textColor, backgroundColor, hasOutline, outlineColor.
    Q_PROPERTY(QVariantList segments READ segments WRITE setSegments NOTIFY segmentsChanged)
public:
    explicit CanvasTextItem(QQuickItem* parent = nullptr);

    QVariantList segments() const { return m_segments; }
    void setSegments(const QVariantList& segments);

    void paint(QPainter* painter) override;

    // The paragraph's size before scaling, in the default font.
    QSizeF naturalSize() const;

signals:
    void segmentsChanged();

private:
    QVariantList m_segments;
};

}  // namespace velmar::canvas
