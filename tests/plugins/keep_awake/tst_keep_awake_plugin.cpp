#include "tests/support/test_support.h"

#include "plugins/keep_awake/keep_awake_plugin.h"
#include "plugins/plugin_names.h"
#include "tests/support/test_registry.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

using namespace velmar;

// Stands in for the desktop's screen saver on the session bus and records what it is asked.
class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QStringList applications;
    QList<uint> released;
    uint next = 41;
public slots:
    uint Inhibit(const QString& application, const QString&) {
        applications.append(application);
        return ++next;
    }
    void UnInhibit(uint cookie) { released.append(cookie); }
};

class TestKeepAwakePlugin : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        plugins::KeepAwakePlugin::registerWithRegistrar(m_registry.registrarForPlugin(plugins::names::kKeepAwake));
        m_channel = embedding::ChannelHub::channel(QLatin1String(plugins::names::kKeepAwake));
    }

    void stateFollowsRequests() {
        QCOMPARE(call("isEnabled").toBool(), false);
        QCOMPARE(call("enable").toBool(), true);
        QCOMPARE(call("isEnabled").toBool(), true);
        QCOMPARE(call("enable").toBool(), true);
        QCOMPARE(call("disable").toBool(), true);
        QCOMPARE(call("isEnabled").toBool(), false);
        QVERIFY(test::failureOf(m_channel->invokeMethod("sleep")).contains("sleep"));
    }

    void inhibitsThroughTheScreenSaver() {
        auto bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) QSKIP("no session bus (scripts/test provides one)");
        FakeScreenSaver saver;
        if (!bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver"))) {
            QSKIP("a screen saver service already runs on this session bus");
        }
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &saver,
                                   QDBusConnection::ExportAllSlots));
        call("enable");
        call("enable");
        QCOMPARE(saver.applications, QStringList{"Velmar"});
        call("disable");
        QCOMPARE(saver.released, QList<uint>{42});
        call("disable");
        QCOMPARE(saver.released.size(), 1);
        bus.unregisterObject(QStringLiteral("/org/freedesktop/ScreenSaver"));
        bus.unregisterService(QStringLiteral("org.freedesktop.ScreenSaver"));
    }

private:
    QVariant call(const QString& method) { return test::await(m_channel->invokeMethod(method)); }

    test::TestRegistry m_registry;
    embedding::MethodChannel* m_channel = nullptr;
};

VELMAR_TEST_MAIN(TestKeepAwakePlugin)
#include "tst_keep_awake_plugin.moc"
