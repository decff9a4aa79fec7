#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QVariant>

namespace velmar {

// The app's side of the text-to-speech plug-in. Each reader (the bible page, a chat bubble)
// holds its own client. The engine is one for the whole program: the client that spoke last
// owns it, and only the owner hears how its reading ended. A client that takes the engine
// from another ends the other's reading (`interrupted`).
// Calls fail with the plug-in's message (embedding::ChannelError), e.g. when no engine exists.
class SpeechClient : public QObject {
    Q_OBJECT
    // A text of this client is being read, or has been sent to the engine; false once it
    // ended, was paused, stopped or taken over.
    Q_PROPERTY(bool speaking READ speaking NOTIFY speakingChanged)
public:
    explicit SpeechClient(QObject* parent = nullptr);
    ~SpeechClient() override;

    bool speaking() const { return m_speaking; }

    // "pt-BR" and the like.
    QCoro::Task<void> setLanguage(QString language);
    QCoro::Task<bool> isLanguageAvailable(QString language);
    // Rate and pitch: multiples of the voice's normal, 0.5 to 2.0.
    QCoro::Task<void> setRate(double rate);
    QCoro::Task<void> setPitch(double pitch);
    QCoro::Task<void> setVolume(double volume);

    QCoro::Task<void> speak(QString text);
    // Pause and resume act only on this client's own reading.
    QCoro::Task<void> pause();
    QCoro::Task<void> resume();
    // Stops this client's reading; another client's reading goes on.
    QCoro::Task<void> stop();

signals:
    void speakingChanged();
    // This client's text was read to its end.
    void completed();
    // This client's reading was stopped from elsewhere or taken over by another client.
    void interrupted();
    void failed(const QString& message);

private:
    enum class Phase { Idle, Requested, Reading, Paused };
    QCoro::Task<QVariant> call(const char* method, const char* key = nullptr, const QVariant& value = {});
    void onEvent(const QString& event, const QVariant& payload);
    void setSpeaking(bool on);
    void release();
    bool owns() const;

    Phase m_phase = Phase::Idle;
    bool m_speaking = false;
};

}  // namespace velmar
