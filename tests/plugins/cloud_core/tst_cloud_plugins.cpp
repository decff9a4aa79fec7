#include "tests/support/test_support.h"

#include "plugins/cloud_analytics/cloud_analytics_plugin.h"
#include "plugins/cloud_core/cloud_core_plugin.h"
#include "plugins/plugin_names.h"

using namespace velmar;
using embedding::ChannelHub;

namespace {
QVariantMap options(const QString& projectId = QStringLiteral("velmar-app")) {
    return {{"apiKey", "k-123"},         {"appId", "1:42:ios:velmar"},
            {"messagingSenderId", "42"}, {"projectId", projectId},
            {"storageBucket", "b"},      {"bundleId", "app.velmar.dashboard"}};
}
embedding::MethodChannel* core() { return ChannelHub::channel(QLatin1String(plugins::names::kCloudCore)); }
}  // namespace

class TestCloudPlugins : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // A fresh plug-in per test: the project starts uninitialised.
        m_core = std::make_unique<embedding::PluginRegistrar>(QLatin1String(plugins::names::kCloudCore), nullptr, nullptr);
        plugins::CloudCorePlugin::registerWithRegistrar(m_core.get());
    }

    void initializeOnceKeepsFirstOptions() {
        QCOMPARE(test::await(core()->invokeMethod("isInitialized")).toBool(), false);
        QCOMPARE(test::await(core()->invokeMethod("initializeApp", QVariantMap{{"options", options()}})).toBool(), true);
        QCOMPARE(test::await(core()->invokeMethod("initializeApp", QVariantMap{{"options", options("other")}})).toBool(),
                 true);
        QCOMPARE(test::await(core()->invokeMethod("isInitialized")).toBool(), true);
        const QVariantMap kept = test::await(core()->invokeMethod("options")).toMap();
        QCOMPARE(kept.value("projectId").toString(), QStringLiteral("velmar-app"));
        QVERIFY2(!kept.contains("apiKey"), "the API key is a secret and is never handed back");
    }

    void badOptionsFailAndLeaveProjectUninitialised_data() {
        QTest::addColumn<QVariant>("given");
        QTest::addColumn<QString>("message");
        QVariantMap noProject = options();
        noProject.remove("projectId");
        QVariantMap blankSender = options();
        blankSender["messagingSenderId"] = "  ";
        QVariantMap numericApp = options();
        numericApp["appId"] = 7;
        QTest::newRow("missing projectId") << QVariant(noProject) << "projectId";
        QTest::newRow("blank sender") << QVariant(blankSender) << "messagingSenderId";
        QTest::newRow("wrong type") << QVariant(numericApp) << "appId";
        QTest::newRow("not a map") << QVariant(QStringLiteral("x")) << "inválidas";
    }
    void badOptionsFailAndLeaveProjectUninitialised() {
        QFETCH(QVariant, given);
        QFETCH(QString, message);
        QVERIFY(test::failureOf(core()->invokeMethod("initializeApp", QVariantMap{{"options", given}})).contains(message));
        QCOMPARE(test::await(core()->invokeMethod("isInitialized")).toBool(), false);
        QVERIFY(test::failureOf(core()->invokeMethod("initializeApp")).contains("options"));
    }

    void analyticsAcceptsNamedEventsOnly() {
        embedding::PluginRegistrar registrar(QLatin1String(plugins::names::kCloudAnalytics), nullptr, nullptr);
        plugins::CloudAnalyticsPlugin::registerWithRegistrar(&registrar);
        auto* analytics = ChannelHub::channel(QLatin1String(plugins::names::kCloudAnalytics));
        QCOMPARE(test::await(analytics->invokeMethod("logEvent", QVariantMap{{"name", "open_page"},
                                                                           {"params", QVariantMap{{"page", "/home"}}}}))
                     .toBool(),
                 true);
        QVERIFY(!test::failureOf(analytics->invokeMethod("logEvent", QVariantMap{{"name", " "}})).isEmpty());
        QVERIFY(test::failureOf(analytics->invokeMethod("track")).contains("track"));
    }

private:
    std::unique_ptr<embedding::PluginRegistrar> m_core;
};

VELMAR_TEST_MAIN(TestCloudPlugins)
#include "tst_cloud_plugins.moc"
