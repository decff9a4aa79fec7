/*
 * Feeds made-up tones to the pitch detector and its readings to the tuner page's static functions,
 * then runs whole pages against a microphone channel answered by the test. The first tests need no
 * channel, only sample buffers or plain numbers. The last one installs a handler that records each
 * method name and replies to it, and sends a frequency event by hand in place of audio. The
 * handler goes in before any page is initialised, because the permission answer comes from it.
 */
#include "tests/support/test_support.h"

#include "core/_app/tuner/tuner_page_controller.h"
#include "embedding/method_channel.h"
#include "plugins/microphone_stream/pitch_detector.h"
#include "plugins/plugin_names.h"

#include <cmath>
#include <vector>

using namespace velmar;
using tuner::TunerPageController;

namespace {
// One second of a sine with two weak overtones, as a plucked string gives.
std::vector<float> tone(double hz, int rate = 44100) {
    // The rate here has to match the detector's: a 440 Hz tone made at 44100 but read as 22050
    // would come out as 220 Hz.
    std::vector<float> s(static_cast<size_t>(rate));
    for (int i = 0; i < rate; ++i) {
        const double t = double(i) / rate;
        s[size_t(i)] = float(0.5 * std::sin(2 * M_PI * hz * t) + 0.15 * std::sin(4 * M_PI * hz * t) +
                             0.05 * std::sin(6 * M_PI * hz * t));
    }
    return s;
}

embedding::MethodChannel* mic() { return embedding::channel(QLatin1String(plugins::names::kMicrophoneStream)); }
// Taking the value by copy lets the coroutine own it, and gives both branches of the handler the
// same task type to return.
QCoro::Task<QVariant> replyWith(QVariant v) { co_return v; }
}  // namespace

class TestTuner : public QObject {
    Q_OBJECT
private slots:
    void detectsSinesOnTheRightString_data() {
        QTest::addColumn<QString>("instrument");
        QTest::addColumn<double>("hz");
        QTest::addColumn<QString>("note");
        QTest::addColumn<double>("frequency");
        QTest::addColumn<double>("cents");
        QTest::newRow("low E") << "Violão" << 82.41 << "E" << 82.41 << 0.0;
        QTest::newRow("A 440") << "Ukulele" << 440.0 << "A" << 440.0 << 0.0;
        // Ten cents is a factor of 2^(10/1200), so about 442.55 Hz goes in while the target stays
        // the string's own 440.
        QTest::newRow("A +10 cents") << "Ukulele" << 440.0 * std::pow(2.0, 10.0 / 1200.0) << "A" << 440.0 << 10.0;
        QTest::newRow("bass low B") << "Baixo 5 cordas" << 30.87 << "B" << 30.87 << 0.0;
    }
    void detectsSinesOnTheRightString() {
        QFETCH(QString, instrument);
        QFETCH(double, hz);
        QFETCH(QString, note);
        QFETCH(double, frequency);
        QFETCH(double, cents);
        plugins::PitchDetector detector(44100);
        const auto samples = tone(hz);
        const QList<double> readings = detector.feed(samples.data(), int(samples.size()));
        // Must hold before last(), which needs a non-empty list.
        QVERIFY2(readings.size() > 10, qPrintable(QString::number(readings.size())));
        const double detected = readings.last();
        const auto reading = TunerPageController::readingFor(detected, TunerPageController::stringsOf(instrument));
        QVERIFY(reading);
        QCOMPARE(reading->target.note, note);
        QCOMPARE(reading->target.frequency, frequency);
        // Two cents is about 0.51 Hz at 440 Hz but only 0.036 Hz at the low B, so the bass row is
        // the strictest in hertz.
        QVERIFY2(std::abs(reading->cents - cents) <= 2.0, qPrintable(QString::number(reading->cents)));
    }

    void silenceGivesNoReading() {
        plugins::PitchDetector detector(44100);
        std::vector<float> quiet(44100, 0.0f);
        QVERIFY(detector.feed(quiet.data(), int(quiet.size())).isEmpty());
    }

    void accuracyAndNeedle_data() {
        QTest::addColumn<double>("cents");
        QTest::addColumn<QString>("color");
        QTest::addColumn<QString>("word");
        // Rows sit at the limits: under 5 is green, from 5 yellow, from 15 red. The negative ones
        // prove that size counts, since a signed comparison would call -14.9 green.
        QTest::newRow("-4.9") << -4.9 << "green" << "Afinado";
        QTest::newRow("5") << 5.0 << "yellow" << "Quase";
        QTest::newRow("-14.9") << -14.9 << "yellow" << "Quase";
        QTest::newRow("15") << 15.0 << "red" << "Desafinado";
    }
    void accuracyAndNeedle() {
        QFETCH(double, cents);
        QFETCH(QString, color);
        QFETCH(QString, word);
        QCOMPARE(TunerPageController::colorFor(cents), color);
        QCOMPARE(TunerPageController::wordFor(cents), word);
        // Far off: the needle stops at the end of the scale.
        const auto far = TunerPageController::readingFor(100, TunerPageController::stringsOf("Violão"));
        // 100 Hz is some 165 cents below the 110 Hz string and 335 above the 82.41 Hz one, so the
        // nearer string wins.
        QCOMPARE(far->target.frequency, 110.0);
        QCOMPARE(far->needle, -1.0);
    }

    void listeningFollowsTheMicrophone() {
        bool hasInput = true;
        QStringList calls;
        mic()->setMethodCallHandler([&](QString m, QVariant) {
            calls.append(m);
            if (m == "hasPermission") return replyWith(hasInput);
            return replyWith(true);
        });
        TunerPageController page;
        page.initState();
        QTRY_VERIFY(page.hasPermission());
        QCOMPARE(page.strings().size(), 6);
        page.startListening();
        QTRY_VERIFY(calls.contains("start"));
        QVERIFY(page.isListening());
        // The checks below don't wait, so the event has to take effect within this call.
        mic()->sendEvent("frequency", QVariantMap{{"frequency", 82.41}});
        QCOMPARE(page.targetNoteLetter(), QStringLiteral("E"));
        QVERIFY(page.strings().at(0).toMap().value("target").toBool());
        QVERIFY(!page.strings().at(5).toMap().value("target").toBool());  // same letter, other string
        QCOMPARE(page.frequencyText(), QStringLiteral("82.4 Hz"));

        page.chooseInstrument("Ukulele");  // stops listening and clears the display
        QVERIFY(!page.isListening());
        QCOMPARE(page.detectedFrequency(), 0.0);
        QVERIFY(!page.hasTarget());
        QTRY_VERIFY(calls.contains("stop"));
        QCOMPARE(page.strings().at(1).toMap().value("frequency").toString(), QStringLiteral("261.6Hz"));
        QCOMPARE(page.instrumentNames().at(page.selectedInstrumentIndex()), QStringLiteral("Ukulele"));

        // The handler captured this by reference, so it now refuses the second page.
        hasInput = false;
        TunerPageController noInput;
        noInput.initState();
        // Waiting for the first message to go matters: the permission check below could otherwise
        // pass before any answer came.
        QTRY_VERIFY(noInput.statusMessage() != QStringLiteral("Verificando permissões..."));
        QVERIFY(!noInput.hasPermission());
        QVERIFY(noInput.statusMessage().contains("microfone"));
    }
};

VELMAR_TEST_MAIN(TestTuner)
#include "tst_tuner.moc"
