#include "core/shared/services/speech_client.h"

#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <QPointer>

namespace velmar {

namespace detail_speech_client {
// The client whose text the engine reads; one for the program, like the engine.
QPointer<SpeechClient>& owner() {
    static QPointer<SpeechClient> current;
    return current;
}

embedding::MethodChannel* speechChannel() {
    return embedding::channel(QLatin1String(plugins::names::kTextToSpeech));
}
}  // namespace detail_speech_client

using detail_speech_client::owner;

SpeechClient::SpeechClient(QObject* parent) : QObject(parent) {
    connect(detail_speech_client::speechChannel(), &embedding::MethodChannel::eventReceived, this,
            &SpeechClient::onEvent);
}

SpeechClient::~SpeechClient() {
    if (owns()) owner() = nullptr;
}

bool SpeechClient::owns() const { return owner() == this; }

void SpeechClient::setSpeaking(bool on) {
    if (m_speaking == on) return;
    m_speaking = on;
    emit speakingChanged();
}

void SpeechClient::release() {
    if (owns()) owner() = nullptr;
    m_phase = Phase::Idle;
    setSpeaking(false);
}

// Not a coroutine: the call's arguments are built here, outside any co_await.
QCoro::Task<QVariant> SpeechClient::call(const char* method, const char* key, const QVariant& value) {
    QVariantMap args;
    if (key) args.insert(QString::fromLatin1(key), value);
    return detail_speech_client::speechChannel()->invokeMethod(QString::fromLatin1(method), args);
}

QCoro::Task<void> SpeechClient::setLanguage(QString language) {
    co_await call("setLanguage", "language", language);
}

QCoro::Task<bool> SpeechClient::isLanguageAvailable(QString language) {
    const QVariant answer = co_await call("isLanguageAvailable", "language", language);
    co_return answer.toBool();
}

QCoro::Task<void> SpeechClient::setRate(double rate) {
    co_await call("setRate", "rate", rate);
}

QCoro::Task<void> SpeechClient::setPitch(double pitch) {
    co_await call("setPitch", "pitch", pitch);
}

QCoro::Task<void> SpeechClient::setVolume(double volume) {
    co_await call("setVolume", "volume", volume);
}

QCoro::Task<void> SpeechClient::speak(QString text) {
    SpeechClient* previous = owner();
    owner() = this;
    if (previous && previous != this) {
        previous->m_phase = Phase::Idle;
        previous->setSpeaking(false);
        emit previous->interrupted();
    }
    // Until the engine reports this text's start, an end or cancel it reports is the previous text's.
    m_phase = Phase::Requested;
    setSpeaking(true);
    const QPointer<SpeechClient> self(this);
    try {
        co_await call("speak", "text", text);
    } catch (...) {
        if (self && owns()) self->release();
        throw;
    }
}

QCoro::Task<void> SpeechClient::pause() {
    if (!owns()) co_return;
    m_phase = Phase::Paused;
    setSpeaking(false);
    co_await call("pause");
}

QCoro::Task<void> SpeechClient::resume() {
    if (!owns() || m_phase != Phase::Paused) co_return;
    m_phase = Phase::Reading;
    setSpeaking(true);
    co_await call("resume");
}

QCoro::Task<void> SpeechClient::stop() {
    if (!owns()) {
        // Another client's reading is not this one's to end.
        release();
        co_return;
    }
    // Given up before the engine answers, so the cancel it reports reaches nobody.
    release();
    co_await call("stop");
}

void SpeechClient::onEvent(const QString& event, const QVariant& payload) {
    if (!owns()) return;
    if (event == QLatin1String("start")) {
        if (m_phase == Phase::Requested) m_phase = Phase::Reading;
    } else if (event == QLatin1String("end")) {
        // A replaced text ends as "cancel"; an "end" is always the text being read.
        if (m_phase == Phase::Paused) return;
        release();
        emit completed();
    } else if (event == QLatin1String("cancel")) {
        if (m_phase != Phase::Reading) return;
        release();
        emit interrupted();
    } else if (event == QLatin1String("error")) {
        release();
        emit failed(payload.toMap().value(QStringLiteral("message")).toString());
    }
}

}  // namespace velmar

#include "moc_speech_client.cpp"
