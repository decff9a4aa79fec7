/*
 * Plays audio through two Qt Multimedia back ends behind one interface: a sound effect for WAV
 * files and a media player for streams. A load takes a new serial, which also clears the loaded
 * flag, and then polls its back end through waitUntil. The wait ends when the back end settles,
 * the time runs out, or the serial has changed because of a newer load or a release. The loaded
 * flag is set again only at the end of a load that got through. Signals from the back ends become
 * events for the sink.
 */
#include "plugins/audio_playback/audio_players.h"

#include <QAudioOutput>
#include <QCoro/QCoroTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaPlayer>
#include <QPointer>
#include <QSoundEffect>
#include <QtEndian>

#include <algorithm>
#include <chrono>

namespace velmar::plugins {

namespace detail_audio_players {
constexpr int kSoundLoadMs = 10000;
constexpr int kStreamLoadMs = 30000;
// Running out of this time is not a failure: the stream then counts as loaded without a known
// duration.
constexpr int kDurationGraceMs = 1500;

[[noreturn]] void overtaken() {
    throw ChannelError(QStringLiteral("cancelled"), QStringLiteral("O carregamento do áudio foi interrompido."));
}

[[noreturn]] void tooSlow() {
    throw ChannelError(QStringLiteral("timeout"), QStringLiteral("O áudio demorou demais para carregar."));
}

// WAV numbers are stored low byte first. These read from any address without alignment, but the
// caller must have checked that enough bytes are there.
quint32 le32(const char* p) { return qFromLittleEndian<quint32>(p); }
quint16 le16(const char* p) { return qFromLittleEndian<quint16>(p); }
}  // namespace detail_audio_players

// Reads only chunk headers and the start of "fmt ", never the samples. "fmt " has to come before
// "data", since the duration needs its byte rate; a file that ends without a "data" chunk gives
// none.
std::optional<WavInfo> readWavHeader(const QString& path) {
    using namespace detail_audio_players;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE") return std::nullopt;
    WavInfo info;
    quint32 byteRate = 0;
    // Chunks follow one another; only "fmt " and the size of "data" matter here.
    while (!file.atEnd()) {
        const QByteArray head = file.read(8);
        if (head.size() < 8) return std::nullopt;
        const quint32 size = le32(head.constData() + 4);
        if (head.startsWith("fmt ")) {
            // At most 64 bytes are read, so a huge size in a damaged header cannot cause a huge
            // allocation; the fields used lie within the first 16.
            const QByteArray fmt = file.read(std::min<quint32>(size, 64));
            if (fmt.size() < 16) return std::nullopt;
            const quint16 format = le16(fmt.constData());
            // PCM, IEEE float, or the extensible header that wraps them.
            if (format != 1 && format != 3 && format != 0xFFFE) return std::nullopt;
            info.channels = le16(fmt.constData() + 2);
            info.sampleRate = int(le32(fmt.constData() + 4));
            byteRate = le32(fmt.constData() + 8);
            info.bitsPerSample = le16(fmt.constData() + 14);
            // Skips what was not read, plus the padding byte that follows a chunk of odd size. A
            // size of 100 leaves 36 bytes to skip; a size of 17 leaves none, but adds 1 for the
            // padding. The subtraction cannot wrap, as no more than the chunk's size was read.
            if (!file.seek(file.pos() + (size - quint32(fmt.size())) + (size & 1))) return std::nullopt;
        } else if (head.startsWith("data")) {
            // Also keeps the division below from dividing by zero, whether "fmt " is absent or
            // gives a zero rate.
            if (byteRate == 0 || info.channels == 0) return std::nullopt;
            // A streaming writer may leave the size open (0 or all ones): take what the file holds.
            const qint64 available = file.size() - file.pos();
            // A file cut short counts only the bytes it really holds.
            const qint64 bytes = (size == 0 || size == 0xFFFFFFFFu) ? available : std::min<qint64>(size, available);
            // With 88200 bytes at 176400 bytes per second this gives 500 ms. The product is 64
            // bits wide, so large files do not overflow it; fractions are dropped.
            info.durationMs = bytes * 1000 / byteRate;
            return info;
        } else if (!file.seek(file.pos() + size + (size & 1))) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The condition is tested before the first sleep, so a source that is ready at once costs no
// delay, and again after the last one, so settling right at the deadline still counts. Conditions
// hold plain pointers to the player's media objects, which is why the check after each sleep must
// come before the next test.
QCoro::Task<bool> AudioPlayer::waitUntil(std::function<bool()> settled, quint64 serial, int timeoutMs) {
    QPointer<AudioPlayer> self(this);
    QElapsedTimer clock;
    clock.start();
    while (!settled()) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0) co_return false;
        // Polled: the media objects may go away with the player while it waits, and a signal
        // wait tied to them would then never end.
        co_await QCoro::sleepFor(std::chrono::milliseconds(std::min<qint64>(left, 15)));
        // The player may have been deleted during the sleep, so self is tested before its serial
        // is read.
        if (!self || self->m_loadSerial != serial) detail_audio_players::overtaken();
    }
    co_return true;
}

// ---- short sounds

SoundPlayer::SoundPlayer(EventSink sink) : AudioPlayer(std::move(sink)), m_effect(std::make_unique<QSoundEffect>()) {
    // A sound that runs out sends "state" and then "completed". When the change comes from a stop
    // made here, m_stopping is set and only "state" goes out.
    connect(m_effect.get(), &QSoundEffect::playingChanged, this, [this] {
        const bool playing = m_effect->isPlaying();
        send(QStringLiteral("state"), {{QStringLiteral("playing"), playing}});
        if (!playing && !m_stopping) send(QStringLiteral("completed"));
    });
}

// Defined here because QSoundEffect is only forward-declared in the header, and unique_ptr needs
// the full type to delete it.
SoundPlayer::~SoundPlayer() = default;

QCoro::Task<std::optional<qint64>> SoundPlayer::load(QUrl source) {
    const quint64 serial = nextLoad();
    // The header is read through QFile, which wants ":/a.wav" where the sound effect takes
    // "qrc:/a.wav".
    const QString path = source.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + source.path() : source.toLocalFile();
    const std::optional<WavInfo> wav = readWavHeader(path);
    if (!wav)
        throw ChannelError(QStringLiteral("bad_format"), QStringLiteral("O som precisa ser um arquivo WAV válido."));
    // The duration comes from the header alone and is known before the effect has loaded.
    m_duration = wav->durationMs;
    m_stopping = true;
    m_effect->stop();
    m_stopping = false;
    m_effect->setSource(source);
    // Using this pointer after the wait is allowed because waitUntil throws, rather than returns,
    // once the player is gone.
    QSoundEffect* effect = m_effect.get();
    const bool settled = co_await waitUntil([effect] { return effect->status() == QSoundEffect::Ready || effect->status() == QSoundEffect::Error; },
                                            serial, detail_audio_players::kSoundLoadMs);
    if (!settled) detail_audio_players::tooSlow();
    // Ready and Error both end the wait, so they are told apart here.
    if (effect->status() == QSoundEffect::Error)
        throw ChannelError(QStringLiteral("load"), QStringLiteral("Não foi possível carregar o som."));
    m_loaded = true;
    co_return m_duration;
}

void SoundPlayer::play() {
    // Starting again from the beginning is what a click or a game sound wants.
    m_stopping = true;
    // Without the flag, restarting a sound that still plays would report the interrupted one as
    // completed.
    m_effect->stop();
    m_stopping = false;
    m_effect->play();
}

// The position is not kept: play after a pause starts from the beginning.
void SoundPlayer::pause() { stop(); }

void SoundPlayer::stop() {
    m_stopping = true;
    m_effect->stop();
    m_stopping = false;
}

// Seeking to 0 stops the sound and does not start it again; that takes another play.
void SoundPlayer::seek(qint64 positionMs) {
    if (positionMs != 0)
        throw ChannelError(QStringLiteral("unsupported"), QStringLiteral("Um som curto só pode voltar ao início."));
    stop();
}

void SoundPlayer::setVolume(double volume) { m_effect->setVolume(float(std::clamp(volume, 0.0, 1.0))); }

void SoundPlayer::setSpeed(double) {
    throw ChannelError(QStringLiteral("unsupported"), QStringLiteral("Um som curto toca sempre na velocidade normal."));
}

bool SoundPlayer::isPlaying() const { return m_effect->isPlaying(); }

QVariant SoundPlayer::duration() const { return m_duration ? QVariant(*m_duration) : QVariant(); }

// ---- streams

StreamPlayer::StreamPlayer(EventSink sink)
    : AudioPlayer(std::move(sink)), m_output(std::make_unique<QAudioOutput>()), m_player(std::make_unique<QMediaPlayer>()) {
    m_player->setAudioOutput(m_output.get());
    // Paused and stopped both arrive as playing false; the event does not tell them apart.
    connect(m_player.get(), &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState s) {
        send(QStringLiteral("state"), {{QStringLiteral("playing"), s == QMediaPlayer::PlayingState}});
    });
    connect(m_player.get(), &QMediaPlayer::durationChanged, this,
            [this](qint64 ms) { send(QStringLiteral("duration"), {{QStringLiteral("duration"), ms}}); });
    connect(m_player.get(), &QMediaPlayer::positionChanged, this,
            [this](qint64 ms) { send(QStringLiteral("position"), {{QStringLiteral("position"), ms}}); });
    connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
        if (s == QMediaPlayer::EndOfMedia) send(QStringLiteral("completed"));
    });
    connect(m_player.get(), &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString&) {
        // A failure while loading is the load's answer; later ones are reported as they come.
        if (m_loaded) send(QStringLiteral("error"), {{QStringLiteral("message"), QStringLiteral("Erro ao tocar o áudio.")}});
    });
}

