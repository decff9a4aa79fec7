/*
 * Encodes text with libqrencode into a QrMatrix and paints that matrix, either onto a QImage or as
 * a Qt Quick item. Both routes go through paintModules, so images and views follow the same layout
 * rules. QrCodeView keeps the encoded matrix: a new text or error correction level encodes again,
 * while colours, margin and rounding only repaint. A matrix of size 0 stands for text that could
 * not be encoded and paints as plain background.
 */
#include "core/shared/presenter/components/qr_code.h"

#include <QPainter>
#include <QPainterPath>

#include <qrencode.h>

#include <cmath>

namespace velmar::presenter {

namespace detail_qr_code {
constexpr int kQuietZone = 4;
constexpr int kEye = 7;

QRecLevel recLevel(QrErrorCorrection level) {
    switch (level) {
    case QrErrorCorrection::Low: return QR_ECLEVEL_L;
    case QrErrorCorrection::Medium: return QR_ECLEVEL_M;
    case QrErrorCorrection::Quartile: return QR_ECLEVEL_Q;
    case QrErrorCorrection::High: return QR_ECLEVEL_H;
    }
    // Reached only by a value outside the enum, which the cast in setErrorCorrection could let
    // through.
    return QR_ECLEVEL_M;
}

// A finder pattern as a ring one module thick around a dot three modules across.
void paintRoundEye(QPainter& p, const QPointF& corner, double unit) {
    const QPointF centre = corner + QPointF(kEye * unit / 2.0, kEye * unit / 2.0);
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addEllipse(centre, kEye * unit / 2.0, kEye * unit / 2.0);
    ring.addEllipse(centre, (kEye - 2) * unit / 2.0, (kEye - 2) * unit / 2.0);
    p.drawPath(ring);
    p.drawEllipse(centre, 1.5 * unit, 1.5 * unit);
}

// With 25 modules, a side of 200 and the quiet zone, 200 / 33 = 6.06 is floored to 6. The code is
// then 150 pixels wide and starts 25 pixels in, which still covers the 24 pixels of quiet zone.
void paintModules(QPainter& p, const QrMatrix& m, const QRectF& area, const QrStyle& style) {
    p.fillRect(area, style.light);
    if (m.size == 0) return;
    const double side = std::min(area.width(), area.height());
    // The margin is either whole modules of quiet zone or a fixed number of pixels.
    const double inner = style.margin >= 0 ? std::max(side - 2.0 * style.margin, 1.0) : side;
    const int modules = style.margin >= 0 ? m.size : m.size + 2 * kQuietZone;
    // Whole pixels per module where there is room, so edges fall on pixel boundaries.
    double unit = inner / modules;
    // Below one pixel per module the fraction is kept, since flooring would give 0 and draw
    // nothing.
    if (unit >= 1.0) unit = std::floor(unit);
    const double drawn = unit * m.size;
    const QPointF topLeft(area.left() + (area.width() - drawn) / 2.0, area.top() + (area.height() - drawn) / 2.0);
    const bool anyRound = style.roundModules || style.roundEyes;
    p.setRenderHint(QPainter::Antialiasing, anyRound);
    p.setPen(Qt::NoPen);
    p.setBrush(style.dark);
    for (int y = 0; y < m.size; ++y) {
        for (int x = 0; x < m.size; ++x) {
            if (!m.at(x, y)) continue;
            const bool eye = m.inEye(x, y);
            if (eye && style.roundEyes) continue;  // drawn whole below
            const QRectF cell(topLeft.x() + x * unit, topLeft.y() + y * unit, unit, unit);
            // roundModules leaves the eyes alone: with roundEyes off they are still drawn as
            // squares.
            if (!eye && style.roundModules) p.drawEllipse(cell);
            else p.drawRect(cell);
        }
    }
    if (style.roundEyes) {
        const double far = (m.size - kEye) * unit;
        paintRoundEye(p, topLeft, unit);
        paintRoundEye(p, topLeft + QPointF(far, 0), unit);
        paintRoundEye(p, topLeft + QPointF(0, far), unit);
    }
}
}  // namespace detail_qr_code

bool QrMatrix::inEye(int x, int y) const {
    using detail_qr_code::kEye;
    const bool left = x < kEye, top = y < kEye, right = x >= size - kEye, bottom = y >= size - kEye;
    // The bottom right corner has no finder pattern, so that pair is left out. For size 25, right
    // and bottom start at 18.
    return (left && top) || (right && top) || (left && bottom);
}

QrMatrix QrMatrix::encode(const QString& text, QrErrorCorrection level) {
    QrMatrix out;
    const QByteArray bytes = text.toUtf8();
    // Returning out untouched leaves size at 0, which paintModules and valid read as no code.
    if (bytes.isEmpty()) return out;
    // Version 0 lets the library choose the smallest version that fits. The length is passed
    // explicitly, so the text is not cut at a zero byte.
    QRcode* code = QRcode_encodeData(static_cast<int>(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()),
                                     0, detail_qr_code::recLevel(level));
    if (!code) return out;
    out.size = code->width;
    out.dark.resize(static_cast<size_t>(code->width) * code->width);
    // Only the lowest bit tells dark from light; the library uses the other bits for module types.
    // The values are copied because the code is freed next.
    for (size_t i = 0; i < out.dark.size(); ++i) out.dark[i] = code->data[i] & 1;
    QRcode_free(code);
    return out;
}

QImage renderQrImage(const QString& text, int side, const QrStyle& style) {
    // A side of 0 or less becomes 1, as a QImage without pixels could not be painted on. Its
    // pixels start uninitialised and are first set by the background fill in paintModules.
    QImage image(std::max(side, 1), std::max(side, 1), QImage::Format_RGB32);
    QPainter p(&image);
    detail_qr_code::paintModules(p, QrMatrix::encode(text, style.level), QRectF(0, 0, image.width(), image.height()), style);
    return image;
}

QImage renderQrImage(const QString& text, int side, const QColor& dark, const QColor& light) {
    QrStyle style;
    style.dark = dark;
    style.light = light;
    return renderQrImage(text, side, style);
}

QrCodeView::QrCodeView(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(false);
    setOpaquePainting(false);
}

// The matrix is replaced before the signal, so handlers that read valid see the new result. A
// level change also ends here because errorCorrection notifies through textChanged.
void QrCodeView::encode() {
    m_matrix = QrMatrix::encode(m_text, m_style.level);
    emit textChanged();
    update();
}

template <typename T>
void QrCodeView::restyle(T& field, const T& value) {
    if (field == value) return;
    field = value;
    emit styleChanged();
    update();
}

void QrCodeView::setText(const QString& text) {
    if (m_text == text) return;
    m_text = text;
    encode();
}

void QrCodeView::setErrorCorrection(ErrorCorrection level) {
    // The cast works only while both enums list their levels in the same order.
    const auto wanted = static_cast<QrErrorCorrection>(level);
    if (m_style.level == wanted) return;
    m_style.level = wanted;
    encode();
}

void QrCodeView::setColor(const QColor& c) { restyle(m_style.dark, c); }
void QrCodeView::setBackground(const QColor& c) { restyle(m_style.light, c); }
// All negative margins collapse to -1, so going from -1 to -5 is no change.
void QrCodeView::setMargin(int pixels) { restyle(m_style.margin, std::max(pixels, -1)); }
void QrCodeView::setRoundModules(bool on) { restyle(m_style.roundModules, on); }
void QrCodeView::setRoundEyes(bool on) { restyle(m_style.roundEyes, on); }

void QrCodeView::paint(QPainter* painter) {
    detail_qr_code::paintModules(*painter, m_matrix, QRectF(0, 0, width(), height()), m_style);
}

}  // namespace velmar::presenter

#include "moc_qr_code.cpp"
