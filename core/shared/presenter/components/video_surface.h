#pragma once

#include <QImage>
#include <QMutex>
#include <QPointer>
#include <QQuickItem>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace velmar::presenter {

// Shows the frames of a player or camera (its videoOutput is this item's videoSink) on any scene
// graph, the software one included. Frames may arrive on a decoder thread; only the newest is
// kept, and it is turned into an image on the GUI thread.
class VideoSurface : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVideoSink* videoSink READ videoSink CONSTANT)
    Q_PROPERTY(FillMode fillMode READ fillMode WRITE setFillMode NOTIFY fillModeChanged)
    Q_PROPERTY(bool hasFrame READ hasFrame NOTIFY hasFrameChanged)
public:
    enum FillMode { Stretch, PreserveAspectFit, PreserveAspectCrop };
    Q_ENUM(FillMode)

    // Where a frame lands in a box: the part of the box it covers and the part of the frame shown.
    struct Placement {
        QRectF target;
        QRectF source;
    };
    static Placement place(const QSizeF& frame, const QSizeF& box, FillMode mode);

    explicit VideoSurface(QQuickItem* parent = nullptr);
    ~VideoSurface() override;

    QVideoSink* videoSink() const { return m_sink; }
    FillMode fillMode() const { return m_fillMode; }
    void setFillMode(FillMode mode);
    bool hasFrame() const { return !m_image.isNull(); }

signals:
    void fillModeChanged();
    void hasFrameChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    // Shared with the sink's callback, which may outlive this item by one frame.
    struct Mailbox {
        QMutex lock;
        QVideoFrame frame;
        bool pending = false;
        QPointer<VideoSurface> surface;  // read on the GUI thread only
    };

    void takeFrame();

    std::shared_ptr<Mailbox> m_box;
    QVideoSink* m_sink;
    QImage m_image;
    bool m_imageChanged = false;
    FillMode m_fillMode = PreserveAspectFit;
};

}  // namespace velmar::presenter
