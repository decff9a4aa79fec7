#include "code_scanner_state.h"

#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <QCoro/QCoroTask>

namespace velmar::presenter {

namespace {
embedding::MethodChannel* scannerChannel() { return embedding::channel(QString::fromLatin1(plugins::names::kCodeScanner)); }
QString startMethod() { return QStringLiteral("start"); }

// Ends in done(message): "" when the camera started.
QCoro::Task<void> startScanner(std::function<void(QString)> done) {
    QString failure;
    try {
        co_await scannerChannel()->invokeMethod(startMethod());
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
        if (failure.isEmpty()) failure = QStringLiteral("Não foi possível usar a câmera.");
    }
    done(failure);
}
}  // namespace

CodeScannerState::CodeScannerState(QObject* parent) : QObject(parent) {
    connect(scannerChannel(), &embedding::MethodChannel::eventReceived, this, &CodeScannerState::onEvent);
}

CodeScannerState::~CodeScannerState() {
    if (m_scanning) stop();
}

void CodeScannerState::start() {
    const quint64 serial = ++m_serial;
    QPointer<CodeScannerState> self(this);
    startScanner([self, serial](QString failure) {
        if (!self || self->m_serial != serial) return;
        self->setState(failure.isEmpty(), failure);
    });
}

void CodeScannerState::stop() {
    ++m_serial;
    setState(false, {});
    // Fire and forget: stopping cannot fail in a way the user could act on.
    [](embedding::MethodChannel* ch) -> QCoro::Task<void> {
        try {
            co_await ch->invokeMethod(QString::fromLatin1("stop"));
        } catch (...) {
        }
    }(scannerChannel());
}

void CodeScannerState::onEvent(const QString& event, const QVariant& payload) {
    if (!m_scanning) return;
    const QVariantMap p = payload.toMap();
    if (event == QLatin1String("detected")) emit detected(p.value(QStringLiteral("text")).toString(), p.value(QStringLiteral("format")).toString());
    else if (event == QLatin1String("error")) setState(false, p.value(QStringLiteral("message")).toString());
}

void CodeScannerState::setState(bool scanning, const QString& message) {
    if (m_scanning == scanning && m_message == message) return;
    m_scanning = scanning;
    m_message = message;
    emit changed();
}

}  // namespace velmar::presenter
