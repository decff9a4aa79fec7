#pragma once

#include "core/shared/presenter/state/page_controller.h"

#include <functional>
#include <optional>

namespace velmar {
class SpeechClient;
}

namespace velmar::support {

// One chat bubble: its text without citation markers, copying it, and reading it aloud with
// the speed and pitch of its panel. The engine reads one text for the whole program; a bubble
// that goes away stops its own reading.
class CardMessageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The text as the assistant wrote it (markdown, citation markers included).
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    // The text as shown and copied.
    Q_PROPERTY(QString shownText READ shownText NOTIFY textChanged)
    // This bubble's text is being read (false while paused).
    Q_PROPERTY(bool speaking READ speaking NOTIFY speechChanged)
    // A reading was started and has neither been stopped nor finished.
    Q_PROPERTY(bool panelOpen READ panelOpen NOTIFY speechChanged)
    // 0.5 to 2.0; 1.0 at first.
    Q_PROPERTY(double speechRate READ speechRate NOTIFY speechChanged)
    Q_PROPERTY(double pitch READ pitch NOTIFY speechChanged)
    Q_PROPERTY(QString speechRateLabel READ speechRateLabel NOTIFY speechChanged)  // "1.5x"
    Q_PROPERTY(QString pitchLabel READ pitchLabel NOTIFY speechChanged)            // "1.5"
public:
    explicit CardMessageController(QObject* parent = nullptr);
    ~CardMessageController() override;

    QString text() const { return m_text; }
    void setText(const QString& text);
    QString shownText() const;
    bool speaking() const;
    bool panelOpen() const { return m_panelOpen; }
    double speechRate() const { return m_rate; }
    double pitch() const { return m_pitch; }
    QString speechRateLabel() const;
    QString pitchLabel() const;

    // Reads the text, or pauses while reading.
    Q_INVOKABLE void speak();
    Q_INVOKABLE void stop();
    // A new value takes effect at once: a reading in progress starts again from the beginning.
    Q_INVOKABLE void updateSpeechRate(double rate);
    Q_INVOKABLE void updatePitch(double pitch);
    // The shown text (markdown marks kept) to the clipboard, with the toast "Copiado".
    Q_INVOKABLE void copy() const;

signals:
    void textChanged();
    void speechChanged();

private:
    void startReading();
    void closePanel();
    RunOptions speechOptions();
    void applyVoice(std::function<QCoro::Task<void>(SpeechClient*)> set);

    SpeechClient* m_speech;
    QString m_text;
    double m_rate = 1.0;
    double m_pitch = 1.0;
    bool m_panelOpen = false;
};

}  // namespace velmar::support
