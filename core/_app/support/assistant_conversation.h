#pragma once

#include "core/features/_nerio/domain/entities/message_nerio.h"
#include "core/shared/presenter/state/page_controller.h"
#include "core/shared/presenter/state/record_list_model.h"

#include <QTimer>

namespace velmar::support {

// One conversation with an assistant: the first message opens it, later ones join it, and the
// answer is polled `pollIntervalMs` after the last poll's reply until the assistant replies or 30
// polls have missed.
// The chat pages and the module box run it; `box` switches to the box's variant (trimmed text,
// field cleared on send, success only with more messages than shown, one bubble per message
// and a "pensando..." bubble while waiting).
class AssistantConversationController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The assistant's identifier ("nerio", "lumenAi", ...); set once by the page.
    Q_PROPERTY(QString agent READ agent WRITE setAgent NOTIFY agentChanged)
    Q_PROPERTY(bool box READ box WRITE setBox NOTIFY boxChanged)
    // The box's title; its waiting bubble reads "<title> pensando...".
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY boxChanged)
    // The input field's text, as typed.
    Q_PROPERTY(QString inputText READ inputText WRITE setInputText NOTIFY inputTextChanged)
    // The field's error line; "" when none.
    Q_PROPERTY(QString inputError READ inputError NOTIFY inputErrorChanged)
    // Rows {text, mine}: one per text part (pages) or per message (box).
    Q_PROPERTY(velmar::presenter::RecordListModel* bubbles READ bubbles CONSTANT)
    // A conversation has been opened (the pages then hide their greeting).
    Q_PROPERTY(bool started READ started NOTIFY stateChanged)
    // A create or insert is under way.
    Q_PROPERTY(bool sending READ sending NOTIFY stateChanged)
    // The answer is awaited.
    Q_PROPERTY(bool waiting READ waiting NOTIFY stateChanged)
    Q_PROPERTY(bool polling READ polling NOTIFY stateChanged)
    // Unsuccessful polls of the current wait.
    Q_PROPERTY(int attempts READ attempts NOTIFY stateChanged)
    // Time from a poll's reply to the next poll; tests shorten it.
    Q_PROPERTY(int pollIntervalMs READ pollIntervalMs WRITE setPollIntervalMs NOTIFY pollIntervalMsChanged)
public:
    static constexpr int kMaxAttempts = 30;
    static constexpr int kMinLength = 6;

    explicit AssistantConversationController(QObject* parent = nullptr);

    QString agent() const { return m_agent; }
    void setAgent(const QString& agent);
    bool box() const { return m_box; }
    void setBox(bool on);
    QString title() const { return m_title; }
    void setTitle(const QString& title);
    QString inputText() const { return m_input; }
    void setInputText(const QString& text);
    QString inputError() const { return m_inputError; }
    presenter::RecordListModel* bubbles() const { return m_bubbles; }
    bool started() const { return !m_conversationId.isEmpty(); }
    bool sending() const { return m_sending; }
    bool waiting() const { return m_waiting; }
    bool polling() const { return m_polling; }
    int attempts() const { return m_attempts; }
    int pollIntervalMs() const { return m_timer.interval(); }
    void setPollIntervalMs(int ms);
    QString conversationId() const { return m_conversationId; }
    const QList<MessageNerio>& messages() const { return m_messages; }

    // Sends the field's text: opens the conversation or adds to it.
    Q_INVOKABLE void sendMessage();
    // A suggestion chip: its text replaces the field's, then it is sent as if typed.
    Q_INVOKABLE void sendSuggestion(const QString& text);

signals:
    void agentChanged();
    void boxChanged();
    void inputTextChanged();
    void inputErrorChanged();
    void stateChanged();
    void pollIntervalMsChanged();
    // The list should scroll to its end in `durationMs` (ease-out).
    void scrollToEndRequested(int durationMs);
    // The pages give the keyboard focus back to the field after an answer.
    void focusInputRequested();

private:
    QCoro::Task<void> openOrAdd(QString text, presenter::RequestGuard guard);
    void poll();
    void stopPolling();
    void setInputError(const QString& text);
    void setState(bool sending, bool waiting);
    void showMessages(QList<MessageNerio> messages);
    void rebuildBubbles();
    int scrollMs() const { return m_box ? 200 : 100; }

    presenter::RecordListModel* m_bubbles;
    QTimer m_timer;
    QList<MessageNerio> m_messages;
    QString m_agent;
    QString m_title;
    QString m_input;
    QString m_inputError;
    QString m_conversationId;
    int m_attempts = 0;
    bool m_box = false;
    bool m_sending = false;
    bool m_waiting = false;
    bool m_polling = false;
};

}  // namespace velmar::support
