/*
 * Drives the audio and video viewers through a shared base that holds the playback values and
 * settings. A control call goes to the base, which bounds the value and passes it to the
 * subclass's apply method; what the player then reports comes back through setPlayback, which
 * notifies the page. Audio follows events of the audio plug-in, video follows Qt Multimedia
 * signals and a timer. Both initialize methods read the address when called, so setFile has to
 * come first, and a later setFile does not load the new file by itself.
 */
#include "dashboard/features/cloud/media_viewer_states.h"

#include "dashboard/features/cloud/file_viewer_rules.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QSize>

#include <cmath>

namespace velmar::cloud {

namespace detail_media_viewer_states {
Q_LOGGING_CATEGORY(lcMediaViewer, "velmar.cloud.media")
}

void MediaViewerState::setFile(const QVariantMap& file) {
    if (file == m_file) return;
    m_file = file;
    emit fileChanged();
}

// Only the seek bar's value is held to the duration; the text uses the stored position. At 3000 ms
// with the duration still 0, the bar stands at 0 while the text reads 00:03.
qint64 MediaViewerState::position() const { return seekBarValue(m_position, m_duration); }
QString MediaViewerState::positionText() const { return formatDuration(m_position); }
QString MediaViewerState::durationText() const { return formatDuration(m_duration); }
QString MediaViewerState::speedText() const { return cloud::speedText(m_speed); }
QString MediaViewerState::volumeText() const { return volumePercentText(m_volume); }
QString MediaViewerState::volumeIcon() const { return cloud::volumeIcon(m_volume); }

void MediaViewerState::setPlayback(bool playing, qint64 duration, qint64 position) {
    duration = std::max<qint64>(0, duration);
    position = std::max<qint64>(0, position);
    // The video timer gets here twice a second, so an unchanged reading must not make the page
    // re-evaluate its bindings.
    if (playing == m_playing && duration == m_duration && position == m_position) return;
    m_playing = playing;
    m_duration = duration;
    m_position = position;
    emit playbackChanged();
}

// m_playing is not flipped here: it changes when the player reports its new state through
// setPlayback, so a refused command leaves the button as it was.
void MediaViewerState::togglePlayPause() { applyPlay(!m_playing); }

void MediaViewerState::jump(qint64 delta) {
    // A jump past either end does nothing, so skipForward has no effect in the last ten seconds.
    if (const auto target = jumpTarget(m_position, m_duration, delta)) applySeek(*target);
}

// Only the lower bound is held here; a position beyond the duration is passed on to the player.
void MediaViewerState::seekTo(qint64 positionMs) { applySeek(std::max<qint64>(0, positionMs)); }

void MediaViewerState::setVolume(double volume) {
    volume = std::clamp(volume, 0.0, 1.0);
    if (volume != m_volume) {
        m_volume = volume;
        emit settingsChanged();
    }
    // Sent even when the value is unchanged; only the signal is limited to real changes.
    applyVolume(volume);
}

void MediaViewerState::setSpeed(double speed) {
    // Rounded first, then held: 1.26 becomes 12.6, then 13, then 1.3, while 0.44 rounds to 0.4 and
    // is raised to 0.5.
    speed = std::clamp(std::round(speed * 10) / 10, 0.5, 2.0);
    if (speed != m_speed) {
        m_speed = speed;
        emit settingsChanged();
    }
    applySpeed(speed);
}

AudioPageViewerCloudState::AudioPageViewerCloudState(QObject* parent) : MediaViewerState(parent) {}

namespace detail_media_viewer_states {
// Takes the task by value, so the coroutine owns it after the viewer is gone. A failure ends in
// the log because nobody is left to show it to.
QCoro::Task<void> releaseQuietly(QCoro::Task<void> releasing) {
    try {
        co_await std::move(releasing);
    } catch (const std::exception& e) {
        qCInfo(lcMediaViewer) << "audio player not released:" << e.what();
    }
}
}  // namespace detail_media_viewer_states

AudioPageViewerCloudState::~AudioPageViewerCloudState() {
    // A page closed before its player was created has nothing to release.
    if (!m_player.created()) return;
    // The plug-in's player goes with the view; nothing waits for the answer.
    QCoro::connect(detail_media_viewer_states::releaseQuietly(m_player.release()), QCoreApplication::instance(), [] {});
}

void AudioPageViewerCloudState::initializeAudio() {
    const QString address = url();
    RunOptions options{.presentation = Presentation::Silent};
    options.onError = [](const QString& message) { presenter::ErrorSink::instance()->toast(loadFailedText() + message); };
    run(
        [this, address](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto pending = m_player.load(address);
            co_await guard(std::move(pending));
            // The events come only while the page exists: it is their context.
            m_player.onEvent(this, [this](const QString& event, const QVariantMap& payload) {
                // The duration and position events carry their value under their own name, the
                // state event under "playing". Each event changes one of the three values and
                // hands the other two back as they are.
                const QVariant value = payload.value(event);
                if (event == u"state") setPlayback(payload.value(QStringLiteral("playing")).toBool(), duration(), position());
                else if (event == u"duration") setPlayback(playing(), value.isNull() ? 0 : value.toLongLong(), position());
                else if (event == u"position") setPlayback(playing(), duration(), value.toLongLong());
            });
        },
        std::move(options));
}

void AudioPageViewerCloudState::send(QCoro::Task<void> task) {
    // A control the plug-in refuses (no output device, say) is shown, never lost.
    run([t = std::make_shared<QCoro::Task<void>>(std::move(task))]() -> QCoro::Task<void> { co_await std::move(*t); },
        RunOptions{.presentation = Presentation::Toast, .setsBusy = false});
}

void AudioPageViewerCloudState::applyPlay(bool play) { send(play ? m_player.play() : m_player.pause()); }
void AudioPageViewerCloudState::applySeek(qint64 positionMs) { send(m_player.seek(positionMs)); }
void AudioPageViewerCloudState::applyVolume(double volume) { send(m_player.setVolume(volume)); }
void AudioPageViewerCloudState::applySpeed(double speed) { send(m_player.setSpeed(speed)); }

VideoPageViewerCloudState::VideoPageViewerCloudState(QObject* parent) : MediaViewerState(parent) {
    // No position signal is connected, so this timer is what moves the time label and the seek bar
    // during playback.
    m_poll.setInterval(kPositionPollMs);
    connect(&m_poll, &QTimer::timeout, this, &VideoPageViewerCloudState::readPlayer);
}

VideoPageViewerCloudState::~VideoPageViewerCloudState() {
    m_poll.stop();
    if (m_mediaPlayer) {
        // Disconnected before stopping, so the state change that stop causes cannot call into an
        // object being destroyed. The player itself is a child and is deleted with this object.
        m_mediaPlayer->disconnect(this);
        m_mediaPlayer->stop();
    }
}

void VideoPageViewerCloudState::setVideoSink(QVideoSink* sink) {
    if (sink == m_sink) return;
    // The sink may come before or after the player: it is kept here for initializeVideoPlayer and
    // also given to a player that already exists.
    m_sink = sink;
    if (m_mediaPlayer) m_mediaPlayer->setVideoSink(sink);
    emit videoSinkChanged();
}

void VideoPageViewerCloudState::initializeVideoPlayer() {
    // One player for the life of this object; a second call does nothing, even after setFile.
    if (m_mediaPlayer) return;
    const QUrl address(url(), QUrl::StrictMode);
    // An address that cannot be read leaves the progress indicator, without a toast.
    if (!address.isValid() || address.scheme().isEmpty()) return;
    m_mediaPlayer = new QMediaPlayer(this);
    m_audio = new QAudioOutput(this);
    // Volume and speed chosen before this point were only stored by the base, so they are handed
    // over now.
    m_audio->setVolume(float(volume()));
    m_mediaPlayer->setAudioOutput(m_audio);
    m_mediaPlayer->setPlaybackRate(speed());
    if (m_sink) m_mediaPlayer->setVideoSink(m_sink);
    connect(m_mediaPlayer, &QMediaPlayer::playbackStateChanged, this, &VideoPageViewerCloudState::readPlayer);
    connect(m_mediaPlayer, &QMediaPlayer::durationChanged, this, &VideoPageViewerCloudState::readPlayer);
    connect(m_mediaPlayer, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        // The first status that means loaded media passes once; m_ready stops later ones, such as
        // buffering or the end of the media.
        if (m_ready || status == QMediaPlayer::LoadingMedia || status == QMediaPlayer::NoMedia) return;
        if (status == QMediaPlayer::InvalidMedia) return;  // the error signal tells
        const QSize size = m_mediaPlayer->metaData().value(QMediaMetaData::Resolution).toSize();
        // Without a known size the 16:9 default stays. The cast avoids integer division, which
        // would turn 1920 by 1080 into 1 instead of about 1.78.
        if (!size.isEmpty()) m_aspectRatio = double(size.width()) / size.height();
        m_ready = true;
        m_poll.start();
        // Read before readyChanged, so the player view appears with its duration already known.
        readPlayer();
        emit readyChanged();
    });
    connect(m_mediaPlayer, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& message) {
        qCInfo(detail_media_viewer_states::lcMediaViewer) << "video failed:" << message;
        // Before loading there is no player view to hold a message, so a toast tells; afterwards
        // the text is shown in the page.
        if (!m_ready) {
            presenter::ErrorSink::instance()->toast(loadFailedText());
            return;
        }
        m_errorText = message.isEmpty() ? QStringLiteral("Erro ao reproduzir o vídeo.") : message;
        emit errorTextChanged();
    });
    // Set last, so whatever loading signals at once finds its handlers connected.
    m_mediaPlayer->setSource(address);
}

