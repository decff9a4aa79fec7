#include "code_scanner/code_scanner_plugin.h"

#include "plugin_names.h"

#include <QCamera>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtConcurrent/QtConcurrentRun>
#include <QCoroFuture>

#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

namespace velmar::plugins {

namespace {
constexpr int kFrameIntervalMs = 150;  // a few decodes a second are plenty for a held code

QVariantMap toMap(const ScannedCode& c) { return {{QStringLiteral("text"), c.text}, {QStringLiteral("format"), c.format}}; }
}  // namespace

ScannedCode decodeCode(const QImage& image) {
    if (image.isNull()) return {};
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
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

CodeScannerPlugin::CodeScannerPlugin(embedding::MethodChannel* events) : m_events(events) {
    QObject::connect(&m_decoding, &QFutureWatcher<ScannedCode>::finished, &m_decoding, [this] { onDecoded(); });
}

CodeScannerPlugin::~CodeScannerPlugin() {
    stop();
    m_decoding.waitForFinished();
}

QString CodeScannerPlugin::noCameraMessage() {
    return QStringLiteral("Nenhuma câmera foi encontrada neste computador. Conecte uma câmera para ler o código.");
}

namespace {
ScannedCode decodeFile(const QString& path) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return decodeCode(reader.read());
}

[[noreturn]] void nothingFound() {
    throw ChannelError(QStringLiteral("not_found"), QStringLiteral("Nenhum código foi encontrado na imagem."));
}
}  // namespace

QCoro::Task<QVariant> CodeScannerPlugin::handle(QString method, QVariant args) {
    if (method == QLatin1String("decodeImage")) {
        const QString path = requireArg(args, "path").toString();
        // Reading and decoding a photo takes a while: not on the UI thread.
        const ScannedCode code = co_await QtConcurrent::run(&decodeFile, path);
        if (code.text.isEmpty()) nothingFound();
        co_return toMap(code);
    }
    co_return call(method, args);
}

QVariant CodeScannerPlugin::call(const QString& method, const QVariant& args) {
    if (method == QLatin1String("isAvailable")) {
        const bool available = !QMediaDevices::videoInputs().isEmpty();
        return QVariantMap{{QStringLiteral("available"), available},
                           {QStringLiteral("message"), available ? QString() : noCameraMessage()}};
    }
    if (method == QLatin1String("start")) {
        start();
        return true;
    }
    if (method == QLatin1String("stop")) {
        stop();
        return true;
    }
    unknownMethod(QLatin1String(names::kCodeScanner), method);
}

void CodeScannerPlugin::start() {
    if (m_camera && m_camera->isActive()) return;
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull()) throw ChannelError(QStringLiteral("no_camera"), noCameraMessage());
    m_lastText.clear();
    m_session = std::make_unique<QMediaCaptureSession>();
    m_camera = std::make_unique<QCamera>(device);
    m_sink = std::make_unique<QVideoSink>();
    m_session->setCamera(m_camera.get());
    m_session->setVideoSink(m_sink.get());
    QObject::connect(m_sink.get(), &QVideoSink::videoFrameChanged, m_sink.get(), [this](const QVideoFrame& f) { onFrame(f); });
    QObject::connect(m_camera.get(), &QCamera::errorOccurred, m_camera.get(), [this](QCamera::Error, const QString&) {
        if (m_events) m_events->sendEvent(QStringLiteral("error"),
            QVariantMap{{QStringLiteral("message"), QStringLiteral("Não foi possível usar a câmera.")}});
    });
    m_camera->start();
}

void CodeScannerPlugin::stop() {
    if (m_camera) m_camera->stop();
    m_session.reset();
    m_sink.reset();
    m_camera.reset();
}

void CodeScannerPlugin::onFrame(const QVideoFrame& frame) {
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (m_decoding.isRunning() || now - m_lastFrameMs < kFrameIntervalMs) return;
    m_lastFrameMs = now;
    const QImage image = frame.toImage();
    if (image.isNull()) return;
    m_decoding.setFuture(QtConcurrent::run(&decodeCode, image));  // off the UI thread
}

void CodeScannerPlugin::onDecoded() {
    const ScannedCode code = m_decoding.result();
    // The same code held in front of the camera is reported once.
    if (code.text.isEmpty() || code.text == m_lastText || !m_events || !m_camera) return;
    m_lastText = code.text;
    m_events->sendEvent(QStringLiteral("detected"), toMap(code));
}

}  // namespace velmar::plugins
