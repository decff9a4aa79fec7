/*
 * Throttles camera frames into decode calls on a plugin channel and turns the replies into state
 * and signals for QML. start() asks the channel for a camera, and its reply opens the gate that
 * onFrame() checks before passing a frame on. Both requests go through one coroutine helper, whose
 * callback comes back later and finds the object through a QPointer. A failed decode closes the
 * gate again, and it stays closed until a later start() gets a positive answer.
 */
#include "core/shared/presenter/components/code_scanner_state.h"

#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <QDateTime>
#include <algorithm>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QCoro/QCoroTask>

namespace velmar::presenter {

namespace {
embedding::MethodChannel* scannerChannel() { return embedding::channel(QString::fromLatin1(plugins::names::kCodeScanner)); }
QString availabilityMethod() { return QStringLiteral("isAvailable"); }
QString frameMethod() { return QStringLiteral("decodeFrame"); }
QVariantMap frameArgs(const QImage& image) { return {{QStringLiteral("image"), image}}; }
QString cameraFailure() { return QStringLiteral("Não foi possível usar a câmera."); }

// Ends in done(result); a failed call gives an empty map.
QCoro::Task<void> call(QString method, QVariantMap args, std::function<void(QVariantMap, QString)> done) {
    QVariantMap result;
    QString failure;
    try {
        result = (co_await scannerChannel()->invokeMethod(method, args)).toMap();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    // Called outside the try block, so an exception thrown by the callback is not mistaken for a
    // failed channel call.
    done(result, failure);
}
}  // namespace

CodeScannerState::CodeScannerState(QObject* parent) : QObject(parent) {}

void CodeScannerState::setVideoSink(QVideoSink* sink) {
    if (m_sink == sink) return;
    // The old sink is disconnected first, otherwise its frames would keep arriving next to the new
    // one's.
    disconnect(m_frames);
    m_sink = sink;
    if (m_sink) m_frames = connect(m_sink, &QVideoSink::videoFrameChanged, this, &CodeScannerState::onFrame);
    emit videoSinkChanged();
}

void CodeScannerState::setIntervalMs(int ms) {
    // A negative interval becomes 0, which removes the time limit; m_decoding still keeps decodes
    // one at a time.
    ms = std::max(ms, 0);
    if (ms == m_intervalMs) return;
    m_intervalMs = ms;
    emit intervalMsChanged();
}

QCameraDevice CodeScannerState::cameraDevice() const {
    const QCameraDevice::Position wanted = m_frontCamera ? QCameraDevice::FrontFace : QCameraDevice::BackFace;
    for (const QCameraDevice& device : QMediaDevices::videoInputs())
        if (device.position() == wanted) return device;
    return QMediaDevices::defaultVideoInput();
}

void CodeScannerState::stop() {
    if (!m_running) return;
    m_running = false;
    emit changed();
}

void CodeScannerState::toggleTorch() {
    m_torchOn = !m_torchOn;
    emit changed();
}

void CodeScannerState::switchCamera() {
    m_frontCamera = !m_frontCamera;
    m_torchOn = false;
    emit changed();
}

void CodeScannerState::start() {
    if (!m_running) {
        m_running = true;
        emit changed();
    }
    // The reply may arrive after this object is destroyed; the QPointer is then null and the reply
    // is dropped.
    QPointer<CodeScannerState> self(this);
    call(availabilityMethod(), {}, [self](QVariantMap r, QString failure) {
        if (!self) return;
        // A reply without "available" reads as false, so it counts as no camera.
        if (!failure.isEmpty()) self->setAvailability(false, failure);
        else self->setAvailability(r.value(QStringLiteral("available")).toBool(), r.value(QStringLiteral("message")).toString());
    });
}

void CodeScannerState::onFrame(const QVideoFrame& frame) {
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (!m_available || !m_running || m_decoding || now - m_lastFrameMs < m_intervalMs) return;
    // Stamped before the conversion, so a frame that gives no image also uses up its turn. With
    // 250 ms and a frame every 33 ms, the next one taken comes 264 ms later.
    m_lastFrameMs = now;
    const QImage image = frame.toImage();
    if (image.isNull()) return;
    // Set before the call, because the callback may run before call() returns and its reset must
    // come last.
    m_decoding = true;
    QPointer<CodeScannerState> self(this);
    call(frameMethod(), frameArgs(image), [self](QVariantMap r, QString failure) {
        if (!self) return;
        self->m_decoding = false;
        if (failure.isEmpty()) self->onDecoded(r);
        else self->setAvailability(false, cameraFailure());
    });
}

void CodeScannerState::onDecoded(const QVariantMap& code) {
    if (!m_running) return;  // a decode that finished after stop()
    const QString text = code.value(QStringLiteral("text")).toString();
    // The same code held in front of the camera is reported once.
    if (text.isEmpty() || text == m_lastText) return;
    m_lastText = text;
    emit detected(text, code.value(QStringLiteral("format")).toString());
}

void CodeScannerState::setAvailability(bool available, const QString& message) {
    if (m_available == available && m_message == message) return;
    m_available = available;
    m_message = message;
    emit changed();
}

}  // namespace velmar::presenter

#include "moc_code_scanner_state.cpp"
