#pragma once

#include "core/shared/presenter/state/page_controller.h"
#include "core/shared/services/audio_player_client.h"

#include <QPointer>
#include <QTimer>
#include <QVariantMap>
#include <QVideoSink>
#include <QtQml/qqmlregistration.h>

class QAudioOutput;
class QMediaPlayer;

namespace velmar::cloud {

// What both players show and set: volume 0..1, speed 0.5..2, their labels, the time labels.
class MediaViewerState : public presenter::PageController {
    Q_OBJECT
    // The cloud file as a map; only "url" is read.
    Q_PROPERTY(QVariantMap file READ file WRITE setFile NOTIFY fileChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playbackChanged)
    // Milliseconds; 0 until known.
    Q_PROPERTY(double duration READ duration NOTIFY playbackChanged)
    // Milliseconds, held within 0..duration for the seek bar.
    Q_PROPERTY(double position READ position NOTIFY playbackChanged)
    Q_PROPERTY(QString positionText READ positionText NOTIFY playbackChanged)
    Q_PROPERTY(QString durationText READ durationText NOTIFY playbackChanged)
    Q_PROPERTY(double volume READ volume NOTIFY settingsChanged)
    Q_PROPERTY(double speed READ speed NOTIFY settingsChanged)
    Q_PROPERTY(QString speedText READ speedText NOTIFY settingsChanged)
    Q_PROPERTY(QString volumeText READ volumeText NOTIFY settingsChanged)
    Q_PROPERTY(QString volumeIcon READ volumeIcon NOTIFY settingsChanged)

public:
    static constexpr qint64 kJumpMs = 10000;

    using PageController::PageController;

    QVariantMap file() const { return m_file; }
    void setFile(const QVariantMap& file);
    QString url() const { return m_file.value(QStringLiteral("url")).toString().trimmed(); }
    bool playing() const { return m_playing; }
    qint64 duration() const { return m_duration; }
    qint64 position() const;
    QString positionText() const;
    QString durationText() const;
    double volume() const { return m_volume; }
    double speed() const { return m_speed; }
    QString speedText() const;
    QString volumeText() const;
    QString volumeIcon() const;

    Q_INVOKABLE void togglePlayPause();
    Q_INVOKABLE void skipForward() { jump(kJumpMs); }
    Q_INVOKABLE void skipBackward() { jump(-kJumpMs); }
    Q_INVOKABLE void seekTo(qint64 positionMs);
    Q_INVOKABLE void setVolume(double volume);
    // Held within 0.5 and 2.0, rounded to the slider's steps of 0.1.
    Q_INVOKABLE void setSpeed(double speed);

signals:
    void fileChanged();
    void playbackChanged();
    void settingsChanged();

protected:
    void setPlayback(bool playing, qint64 duration, qint64 position);
    virtual void applyPlay(bool play) = 0;
    virtual void applySeek(qint64 positionMs) = 0;
    virtual void applyVolume(double volume) = 0;
    virtual void applySpeed(double speed) = 0;

private:
    void jump(qint64 delta);

    QVariantMap m_file;
    bool m_playing = false;
    qint64 m_duration = 0;
    qint64 m_position = 0;
    double m_volume = 1.0;
    double m_speed = 1.0;
};

// The audio viewer: a stream player of the audio plug-in, paused at start.
class AudioPageViewerCloudState : public MediaViewerState {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit AudioPageViewerCloudState(QObject* parent = nullptr);
    ~AudioPageViewerCloudState() override;

    // Loads the file and follows the player's state, duration and position.
    Q_INVOKABLE void initializeAudio();
    static QString loadFailedText() { return QStringLiteral("Erro ao carregar o áudio: "); }

protected:
    void applyPlay(bool play) override;
    void applySeek(qint64 positionMs) override;
    void applyVolume(double volume) override;
    void applySpeed(double speed) override;

private:
    void send(QCoro::Task<void> task);

    AudioPlayerClient m_player{QStringLiteral("stream")};
};

// The video viewer: Qt Multimedia's player drawn into the page's VideoSurface, paused at start,
// with its controls overlay (hidden at start) and at most one of the volume and speed panels.
class VideoPageViewerCloudState : public MediaViewerState {
    Q_OBJECT
    QML_ELEMENT
    // Where the frames go (the page's VideoSurface.videoSink).
    Q_PROPERTY(QVideoSink* videoSink READ videoSink WRITE setVideoSink NOTIFY videoSinkChanged)
    // The video has loaded: the player view replaces the progress indicator.
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    // The width over the height of the loaded video; 16:9 until known.
    Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY readyChanged)
    // A playback failure after loading, shown centred; "" while none.
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(bool controlsShown READ controlsShown NOTIFY panelsChanged)
    Q_PROPERTY(bool volumePanelOpen READ volumePanelOpen NOTIFY panelsChanged)
    Q_PROPERTY(bool speedPanelOpen READ speedPanelOpen NOTIFY panelsChanged)

public:
    static constexpr int kPositionPollMs = 500;

    explicit VideoPageViewerCloudState(QObject* parent = nullptr);
    ~VideoPageViewerCloudState() override;

    QVideoSink* videoSink() const { return m_sink; }
    void setVideoSink(QVideoSink* sink);
    bool ready() const { return m_ready; }
    double aspectRatio() const { return m_aspectRatio; }
    QString errorText() const { return m_errorText; }
    bool controlsShown() const { return m_controlsShown; }
    bool volumePanelOpen() const { return m_volumePanelOpen; }
    bool speedPanelOpen() const { return m_speedPanelOpen; }

    // Creates the player for the file's address and waits until the video has loaded.
    Q_INVOKABLE void initializeVideoPlayer();
    // A tap on the overlay outside its controls: flips the controls and closes both panels.
    Q_INVOKABLE void toggleControls();
    Q_INVOKABLE void toggleVolumePanel();
    Q_INVOKABLE void toggleSpeedPanel();

    static QString loadFailedText() { return QStringLiteral("Falha ao carregar o vídeo"); }

signals:
    void videoSinkChanged();
    void readyChanged();
    void errorTextChanged();
    void panelsChanged();

protected:
    void applyPlay(bool play) override;
    void applySeek(qint64 positionMs) override;
    void applyVolume(double volume) override;
    void applySpeed(double speed) override;

private:
    void readPlayer();

    QMediaPlayer* m_mediaPlayer = nullptr;
    QAudioOutput* m_audio = nullptr;
    QPointer<QVideoSink> m_sink;
    QTimer m_poll;
    bool m_ready = false;
    double m_aspectRatio = 16.0 / 9.0;
    QString m_errorText;
    bool m_controlsShown = false;
    bool m_volumePanelOpen = false;
    bool m_speedPanelOpen = false;
};

}  // namespace velmar::cloud