// Stops while the sink still exists, so a last event can go out, and detaches the output before
// either object is destroyed.
StreamPlayer::~StreamPlayer() {
    m_player->stop();
    m_player->setAudioOutput(nullptr);
}

QCoro::Task<std::optional<qint64>> StreamPlayer::load(QUrl source) {
    const quint64 serial = nextLoad();
    m_player->stop();
    m_player->setSource(source);
    QMediaPlayer* player = m_player.get();
    // Buffered counts as well as loaded, since polling may miss the step between them. The error
    // is tested beside the status so that a failure ends the wait at once instead of at the
    // time-out.
    const auto settled = [player] {
        const auto s = player->mediaStatus();
        return s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::BufferedMedia || s == QMediaPlayer::InvalidMedia || player->error() != QMediaPlayer::NoError;
    };
    if (!co_await waitUntil(settled, serial, detail_audio_players::kStreamLoadMs)) detail_audio_players::tooSlow();
    if (player->mediaStatus() == QMediaPlayer::InvalidMedia || player->error() != QMediaPlayer::NoError)
        throw ChannelError(QStringLiteral("load"), QStringLiteral("Não foi possível carregar o áudio."));
    // Over the network the length comes a moment after the first data; a live stream has none.
    co_await waitUntil([player] { return player->duration() > 0; }, serial, detail_audio_players::kDurationGraceMs);
    // Set only after the grace time, so a play request during it is still refused as not loaded. A
    // release or newer load in that time throws from the wait and never gets here.
    m_loaded = true;
    const qint64 ms = player->duration();
    co_return ms > 0 ? std::optional<qint64>(ms) : std::nullopt;
}

