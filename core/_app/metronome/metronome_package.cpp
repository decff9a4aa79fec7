/*
 * Plays a metronome on a chain of one-shot timers. init() loads the two sounds, play() runs the
 * first tick at once, and onTick() sounds the beat, advances the count and schedules its successor
 * until stop() or the repeat limit ends the chain. Loading, stopping and releasing are coroutines
 * during which the object may be deleted, so a QPointer is checked before members are used again.
 * Sounds, timer and clock come from the MetronomeBackend and can be exchanged there.
 */
#include "core/_app/metronome/metronome_package.h"

#include "core/shared/services/audio_player_client.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <cmath>
#include <numeric>

Q_LOGGING_CATEGORY(lcMetronome, "velmar.metronome")

namespace velmar::metronome {

namespace detail_metronome {
// Plays one metronome sound through its own AudioPlayerClient. restart() is no coroutine, so a
// tick can trigger it without waiting.
class ChannelSound : public MetronomeSound {
public:
    QCoro::Task<void> load(QString source) override {
        co_await m_player.load(source);
        co_await m_player.setVolume(1.0);
    }
    void restart() override { m_player.playFromStart(); }
    QCoro::Task<void> stop() override { co_await m_player.stop(); }
    QCoro::Task<void> release() override { co_await m_player.release(); }

private:
    AudioPlayerClient m_player{QStringLiteral("sound")};
};

class PreciseTickTimer : public TickTimer {
public:
    PreciseTickTimer() {
        // Single shot, because onTick() sets the next wait itself and can so apply a changed
        // interval. Qt's default coarse timer may be about 5% off, which would be audible as an
        // uneven beat.
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (m_onTimeout) m_onTimeout();
        });
    }
    void start(int ms, std::function<void()> onTimeout) override {
        m_onTimeout = std::move(onTimeout);
        m_timer.start(ms);
    }
    void cancel() override { m_timer.stop(); }

private:
    QTimer m_timer;
    std::function<void()> m_onTimeout;
};

// An address is decoded once and handed over as a URL; anything else is a file of the program.
QString sourceOf(const QString& path) {
    // Decoding first keeps an address that is already encoded from being encoded twice: "a%20b"
    // becomes "a b" and then "a%20b" again, not "a%2520b".
    if (path.startsWith(u"http://") || path.startsWith(u"https://"))
        return QUrl(QUrl::fromPercentEncoding(path.toUtf8())).toString(QUrl::FullyEncoded);
    return path;
}
}  // namespace detail_metronome

MetronomeBackend MetronomeBackend::system() {
    MetronomeBackend backend;
    backend.makeSound = [] { return std::make_unique<detail_metronome::ChannelSound>(); };
    backend.timer = std::make_unique<detail_metronome::PreciseTickTimer>();
    // Shared because std::function needs a copyable callable; the lambda keeps the clock alive.
    // Readings are milliseconds since this call, and tap() uses just their differences.
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    backend.nowMs = [clock] { return clock->elapsed(); };
    return backend;
}

Metronome::Metronome(MetronomeBackend backend, QObject* parent) : QObject(parent), m_backend(std::move(backend)) {}

Metronome::~Metronome() {
    // The pending callback holds a plain pointer to this object and must not fire after it is
    // gone.
    if (m_backend.timer) m_backend.timer->cancel();
}

void Metronome::startDetached(QCoro::Task<void> task) { QCoro::connect(std::move(task), this, [] {}); }

// Milliseconds between ticks: 120 bpm with subdivision 2 gives 250. Both factors must be above
// zero. The fraction is kept and rounded when the timer is set.
void Metronome::calculateInterval() { m_intervalMs = 60000.0 / (double(m_bpm) * double(m_subdivision)); }

QList<int> Metronome::beatsInBar(const QList<int>& beats) const {
    QList<int> out;
    for (int b : beats)
        if (b < m_beatsPerBar) out.append(b);
    return out;
}

