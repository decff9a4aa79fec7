/*
 * Creates canvas layers and answers the geometry questions of editing them: which layer lies under
 * a point, how a point or movement looks in a layer's own frame, and how a resize or selection
 * changes the layers. toLayer and fromLayer are inverses, and drawnIndex relies on toLayer to test
 * a turned box as an upright one. Nothing is changed in place: resizedBy and selectOnly return new
 * values for the caller to store.
 */
#include "core/features/canvas/domain/canvas_rules.h"

#include <QRandomGenerator>

#include <cmath>

namespace velmar::canvas {

namespace detail_canvas_rules {
constexpr double kPi = 3.141592653589793;

QPointF centre(const CanvasElement& e) { return {e.width / 2, e.height / 2}; }

QPointF mirror(const CanvasElement& e, QPointF v) {
    return {e.flipHorizontal ? -v.x() : v.x(), e.flipVertical ? -v.y() : v.y()};
}
// Clockwise on screen (y grows downwards).
QPointF turn(double degrees, QPointF v) {
    const double r = degrees * kPi / 180;
    const double c = std::cos(r), s = std::sin(r);
    return {v.x() * c - v.y() * s, v.x() * s + v.y() * c};
}
// Left and top edges count, right and bottom do not: at width 200, x = 0 is inside and x = 200 is
// outside.
bool holds(const CanvasElement& e, QPointF local) {
    return local.x() >= 0 && local.x() < e.width && local.y() >= 0 && local.y() < e.height;
}
}  // namespace detail_canvas_rules

namespace dcr = detail_canvas_rules;

QString newLayerId() {
    // The bound is exclusive, so the largest value is 0xFFFFF and five digits are enough; 255
    // becomes "[#000ff]".
    const quint32 n = QRandomGenerator::global()->bounded(0x100000u);
    return QStringLiteral("[#%1]").arg(n, 5, 16, QLatin1Char('0'));
}

TextSegment newTextSegment(const QString& text) {
    TextSegment s;
    s.text = text;
    s.textColor = kBlack;
    s.backgroundColor = kTransparent;
    s.outlineColor = kWhite;
    return s;
}

CanvasElement newTextElement(const QString& id) {
    CanvasElement e;
    e.id = id;
    e.type = ElementType::text;
    e.textSegments = QList<TextSegment>{newTextSegment()};
    e.position = {50, 50};
    e.width = 200;
    e.height = 100;
    return e;
}

CanvasElement newImageElement(const QString& id, const QString& imageUrl) {
    CanvasElement e;
    e.id = id;
    e.type = ElementType::image;
    e.imageUrl = imageUrl;
    e.position = {80, 80};
    e.width = 200;
    e.height = 200;
    return e;
}

std::optional<double> readSize(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v) || v <= 0) return std::nullopt;
    return v;
}

int hitIndex(const QList<CanvasElement>& layers, QPointF point) {
    // Later layers lie on top, so the search runs from the end and stops at the first match.
    for (qsizetype i = layers.size() - 1; i >= 0; --i) {
        const CanvasElement& e = layers.at(i);
        if (dcr::holds(e, point - e.position)) return int(i);
    }
    return -1;
}

QPointF toLayer(const CanvasElement& e, QPointF p) {
    const QPointF c = dcr::centre(e);
    // Undoes fromLayer in reverse order: mirror first, then turn back. For a 200 by 100 layer at
    // (50, 50) turned 90 degrees, canvas point (150, 200) is (0, 100) from the centre, turns back
    // to (100, 0) and gives layer point (200, 50).
    return c + dcr::turn(-e.rotation, dcr::mirror(e, p - e.position - c));
}

QPointF fromLayer(const CanvasElement& e, QPointF q) {
    const QPointF c = dcr::centre(e);
    return e.position + c + dcr::mirror(e, dcr::turn(e.rotation, q - c));
}

// A movement has no origin, so position and centre drop out and only mirror and turn remain.
QPointF deltaToLayer(const CanvasElement& e, QPointF d) { return dcr::turn(-e.rotation, dcr::mirror(e, d)); }

int drawnIndex(const QList<CanvasElement>& layers, QPointF point) {
    for (qsizetype i = layers.size() - 1; i >= 0; --i) {
        if (dcr::holds(layers.at(i), toLayer(layers.at(i), point))) return int(i);
    }
    return -1;
}

bool inResizeCorner(const CanvasElement& e, QPointF q) {
    return q.x() > e.width - kHandleSize && q.y() > e.height - kHandleSize;
}

CanvasElement resizedBy(const CanvasElement& e, QPointF d) {
    const double w = e.width + d.x(), h = e.height + d.y();
    // Written as a negation so that NaN is refused too. From width 200, a movement of -180 leaves
    // 20 and is refused, while -179 leaves 21 and is accepted.
    if (!(w > kHandleSize && h > kHandleSize)) return e;
    // The position stays, so the centre the layer turns about shifts by half the growth.
    return e.copyWith({.width = w, .height = h});
}

QList<CanvasElement> selectOnly(const QList<CanvasElement>& layers, int index) {
    QList<CanvasElement> out;
    out.reserve(layers.size());
    for (qsizetype i = 0; i < layers.size(); ++i) out.append(layers.at(i).copyWith({.isSelected = i == index}));
    return out;
}

}  // namespace velmar::canvas