void StreamPlayer::play() { m_player->play(); }
void StreamPlayer::pause() { m_player->pause(); }
void StreamPlayer::stop() { m_player->stop(); }

void StreamPlayer::seek(qint64 positionMs) {
    if (positionMs < 0) throw ChannelError(QStringLiteral("bad_args"), QStringLiteral("Posição inválida."));
    const qint64 end = m_player->duration();
    // With a duration of 5000, a request for 9000 goes to 5000. While the duration is unknown the
    // position is passed on unchanged.
    m_player->setPosition(end > 0 ? std::min(positionMs, end) : positionMs);
}

void StreamPlayer::setVolume(double volume) { m_output->setVolume(float(std::clamp(volume, 0.0, 1.0))); }

void StreamPlayer::setSpeed(double speed) {
    // Written as a negation so that NaN is refused too, which speed <= 0 would let through.
    if (!(speed > 0)) throw ChannelError(QStringLiteral("bad_args"), QStringLiteral("Velocidade inválida."));
    // Extreme speeds are limited, not refused: 10 plays at 4 and 0.1 at 0.25.
    m_player->setPlaybackRate(std::clamp(speed, 0.25, 4.0));
}

bool StreamPlayer::isPlaying() const { return m_player->playbackState() == QMediaPlayer::PlayingState; }

QVariant StreamPlayer::position() const { return m_player->position(); }

// Zero means the length is unknown, as in load, and is given as null rather than as an empty
// track.
QVariant StreamPlayer::duration() const {
    const qint64 ms = m_player->duration();
    return ms > 0 ? QVariant(ms) : QVariant();
}

}  // namespace velmar::plugins

#include "moc_audio_players.cpp"
