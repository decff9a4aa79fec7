/*
 * Drives the metronome engine and its page controller without audio or real time. A Rig builds an
 * engine on fakes: sounds write to a shared log, the timer holds a tick until a test calls fire(),
 * and the clock is a plain number the test moves. Most engine tests load the sounds, start
 * playback, fire ticks by hand and compare the log, the signals and the requested interval. The
 * last tests run the engine through the page and check the sound sources.
 */
#include "tests/support/test_support.h"

#include "core/_app/metronome/metronome_package.h"
#include "core/_app/metronome/metronome_page_controller.h"

#include <QSignalSpy>

using namespace velmar;
using metronome::Metronome;
using metronome::MetronomePageController;

namespace {
struct SoundLog {
    QStringList played;  // "click" or "accent", in order
    QStringList loaded;
    QString failing;     // a source whose load throws
};

class FakeSound : public metronome::MetronomeSound {
public:
    explicit FakeSound(std::shared_ptr<SoundLog> log) : m_log(std::move(log)) {}
    QCoro::Task<void> load(QString source) override {
        // Because load() is a coroutine, the exception is kept in the task and comes out when the
        // task is awaited, not from the call itself. A failed load adds nothing to loaded.
        if (source == m_log->failing) throw std::runtime_error("arquivo ausente");
        m_name = source.contains("accent") ? "accent" : "click";
        m_log->loaded.append(source);
        co_return;
    }
    void restart() override { m_log->played.append(m_name); }
    QCoro::Task<void> stop() override { co_return; }
    QCoro::Task<void> release() override { co_return; }

private:
    std::shared_ptr<SoundLog> m_log;
    QString m_name;
};

// Holds at most one tick: a second start() replaces the first. A negative pendingMs means none is
// pending, while 0 can still fire.
class FakeTimer : public metronome::TickTimer {
public:
    int pendingMs = -1;
    std::function<void()> callback;
    void start(int ms, std::function<void()> onTimeout) override {
        pendingMs = ms;
        callback = std::move(onTimeout);
    }
    void cancel() override { pendingMs = -1; }
    // Runs the pending tick; false when none is pending.
    bool fire() {
        if (pendingMs < 0) return false;
        // Cleared before the callback runs, because the callback may call start() for the next
        // tick. Clearing it afterwards would wipe out that new interval and end playback early.
        pendingMs = -1;
        callback();
        return true;
    }
};

// The clock lambda keeps a pointer to this Rig, so the Rig must outlive the engine and stay at one
// address. In turn, timer points to an object the engine owns and is usable only while the engine
// exists. Tests declare the Rig first, so it is destroyed last.
struct Rig {
    std::shared_ptr<SoundLog> log = std::make_shared<SoundLog>();
    FakeTimer* timer = nullptr;
    qint64 now = 0;
    std::unique_ptr<Metronome> make() {
        metronome::MetronomeBackend backend;
        auto sounds = log;
        backend.makeSound = [sounds] { return std::make_unique<FakeSound>(sounds); };
        auto fake = std::make_unique<FakeTimer>();
        timer = fake.get();
        backend.timer = std::move(fake);
        backend.nowMs = [this] { return now; };
        return std::make_unique<Metronome>(std::move(backend));
    }
};

// Waits for loading to end, so a failed load surfaces here as an exception. Mind the argument
// order: this helper takes skip before repeats and beats before subdivision, while init() takes
// each pair the other way round.
void initDefault(Metronome& m, QList<int> skip = {}, int repeats = 0, int beats = 4, int subdivision = 1) {
    test::await(m.init("click.wav", "accent.wav", 120, false, repeats, skip, subdivision, beats));
}
}  // namespace

class TestMetronome : public QObject {
    Q_OBJECT
private slots:
    void nothingPlaysBeforeInit() {
        Rig rig;
        auto m = rig.make();
        test::await(m->play(120));
        QVERIFY(!m->isPlaying());
        QVERIFY(rig.log->played.isEmpty());
    }

    void accentsAt120Bpm() {
        Rig rig;
        auto m = rig.make();
        initDefault(*m);
        QSignalSpy beats(m.get(), &Metronome::beat);
        test::await(m->play(120));
        QVERIFY(m->isPlaying());
        // One beat lasts 60000 / 120 = 500 ms. play() sounds beat 0 itself, so four ticks give
        // five beats and the fifth opens the next bar.
        QCOMPARE(rig.timer->pendingMs, 500);
        for (int i = 0; i < 4; ++i) QVERIFY(rig.timer->fire());
        QList<bool> firsts;
        for (const auto& b : beats) firsts.append(b.at(0).toBool());
        QCOMPARE(firsts, QList<bool>({true, false, false, false, true}));
        QCOMPARE(rig.log->played, QStringList({"accent", "click", "click", "click", "accent"}));
    }