void VideoPageViewerCloudState::readPlayer() {
    if (!m_mediaPlayer) return;
    setPlayback(m_mediaPlayer->playbackState() == QMediaPlayer::PlayingState, m_mediaPlayer->duration(),
                m_mediaPlayer->position());
}

void VideoPageViewerCloudState::toggleControls() {
    m_controlsShown = !m_controlsShown;
    m_volumePanelOpen = false;
    m_speedPanelOpen = false;
    emit panelsChanged();
}

void VideoPageViewerCloudState::toggleVolumePanel() {
    m_volumePanelOpen = !m_volumePanelOpen;
    m_speedPanelOpen = false;
    emit panelsChanged();
}

void VideoPageViewerCloudState::toggleSpeedPanel() {
    m_speedPanelOpen = !m_speedPanelOpen;
    m_volumePanelOpen = false;
    emit panelsChanged();
}

void VideoPageViewerCloudState::applyPlay(bool play) {
    // m_ready is set only by the player's own signal, so it also guarantees that m_mediaPlayer is
    // not null.
    if (!m_ready) return;
    if (play) m_mediaPlayer->play();
    else m_mediaPlayer->pause();
}

void VideoPageViewerCloudState::applySeek(qint64 positionMs) {
    if (!m_ready) return;
    m_mediaPlayer->setPosition(positionMs);
    // Read back at once, so the seek bar need not wait up to 500 ms for the timer.
    readPlayer();
}

void VideoPageViewerCloudState::applyVolume(double volume) {
    // Before initializeVideoPlayer there is no output; the base keeps the value until then.
    if (m_audio) m_audio->setVolume(float(volume));
}

void VideoPageViewerCloudState::applySpeed(double speed) {
    if (m_mediaPlayer) m_mediaPlayer->setPlaybackRate(speed);
}

}  // namespace velmar::cloud

#include "moc_media_viewer_states.cpp"
