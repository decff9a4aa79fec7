/*
 * Shows an SVG drawing with zoom and an optional tint in one colour. VectorPageViewerCloudState
 * fetches the drawing through the network file cache, publishes its local address and holds the
 * scale, tint and palette state. VectorPicture loads a local address into its renderer and
 * repaints when source, tint or zoom changes. start reads the file's address when called, so
 * setFile has to come before it.
 */
#include "dashboard/features/cloud/vector_viewer_state.h"

#include "dashboard/features/cloud/file_viewer_rules.h"

#include "core/shared/utils/v_file.h"

#include <QLoggingCategory>
#include <QPainter>
#include <QQuickWindow>

namespace velmar::cloud {

namespace detail_vector_viewer_state {
Q_LOGGING_CATEGORY(lcVectorViewer, "velmar.cloud.vector")
}

VectorPageViewerCloudState::VectorPageViewerCloudState(QObject* parent) : PageController(parent) {}

void VectorPageViewerCloudState::setFile(const QVariantMap& file) {
    if (file == m_file) return;
    m_file = file;
    emit fileChanged();
}

bool VectorPageViewerCloudState::canZoomOut() const { return m_scale > kVectorMinScale; }
bool VectorPageViewerCloudState::canZoomIn() const { return m_scale < kVectorMaxScale; }
bool VectorPageViewerCloudState::canReset() const { return m_scale != 1.0; }

QVariantList VectorPageViewerCloudState::palette() const {
    QVariantList colours;
    for (const QColor& c : vectorPalette()) colours << QVariant::fromValue(c);
    return colours;
}

void VectorPageViewerCloudState::start() {
    const QUrl address(m_file.value(QStringLiteral("url")).toString().trimmed());
    run(
        [this, address](presenter::RequestGuard guard) -> QCoro::Task<void> {
            QString path;
            try {
                auto pending = NetworkFileCache::file(address);
                path = co_await guard(std::move(pending));
            } catch (const std::exception& e) {
                // The view has no error state of its own: the area stays empty.
                qCInfo(detail_vector_viewer_state::lcVectorViewer) << "drawing not fetched:" << e.what();
                co_return;
            }
            m_localFile = QUrl::fromLocalFile(path);
            emit localFileChanged();
        },
        RunOptions{.presentation = Presentation::Silent, .lane = 0});
}

void VectorPageViewerCloudState::setScale(double scale) {
    // At a zoom limit stepVectorScale returns the same scale, so a further step ends here without
    // a signal.
    if (scale == m_scale) return;
    m_scale = scale;
    emit viewChanged();
}

void VectorPageViewerCloudState::zoomOut() { setScale(stepVectorScale(m_scale, -1)); }
void VectorPageViewerCloudState::zoomIn() { setScale(stepVectorScale(m_scale, 1)); }
void VectorPageViewerCloudState::resetZoom() { setScale(1.0); }

void VectorPageViewerCloudState::togglePalette() {
    m_paletteOpen = !m_paletteOpen;
    emit viewChanged();
}

void VectorPageViewerCloudState::chooseTint(int index) {
    const auto& colours = vectorPalette();
    // An index outside the palette, such as -1, gives an invalid colour, which VectorPicture
    // paints as no tint.
    m_tint = index >= 0 && index < colours.size() ? colours.at(index) : QColor();
    m_paletteOpen = false;
    emit viewChanged();
}

VectorPicture::VectorPicture(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void VectorPicture::setSource(const QUrl& source) {
    if (source == m_source) return;
    m_source = source;
    // Any other address loads empty data instead, which leaves the renderer invalid, so paint
    // draws nothing rather than the previous drawing.
    if (source.isLocalFile()) m_renderer.load(source.toLocalFile());
    else m_renderer.load(QByteArray());
    emit sourceChanged();
    update();
}

void VectorPicture::setTint(const QColor& tint) {
    if (tint == m_tint) return;
    m_tint = tint;
    emit tintChanged();
    update();
}

void VectorPicture::setZoom(double zoom) {
    if (zoom == m_zoom) return;
    m_zoom = zoom;
    emit zoomChanged();
    update();
}

QRectF VectorPicture::placement(const QSizeF& drawing, const QSizeF& box, double zoom) {
    if (drawing.isEmpty() || box.isEmpty()) return {};
    // Fitted to the box first, then zoomed about its centre: 100 by 50 in a 400 by 400 box fits as
    // 400 by 200, and zoom 2 makes it 800 by 400 at x -200, y 0. Offsets go negative once the
    // drawing outgrows the box.
    const QSizeF fitted = drawing.scaled(box, Qt::KeepAspectRatio) * zoom;
    return QRectF(QPointF((box.width() - fitted.width()) / 2, (box.height() - fitted.height()) / 2), fitted);
}

QImage VectorPicture::render(QSvgRenderer& renderer, const QSize& size, const QColor& tint) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. They must start transparent, or the tint below would
    // also colour areas the drawing never touched.
    image.fill(Qt::transparent);
    if (size.isEmpty()) return image;
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    if (tint.isValid()) {
        // Source-in: every pixel the drawing painted takes the tint, keeping its coverage.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), tint);
    }
    return image;
}

void VectorPicture::paint(QPainter* painter) {
    if (!m_renderer.isValid()) return;
    const QRectF target = placement(m_renderer.defaultSize(), size(), m_zoom);
    if (target.isEmpty()) return;
    // Without a tint the drawing goes straight to the item's painter. A tint needs an image of its
    // own, because source-in works on whatever the target already holds.
    if (!m_tint.isValid()) {
        m_renderer.render(painter, target);
        return;
    }
    // An item not yet in a window has no pixel ratio to ask for, so 1.0 stands in.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Rendered in device pixels to stay sharp: a 200 by 100 target at ratio 2 gives 400 by 200
    // pixels, drawn back into 200 by 100. Each side is capped by itself to bound memory at high
    // zoom, so 10000 by 5000 becomes 8192 by 5000 and drawImage stretches it to the target's
    // shape.
    const QSize pixels = (target.size() * ratio).toSize().boundedTo(QSize(8192, 8192));
    painter->drawImage(target, render(m_renderer, pixels, m_tint));
}

}  // namespace velmar::cloud

#include "moc_vector_viewer_state.cpp"
