#include "tests/support/test_support.h"

#include "plugins/plugin_names.h"
#include "plugins/push_messaging/push_messaging_plugin.h"

#include <QSignalSpy>

using namespace velmar;

namespace {
embedding::MethodChannel* push() { return embedding::ChannelHub::channel(QLatin1String(plugins::names::kPushMessaging)); }
}  // namespace

class TestPushMessaging : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { plugins::PushMessagingPlugin::registerWithRegistrar(&m_registrar); }

    void platformTokenOnlyFromALocalSource() {
        QVERIFY(test::await(push()->invokeMethod("getPlatformToken")).isNull());
        test::await(push()->invokeMethod("setPlatformToken", QVariantMap{{"token", "local-apns"}}));
        QCOMPARE(test::await(push()->invokeMethod("getPlatformToken")).toString(), QStringLiteral("local-apns"));
        test::await(push()->invokeMethod("setPlatformToken", QVariantMap{{"token", QVariant::fromValue(nullptr)}}));
        QVERIFY(test::await(push()->invokeMethod("getPlatformToken")).isNull());
    }

    void messagingTokenIsStableAndRandomPerInstallation() {
        const QString token = test::await(push()->invokeMethod("getToken")).toString();
        QVERIFY(token.size() >= 40);
        QCOMPARE(test::await(push()->invokeMethod("getToken")).toString(), token);

        // Another installation (a fresh plug-in) gets a token of its own.
        embedding::PluginRegistrar other(QStringLiteral("push_other"), nullptr, nullptr);
        plugins::PushMessagingPlugin::registerWithRegistrar(&other);
        const QString otherToken = test::await(other.channel()->invokeMethod("getToken")).toString();
        QVERIFY(!otherToken.isEmpty());
        QVERIFY(otherToken != token);
    }

    void deliveredMessagesReachAppAsEvents() {
        QSignalSpy events(push(), &embedding::MethodChannel::eventReceived);
        const QVariantMap message{
            {"notification", QVariantMap{{"title", "Culto"}, {"body", "Hoje às 19h"}, {"link", "/igreja/c1/news"},
                                         {"webLink", QVariant::fromValue(nullptr)}}},
            {"data", QVariantMap{{"kind", "news"}}}};
        QCOMPARE(test::await(push()->invokeMethod("deliver", message)).toBool(), true);
        const QVariantMap dataOnly{{"data", QVariantMap{{"title", "Só dados"}}}};
        test::await(push()->invokeMethod("deliver", dataOnly));
        QCOMPARE(events.size(), 2);
        QCOMPARE(events[0][0].toString(), QStringLiteral("message"));
        QCOMPARE(events[0][1].toMap(), message);
        QCOMPARE(events[1][1].toMap(), dataOnly);
    }

    void malformedMessagesAreRefused_data() {
        QTest::addColumn<QVariant>("message");
        QTest::newRow("not a map") << QVariant(QStringLiteral("oi"));
        QTest::newRow("notification not a map") << QVariant(QVariantMap{{"notification", "x"}});
        QTest::newRow("data holds a map") << QVariant(QVariantMap{{"data", QVariantMap{{"k", QVariantMap{}}}}});
    }
    void malformedMessagesAreRefused() {
        QFETCH(QVariant, message);
        QSignalSpy events(push(), &embedding::MethodChannel::eventReceived);
        QCOMPARE(test::failureOf(push()->invokeMethod("deliver", message)),
                 QStringLiteral("A mensagem recebida é inválida."));
        QCOMPARE(events.size(), 0);
    }

private:
    embedding::PluginRegistrar m_registrar{QLatin1String(plugins::names::kPushMessaging), nullptr, nullptr};
};

VELMAR_TEST_MAIN(TestPushMessaging)
#include "tst_push_messaging.moc"
