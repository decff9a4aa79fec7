#pragma once

#include "plugins/common/plugin_base.h"

#include <QImage>
#include <QPointer>

namespace velmar::plugins {

// A decoded code: its text and format name ("QRCode", "EAN-13", ...); empty text when none.
struct ScannedCode {
    QString text;
    QString format;
};
// Finds a QR code or barcode in an image (any format; converted to grey first).
ScannedCode decodeCode(const QImage& image);

// QR codes and barcodes read from camera frames or photos. The scanner view shows the camera itself
// (a visual component) and hands its frames here.
// Methods: isAvailable → {available, message} (message: why scanning cannot happen);
// decodeFrame {image: QImage} → {text, format}, with an empty text when the frame holds no code;
// decodeImage {path} → {text, format}, failing with a clear message when no code is found.
class CodeScannerPlugin : public embedding::Plugin {
public:
    static void registerWithRegistrar(embedding::PluginRegistrar* registrar);
    explicit CodeScannerPlugin(embedding::MethodChannel* events);

    QCoro::Task<QVariant> handle(QString method, QVariant args);

    static QString noCameraMessage();

private:
    QPointer<embedding::MethodChannel> m_events;
};

}  // namespace velmar::plugins
