/*
 * Runs a chat with an assistant service: sends a text, then polls the conversation until the wait
 * ends. sendMessage checks the input and starts openOrAdd, which creates the conversation or adds
 * to it and starts the timer; the timer calls poll, which re-arms it after a miss below the limit.
 * An answer, a failed poll or the attempt limit ends in stopPolling. m_polling marks a live wait,
 * and replies that find it false are dropped. The bubbles are rebuilt whole from m_messages by
 * rebuildBubbles.
 */
#include "core/_app/support/assistant_conversation.h"

#include "core/features/apis/api.h"
#include "core/features/apis/nerio_api.h"
#include "core/shared/utils/valid.h"
#include "core/_app/support/support_session.h"

namespace velmar::support {

namespace detail_assistant_conversation {
const QString kTimeOut = QStringLiteral("A resposta está demorando mais do que o esperado. Por favor, tente novamente.");
// The 6 in the text repeats kMinLength; change them together.
const QString kTooShort = QStringLiteral("A mensagem deve ter pelo menos 6 caracteres.");

QVariantMap bubbleRow(int key, const QString& text, bool mine) {
    return {{QStringLiteral("id"), key}, {QStringLiteral("text"), text}, {QStringLiteral("mine"), mine}};
}
}  // namespace detail_assistant_conversation

namespace dac = detail_assistant_conversation;

AssistantConversationController::AssistantConversationController(QObject* parent)
    : PageController(parent), m_bubbles(new presenter::RecordListModel(this)) {
    m_bubbles->setRoleKeys({QStringLiteral("id"), QStringLiteral("text"), QStringLiteral("mine")});
    // One poll at a time: the next one is timed from the reply of the last, so a slow service
    // never has polls piling up and each unanswered reply is one attempt.
    m_timer.setSingleShot(true);
    // With this default, 30 misses take at least 30 × 2 s = 60 s, plus the reply times.
    m_timer.setInterval(2000);
    connect(&m_timer, &QTimer::timeout, this, &AssistantConversationController::poll);
}

void AssistantConversationController::setAgent(const QString& agent) {
    if (m_agent == agent) return;
    m_agent = agent;
    emit agentChanged();
}

void AssistantConversationController::setBox(bool on) {
    if (m_box == on) return;
    m_box = on;
    rebuildBubbles();
    emit boxChanged();
}

void AssistantConversationController::setTitle(const QString& title) {
    if (m_title == title) return;
    m_title = title;
    rebuildBubbles();
    emit boxChanged();
}

void AssistantConversationController::setInputText(const QString& text) {
    if (m_input == text) return;
    m_input = text;
    emit inputTextChanged();
}

void AssistantConversationController::setPollIntervalMs(int ms) {
    if (ms <= 0 || ms == m_timer.interval()) return;
    m_timer.setInterval(ms);
    emit pollIntervalMsChanged();
}

void AssistantConversationController::setInputError(const QString& text) {
    if (m_inputError == text) return;
    m_inputError = text;
    emit inputErrorChanged();
}

// The fields are set before the rebuild because rebuildBubbles reads m_waiting. stateChanged goes
// out even when neither flag differs, since it also announces started, polling and attempts.
void AssistantConversationController::setState(bool sending, bool waiting) {
    const bool waitingChanged = waiting != m_waiting;
    m_sending = sending;
    m_waiting = waiting;
    if (waitingChanged && m_box) rebuildBubbles();
    emit stateChanged();
}

void AssistantConversationController::sendSuggestion(const QString& text) {
    setInputText(text);
    sendMessage();
}

void AssistantConversationController::sendMessage() {
    if (m_sending || m_waiting) return;
    if (!Valid::text(m_input, kMinLength)) {
        setInputError(dac::kTooShort);
        return;
    }
    setInputError({});
    setState(true, false);
    const QString text = m_box ? m_input.trimmed() : m_input;
    RunOptions options;
    // A failed send frees the controller for another try; the text is still in the field, as it is
    // cleared only after a reply.
    options.onError = [this](const QString&) { setState(false, false); };
    run([this, text](presenter::RequestGuard guard) { return openOrAdd(text, guard); }, options);
}

QCoro::Task<void> AssistantConversationController::openOrAdd(QString text, presenter::RequestGuard guard) {
    const QString church = session::churchIdText();
    // Decided before the wait, because the id assigned below would change the answer.
    const bool opening = !Valid::text(m_conversationId);
    ListNerioEntity reply;
    if (opening) {
        auto call = Api::nerio().create(m_agent, church, text);
        reply = co_await guard(std::move(call));
    } else {
        auto call = Api::nerio().insertMessage(m_agent, church, text, m_conversationId);
        reply = co_await guard(std::move(call));
    }
    if (opening) m_conversationId = reply.id;
    m_messages.append(MessageNerio::ofUser(text));
    // The pages keep the first message in the field until the answer comes.
    if (m_box || !opening) setInputText({});
    // Needed on the pages, where setState does not rebuild; in the box, setState then adds the
    // waiting bubble.
    rebuildBubbles();
    setState(false, true);
    if (!m_polling) {
        m_polling = true;
        m_attempts = 0;
        m_timer.start();
        // Sent again because polling and attempts were set after setState's signal.
        emit stateChanged();
    }
    emit scrollToEndRequested(scrollMs());
}

// Stopping the timer does not recall a request already sent; clearing m_polling makes its reply
// ignored. The conversation id stays, so the next message joins the same conversation.
void AssistantConversationController::stopPolling() {
    m_timer.stop();
    m_polling = false;
    m_attempts = 0;
    setState(m_sending, false);
}

void AssistantConversationController::poll() {
    const QString agent = m_agent;
    const QString church = session::churchIdText();
    const QString id = m_conversationId;
    RunOptions options;
    options.setsBusy = false;
    // A poll that fails ends the wait; a failure of an earlier poll after that shows nothing.
    options.presentation = Presentation::Silent;
    options.onError = [this](const QString& message) {
        if (!m_polling) return;
        stopPolling();
        presenter::ErrorSink::instance()->showError(message);
    };
    run(
        [this, agent, church, id](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto call = Api::nerio().list(agent, church, id);
            const ListNerioEntity reply = co_await guard(std::move(call));
            if (!m_polling) co_return;
            // The box also compares sizes, so an earlier answer is not taken for the new one:
            // after a second question m_messages holds 3, a reply with the 2 older messages is a
            // miss, and one with 4 ending in an answer succeeds.
            const bool answered = !reply.message.isEmpty() && reply.message.last().isAnswer() &&
                                  (!m_box || reply.message.size() > m_messages.size());
            if (answered) {
                showMessages(reply.message);
                stopPolling();
                if (!m_box) {
                    setInputText({});
                    emit focusInputRequested();
                }
                emit scrollToEndRequested(scrollMs());
                co_return;
            }
            // The 29th miss re-arms the timer; at the 30th, 30 < 30 fails and the time-out text is
            // shown.
            ++m_attempts;
            if (m_attempts < kMaxAttempts) {
                m_timer.start();
                emit stateChanged();
                co_return;
            }
            stopPolling();
            presenter::ErrorSink::instance()->showError(dac::kTimeOut);
        },
        options);
}

void AssistantConversationController::showMessages(QList<MessageNerio> messages) {
    m_messages = std::move(messages);
    rebuildBubbles();
}

// Ids restart at 0 and count rows. Two messages with 2 and 1 text parts give ids 0, 1, 2 on the
// pages and 0, 1 in the box, which leaves out parts that are not text.
void AssistantConversationController::rebuildBubbles() {
    QVariantList rows;
    int key = 0;
    for (const MessageNerio& m : m_messages) {
        if (m_box) {
            QStringList texts;
            for (const ContentNerio& part : m.content)
                if (part.type == QLatin1String("text")) texts << part.shownText();
            rows << dac::bubbleRow(key++, texts.join(QLatin1Char('\n')), m.isUser());
            continue;
        }
        for (const ContentNerio& part : m.content) rows << dac::bubbleRow(key++, part.shownText(), m.isUser());
    }
    if (m_box && m_waiting) rows << dac::bubbleRow(key++, m_title + QStringLiteral(" pensando..."), false);
    m_bubbles->setRecords(rows);
}

}  // namespace velmar::support

#include "moc_assistant_conversation.cpp"
