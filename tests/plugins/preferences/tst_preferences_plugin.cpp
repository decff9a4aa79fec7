#include "tests/support/test_support.h"

#include "embedding/view_controller.h"
#include "plugins/plugin_names.h"
#include "plugins/preferences/preferences_plugin.h"

#include <QFile>
#include <QProcess>

using namespace velmar;
using embedding::ChannelHub;

class TestPreferencesPlugin : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        auto* registrar = m_registry.registrarForPlugin(QLatin1String(plugins::names::kPreferences));
        plugins::PreferencesPlugin::registerWithRegistrar(registrar);
    }

    void typedValuesRoundTrip_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("type");
        QTest::newRow("string") << QVariant(QStringLiteral("São Paulo")) << "string";
        QTest::newRow("bool") << QVariant(true) << "bool";
        QTest::newRow("int") << QVariant(qlonglong(3)) << "int";
        QTest::newRow("double") << QVariant(1.15) << "double";
        QTest::newRow("stringList") << QVariant(QStringList{"a", "b"}) << "stringList";
    }
    void typedValuesRoundTrip() {
        QFETCH(QVariant, value);
        QFETCH(QString, type);
        auto* channel = ChannelHub::channel(QLatin1String(plugins::names::kPreferences));
        test::await(channel->invokeMethod("set", QVariantMap{{"key", "k"}, {"value", value}}));
        const QVariant back = test::await(channel->invokeMethod("get", QVariantMap{{"key", "k"}, {"type", type}}));
        QCOMPARE(back, value);
    }

    void removeClearAndUnknownMethod() {
        auto* channel = ChannelHub::channel(QLatin1String(plugins::names::kPreferences));
        test::await(channel->invokeMethod("set", QVariantMap{{"key", "a"}, {"value", "1"}}));
        test::await(channel->invokeMethod("set", QVariantMap{{"key", "b"}, {"value", "2"}}));
        test::await(channel->invokeMethod("remove", QVariantMap{{"key", "a"}}));
        QCOMPARE(test::await(channel->invokeMethod("containsKey", QVariantMap{{"key", "a"}})).toBool(), false);
        QCOMPARE(test::await(channel->invokeMethod("containsKey", QVariantMap{{"key", "b"}})).toBool(), true);
        test::await(channel->invokeMethod("clear"));
        QVERIFY(test::await(channel->invokeMethod("getAll")).toMap().isEmpty());
        QVERIFY(test::failureOf(channel->invokeMethod("explode")).contains("explode"));
        QVERIFY(test::failureOf(channel->invokeMethod("get")).contains("key"));
    }

    // The store outlives the process: a second process reads what the first wrote.
    void survivesRestart() {
        if (qEnvironmentVariableIsSet("VELMAR_PREFS_CHILD")) return;
        auto* channel = ChannelHub::channel(QLatin1String(plugins::names::kPreferences));
        test::await(channel->invokeMethod("set", QVariantMap{{"key", "persisted"}, {"value", "sim"}}));
        QProcess child;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("VELMAR_PREFS_CHILD", "1");
        env.insert("VELMAR_TEST_KEEP_ENV", "1");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"readPersisted"});
        QVERIFY(child.waitForFinished(20000));
        QCOMPARE(child.exitCode(), 0);
    }

    void readPersisted() {
        if (!qEnvironmentVariableIsSet("VELMAR_PREFS_CHILD")) return;
        auto* channel = ChannelHub::channel(QLatin1String(plugins::names::kPreferences));
        QCOMPARE(test::await(channel->invokeMethod("get", QVariantMap{{"key", "persisted"}})).toString(), "sim");
    }

    void unboundChannelFailsClearly() {
        auto* channel = ChannelHub::channel(QStringLiteral("nobody_answers"));
        QCOMPARE(test::failureOf(channel->invokeMethod("x")),
                 QStringLiteral("Este recurso não está disponível neste computador."));
    }

private:
    embedding::ViewController m_registry;
};

VELMAR_TEST_MAIN(TestPreferencesPlugin)
#include "tst_preferences_plugin.moc"
