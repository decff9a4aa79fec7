#pragma once

#include <QCoro/QCoroTask>
#include <QString>

namespace velmar {

// The app's side of one player of the audio plug-in. "sound" players hold a short WAV in
// memory and start with little delay; "stream" players play files and addresses as they come.
// The plug-in's player is made on the first load. Calls fail with the plug-in's message.
class AudioPlayerClient {
public:
    explicit AudioPlayerClient(QString kind = QStringLiteral("sound")) : m_kind(std::move(kind)) {}
    AudioPlayerClient(const AudioPlayerClient&) = delete;
    AudioPlayerClient& operator=(const AudioPlayerClient&) = delete;

    // A path beside the program, a file:, qrc: or https address.
    QCoro::Task<void> load(QString source);
    // Started without waiting for the plug-in: a slow answer never holds up the caller.
    void playFromStart();
    QCoro::Task<void> stop();
    QCoro::Task<void> setVolume(double volume);
    // Frees the plug-in's player; a later load makes a new one.
    QCoro::Task<void> release();
    bool created() const { return m_id > 0; }

private:
    QString m_kind;
    int m_id = 0;
};

}  // namespace velmar
