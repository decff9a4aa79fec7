#pragma once

#include "core/_app/metronome/metronome_package.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace velmar::metronome {

// The metronome page: its own copy of every setting it shows, each change passed to the engine.
class MetronomePageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The route's decoded query; with "url" the sounds come from the service's web host.
    Q_PROPERTY(QVariantMap query READ query WRITE setQuery NOTIFY queryChanged REQUIRED)
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY changed)
    // 30 to 300.
    Q_PROPERTY(int bpm READ bpm NOTIFY changed)
    Q_PROPERTY(int beatsPerBar READ beatsPerBar NOTIFY changed)
    // 0 = endless.
    Q_PROPERTY(int maxRepeats READ maxRepeats NOTIFY changed)
    Q_PROPERTY(int subdivision READ subdivision NOTIFY changed)
    Q_PROPERTY(bool hapticEnabled READ hapticEnabled NOTIFY changed)
    // Silenced beats, ascending, all below beatsPerBar.
    Q_PROPERTY(QVariantList skipBeats READ skipBeatList NOTIFY changed)
    // The last tick was the first beat of the bar.
    Q_PROPERTY(bool isAccentBeat READ isAccentBeat NOTIFY changed)
    // Beat last played; -1 before the first tick and after a change of the time signature.
    Q_PROPERTY(int currentBeat READ currentBeat NOTIFY changed)
    Q_PROPERTY(bool isLocked READ isLocked NOTIFY changed)
    // The choices: {value, label}.
    Q_PROPERTY(QVariantList timeSignatures READ timeSignatures CONSTANT)
    Q_PROPERTY(QVariantList subdivisions READ subdivisions CONSTANT)
    Q_PROPERTY(QVariantList repetitions READ repetitions CONSTANT)
    // Where maxRepeats stands in repetitions.
    Q_PROPERTY(int repetitionsIndex READ repetitionsIndex NOTIFY changed)
    // The engine could not load its sounds: the page works, silently.
    Q_PROPERTY(bool silent READ silent NOTIFY changed)

public:
    explicit MetronomePageController(QObject* parent = nullptr);
    // Tests: an engine on fake sounds and timer.
    explicit MetronomePageController(std::unique_ptr<Metronome> engine, QObject* parent = nullptr);
    ~MetronomePageController() override;

    QVariantMap query() const { return m_query; }
    void setQuery(const QVariantMap& query);
    bool isPlaying() const { return m_playing; }
    int bpm() const { return m_bpm; }
    int beatsPerBar() const { return m_beatsPerBar; }
    int maxRepeats() const { return m_maxRepeats; }
    int subdivision() const { return m_subdivision; }
    bool hapticEnabled() const { return m_haptic; }
    QVariantList skipBeatList() const;
    QList<int> skipBeats() const { return m_skipBeats; }
    bool isAccentBeat() const { return m_accent; }
    int currentBeat() const { return m_currentBeat; }
    bool isLocked() const { return m_locked; }
    QVariantList timeSignatures() const;
    QVariantList subdivisions() const;
    QVariantList repetitions() const;
    int repetitionsIndex() const;
    bool silent() const { return m_silent; }
    Metronome* engine() const { return m_engine.get(); }

    // Loads the sounds (from where the query says) into the engine.
    Q_INVOKABLE void initMetronome();
    // Where the two sounds come from: {click, accent}.
    static QPair<QString, QString> soundSources(bool fromWebHost);
    Q_INVOKABLE void togglePlayPause();
    Q_INVOKABLE void adjustBpm(int step);
    Q_INVOKABLE void setBpmFromSlider(double value);
    Q_INVOKABLE void chooseTimeSignature(int beats);
    Q_INVOKABLE void toggleBeat(int index);
    Q_INVOKABLE void chooseSubdivision(int value);
    Q_INVOKABLE void chooseRepetitions(int value);
    Q_INVOKABLE void setHaptic(bool on);
    Q_INVOKABLE void tapTempo();
    Q_INVOKABLE void toggleLock();
    Q_INVOKABLE bool isBeatSkipped(int index) const { return m_skipBeats.contains(index); }

signals:
    void queryChanged();
    void changed();
    // A first beat (the pulse) and every tick (the beat bounce).
    void accentPulse();
    void tickPulse();

private:
    void attach();
    void setBpm(int bpm);

    std::unique_ptr<Metronome> m_engine;
    QVariantMap m_query;
    bool m_playing = false;
    int m_bpm = 120;
    int m_beatsPerBar = 4;
    int m_maxRepeats = 0;
    int m_subdivision = 1;
    bool m_haptic = false;
    QList<int> m_skipBeats;
    bool m_accent = false;
    int m_currentBeat = -1;
    bool m_locked = false;
    bool m_silent = false;
};

}  // namespace velmar::metronome
