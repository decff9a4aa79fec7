#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace velmar::metronome {

// One of the engine's two sounds: loaded once, restarted on each tick.
class MetronomeSound {
public:
    virtual ~MetronomeSound() = default;
    virtual QCoro::Task<void> load(QString source) = 0;
    // Rewinds and starts without waiting.
    virtual void restart() = 0;
    virtual QCoro::Task<void> stop() = 0;
    virtual QCoro::Task<void> release() = 0;
};

// The one pending tick: a single-shot timer.
class TickTimer {
public:
    virtual ~TickTimer() = default;
    virtual void start(int ms, std::function<void()> onTimeout) = 0;
    virtual void cancel() = 0;
};

// What the engine runs on; tests replace each piece.
struct MetronomeBackend {
    std::function<std::unique_ptr<MetronomeSound>()> makeSound;
    std::unique_ptr<TickTimer> timer;
    // A monotonic clock in milliseconds (tap tempo).
    std::function<qint64()> nowMs;
    // The audio plug-in, a precise timer and the monotonic clock.
    static MetronomeBackend system();
};

// The metronome's timing and sound: a click per tick, an accent on the first beat, silent
// beats, a number of bars before it stops by itself, and tap tempo.
class Metronome : public QObject {
    Q_OBJECT
public:
    static constexpr int kMinBpm = 30;
    static constexpr int kMaxBpm = 300;
    static constexpr qint64 kTapResetMs = 2000;

    explicit Metronome(QObject* parent = nullptr) : Metronome(MetronomeBackend::system(), parent) {}
    explicit Metronome(MetronomeBackend backend, QObject* parent = nullptr);
    ~Metronome() override;

    QCoro::Task<void> init(QString mainPath, QString accentPath, int bpm, bool hapticEnabled, int maxRepeats,
                           QList<int> skipBeats, int subdivision, int beatsPerBar);
    QCoro::Task<void> play(int bpm);
    QCoro::Task<void> stop();
    QCoro::Task<void> dispose();
    QCoro::Task<void> updateBpm(int bpm);
    void setTimeSignature(int beatsPerBar);
    void setSubdivision(int subdivision);
    void setSkipBeats(const QList<int>& beats);
    void setMaxRepeats(int count);
    void tap();

    bool initialized() const { return m_initialized; }
    bool isPlaying() const { return m_playing; }
    int bpm() const { return m_bpm; }
    int subdivision() const { return m_subdivision; }
    double intervalMs() const { return m_intervalMs; }
    int beatsPerBar() const { return m_beatsPerBar; }
    // The beat the next tick plays; during beat() the one just played.
    int currentBeat() const { return m_currentBeat; }
    QList<int> skipBeats() const { return m_skipBeats; }
    int maxRepeats() const { return m_maxRepeats; }
    bool hapticEnabled() const { return m_hapticEnabled; }
    void setHapticEnabled(bool on) { m_hapticEnabled = on; }

signals:
    // Every tick, silent ones too: whether it is the first beat of the bar.
    void beat(bool isFirstBeat);
    void bpmChanged(int bpm);
    // The engine stopped without being asked (its last repetition, a failed start or tick).
    void stoppedByItself();

private:
    void calculateInterval();
    void onTick();
    void scheduleNextTick();
    void playSound(bool isAccent);
    QList<int> beatsInBar(const QList<int>& beats) const;
    void startDetached(QCoro::Task<void> task);

    MetronomeBackend m_backend;
    std::unique_ptr<MetronomeSound> m_click;
    std::unique_ptr<MetronomeSound> m_accent;
    bool m_initialized = false;
    bool m_clickLoaded = false;
    bool m_accentLoaded = false;
    bool m_playing = false;
    int m_bpm = 120;
    int m_subdivision = 1;
    double m_intervalMs = 0.0;
    int m_beatsPerBar = 4;
    int m_currentBeat = 0;
    QList<int> m_skipBeats;
    int m_maxRepeats = 0;
    int m_repeatCount = 0;
    bool m_hapticEnabled = false;
    std::optional<qint64> m_lastTap;
    QList<qint64> m_tapIntervals;
};

}  // namespace velmar::metronome
