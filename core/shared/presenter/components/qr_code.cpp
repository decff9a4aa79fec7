#include "qr_code.h"

#include <QPainter>

#include <qrencode.h>

#include <cmath>

namespace velmar::presenter {

namespace {
constexpr int kQuietZone = 4;

void paintModules(QPainter& p, const QrMatrix& m, const QRectF& area, const QColor& dark, const QColor& light) {
    p.fillRect(area, light);
    if (m.size == 0) return;
    const int modules = m.size + 2 * kQuietZone;
    const double side = std::min(area.width(), area.height());
    // Whole pixels per module where there is room, so edges fall on pixel boundaries.
    double unit = side / modules;
    if (unit >= 1.0) unit = std::floor(unit);
    const double origin = (side - unit * modules) / 2.0;
    const QPointF topLeft(area.left() + (area.width() - side) / 2.0 + origin + kQuietZone * unit,
                          area.top() + (area.height() - side) / 2.0 + origin + kQuietZone * unit);
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    for (int y = 0; y < m.size; ++y) {
        for (int x = 0; x < m.size; ++x) {
            if (m.at(x, y)) p.drawRect(QRectF(topLeft.x() + x * unit, topLeft.y() + y * unit, unit, unit));
        }
    }
}
}  // namespace

QrMatrix QrMatrix::encode(const QString& text) {
    QrMatrix out;
    const QByteArray bytes = text.toUtf8();
    if (bytes.isEmpty()) return out;
    QRcode* code = QRcode_encodeData(static_cast<int>(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()),
                                     0, QR_ECLEVEL_M);
    if (!code) return out;
    out.size = code->width;
    out.dark.resize(static_cast<size_t>(code->width) * code->width);
    for (size_t i = 0; i < out.dark.size(); ++i) out.dark[i] = code->data[i] & 1;
    QRcode_free(code);
    return out;
}

QImage renderQrImage(const QString& text, int side, const QColor& dark, const QColor& light) {
    QImage image(std::max(side, 1), std::max(side, 1), QImage::Format_RGB32);
    QPainter p(&image);
    paintModules(p, QrMatrix::encode(text), QRectF(0, 0, image.width(), image.height()), dark, light);
    return image;
}

QrCodeView::QrCodeView(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(false);
    setOpaquePainting(false);
}

void QrCodeView::setText(const QString& text) {
    if (m_text == text) return;
    m_text = text;
    m_matrix = QrMatrix::encode(text);
    emit textChanged();
    update();
}

void QrCodeView::setColor(const QColor& c) {
    if (m_color == c) return;
    m_color = c;
    emit colorChanged();
    update();
}

void QrCodeView::setBackground(const QColor& c) {
    if (m_background == c) return;
    m_background = c;
    emit backgroundChanged();
    update();
}

void QrCodeView::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing, false);
    paintModules(*painter, m_matrix, QRectF(0, 0, width(), height()), m_color, m_background);
}

}  // namespace velmar::presenter

#include "moc_qr_code.cpp"
