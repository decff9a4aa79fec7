/*
 * Checks how several speech clients share one text-to-speech engine, and what a client reports
 * when that engine is missing. Calls go from a client over the named method channel to a handler;
 * events such as start, end, cancel and error come back on the same channel, without saying which
 * client they concern. The clients therefore have to work out the owner themselves. The first test
 * binds the real plug-in to the channel, while the table test puts a recording handler there and
 * plays the events by hand.
 */
#include "tests/support/test_support.h"

#include "core/shared/services/speech_client.h"
#include "embedding/plugin_registry.h"
#include "plugins/plugin_names.h"
#include "plugins/text_to_speech/text_to_speech_plugin.h"

#include <QSignalSpy>

#include <memory>

using velmar::SpeechClient;
using velmar::embedding::ChannelHub;
using velmar::embedding::MethodChannel;
using velmar::embedding::PluginRegistrar;
using velmar::plugins::TextToSpeechPlugin;

namespace {

MethodChannel* speechChannel() { return velmar::embedding::channel(QLatin1String(velmar::plugins::names::kTextToSpeech)); }

QCoro::Task<QVariant> accepted() { co_return QVariant(true); }

// Writes what a client tells its owner, as "<name>:<signal>".
void logSignals(SpeechClient& client, const QString& name, QStringList& log) {
    // The name is captured by value and the log by reference, so the log must outlive the
    // connections. ownershipOfTheEngine() declares it before the clients, which are therefore
    // destroyed first.
    QObject::connect(&client, &SpeechClient::completed, [&log, name] { log << name + ":completed"; });
    QObject::connect(&client, &SpeechClient::interrupted, [&log, name] { log << name + ":interrupted"; });
    QObject::connect(&client, &SpeechClient::failed, [&log, name](const QString& m) { log << name + ":failed:" + m; });
}

}  // namespace

class TstSpeechClient : public QObject {
    Q_OBJECT
private slots:
    // The table test's handler holds a reference to a local list that is gone once the row ends,
    // so the handler must be removed after each row.
    void cleanup() { ChannelHub::resetHandlers(); }

    // Through the real plug-in on a machine without that engine: the plug-in's message, and
    // the client is not left "speaking".
    void pluginWithoutEngine() {
        PluginRegistrar registrar(QLatin1String(velmar::plugins::names::kTextToSpeech), nullptr, nullptr);
        // The plug-in is given the name of an engine that does not exist, so its unavailable path
        // runs whatever is installed on the machine.
        velmar::plugins::bindPlugin(&registrar, std::make_unique<TextToSpeechPlugin>(registrar.channel(),
                                                                                     QStringLiteral("motor-inexistente")));
        SpeechClient client;
        QSignalSpy speaking(&client, &SpeechClient::speakingChanged);
        const QString expected = QStringLiteral("A leitura em voz alta não está disponível neste computador.");
        QCOMPARE(velmar::test::failureOf(client.speak(QStringLiteral("1. No princípio"))), expected);
        QVERIFY(!client.speaking());
        QCOMPARE(speaking.count(), 2);  // on while sent, off once refused
        // Another call gets the same message, so the refusal is not tied to speak().
        QCOMPARE(velmar::test::failureOf(client.setLanguage(QStringLiteral("pt-BR"))), expected);
        // Its refused text no longer owns the engine: a later end is nobody's.
        QSignalSpy completed(&client, &SpeechClient::completed);
        registrar.channel()->sendEvent(QStringLiteral("end"));
        QCOMPARE(completed.count(), 0);
    }

    // Two readers share the one engine; the plug-in's events are played on its channel.
    void ownershipOfTheEngine_data() {
        QTest::addColumn<QStringList>("steps");   // "a:speak", "b:stop", ... or an event name sent by the plug-in
        QTest::addColumn<QStringList>("heard");   // what the clients told their owners
        QTest::addColumn<QStringList>("calls");   // what reached the plug-in
        QTest::newRow("read to its end") << QStringList{"a:speak", "start", "end"} << QStringList{"a:completed"}
                                         << QStringList{"speak"};
        // The cancel belongs to the first text but arrives after the second speak and before its
        // start. It must not be reported as an interruption of the second text, whose end still
        // gives a:completed.
        QTest::newRow("replaced text's cancel is stale")
            << QStringList{"a:speak", "start", "a:speak", "cancel", "start", "end"} << QStringList{"a:completed"}
            << QStringList{"speak", "speak"};
        // When b takes over, a hears one interruption. The cancel that follows is about a's text
        // and must not end b's reading, which completes normally.
        QTest::newRow("taken over") << QStringList{"a:speak", "start", "b:speak", "cancel", "start", "end"}
                                    << QStringList{"a:interrupted", "b:completed"} << QStringList{"speak", "speak"};
        QTest::newRow("own stop hears no cancel") << QStringList{"a:speak", "start", "a:stop", "cancel"} << QStringList{}
                                                  << QStringList{"speak", "stop"};
        // Since b does not own the reading, its stop and pause are not passed on: the plug-in sees
        // a single speak.
        QTest::newRow("others' stop and pause leave the reading")
            << QStringList{"a:speak", "start", "b:stop", "b:pause", "end"} << QStringList{"a:completed"}
            << QStringList{"speak"};
        QTest::newRow("paused, then resumed") << QStringList{"a:speak", "start", "a:pause", "a:resume", "end"}
                                              << QStringList{"a:completed"} << QStringList{"speak", "pause", "resume"};
        // A cancel that no client asked for is reported to the owner as an interruption, unlike
        // the one after its own stop.
        QTest::newRow("stopped from elsewhere") << QStringList{"a:speak", "start", "cancel"}
                                                << QStringList{"a:interrupted"} << QStringList{"speak"};
        QTest::newRow("engine error") << QStringList{"a:speak", "error"} << QStringList{"a:failed:falhou"}
                                      << QStringList{"speak"};
        QTest::newRow("events before anyone spoke") << QStringList{"start", "end"} << QStringList{} << QStringList{};
    }
    void ownershipOfTheEngine() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, heard);
        QFETCH(QStringList, calls);
        QStringList sent;
        // Stands in for the plug-in: it notes each method name in order of arrival and accepts the
        // call, so events come solely from the steps.
        speechChannel()->setMethodCallHandler([&sent](QString method, QVariant) {
            sent << method;
            return accepted();
        });
        QStringList log;
        SpeechClient a;
        SpeechClient b;
        logSignals(a, "a", log);
        logSignals(b, "b", log);
        for (const QString& step : steps) {
            // "a:speak" splits into who "a" and what "speak". An event name such as "start" has no
            // colon, so who is the whole word, no client matches, and the step is sent as an
            // event.
            const QString who = step.section(':', 0, 0);
            const QString what = step.section(':', 1);
            SpeechClient* client = who == "a" ? &a : who == "b" ? &b : nullptr;
            // The message goes along with each event, though just the error row expects to see it
            // again, as a:failed:falhou.
            if (!client) speechChannel()->sendEvent(step, QVariantMap{{"message", "falhou"}});
            else if (what == "speak") velmar::test::await(client->speak("texto de " + who));
            else if (what == "stop") velmar::test::await(client->stop());
            else if (what == "pause") velmar::test::await(client->pause());
            else if (what == "resume") velmar::test::await(client->resume());
        }
        QCOMPARE(log, heard);
        QCOMPARE(sent, calls);
        // Each row leaves the reading finished, stopped or failed, or never begun, so neither
        // client may still claim to speak.
        QVERIFY(!a.speaking() && !b.speaking());
    }
};

VELMAR_TEST_MAIN(TstSpeechClient)
#include "tst_speech_client.moc"
