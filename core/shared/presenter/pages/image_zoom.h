#pragma once

#include <QMatrix4x4>
#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmar::presenter {

// The full-screen image viewer's transformation controller. The view matrix is only ever a
// uniform scale plus a translation, kept as the matrix the image is drawn with.
class ImageZoom : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QMatrix4x4 matrix READ matrix NOTIFY changed)
    // Largest axis scale of the matrix (1 for the identity).
    Q_PROPERTY(qreal scale READ scale NOTIFY changed)

public:
    static constexpr qreal kMinGestureScale = 1.0;
    static constexpr qreal kMaxGestureScale = 3.0;

    explicit ImageZoom(QObject* parent = nullptr) : QObject(parent) {}

    QMatrix4x4 matrix() const { return m_matrix; }
    qreal scale() const;
    void setMatrix(const QMatrix4x4& m);

    // The zoom buttons: about a point near the viewport's centre, not held to the gestures' range.
    Q_INVOKABLE void zoom(qreal factor, qreal viewportWidth, qreal viewportHeight);
    Q_INVOKABLE void reset() { setMatrix(QMatrix4x4()); }
    // Double tap: the press position is remembered, then the tap toggles 3 times about it.
    Q_INVOKABLE void tapDown(qreal x, qreal y) { m_tapDown = QPointF(x, y); }
    Q_INVOKABLE void doubleTap();
    // Gestures: pan by a delta; pinch or wheel by a factor about a point, kept within 1 to 3.
    Q_INVOKABLE void pan(qreal dx, qreal dy);
    Q_INVOKABLE void scaleAbout(qreal factor, qreal x, qreal y);

signals:
    void changed();

private:
    QMatrix4x4 m_matrix;
    std::optional<QPointF> m_tapDown;
};

}  // namespace velmar::presenter
