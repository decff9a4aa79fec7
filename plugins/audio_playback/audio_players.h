#pragma once

#include "plugins/common/plugin_base.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class QAudioOutput;
class QMediaPlayer;
class QSoundEffect;

namespace velmar::plugins {

// The facts a WAV file's header gives; none when the bytes are not a PCM WAV.
struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    qint64 durationMs = 0;
};
std::optional<WavInfo> readWavHeader(const QString& path);

// One player of the audio plug-in. Events go out through `emitEvent` (name, payload without the id).
class AudioPlayer : public QObject {
    Q_OBJECT
public:
    using EventSink = std::function<void(const QString& event, const QVariantMap& payload)>;
    explicit AudioPlayer(EventSink sink) : m_sink(std::move(sink)) {}

    // Resolves with the duration in ms when the source tells it. Throws ChannelError on a source
    // that cannot be played, on a time-out, and when a newer load or a release overtakes it.
    virtual QCoro::Task<std::optional<qint64>> load(QUrl source) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void seek(qint64 positionMs) = 0;
    virtual void setVolume(double volume) = 0;
    virtual void setSpeed(double speed) = 0;
    virtual bool isPlaying() const = 0;
    // Null where the player cannot tell.
    virtual QVariant position() const = 0;
    virtual QVariant duration() const = 0;
    bool isLoaded() const { return m_loaded; }
    // Ends a load that waits, before the player goes away.
    void retire() { ++m_loadSerial; }

protected:
    void send(const QString& event, const QVariantMap& payload = {}) const {
        if (m_sink) m_sink(event, payload);
    }
    // Waits until `settled()` holds (true) or the time is up (false); `serial` is the load this
    // wait belongs to, so a newer load or a release ends the older wait with a failure.
    QCoro::Task<bool> waitUntil(std::function<bool()> settled, quint64 serial, int timeoutMs);
    quint64 nextLoad() {
        m_loaded = false;
        return ++m_loadSerial;
    }

    bool m_loaded = false;
    quint64 m_loadSerial = 0;

private:
    EventSink m_sink;
};

// A short sound decoded into memory and started with little delay. One player sounds one
// sound at a time: play starts it again from the beginning.
class SoundPlayer : public AudioPlayer {
    Q_OBJECT
public:
    explicit SoundPlayer(EventSink sink);
    ~SoundPlayer() override;
    QCoro::Task<std::optional<qint64>> load(QUrl source) override;
    void play() override;
    void pause() override;
    void stop() override;
    void seek(qint64 positionMs) override;
    void setVolume(double volume) override;
    void setSpeed(double speed) override;
    bool isPlaying() const override;
    QVariant position() const override { return {}; }
    QVariant duration() const override;

private:
    std::unique_ptr<QSoundEffect> m_effect;
    std::optional<qint64> m_duration;
    bool m_stopping = false;
};

// A file or network address played as it arrives, with seek, position and duration.
class StreamPlayer : public AudioPlayer {
    Q_OBJECT
public:
    explicit StreamPlayer(EventSink sink);
    ~StreamPlayer() override;
    QCoro::Task<std::optional<qint64>> load(QUrl source) override;
    void play() override;
    void pause() override;
    void stop() override;
    void seek(qint64 positionMs) override;
    void setVolume(double volume) override;
    void setSpeed(double speed) override;
    bool isPlaying() const override;
    QVariant position() const override;
    QVariant duration() const override;

private:
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
};

}  // namespace velmar::plugins
