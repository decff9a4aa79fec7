/*
 * Links the metronome page and its engine in both directions. Settings chosen on the page are kept
 * in its own fields and handed to the engine, and changed() refreshes the bindings; the engine's
 * beat, bpmChanged and stoppedByItself signals travel back through attach(). The lock refuses
 * changes to tempo, time signature and silent beats, while playback, subdivision, repetitions and
 * haptics still respond. Engine calls that return a task go through run(), except the final
 * dispose(), which outlives the page.
 */
#include "core/_app/metronome/metronome_page_controller.h"

#include "core/shared/configs/deployment_settings.h"
#include "core/shared/presenter/state/quiet_run.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcMetronomePage, "velmar.metronome.page")

namespace velmar::metronome {

namespace detail_metronome_page {
// Keeps the order of the values given; with the time signature labels, 3 becomes value 3 and label
// "3/4".
QVariantList choices(const QList<int>& values, const std::function<QString(int)>& label) {
    QVariantList out;
    for (int v : values) out.append(QVariantMap{{QStringLiteral("value"), v}, {QStringLiteral("label"), label(v)}});
    return out;
}

// Owns the engine until its players are released, after the page has gone.
QCoro::Task<void> disposeEngine(std::unique_ptr<Metronome> engine) { co_await engine->dispose(); }
}  // namespace detail_metronome_page

using presenter::quietRun;

MetronomePageController::MetronomePageController(QObject* parent)
    : MetronomePageController(std::make_unique<Metronome>(), parent) {}

MetronomePageController::MetronomePageController(std::unique_ptr<Metronome> engine, QObject* parent)
    : PageController(parent), m_engine(std::move(engine)) {
    attach();
}

MetronomePageController::~MetronomePageController() {
    // The engine lives on while it releases its players, so its signals are cut first and none can
    // reach a page being destroyed.
    m_engine->disconnect(this);
    QObject* keeper = QCoreApplication::instance();
    // m_engine is null from here on, so whatever needs the engine must come before this line. The
    // completion is tied to the application object because this page no longer exists by then.
    auto disposing = detail_metronome_page::disposeEngine(std::move(m_engine));
    if (keeper) QCoro::connect(std::move(disposing), keeper, [] {});
}

void MetronomePageController::attach() {
    // The fields are set before changed() and the pulses come last, so a handler of either pulse
    // already reads the new beat. A first beat fires both pulses, accentPulse first.
    connect(m_engine.get(), &Metronome::beat, this, [this](bool isFirst) {
        m_accent = isFirst;
        m_currentBeat = m_engine->currentBeat();
        emit changed();
        if (isFirst) emit accentPulse();
        emit tickPulse();
    });
    // tapTempo() stores nothing itself, so a tapped tempo reaches m_bpm through this signal.
    connect(m_engine.get(), &Metronome::bpmChanged, this, [this](int bpm) {
        m_bpm = bpm;
        emit changed();
    });
    // The last repetition or a failed start: the button goes back to play.
    connect(m_engine.get(), &Metronome::stoppedByItself, this, [this] {
        if (!m_playing) return;
        m_playing = false;
        emit changed();
    });
}

QPair<QString, QString> MetronomePageController::soundSources(bool fromWebHost) {
    if (fromWebHost) {
        const QString host = DeploymentSettings::soundsHost();
        return {host + QStringLiteral("/assets/assets/audio/click.wav"), host + QStringLiteral("/assets/assets/audio/accent.wav")};
    }
    return {QStringLiteral("qrc:/Velmar/App/Metronome/assets/audio/click.wav"),
            QStringLiteral("qrc:/Velmar/App/Metronome/assets/audio/accent.wav")};
}

void MetronomePageController::setQuery(const QVariantMap& query) {
    if (query == m_query) return;
    m_query = query;
    emit queryChanged();
}

void MetronomePageController::initMetronome() {
    // Plain copies: a lambda cannot capture structured bindings on every compiler we build with.
    const auto sources = soundSources(m_query.contains(QStringLiteral("url")));
    // The order matters: soundSources() returns the click first and the accent second.
    const auto click = sources.first;
    const auto accent = sources.second;
    RunOptions options = quietRun();
    options.onError = [this](const QString& message) {
        qCWarning(lcMetronomePage).noquote() << QStringLiteral("Erro ao inicializar metrônomo: ") + message;
        m_silent = true;
        emit changed();
    };
    // The settings are copied as they stand at this call. Changes made while the sounds load reach
    // the engine through its setters.
    Metronome* engine = m_engine.get();
    const int bpm = m_bpm;
    const bool haptic = m_haptic;
    const int repeats = m_maxRepeats;
    const QList<int> skip = m_skipBeats;
    const int subdivision = m_subdivision;
    const int beats = m_beatsPerBar;
    run(
        [engine, click, accent, bpm, haptic, repeats, skip, subdivision, beats]() -> QCoro::Task<void> {
            co_await engine->init(click, accent, bpm, haptic, repeats, skip, subdivision, beats);
        },
        options);
}

QVariantList MetronomePageController::skipBeatList() const {
    QVariantList out;
    for (int b : m_skipBeats) out.append(b);
    return out;
}

QVariantList MetronomePageController::timeSignatures() const {
    return detail_metronome_page::choices({2, 3, 4, 5, 6, 7, 8}, [](int v) { return QString::number(v) + QStringLiteral("/4"); });
}

QVariantList MetronomePageController::subdivisions() const {
    return detail_metronome_page::choices({1, 2, 3, 4}, [](int v) {
        return v == 1 ? QStringLiteral("Normal") : QString::number(v) + QStringLiteral(" subdivisões");
    });
}

namespace {
// Shared by repetitions() and repetitionsIndex(), so an index refers to the same entry in both; 8
// stands at index 3.
const QList<int> kRepetitions = {0, 2, 4, 8, 16};
}

QVariantList MetronomePageController::repetitions() const {
    return detail_metronome_page::choices(kRepetitions,
                                          [](int v) { return v == 0 ? QStringLiteral("Infinito") : QString::number(v); });
}

// A count missing from the list gives -1, since chooseRepetitions() accepts values without
// checking them against it.
int MetronomePageController::repetitionsIndex() const { return int(kRepetitions.indexOf(m_maxRepeats)); }

void MetronomePageController::togglePlayPause() {
    // The button flips before the engine answers, and is flipped back below if the engine did not
    // start.
    m_playing = !m_playing;
    emit changed();
    Metronome* engine = m_engine.get();
    if (m_playing) {
        const int bpm = m_bpm;
        run([engine, bpm]() -> QCoro::Task<void> { co_await engine->play(bpm); }, quietRun());
        // A start that could not happen (no sounds loaded) leaves the button on play.
        if (!engine->isPlaying()) {
            m_playing = false;
            emit changed();
        }
    } else {
        run([engine]() -> QCoro::Task<void> { co_await engine->stop(); }, quietRun());
    }
}

// Does no range or lock check of its own; adjustBpm() and setBpmFromSlider() do both before
// calling it.
void MetronomePageController::setBpm(int bpm) {
    m_bpm = bpm;
    emit changed();
    Metronome* engine = m_engine.get();
    run([engine, bpm]() -> QCoro::Task<void> { co_await engine->updateBpm(bpm); }, quietRun());
}

void MetronomePageController::adjustBpm(int step) {
    if (m_locked) return;
    const int next = m_bpm + step;
    // A step that would leave the range is refused whole, not shortened: at 298, a step of 5 would
    // give 303, so the tempo stays 298.
    if (next < Metronome::kMinBpm || next > Metronome::kMaxBpm) return;
    setBpm(next);
}

void MetronomePageController::setBpmFromSlider(double value) {
    if (m_locked) return;
    // Unlike a step, a slider value is rounded and then pulled into range: 119.6 becomes 120.
    const int bpm = std::clamp(int(std::lround(value)), Metronome::kMinBpm, Metronome::kMaxBpm);
    // A drag passes through many fractions that round to the same tempo; only a new whole number
    // reaches the engine.
    if (bpm == m_bpm) return;
    setBpm(bpm);
}

void MetronomePageController::chooseTimeSignature(int beats) {
    // The limits match the choices offered by timeSignatures().
    if (m_locked || beats < 2 || beats > 8) return;
    m_beatsPerBar = beats;
    m_engine->setTimeSignature(beats);
    // Kept in step with the engine, which drops silent beats past the new bar.
    m_skipBeats.erase(std::remove_if(m_skipBeats.begin(), m_skipBeats.end(), [beats](int b) { return b >= beats; }),
                      m_skipBeats.end());
    // The old position may not exist in the new bar, so no beat is marked until the next tick.
    m_currentBeat = -1;
    emit changed();
}

void MetronomePageController::toggleBeat(int index) {
    if (m_locked || index < 0 || index >= m_beatsPerBar) return;
    // removeOne() returns false when the beat was not silent, and only then is it added. From {1,
    // 3}, toggling 2 gives {1, 2, 3} and toggling 3 gives {1}.
    if (!m_skipBeats.removeOne(index)) m_skipBeats.append(index);
    // An added beat lands at the end, so sorting restores the ascending order that skipBeats
    // promises.
    std::sort(m_skipBeats.begin(), m_skipBeats.end());
    m_engine->setSkipBeats(m_skipBeats);
    emit changed();
}

void MetronomePageController::chooseSubdivision(int value) {
    if (value < 1 || value > 4) return;
    m_subdivision = value;
    m_engine->setSubdivision(value);
    emit changed();
}

void MetronomePageController::chooseRepetitions(int value) {
    m_maxRepeats = value;
    m_engine->setMaxRepeats(value);
    emit changed();
}

void MetronomePageController::setHaptic(bool on) {
    m_haptic = on;
    m_engine->setHapticEnabled(on);
    emit changed();
}

void MetronomePageController::tapTempo() {
    if (m_locked) return;
    m_engine->tap();
}

void MetronomePageController::toggleLock() {
    m_locked = !m_locked;
    emit changed();
}

}  // namespace velmar::metronome

#include "moc_metronome_page_controller.cpp"
