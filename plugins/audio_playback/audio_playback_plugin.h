#pragma once

#include "plugins/common/plugin_base.h"

#include "core/infra/http/bounded_download.h"

#include <QObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QUrl>

#include <chrono>
#include <functional>
#include <map>
#include <memory>

class QNetworkAccessManager;

namespace velmar::plugins {

class AudioPlayer;

// Audio players for the app, of two kinds:
//   "sound": a short WAV held in memory and started with little delay; several players may
//            sound at once (metronome clicks, tuner, games);
//   "stream": a file or network address played as it arrives, with seek, position and
//            duration (the cloud audio viewer, media).
// Methods (every one but create takes the player's {id}):
//   create {kind} -> id
//   load {id, source} -> {duration: ms or null}; source: a local path (relative ones beside the
//        executable), a file: or qrc: address, or an http(s) address (a sound is fetched first)
//   play, pause, stop, seek {position ms}, setVolume {volume 0..1}, setSpeed {speed} (streams)
//   state -> {playing, position: ms or null, duration: ms or null}
//   release
// Events, each with the player's "id": "state" {playing}, "duration" {duration},
// "position" {position}, "completed", "error" {message}.
// Nothing of the media stack is touched before the first create: start-up pays nothing for it.
class AudioPlaybackPlugin : public QObject, public embedding::Plugin {
    Q_OBJECT
public:
    static void registerWithRegistrar(embedding::PluginRegistrar* registrar);
    explicit AudioPlaybackPlugin(embedding::MethodChannel* events);
    ~AudioPlaybackPlugin() override;

    QCoro::Task<QVariant> handle(QString method, QVariant args);

    // Tests: whether an audio output exists (the system's answer by default).
    void setOutputProbe(std::function<bool()> probe) { m_hasOutput = std::move(probe); }
    // Tests: how long one whole sound download may take.
    void setFetchDeadline(std::chrono::milliseconds deadline) { m_fetchDeadline = deadline; }
    // Largest sound fetched from the network, in bytes: the limit of an audio file.
    static constexpr qint64 kMaxSoundBytes = http::download_limits::kAudio;
    // How long fetching one may take, start to end.
    static constexpr std::chrono::milliseconds kFetchDeadline{std::chrono::minutes(2)};

private:
    AudioPlayer* player(const QVariant& args) const;
    QCoro::Task<QVariant> load(int id, QString source);
    QCoro::Task<QUrl> fetchSound(QUrl url);
    static QUrl localSource(const QString& source);

    QPointer<embedding::MethodChannel> m_events;
    std::function<bool()> m_hasOutput;
    std::map<int, std::unique_ptr<AudioPlayer>> m_players;
    int m_nextId = 1;
    QNetworkAccessManager* m_network = nullptr;
    std::unique_ptr<QTemporaryDir> m_fetched;
    int m_fetches = 0;
    std::chrono::milliseconds m_fetchDeadline = kFetchDeadline;
};

}  // namespace velmar::plugins
