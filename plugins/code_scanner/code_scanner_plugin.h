#pragma once

#include "common/plugin_base.h"

#include <QFutureWatcher>
#include <QImage>
#include <QPointer>

#include <memory>

class QCamera;
class QMediaCaptureSession;
class QVideoSink;
class QVideoFrame;

namespace velmar::plugins {

// A decoded code: its text and format name ("QRCode", "EAN-13", ...); empty text when none.
struct ScannedCode {
    QString text;
    QString format;
};
// Finds a QR code or barcode in an image (any format; converted to grey first).
ScannedCode decodeCode(const QImage& image);

// QR codes and barcodes from the camera.
// Methods: isAvailable → {available, message}; start → true (frames are decoded until stop; each
// new code is sent as the event "detected" {text, format}); stop; decodeImage {path} → {text, format}.
// Where no camera exists, start fails with a clear message.
class CodeScannerPlugin : public embedding::Plugin {
public:
    static void registerWithRegistrar(embedding::PluginRegistrar* registrar);
    explicit CodeScannerPlugin(embedding::MethodChannel* events);
    ~CodeScannerPlugin() override;

    QCoro::Task<QVariant> handle(QString method, QVariant args);

    static QString noCameraMessage();

private:
    QVariant call(const QString& method, const QVariant& args);
    void start();
    void stop();
    void onFrame(const QVideoFrame& frame);
    void onDecoded();

    QPointer<embedding::MethodChannel> m_events;
    std::unique_ptr<QMediaCaptureSession> m_session;
    std::unique_ptr<QCamera> m_camera;
    std::unique_ptr<QVideoSink> m_sink;
    QFutureWatcher<ScannedCode> m_decoding;
    QString m_lastText;
    qint64 m_lastFrameMs = 0;
};

}  // namespace velmar::plugins
