/*
 * Frames travel from the sink's thread into a locked mailbox, from there by a queued call to
 * takeFrame() on the GUI thread, and finally as a texture into the scene graph node. The mailbox's
 * pending flag keeps at most one such call waiting, and m_imageChanged tells updatePaintNode()
 * that the texture is out of date. Fill mode and size only affect the rectangles worked out at
 * that last step.
 */
#include "core/shared/presenter/components/video_surface.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QSGImageNode>

namespace velmar::presenter {

VideoSurface::Placement VideoSurface::place(const QSizeF& frame, const QSizeF& box, FillMode mode) {
    const QRectF whole(QPointF(0, 0), frame);
    // Also keeps the divisions below away from zero; updatePaintNode() takes the empty target as
    // nothing to draw.
    if (frame.isEmpty() || box.isEmpty()) return {QRectF(), QRectF()};
    if (mode == Stretch) return {QRectF(QPointF(0, 0), box), whole};
    const qreal sx = box.width() / frame.width();
    const qreal sy = box.height() / frame.height();
    if (mode == PreserveAspectFit) {
        // A 1920x1080 frame in a 400x400 box becomes 400x225, placed 87.5 from the top.
        const QSizeF size = frame * std::min(sx, sy);
        const QPointF at((box.width() - size.width()) / 2, (box.height() - size.height()) / 2);
        return {QRectF(at, size), whole};
    }
    // Crop: the frame fills the box and the middle of it is shown.
    const QSizeF shown = box / std::max(sx, sy);
    const QPointF from((frame.width() - shown.width()) / 2, (frame.height() - shown.height()) / 2);
    return {QRectF(QPointF(0, 0), box), QRectF(from, shown)};
}

VideoSurface::VideoSurface(QQuickItem* parent)
    : QQuickItem(parent), m_box(std::make_shared<Mailbox>()), m_sink(new QVideoSink) {
    setFlag(ItemHasContents);
    m_box->surface = this;
    // Direct: the decoder thread only leaves the frame and, once, asks the GUI thread to take it.
    connect(m_sink, &QVideoSink::videoFrameChanged, m_sink, [box = m_box](const QVideoFrame& frame) {
        QMutexLocker hold(&box->lock);
        box->frame = frame;
        if (box->pending) return;
        box->pending = true;
        QMetaObject::invokeMethod(QCoreApplication::instance(), [box] {
            if (VideoSurface* surface = box->surface) surface->takeFrame();
        }, Qt::QueuedConnection);
    }, Qt::DirectConnection);
}

VideoSurface::~VideoSurface() {
    // Disconnected first, so no later frame runs the callback while the sink waits for its
    // deletion.
    m_sink->disconnect();
    // A player torn down with this item lets its pipeline go first; the sink follows later.
    m_sink->deleteLater();
}

void VideoSurface::setFillMode(FillMode mode) {
    if (mode == m_fillMode) return;
    m_fillMode = mode;
    emit fillModeChanged();
    update();
}

void VideoSurface::takeFrame() {
    QVideoFrame frame;
    {
        QMutexLocker hold(&m_box->lock);
        frame = std::move(m_box->frame);
        m_box->frame = QVideoFrame();
        m_box->pending = false;
    }
    const bool had = hasFrame();
    // Converted after the lock is released, so the decoder thread does not wait for it.
    m_image = frame.isValid() ? frame.toImage() : QImage();
    m_imageChanged = true;
    if (had != hasFrame()) emit hasFrameChanged();
    update();
}

QSGNode* VideoSurface::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    const Placement at = place(m_image.size(), size(), m_fillMode);
    if (m_image.isNull() || at.target.isEmpty()) {
        delete node;
        m_imageChanged = true;  // a new node needs the texture again
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        // The node deletes the old texture whenever a new one is set.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        m_imageChanged = true;
    }
    if (m_imageChanged) {
        node->setTexture(window()->createTextureFromImage(m_image));
        m_imageChanged = false;
    }
    node->setRect(at.target);
    node->setSourceRect(at.source);
    return node;
}

}  // namespace velmar::presenter

#include "moc_video_surface.cpp"
