#include "core/_app/support/card_message_controller.h"

#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/services/speech_client.h"
#include "core/_app/support/message_text.h"

#include <QClipboard>
#include <QGuiApplication>

namespace velmar::support {

namespace detail_card_message {
// Started from a destructor, where nothing may wait: its end and its failure concern nobody.
void stopDetached(SpeechClient* speech) {
    auto finish = [](QCoro::Task<void> call) -> QCoro::Task<void> {
        try {
            co_await std::move(call);
        } catch (...) {
        }
    };
    finish(speech->stop());
}
}  // namespace detail_card_message

CardMessageController::CardMessageController(QObject* parent) : PageController(parent), m_speech(new SpeechClient(this)) {
    connect(m_speech, &SpeechClient::speakingChanged, this, &CardMessageController::speechChanged);
    connect(m_speech, &SpeechClient::completed, this, &CardMessageController::closePanel);
    // Another bubble (or the bible reader) took the engine: this reading is over.
    connect(m_speech, &SpeechClient::interrupted, this, &CardMessageController::closePanel);
    connect(m_speech, &SpeechClient::failed, this, [this](const QString& message) {
        closePanel();
        if (!message.isEmpty()) presenter::ErrorSink::instance()->toast(message);
    });
    SpeechClient* speech = m_speech;
    const double rate = m_rate;
    const double pitch = m_pitch;
    run(
        [speech, rate, pitch]() -> QCoro::Task<void> {
            co_await speech->setLanguage(QStringLiteral("pt-BR"));
            co_await speech->setRate(rate);
            co_await speech->setPitch(pitch);
        },
        RunOptions{Presentation::Silent, false, {}});
}

CardMessageController::~CardMessageController() {
    if (m_panelOpen) detail_card_message::stopDetached(m_speech);
}

void CardMessageController::setText(const QString& text) {
    if (m_text == text) return;
    m_text = text;
    emit textChanged();
}

QString CardMessageController::shownText() const { return cleanContent(m_text); }

bool CardMessageController::speaking() const { return m_speech->speaking(); }

QString CardMessageController::speechRateLabel() const { return QString::number(m_rate, 'f', 1) + QLatin1Char('x'); }
QString CardMessageController::pitchLabel() const { return QString::number(m_pitch, 'f', 1); }

presenter::PageController::RunOptions CardMessageController::speechOptions() {
    RunOptions options{Presentation::Toast, false, {}};
    options.onError = [this](const QString&) { closePanel(); };
    return options;
}

void CardMessageController::closePanel() {
    if (!m_panelOpen) return;
    m_panelOpen = false;
    emit speechChanged();
}

void CardMessageController::startReading() {
    m_panelOpen = true;
    SpeechClient* speech = m_speech;
    const QString words = removeMarkdown(cleanContent(m_text));
    run([speech, words]() { return speech->speak(words); }, speechOptions());
    emit speechChanged();
}

void CardMessageController::speak() {
    if (m_speech->speaking()) {
        SpeechClient* speech = m_speech;
        run([speech]() { return speech->pause(); }, speechOptions());
        emit speechChanged();
        return;
    }
    startReading();
}

void CardMessageController::stop() {
    SpeechClient* speech = m_speech;
    run([speech]() { return speech->stop(); }, speechOptions());
    closePanel();
}

void CardMessageController::updateSpeechRate(double rate) {
    if (qFuzzyCompare(rate, m_rate)) return;
    m_rate = rate;
    applyVoice([rate](SpeechClient* speech) { return speech->setRate(rate); });
}

void CardMessageController::updatePitch(double pitch) {
    if (qFuzzyCompare(pitch, m_pitch)) return;
    m_pitch = pitch;
    applyVoice([pitch](SpeechClient* speech) { return speech->setPitch(pitch); });
}

void CardMessageController::applyVoice(std::function<QCoro::Task<void>(SpeechClient*)> set) {
    SpeechClient* speech = m_speech;
    // While reading, the text starts again from its beginning with the new voice.
    const std::optional<QString> again =
        m_speech->speaking() ? std::optional<QString>(removeMarkdown(cleanContent(m_text))) : std::nullopt;
    run(
        [speech, set, again]() -> QCoro::Task<void> {
            co_await set(speech);
            if (!again) co_return;
            co_await speech->stop();
            co_await speech->speak(*again);
        },
        speechOptions());
    emit speechChanged();
}

void CardMessageController::copy() const {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(shownText());
    presenter::UiFeedback::instance()->showToast(QStringLiteral("Copiado"));
}

}  // namespace velmar::support

#include "moc_card_message_controller.cpp"
