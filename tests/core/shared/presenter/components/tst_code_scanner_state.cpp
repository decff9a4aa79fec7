/*
 * Feeds the scanner state with video frames made from generated QR images. A text is rendered as a
 * code, painted into a grey photo, copied into a frame and sent through a QVideoSink to
 * CodeScannerState, whose calls reach the decoder plugin over a method channel; a result comes
 * back as the detected signal. bind() installs the channel handler and has to run before start(),
 * and cleanup() removes the handlers after each test.
 */
#include "tests/support/test_support.h"

#include "plugins/code_scanner/code_scanner_plugin.h"
#include "core/shared/presenter/components/code_scanner_state.h"
#include "core/shared/presenter/components/qr_code.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <QPainter>
#include <QSignalSpy>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>

#include <cstring>

using namespace velmar::presenter;
using velmar::plugins::CodeScannerPlugin;

namespace {
QVideoFrame frameOf(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    QVideoFrame frame(QVideoFrameFormat(image.size(), QVideoFrameFormat::Format_BGRA8888));
    frame.map(QVideoFrame::WriteOnly);
    // Rows are copied one at a time because a frame's line may be padded beyond width × 4 bytes.
    // On little-endian machines ARGB32 lies in memory as B, G, R, A, the order the frame format
    // asks for.
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(frame.bits(0) + y * frame.bytesPerLine(0), image.constScanLine(y), image.width() * 4);
    frame.unmap();
    return frame;
}

QImage photoWith(const QString& text) {
    QImage photo(480, 360, QImage::Format_RGB32);
    photo.fill(QColor(90, 90, 90));
    // The code of 240 pixels is centred: 120 are left at either side and 60 above and below. The
    // painter is a temporary, so painting has ended before the photo is returned.
    QPainter(&photo).drawImage(QPoint(120, 60), renderQrImage(text, 240));
    return photo;
}
}  // namespace

class TstCodeScannerState : public QObject {
    Q_OBJECT
    velmar::embedding::MethodChannel* m_channel =
        velmar::embedding::channel(QString::fromLatin1(velmar::plugins::names::kCodeScanner));
    std::unique_ptr<CodeScannerPlugin> m_plugin;

    // The real decoder behind the channel; `camera` decides what isAvailable answers.
    void bind(bool camera) {
        // Only isAvailable is answered by the test, so the outcome does not depend on a camera in
        // the machine. Other calls go to the plugin, which is therefore created before the handler
        // that uses it.
        m_plugin = std::make_unique<CodeScannerPlugin>(m_channel);
        m_channel->setMethodCallHandler([this, camera](QString method, QVariant args) -> QCoro::Task<QVariant> {
            if (method == QLatin1String("isAvailable"))
                co_return QVariantMap{{"available", camera}, {"message", camera ? QString() : CodeScannerPlugin::noCameraMessage()}};
            co_return co_await m_plugin->handle(method, args);
        });
    }

private slots:
    // Runs after each test, also a failed one. The handler captures this object and a camera
    // answer that belongs to a single test.
    void cleanup() { velmar::embedding::ChannelHub::resetHandlers(); }

    void framesGiveEachNewCodeOnce() {
        bind(true);
        QVideoSink sink;
        CodeScannerState state;
        state.setVideoSink(&sink);
        QSignalSpy detected(&state, &CodeScannerState::detected);
        state.start();
        QTRY_VERIFY(state.cameraAvailable());
        QVERIFY(state.message().isEmpty());

        const auto show = [&](const QImage& image) {
            QTest::qWait(CodeScannerState::kDefaultIntervalMs + 50);  // frames are sampled a few times a second
            sink.setVideoFrame(frameOf(image));
        };
        show(photoWith(QStringLiteral("Ingresso 0042 — Conferência")));
        QTRY_COMPARE(detected.count(), 1);
        QCOMPARE(detected.at(0).at(0).toString(), QStringLiteral("Ingresso 0042 — Conferência"));
        QCOMPARE(detected.at(0).at(1).toString(), QStringLiteral("QRCode"));

        show(photoWith(QStringLiteral("Ingresso 0042 — Conferência")));  // still held in front of the camera
        // Nothing signals that a code was held back, so the test gives a decode time to finish
        // before it checks that the count is still 1.
        QTest::qWait(300);
        QCOMPARE(detected.count(), 1);
        show(photoWith(QStringLiteral("Ingresso 0043")));
        QTRY_COMPARE(detected.count(), 2);
        // Without this the repeated 0043 would be held back, as the repeated 0042 was; after it
        // the same text counts as new.
        state.rearm();
        show(photoWith(QStringLiteral("Ingresso 0043")));
        QTRY_COMPARE(detected.count(), 3);
    }

    void noCameraShowsTheMessageAndDecodesNothing() {
        bind(false);
        QVideoSink sink;
        CodeScannerState state;
        state.setVideoSink(&sink);
        QSignalSpy detected(&state, &CodeScannerState::detected);
        state.start();
        QTRY_COMPARE(state.message(), CodeScannerPlugin::noCameraMessage());
        QVERIFY(!state.cameraAvailable());
        // The frame holds a readable code, so a count of zero comes from the missing camera and
        // not from the image.
        sink.setVideoFrame(frameOf(photoWith(QStringLiteral("x"))));
        QTest::qWait(200);
        QCOMPARE(detected.count(), 0);
    }
};

VELMAR_TEST_MAIN(TstCodeScannerState)
#include "tst_code_scanner_state.moc"
