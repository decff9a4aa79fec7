/*
 * Reads QR codes and barcodes with ZXing, from a file path or from an image handed over in the
 * call. handle() moves the decoding to a worker thread with QtConcurrent and resumes with a
 * ScannedCode, whose empty text means that nothing was found. Both routes end in decodeCode; a
 * file is first loaded and turned upright by decodeFile.
 */
#include "plugins/code_scanner/code_scanner_plugin.h"

#include "plugins/plugin_names.h"

#include <QCameraDevice>
#include <QImageReader>
#include <QMediaDevices>
#include <QtConcurrent/QtConcurrentRun>
#include <QCoroFuture>

// Must stand before the ZXing header: it makes text() return UTF-8 as std::string, which
// fromStdString expects.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

namespace velmar::plugins {

namespace {
QVariantMap toMap(const ScannedCode& c) { return {{QStringLiteral("text"), c.text}, {QStringLiteral("format"), c.format}}; }
}  // namespace

ScannedCode decodeCode(const QImage& image) {
    if (image.isNull()) return {};
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    // The view does not copy pixels, so gray must outlive it. The row length is passed because
    // QImage pads rows to four bytes: a width of 101 gives 104.
    const ZXing::Result r = ZXing::ReadBarcode(
        ZXing::ImageView(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                         static_cast<int>(gray.bytesPerLine())),
        hints);
    if (!r.isValid()) return {};
    return {QString::fromStdString(r.text()), QString::fromLatin1(ZXing::ToString(r.format()))};
}

void CodeScannerPlugin::registerWithRegistrar(embedding::PluginRegistrar* registrar) {
    bindPlugin(registrar, std::make_unique<CodeScannerPlugin>(registrar->channel()));
}

CodeScannerPlugin::CodeScannerPlugin(embedding::MethodChannel* events) : m_events(events) {}

QString CodeScannerPlugin::noCameraMessage() {
    return QStringLiteral("Nenhuma câmera foi encontrada neste computador. Conecte uma câmera para ler o código.");
}

namespace {
ScannedCode decodeFile(const QString& path) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // An unreadable file gives a null image, hence an empty result and not an error of its own.
    return decodeCode(reader.read());
}

[[noreturn]] void nothingFound() {
    throw ChannelError(QStringLiteral("not_found"), QStringLiteral("Nenhum código foi encontrado na imagem."));
}

QVariantMap availability() {
    const bool available = !QMediaDevices::videoInputs().isEmpty();
    return {{QStringLiteral("available"), available},
            {QStringLiteral("message"), available ? QString() : CodeScannerPlugin::noCameraMessage()}};
}

QImage frameArg(const QVariant& args) { return requireArg(args, "image").value<QImage>(); }
}  // namespace

QCoro::Task<QVariant> CodeScannerPlugin::handle(QString method, QVariant args) {
    // Decoding takes tens of milliseconds on a large image: never on the UI thread.
    if (method == QLatin1String("decodeImage")) {
        const QString path = requireArg(args, "path").toString();
        const ScannedCode code = co_await QtConcurrent::run(&decodeFile, path);
        // A photo without a code fails, while decodeFrame returns the empty text.
        if (code.text.isEmpty()) nothingFound();
        co_return toMap(code);
    }
    if (method == QLatin1String("decodeFrame")) {
        const QImage image = frameArg(args);
        const ScannedCode code = co_await QtConcurrent::run(&decodeCode, image);
        co_return toMap(code);
    }
    if (method == QLatin1String("isAvailable")) co_return availability();
    unknownMethod(QLatin1String(names::kCodeScanner), method);
}

}  // namespace velmar::plugins