    void intervalsRoundToWholeMilliseconds_data() {
        QTest::addColumn<int>("bpm");
        QTest::addColumn<int>("subdivision");
        QTest::addColumn<int>("timerMs");
        // The interval is 60000 / (bpm × subdivision): 60000 / 360 = 166.67 becomes 167, where
        // truncation would give 166.
        QTest::newRow("120 ÷ 3") << 120 << 3 << 167;
        QTest::newRow("30") << 30 << 1 << 2000;
        QTest::newRow("300 ÷ 4") << 300 << 4 << 50;
    }
    void intervalsRoundToWholeMilliseconds() {
        QFETCH(int, bpm);
        QFETCH(int, subdivision);
        QFETCH(int, timerMs);
        Rig rig;
        auto m = rig.make();
        initDefault(*m, {}, 0, 4, subdivision);
        test::await(m->play(bpm));
        QCOMPARE(rig.timer->pendingMs, timerMs);
    }

    void silentBeatsStillCountAndBarsEnd() {
        Rig rig;
        auto m = rig.make();
        // Two bars of three beats with beat 0 skipped: six beats are signalled but four are heard,
        // and no accent sounds because it belongs to beat 0.
        initDefault(*m, {0, 5}, 2, 3);
        QCOMPARE(m->skipBeats(), QList<int>({0}));  // beats past the bar are dropped
        QSignalSpy beats(m.get(), &Metronome::beat);
        QSignalSpy stopped(m.get(), &Metronome::stoppedByItself);
        test::await(m->play(120));
        while (rig.timer->fire()) {}
        QCOMPARE(beats.size(), 6);  // two bars of three
        QCOMPARE(beats.at(3).at(0).toBool(), true);
        QCOMPARE(rig.log->played, QStringList({"click", "click", "click", "click"}));  // beat 0 silent
        QVERIFY(!m->isPlaying());
        QCOMPARE(stopped.size(), 1);
    }

    void tempoBounds_data() {
        QTest::addColumn<int>("bpm");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("29") << 29 << false;
        QTest::newRow("30") << 30 << true;
        QTest::newRow("300") << 300 << true;
        QTest::newRow("301") << 301 << false;
    }
    void tempoBounds() {
        QFETCH(int, bpm);
        QFETCH(bool, accepted);
        Rig rig;
        auto m = rig.make();
        initDefault(*m);
        QSignalSpy changed(m.get(), &Metronome::bpmChanged);
        test::await(m->updateBpm(bpm));
        // A refused tempo is not clamped to the nearest limit: 29 and 301 leave 120 in place and
        // emit no signal.
        QCOMPARE(changed.size(), accepted ? 1 : 0);
        QCOMPARE(m->bpm(), accepted ? bpm : 120);
        m->setSubdivision(0);
        m->setSubdivision(5);
        QCOMPARE(m->subdivision(), 1);
    }

    void restartingKeepsOneTimer() {
        Rig rig;
        auto m = rig.make();
        initDefault(*m);
        test::await(m->play(120));
        // Moves on to beat 1 first, so an accent logged after the tempo change can only come from
        // a restart at beat 0.
        rig.timer->fire();
        test::await(m->updateBpm(60));  // the bar starts again at beat 0
        QVERIFY(m->isPlaying());
        QCOMPARE(rig.timer->pendingMs, 1000);
        QCOMPARE(rig.log->played.last(), QStringLiteral("accent"));
        test::await(m->stop());
        QCOMPARE(rig.timer->pendingMs, -1);
        m->setSkipBeats({1, 3});
        m->setTimeSignature(3);
        QCOMPARE(m->skipBeats(), QList<int>({1}));
    }