QCoro::Task<void> Metronome::init(QString mainPath, QString accentPath, int bpm, bool hapticEnabled, int maxRepeats,
                                  QList<int> skipBeats, int subdivision, int beatsPerBar) {
    const QPointer<Metronome> self(this);
    // Stops the ticking and releases the sounds of an earlier init() before new ones are made.
    co_await dispose();
    if (!self) co_return;
    m_click = m_backend.makeSound();
    m_accent = m_backend.makeSound();
    m_beatsPerBar = beatsPerBar;
    m_maxRepeats = maxRepeats;
    m_bpm = bpm;
    m_subdivision = subdivision;
    m_hapticEnabled = hapticEnabled;
    // Needs the new m_beatsPerBar, which is therefore set above.
    m_skipBeats = beatsInBar(skipBeats);
    calculateInterval();
    try {
        qCDebug(lcMetronome).noquote() << "Inicializando com mainPath: " + mainPath;
        co_await m_click->load(detail_metronome::sourceOf(mainPath));
        if (!self) co_return;
        m_clickLoaded = true;
        qCDebug(lcMetronome).noquote() << "Inicializando accentPath: " + accentPath;
        co_await m_accent->load(detail_metronome::sourceOf(accentPath));
        if (!self) co_return;
        m_accentLoaded = true;
        // Set after both sounds are loaded; until then play() returns without doing anything.
        m_initialized = true;
        qCDebug(lcMetronome) << "Metrônomo inicializado com sucesso";
    } catch (const std::exception& e) {
        if (self) {
            qCWarning(lcMetronome).noquote() << QStringLiteral("Erro ao inicializar metrônomo: ") + QString::fromUtf8(e.what());
            m_initialized = false;
        }
        // Passed on so that the awaiting caller learns of the failure. The sounds made so far stay
        // in place until the next dispose().
        throw;
    }
}

QCoro::Task<void> Metronome::play(int bpm) {
    if (!m_initialized || m_playing) co_return;
    try {
        // Must be set before onTick(), which returns at once when nothing is playing.
        m_playing = true;
        m_currentBeat = 0;
        m_repeatCount = 0;
        m_bpm = bpm;
        calculateInterval();
        onTick();
    } catch (const std::exception& e) {
        qCWarning(lcMetronome).noquote() << QStringLiteral("Erro ao iniciar reprodução: ") + QString::fromUtf8(e.what());
        m_playing = false;
        emit stoppedByItself();
    }
}

void Metronome::onTick() {
    if (!m_initialized || !m_playing) return;
    try {
        // A skipped beat is silent but is still signalled and counted, so the bar keeps its
        // length.
        if (!m_skipBeats.contains(m_currentBeat)) playSound(m_currentBeat == 0);
        emit beat(m_currentBeat == 0);
        // The lower bound of 1 avoids a division by zero. In a bar of 4, beat 3 is followed by 0.
        m_currentBeat = (m_currentBeat + 1) % std::max(1, m_beatsPerBar);
        // Back at 0 means a bar is complete. With 4 beats and m_maxRepeats 2, the eighth tick ends
        // the run; 0 or less repeats without end.
        if (m_currentBeat == 0 && m_maxRepeats > 0) {
            ++m_repeatCount;
            if (m_repeatCount >= m_maxRepeats) {
                // A QCoro task runs at once up to its first wait, so the timer is cancelled and
                // m_playing is false before the signal goes out.
                startDetached(stop());
                emit stoppedByItself();
                return;
            }
        }
        scheduleNextTick();
    } catch (const std::exception& e) {
        // Ticking has ended: the engine no longer plays, and says so.
        qCWarning(lcMetronome).noquote() << QStringLiteral("Erro durante tick: ") + QString::fromUtf8(e.what());
        m_playing = false;
        emit stoppedByItself();
    }
}

void Metronome::scheduleNextTick() {
    // A slot connected to beat() may have stopped the engine during this tick.
    if (!m_playing) return;
    m_backend.timer->cancel();
    m_backend.timer->start(int(std::lround(m_intervalMs)), [this] { onTick(); });
}

void Metronome::playSound(bool isAccent) {
    if (!m_initialized) return;
    // Haptics: the desktop has no impact motor; nothing to ask.
    try {
        // Without a loaded accent sound, the first beat falls back to the click.
        if (isAccent && m_accentLoaded && m_accent) m_accent->restart();
        else if (m_clickLoaded && m_click) m_click->restart();
    } catch (const std::exception& e) {
        // Caught here, so a sound that fails costs one click and the ticking goes on.
        qCWarning(lcMetronome).noquote() << QStringLiteral("Erro ao reproduzir som: ") + QString::fromUtf8(e.what());
    }
}

