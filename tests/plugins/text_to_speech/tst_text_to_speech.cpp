/*
 * Tests the text to speech plugin by calling its handle method directly, with a local
 * MethodChannel to receive its events. The scale conversion and the error for an unknown engine
 * name need no speech engine. The other two slots use whatever engine the machine has and skip
 * when it lacks an engine, a Portuguese voice or a reading that finishes, so a skipped slot says
 * nothing about the plugin.
 */
#include "tests/support/test_support.h"

#include "plugins/text_to_speech/text_to_speech_plugin.h"

#include <QSignalSpy>

using velmar::embedding::MethodChannel;
using velmar::plugins::TextToSpeechPlugin;

class TstTextToSpeech : public QObject {
    Q_OBJECT
private slots:
    void rateAndPitchScale_data() {
        QTest::addColumn<double>("multiple");
        QTest::addColumn<double>("engine");
        // The expected values follow the base-2 logarithm of the multiple: 0.5 gives -1, 1 gives 0
        // and 2 gives 1. For 4 it would be 2, which is capped at 1, and 0, which has no logarithm,
        // falls back to the normal 0.
        QTest::newRow("half") << 0.5 << -1.0;
        QTest::newRow("normal") << 1.0 << 0.0;
        QTest::newRow("double") << 2.0 << 1.0;
        QTest::newRow("beyond the slider") << 4.0 << 1.0;
        QTest::newRow("nonsense") << 0.0 << 0.0;
    }
    void rateAndPitchScale() {
        QFETCH(double, multiple);
        QFETCH(double, engine);
        // QCOMPARE compares doubles with a relative tolerance, which is of no use around zero;
        // adding 10 to both sides moves them away from it.
        QCOMPARE(TextToSpeechPlugin::toEngineScale(multiple) + 10, engine + 10);
        // The logarithm of 1.5 is about 0.585. A straight line from 1 to 2 would give exactly 0.5
        // and fail.
        QVERIFY(TextToSpeechPlugin::toEngineScale(1.5) > 0.5 && TextToSpeechPlugin::toEngineScale(1.5) < 0.6);
    }

    void noEngineIsAClearError() {
        // Declared before the plugin that holds its address, so it is destroyed after it.
        MethodChannel events(QStringLiteral("tts-test"));
        TextToSpeechPlugin plugin(&events, QStringLiteral("motor-inexistente"));
        const QString expected = QStringLiteral("A leitura em voz alta não está disponível neste computador.");
        QCOMPARE(velmar::test::failureOf(plugin.handle(QStringLiteral("isLanguageAvailable"), QVariantMap{{"language", "pt-BR"}})), expected);
        QCOMPARE(velmar::test::failureOf(plugin.handle(QStringLiteral("speak"), QVariantMap{{"text", "Olá"}})), expected);
    }

    void portugueseVoiceWhereTheEngineIsInstalled() {
        if (QTextToSpeech::availableEngines().isEmpty()) QSKIP("no speech engine installed on this machine");
        MethodChannel events(QStringLiteral("tts-test"));
        TextToSpeechPlugin plugin(&events);
        const bool available = velmar::test::await(
            plugin.handle(QStringLiteral("isLanguageAvailable"), QVariantMap{{"language", "pt-BR"}})).toBool();
        // An installed engine is not enough: it may have no voice for the language, and the checks
        // below need one.
        if (!available) QSKIP("the speech engine has no Portuguese voice here");
        QVERIFY(velmar::test::await(plugin.handle(QStringLiteral("setLanguage"), QVariantMap{{"language", "pt-BR"}})).toBool());
        const QVariantList voices = velmar::test::await(plugin.handle(QStringLiteral("voices"), {})).toList();
        QVERIFY(!voices.isEmpty());
        // The list is read after setLanguage, so its first voice must belong to the language just
        // chosen.
        QVERIFY(voices.first().toMap().value("locale").toString().startsWith(QLatin1String("pt")));
        QVERIFY(velmar::test::await(plugin.handle(QStringLiteral("setRate"), QVariantMap{{"rate", 1.5}})).toBool());
        QVERIFY(velmar::test::await(plugin.handle(QStringLiteral("setPitch"), QVariantMap{{"pitch", 0.5}})).toBool());
        // Text made only of spaces counts as nothing to read.
        QCOMPARE(velmar::test::failureOf(plugin.handle(QStringLiteral("speak"), QVariantMap{{"text", "  "}})),
                 QStringLiteral("Não há texto para ler."));
        QVERIFY(!velmar::test::failureOf(plugin.handle(QStringLiteral("falar"), {})).isEmpty());
        QCOMPARE(velmar::test::failureOf(plugin.handle(QStringLiteral("setLanguage"), QVariantMap{{"language", "tlh"}})),
                 QStringLiteral("Não há voz instalada para este idioma neste computador."));
    }

    void readingIsReportedToItsEnd() {
        if (QTextToSpeech::availableEngines().isEmpty()) QSKIP("no speech engine installed on this machine");
        MethodChannel events(QStringLiteral("tts-test"));
        TextToSpeechPlugin plugin(&events);
        // Whether audio plays depends on the machine; either way the reading must come to an end
        // that is reported, and a reading the engine finished is never reported as cancelled.
        QSignalSpy spy(&events, &MethodChannel::eventReceived);
        QVERIFY(velmar::test::await(plugin.handle(QStringLiteral("speak"), QVariantMap{{"text", "Olá"}, {"rate", 2.0}})).toBool());
        const auto names = [&spy] {
            QStringList out;
            for (const QList<QVariant>& e : spy) out << e.at(0).toString();
            return out;
        };
        const auto ended = [&] { return names().contains(QLatin1String("end")) || names().contains(QLatin1String("error")); };
        // Runs the event loop until the reading ends, for at most 15 seconds. The result is not
        // used because ended() is asked again below to choose between skipping and checking.
        QTest::qWaitFor(ended, 15000);
        // Without a sound device speech-dispatcher starts a reading and never finishes it.
        if (!ended()) QSKIP(qPrintable(QStringLiteral("the engine did not finish a reading here (no audio output?): ") + names().join(',')));
        // A reported start must be the first event. Without one the first event must be an error,
        // so an "end" that no "start" came before fails.
        QCOMPARE(names().first(), names().contains(QLatin1String("start")) ? QStringLiteral("start") : QStringLiteral("error"));
        QVERIFY(!names().contains(QLatin1String("cancel")));
    }
};

VELMAR_TEST_MAIN(TstTextToSpeech)
#include "tst_text_to_speech.moc"