    void tapTempo_data() {
        QTest::addColumn<QList<int>>("gaps");   // ms between taps
        QTest::addColumn<int>("bpm");
        QTest::newRow("two taps change nothing") << QList<int>{500} << 120;
        QTest::newRow("third tap sets 120") << QList<int>{500, 500} << 120;
        QTest::newRow("600 ms gives 100") << QList<int>{600, 600} << 100;
        QTest::newRow("too fast") << QList<int>{100, 100, 100} << 120;
        QTest::newRow("a long pause starts over") << QList<int>{600, 2000, 400} << 120;
        // The 2000 ms pause discards the earlier taps. The tap that ends it opens a new series,
        // and two gaps of 400 ms complete the three taps needed: 60000 / 400 = 150.
        QTest::newRow("after the pause two more") << QList<int>{600, 2000, 400, 400} << 150;
        QTest::newRow("same millisecond") << QList<int>{0, 0} << 120;
    }
    void tapTempo() {
        QFETCH(QList<int>, gaps);
        QFETCH(int, bpm);
        Rig rig;
        auto m = rig.make();
        // The first tap has no gap before it, so a row with n gaps makes n + 1 taps. Tapping needs
        // no init(), and an untouched tempo reads 120.
        m->tap();
        for (int gap : gaps) {
            rig.now += gap;
            m->tap();
        }
        QCOMPARE(m->bpm(), bpm);
    }

    void aSoundThatFailsLeavesTheEngineSilent() {
        Rig rig;
        rig.log->failing = "accent.wav";
        auto m = rig.make();
        bool threw = false;
        try {
            initDefault(*m);
        } catch (const std::exception&) {
            threw = true;
        }
        QVERIFY(threw);
        QVERIFY(!m->initialized());
        test::await(m->play(120));
        QVERIFY(rig.log->played.isEmpty());
    }

    void pageFollowsTheEngine() {
        Rig rig;
        MetronomePageController page(rig.make());
        page.setQuery({});
        page.initMetronome();
        QTRY_VERIFY(page.engine()->initialized());
        QCOMPARE(rig.log->loaded.first(), QStringLiteral("qrc:/Velmar/App/Metronome/assets/audio/click.wav"));
        QCOMPARE(page.bpm(), 120);
        QCOMPARE(page.beatsPerBar(), 4);
        QCOMPARE(page.currentBeat(), -1);

        for (int i = 0; i < 180; ++i) page.adjustBpm(1);
        QCOMPARE(page.bpm(), 300);
        page.adjustBpm(1);
        QCOMPARE(page.bpm(), 300);

        page.toggleLock();
        page.adjustBpm(-1);
        page.toggleBeat(1);
        page.tapTempo();
        page.setBpmFromSlider(80);
        QCOMPARE(page.bpm(), 300);
        QVERIFY(page.skipBeats().isEmpty());
        page.chooseRepetitions(2);  // the advanced settings stay open to a locked page
        QCOMPARE(page.engine()->maxRepeats(), 2);
        QCOMPARE(page.repetitions().at(page.repetitionsIndex()).toMap().value("value").toInt(), 2);
        page.toggleLock();

        // Taps 600 ms apart show 100, also while stopped.
        page.tapTempo();
        rig.now += 600;
        page.tapTempo();
        rig.now += 600;
        page.tapTempo();
        QTRY_COMPARE(page.bpm(), 100);

        page.chooseTimeSignature(3);
        page.toggleBeat(2);
        // Beat 2 is the last beat of a bar of three and does not exist in a bar of two.
        page.chooseTimeSignature(2);
        QVERIFY(page.skipBeats().isEmpty());  // trimmed with the engine's
        QCOMPARE(page.engine()->skipBeats(), QList<int>());

        page.togglePlayPause();
        QVERIFY(page.isPlaying());
        QCOMPARE(page.currentBeat(), 0);
        // The two repetitions chosen earlier still apply. Without a limit the engine would keep
        // scheduling ticks and this loop would not end.
        while (rig.timer->fire()) {}
        QVERIFY(!page.isPlaying());  // the last repetition stopped it
    }

    void soundsFromTheWebHost() {
        // The host is taken from the environment, so the variable is removed at the end to keep it
        // from affecting later code in this process.
        qputenv("VELMAR_SOUNDS_HOST", "https://sons.example");
        const auto [click, accent] = MetronomePageController::soundSources(true);
        QCOMPARE(click, QStringLiteral("https://sons.example/assets/assets/audio/click.wav"));
        QCOMPARE(accent, QStringLiteral("https://sons.example/assets/assets/audio/accent.wav"));
        qunsetenv("VELMAR_SOUNDS_HOST");
    }
};

VELMAR_TEST_MAIN(TestMetronome)
#include "tst_metronome.moc"