QCoro::Task<void> Metronome::stop() {
    // Timer and counters are reset before the first wait, so the engine counts as stopped while
    // the players are still stopping. Errors from the players are logged and not passed on, which
    // lets dispose() go on to release them.
    m_backend.timer->cancel();
    m_playing = false;
    m_currentBeat = 0;
    m_repeatCount = 0;
    const QPointer<Metronome> self(this);
    try {
        if (m_click) co_await m_click->stop();
        if (self && m_accent) co_await m_accent->stop();
    } catch (const std::exception& e) {
        qCWarning(lcMetronome).noquote() << QStringLiteral("Erro ao parar reprodução: ") + QString::fromUtf8(e.what());
    }
}

QCoro::Task<void> Metronome::dispose() {
    const QPointer<Metronome> self(this);
    co_await stop();
    if (!self) co_return;
    // Taken out first, so a second dispose or an init meanwhile finds nothing to release twice.
    std::unique_ptr<MetronomeSound> click = std::move(m_click);
    std::unique_ptr<MetronomeSound> accent = std::move(m_accent);
    // Cleared before the waits below, so a play() during the release is refused. From here on the
    // coroutine works with its local sounds and no longer needs the object.
    m_initialized = false;
    m_clickLoaded = false;
    m_accentLoaded = false;
    try {
        if (click) co_await click->release();
        if (accent) co_await accent->release();
    } catch (const std::exception& e) {
        qCWarning(lcMetronome).noquote() << QStringLiteral("Erro ao liberar recursos: ") + QString::fromUtf8(e.what());
    }
}

QCoro::Task<void> Metronome::updateBpm(int bpm) {
    // A tempo outside the range is ignored, not clamped.
    if (bpm < kMinBpm || bpm > kMaxBpm) co_return;
    const QPointer<Metronome> self(this);
    // Remembered first, because stop() clears m_playing. Playing resumes from beat 0 with the
    // repeat count at 0.
    const bool wasPlaying = m_playing;
    if (wasPlaying) co_await stop();
    if (!self) co_return;
    m_bpm = bpm;
    calculateInterval();
    emit bpmChanged(bpm);
    // Checked again, since a slot of bpmChanged may have deleted the object.
    if (wasPlaying && self) co_await play(bpm);
}

void Metronome::setSubdivision(int subdivision) {
    if (subdivision < 1 || subdivision > 4) return;
    m_subdivision = subdivision;
    calculateInterval();
    // Restarts with the same tempo so that the new interval applies now and not after the pending
    // tick.
    if (m_playing) startDetached(updateBpm(m_bpm));
}

void Metronome::setTimeSignature(int beatsPerBar) {
    if (beatsPerBar < 1) return;
    m_beatsPerBar = beatsPerBar;
    m_currentBeat = 0;
    // Beats outside a shorter bar are lost for good: going from 4 to 3 and back to 4 doesn't bring
    // back a skipped beat 3.
    m_skipBeats = beatsInBar(m_skipBeats);
}

void Metronome::setSkipBeats(const QList<int>& beats) { m_skipBeats = beatsInBar(beats); }

void Metronome::setMaxRepeats(int count) {
    m_maxRepeats = count;
    // The bars already played no longer count towards the new limit.
    m_repeatCount = 0;
}

// Derives a tempo from the mean gap between taps. Taps at 0, 500 and 1000 ms leave two gaps of
// 500, hence a candidate of 120; the first two taps alone set nothing.
void Metronome::tap() {
    const qint64 now = m_backend.nowMs();
    if (m_lastTap) {
        const qint64 gap = now - *m_lastTap;
        // After a long pause the old gaps are dropped, and this tap becomes the start of a new
        // series.
        if (gap >= kTapResetMs || gap < 0) {
            m_tapIntervals.clear();
        } else {
            m_tapIntervals.append(gap);
            // Keeps the last three gaps, so the tempo follows the latest four taps.
            if (m_tapIntervals.size() > 3) m_tapIntervals.removeFirst();
            if (m_tapIntervals.size() >= 2) {
                const double mean = double(std::accumulate(m_tapIntervals.begin(), m_tapIntervals.end(), qint64(0))) /
                    double(m_tapIntervals.size());
                // A zero gap (two taps in the same millisecond) gives no tempo.
                if (mean > 0) {
                    const long candidate = std::lround(60000.0 / mean);
                    if (candidate >= kMinBpm && candidate <= kMaxBpm) startDetached(updateBpm(int(candidate)));
                }
            }
        }
    }
    m_lastTap = now;
}

}  // namespace velmar::metronome

#include "moc_metronome_package.cpp"
