/*
 * Keeps one matrix that buttons, taps and gestures replace through setMatrix, which signals only
 * real changes. Gestures multiply on the left, in viewport coordinates, while the buttons work in
 * the image's own.
 */
#include "core/shared/presenter/pages/image_zoom.h"

#include <QVector3D>

#include <algorithm>
#include <cmath>

namespace velmar::presenter {

qreal ImageZoom::scale() const {
    const qreal sx = QVector3D(m_matrix(0, 0), m_matrix(1, 0), m_matrix(2, 0)).length();
    const qreal sy = QVector3D(m_matrix(0, 1), m_matrix(1, 1), m_matrix(2, 1)).length();
    return std::max(sx, sy);
}

void ImageZoom::setMatrix(const QMatrix4x4& m) {
    if (m == m_matrix) return;
    m_matrix = m;
    emit changed();
}

void ImageZoom::zoom(qreal factor, qreal viewportWidth, qreal viewportHeight) {
    // Also keeps the division by factor below from meeting zero.
    if (factor <= 0) return;
    const qreal s = scale();
    const QPointF p = m_matrix.map(QPointF(viewportWidth / 2, viewportHeight / 2));
    QMatrix4x4 m = m_matrix;
    // From the identity with factor 2 and a 400 by 300 viewport, p is (200, 150) and k is 0.5,
    // giving a shift of (-100, -75) before doubling.
    const qreal k = (factor - 1) / (s * factor);
    m.translate(float(-p.x() * k), float(-p.y() * k));
    m.scale(float(factor), float(factor), 1);
    setMatrix(m);
}

void ImageZoom::doubleTap() {
    if (!m_tapDown) return;
    if (qFuzzyCompare(scale(), 1.0)) {
        QMatrix4x4 m;
        // Keeps the tapped point still: x = 100 maps to 3 * 100 - 200 = 100. Any earlier pan is
        // dropped.
        m.translate(float(-m_tapDown->x() * 2), float(-m_tapDown->y() * 2));
        m.scale(3, 3, 1);
        setMatrix(m);
    } else {
        reset();
    }
}

void ImageZoom::pan(qreal dx, qreal dy) {
    QMatrix4x4 m;
    m.translate(float(dx), float(dy));
    setMatrix(m * m_matrix);
}

void ImageZoom::scaleAbout(qreal factor, qreal x, qreal y) {
    const qreal s = scale();
    // At scale 2 a factor of 2 aims for 4, is held to 3, and f becomes 1.5.
    const qreal target = std::clamp(s * factor, kMinGestureScale, kMaxGestureScale);
    const qreal f = target / s;
    if (qFuzzyCompare(f, 1.0)) return;
    QMatrix4x4 m;
    m.translate(float(x), float(y));
    m.scale(float(f), float(f), 1);
    m.translate(float(-x), float(-y));
    setMatrix(m * m_matrix);
}

}  // namespace velmar::presenter

#include "moc_image_zoom.cpp"
