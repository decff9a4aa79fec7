/*
 * Checks how VideoSurface places, draws and lets go of video frames. The geometry is tested
 * through the static place() with plain numbers; the other tests push frames into the surface's
 * sink from a second thread and poll from the main one, since the item takes them up
 * asynchronously. The last test fixes the order of teardown: the item goes first, and its sink
 * stays until deferred deletions are handled.
 */
#include "tests/support/test_support.h"

#include "core/shared/presenter/components/video_surface.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QVideoFrameFormat>

#include <atomic>
#include <thread>

using velmar::presenter::VideoSurface;

namespace {
// A QRgb is 0xAARRGGBB, which a little-endian machine stores as the bytes B, G, R, A, so it can be
// written straight into a BGRA frame. Rows are found through bytesPerLine(), because a row may be
// padded beyond width * 4.
QVideoFrame solidFrame(const QSize& size, QRgb color) {
    QVideoFrame frame(QVideoFrameFormat(size, QVideoFrameFormat::Format_BGRA8888));
    frame.map(QVideoFrame::WriteOnly);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(frame.bits(0) + y * frame.bytesPerLine(0));
        std::fill(line, line + size.width(), color);
    }
    // The written pixels belong to the frame only once it is unmapped, so this comes before it is
    // handed on.
    frame.unmap();
    return frame;
}

bool reddish(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }
}  // namespace

class TstVideoSurface : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    // The target is a rectangle in the box and the source is the part of the frame shown there.
    // Fit shrinks the target and shows the whole frame; crop fills the box and shrinks the source.
    void placesTheFrameInItsBox_data() {
        QTest::addColumn<QSizeF>("frame");
        QTest::addColumn<QSizeF>("box");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QRectF>("target");
        QTest::addColumn<QRectF>("source");
        QTest::newRow("fit, wide box") << QSizeF(160, 90) << QSizeF(400, 90) << int(VideoSurface::PreserveAspectFit)
                                        << QRectF(120, 0, 160, 90) << QRectF(0, 0, 160, 90);
        // The width limits the scale: 320 / 160 = 2, against 400 / 90 for the height. The picture
        // becomes 320 x 180 and is centred at (400 - 180) / 2 = 110.
        QTest::newRow("fit, tall box") << QSizeF(160, 90) << QSizeF(320, 400) << int(VideoSurface::PreserveAspectFit)
                                        << QRectF(0, 110, 320, 180) << QRectF(0, 0, 160, 90);
        // The height already fits at scale 1, so 90 of the 160 columns are visible, starting at
        // (160 - 90) / 2 = 35.
        QTest::newRow("crop, tall box") << QSizeF(160, 90) << QSizeF(90, 90) << int(VideoSurface::PreserveAspectCrop)
                                         << QRectF(0, 0, 90, 90) << QRectF(35, 0, 90, 90);
        QTest::newRow("crop, wide box") << QSizeF(100, 100) << QSizeF(200, 100) << int(VideoSurface::PreserveAspectCrop)
                                         << QRectF(0, 0, 200, 100) << QRectF(0, 25, 100, 50);
        QTest::newRow("stretch") << QSizeF(160, 90) << QSizeF(50, 50) << int(VideoSurface::Stretch)
                                  << QRectF(0, 0, 50, 50) << QRectF(0, 0, 160, 90);
        // An empty frame or a box without area gives empty rectangles, with no division by a zero
        // size.
        QTest::newRow("no frame") << QSizeF() << QSizeF(50, 50) << int(VideoSurface::PreserveAspectFit)
                                   << QRectF() << QRectF();
        QTest::newRow("no room") << QSizeF(160, 90) << QSizeF(0, 50) << int(VideoSurface::PreserveAspectCrop)
                                  << QRectF() << QRectF();
    }
    void placesTheFrameInItsBox() {
        QFETCH(QSizeF, frame);
        QFETCH(QSizeF, box);
        QFETCH(int, mode);
        const VideoSurface::Placement at = VideoSurface::place(frame, box, VideoSurface::FillMode(mode));
        QTEST(at.target, "target");
        QTEST(at.source, "source");
    }

    // Frames come from a decoder thread; the newest one is drawn where the fill mode puts it.
    void drawsFramesSentFromAnotherThread() {
        QQuickWindow window;
        window.resize(200, 100);
        window.setColor(Qt::black);
        VideoSurface surface(window.contentItem());
        surface.setSize(QSizeF(200, 100));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!surface.hasFrame());

        std::thread decoder([sink = surface.videoSink()] { sink->setVideoFrame(solidFrame({100, 100}, 0xffff0000)); });
        decoder.join();
        QTRY_VERIFY(surface.hasFrame());
        // The square frame fits the 200 x 100 window at x from 50 to 150, so the pixel at 100 is
        // inside it and the one at 20 lies in the empty side. Cropping later fills the whole
        // width, and 20 turns red as well.
        QTRY_VERIFY(reddish(window.grabWindow().pixel(100, 50)));
        QVERIFY(!reddish(window.grabWindow().pixel(20, 50)));  // fit leaves the sides empty

        surface.setFillMode(VideoSurface::PreserveAspectCrop);
        QTRY_VERIFY(reddish(window.grabWindow().pixel(20, 50)));

        surface.videoSink()->setVideoFrame(QVideoFrame());  // the player stopped
        QTRY_VERIFY(!surface.hasFrame());
        QTRY_VERIFY(!reddish(window.grabWindow().pixel(100, 50)));
    }

    // A page torn down while its clip still plays: frames keep coming until the player goes,
    // and nothing reaches the item after it is gone.
    void outlivesItsItemWhileFramesArrive() {
        auto* surface = new VideoSurface;
        // The QPointer tells this thread when the sink is destroyed; the decoder works with a raw
        // pointer, which is valid only as long as the sink lives.
        QPointer<QVideoSink> sink = surface->videoSink();
        std::atomic<bool> stop = false;
        std::atomic<int> sent = 0;
        std::thread decoder([&, raw = sink.data()] {
            const QVideoFrame frame = solidFrame({32, 18}, 0xff00ff00);
            while (!stop) {
                raw->setVideoFrame(frame);
                ++sent;
            }
        });
        QTRY_VERIFY(surface->hasFrame());
        // The item is deleted while the decoder is in full flow. The loop below then waits for 50
        // more frames, so sends are certain to happen after the deletion.
        delete surface;
        // Still sending into the sink; no event is handled meanwhile, as in one teardown.
        for (const int before = sent; sent < before + 50;) std::this_thread::yield();
        stop = true;
        // The thread must have ended before the deferred deletion below destroys the sink it
        // writes to.
        decoder.join();
        QVERIFY(sink);  // kept for the player until the event loop comes round
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QVERIFY(!sink);
    }
};

VELMAR_TEST_MAIN(TstVideoSurface)
#include "tst_video_surface.moc"
