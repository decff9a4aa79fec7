/*
 * Paints a text layer's runs as one paragraph fitted to the item's box. setSegments stores new
 * runs and asks for a repaint; paint() then measures the paragraph, works out the scale and draws
 * backgrounds, blurred halo and letters in that order. Each pass builds its own QTextLayout
 * through paragraph(), where only colours differ between passes, so the three line up. No layout
 * is kept between paints.
 */
#include "dashboard/features/canvas/canvas_text_item.h"

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace velmar::canvas {

namespace detail_canvas_text_item {
// The paragraph is drawn in three passes so that the halo sits over the run backgrounds and
// under the letters.
enum class Pass { Backgrounds, Halo, Letters };

// A halo's blur radius, in the paragraph's own units, as a Gaussian's deviation.
constexpr qreal kHaloRadius = 2;
// For a radius of 2 this is 2 × 0.57735 + 0.5, about 1.65 units. blurInPlace reaches three
// deviations, about 5 units, which fits in the kHaloPad of 8.
qreal haloSigma() { return kHaloRadius * 0.57735 + 0.5; }
constexpr qreal kHaloPad = 8;
constexpr qreal kUnbounded = 1e6;

QColor colourAt(const QVariantMap& run, const char* key) { return run.value(QLatin1String(key)).value<QColor>(); }

std::unique_ptr<QTextLayout> paragraph(const QVariantList& runs, Pass pass, QSizeF* natural) {
    QString text;
    QList<QTextLayout::FormatRange> formats;
    for (const QVariant& v : runs) {
        const QVariantMap run = v.toMap();
        QString piece = run.value(QStringLiteral("text")).toString();
        // QTextLayout breaks a line at this character even with wrapping off. One character
        // replaces one, so the piece keeps its length.
        piece.replace(QLatin1Char('\n'), QChar::LineSeparator);
        QTextCharFormat f;
        f.setFontWeight(run.value(QStringLiteral("bold")).toBool() ? 700 : 400);
        f.setFontItalic(run.value(QStringLiteral("italic")).toBool());
        f.setFontUnderline(run.value(QStringLiteral("underline")).toBool());
        switch (pass) {
        case Pass::Backgrounds: {
            // Unseen letters still take up their width, which gives each background its extent.
            f.setForeground(QColor(Qt::transparent));
            const QColor back = colourAt(run, "backgroundColor");
            if (back.isValid() && back.alpha() > 0) f.setBackground(back);
            break;
        }
        case Pass::Halo:
            // Runs without an outline are drawn transparent instead of being left out, so the
            // outlined ones keep their places.
            f.setForeground(run.value(QStringLiteral("hasOutline")).toBool() ? colourAt(run, "outlineColor")
                                                                              : QColor(Qt::transparent));
            break;
        case Pass::Letters:
            f.setForeground(colourAt(run, "textColor"));
            break;
        }
        // The start is taken before the piece is appended: "Olá" and " mundo" give a range of 3 at
        // 0 and one of 6 at 3.
        formats.append({int(text.size()), int(piece.size()), f});
        text += piece;
    }
    auto layout = std::make_unique<QTextLayout>(text, QGuiApplication::font());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->setFormats(formats);
    layout->beginLayout();
    qreal y = 0, widest = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        // Wide enough never to break: only the runs' own line breaks end a line.
        line.setLineWidth(kUnbounded);
        line.setPosition(QPointF(0, y));
        y += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout->endLayout();
    // The size is the widest line by the sum of the line heights, in unscaled units.
    if (natural) *natural = QSizeF(widest, y);
    return layout;
}

bool anyHalo(const QVariantList& runs) {
    return std::any_of(runs.begin(), runs.end(),
                       [](const QVariant& v) { return v.toMap().value(QStringLiteral("hasOutline")).toBool(); });
}

// A Gaussian blur over premultiplied pixels, one direction at a time; outside is transparent.
void blurInPlace(QImage& image, qreal sigma) {
    if (sigma < 0.2 || image.isNull()) return;
    const int radius = int(std::ceil(sigma * 3));
    std::vector<float> kernel(2 * radius + 1);
    float sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += kernel[i + radius] = float(std::exp(-(i * i) / (2 * sigma * sigma)));
    // Weights that add up to 1 keep an evenly coloured area as it was, away from the image's
    // edges.
    for (float& k : kernel) k /= sum;
    const int w = image.width(), h = image.height();
    // Two sweeps do the work of one square kernel: at radius 5 a pixel takes 22 reads instead of
    // 121. The second image is needed because a sweep must not read pixels it has already blurred.
    QImage pass(image.size(), image.format());
    const auto sweep = [&](const QImage& from, QImage& to, bool across) {
        for (int y = 0; y < h; ++y) {
            auto* out = reinterpret_cast<QRgb*>(to.scanLine(y));
            for (int x = 0; x < w; ++x) {
                float a = 0, r = 0, g = 0, b = 0;
                for (int i = -radius; i <= radius; ++i) {
                    const int sx = across ? x + i : x, sy = across ? y : y + i;
                    if (sx < 0 || sx >= w || sy < 0 || sy >= h) continue;
                    const QRgb p = reinterpret_cast<const QRgb*>(from.constScanLine(sy))[sx];
                    const float k = kernel[i + radius];
                    a += k * qAlpha(p);
                    r += k * qRed(p);
                    g += k * qGreen(p);
                    b += k * qBlue(p);
                }
                out[x] = qRgba(int(r + 0.5f), int(g + 0.5f), int(b + 0.5f), int(a + 0.5f));
            }
        }
    };
    sweep(image, pass, true);
    sweep(pass, image, false);
}
}  // namespace detail_canvas_text_item

namespace dcti = detail_canvas_text_item;

CanvasTextItem::CanvasTextItem(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void CanvasTextItem::setSegments(const QVariantList& segments) {
    // Setting equal runs again neither signals nor repaints.
    if (segments == m_segments) return;
    m_segments = segments;
    emit segmentsChanged();
    update();
}

QSizeF CanvasTextItem::naturalSize() const {
    QSizeF natural;
    dcti::paragraph(m_segments, dcti::Pass::Letters, &natural);
    return natural;
}

void CanvasTextItem::paint(QPainter* painter) {
    QSizeF natural;
    const auto letters = dcti::paragraph(m_segments, dcti::Pass::Letters, &natural);
    // Empty text would make the scale below divide by zero, and a box without area has nothing to
    // show.
    if (natural.width() <= 0 || natural.height() <= 0 || width() <= 0 || height() <= 0) return;
    // Up or down, whichever fits the box whole.
    const qreal scale = std::min(width() / natural.width(), height() / natural.height());
    painter->save();
    // Shares out the height left over: 200 × 50 text in a 100 × 100 box gets scale 0.5, stands 25
    // high and starts 37.5 down.
    painter->translate(0, (height() - natural.height() * scale) / 2);
    painter->scale(scale, scale);
    dcti::paragraph(m_segments, dcti::Pass::Backgrounds, nullptr)->draw(painter, QPointF(0, 0));
    if (dcti::anyHalo(m_segments)) {
        // Device pixels per paragraph unit, with the scale just set included, so the halo is
        // rasterised at the size it is shown. The floor of 0.01 keeps the image size and its ratio
        // above zero.
        const qreal pixels = std::max<qreal>(painter->deviceTransform().m11(), 0.01);
        const qreal pad = dcti::kHaloPad;
        QImage halo(QSize(int(std::ceil((natural.width() + 2 * pad) * pixels)), int(std::ceil((natural.height() + 2 * pad) * pixels))),
                    QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels.
        halo.fill(Qt::transparent);
        {
            // The inner block ends this painter before the blur writes to the same image.
            QPainter p(&halo);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(pixels, pixels);
            dcti::paragraph(m_segments, dcti::Pass::Halo, nullptr)->draw(&p, QPointF(pad, pad));
        }
        dcti::blurInPlace(halo, dcti::haloSigma() * pixels);
        // Brings the image back to paragraph units when drawn: text 100 wide at 2 pixels a unit
        // makes a 232 pixel image with its padding, drawn 116 wide.
        halo.setDevicePixelRatio(pixels);
        for (const QPointF shift : {QPointF(0, 0), QPointF(1, 1), QPointF(-1, -1)})
            painter->drawImage(shift - QPointF(pad, pad), halo);
    }
    letters->draw(painter, QPointF(0, 0));
    painter->restore();
}

}  // namespace velmar::canvas

#include "moc_canvas_text_item.cpp"
