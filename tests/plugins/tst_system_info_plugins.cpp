/*
 * Checks the device info, app info, standard paths and network status plugins, mostly by invoking
 * methods on the channels they register. Registration happens once, before the first test, and
 * fills a registry shared by the whole class; call() then finds a channel by name and waits for
 * its answer. Two table-driven tests skip the channels and call static functions with made-up
 * input: a temporary root directory for the system files and hand-built interface lists for the
 * connection kinds. Tests that read the real machine check only what holds on any host or what Qt
 * itself reports.
 */
#include "tests/support/test_support.h"

#include "plugins/app_info/app_info_plugin.h"
#include "plugins/device_info/device_info_plugin.h"
#include "plugins/network_status/network_status_plugin.h"
#include "plugins/plugin_names.h"
#include "tests/support/test_registry.h"
#include "plugins/standard_paths/standard_paths_plugin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>

using namespace velmar;
using embedding::ChannelHub;
using plugins::NetworkStatusPlugin;
using Iface = NetworkStatusPlugin::Interface;
using Flags = QNetworkInterface::InterfaceFlags;

// Lets a list of interfaces be a column type in the test table. The macro has to stand at global
// scope, outside the anonymous namespace below.
Q_DECLARE_METATYPE(QList<Iface>)

namespace {
// Blocks until the reply arrives, so tests read like plain calls. Tests that expect a refusal use
// test::failureOf instead.
QVariant call(const char* channel, const QString& method, const QVariantMap& args = {}) {
    return test::await(ChannelHub::channel(QLatin1String(channel))->invokeMethod(method, args));
}

// The path must be relative, as in "etc/machine-id": QDir::filePath returns an absolute path
// unchanged, which would write outside the root. A failed QVERIFY returns from this helper only,
// so the calling test runs on with the failure recorded.
void writeFile(const QString& root, const QString& path, const QByteArray& content) {
    const QString full = QDir(root).filePath(path);
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Both flags together describe a working link; the "cable not running" row sets IsUp alone and
// expects "none".
const Flags kUp = QNetworkInterface::IsUp | QNetworkInterface::IsRunning;
}  // namespace

class TestSystemInfoPlugins : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        plugins::DeviceInfoPlugin::registerWithRegistrar(m_registry.registrarForPlugin(plugins::names::kDeviceInfo));
        plugins::AppInfoPlugin::registerWithRegistrar(m_registry.registrarForPlugin(plugins::names::kAppInfo));
        plugins::StandardPathsPlugin::registerWithRegistrar(
            m_registry.registrarForPlugin(plugins::names::kStandardPaths));
        plugins::NetworkStatusPlugin::registerWithRegistrar(
            m_registry.registrarForPlugin(plugins::names::kNetworkStatus));
    }

    void deviceInfoThroughChannel() {
        const QVariantMap info = call(plugins::names::kDeviceInfo, "getInfo").toMap();
        for (const char* key : {"systemName", "osRelease", "osVersion", "model", "machineId", "hostName",
                                "architecture", "kernelVersion"}) {
            // The key doubles as the failure message, so a missing entry is named in the log.
            QVERIFY2(info.contains(QLatin1String(key)), key);
        }
        // These values differ from host to host, so being filled in is all that can be asked of
        // them. Host name and kernel version can be compared with QSysInfo.
        QVERIFY(!info.value("osRelease").toString().isEmpty());
        QVERIFY(!info.value("model").toString().isEmpty());
        QVERIFY(!info.value("machineId").toString().isEmpty());
        QCOMPARE(info.value("hostName").toString(), QSysInfo::machineHostName());
        QCOMPARE(info.value("kernelVersion").toString(), QSysInfo::kernelVersion());
    }

    // The second row leaves out both the firmware name and etc/machine-id, so it expects the
    // fallbacks "Linux PC" and "dbus-id". The D-Bus id file is written in both rows, which makes
    // the first row also prove that etc/machine-id wins over it.
    void deviceInfoFromSystemFiles_data() {
        QTest::addColumn<bool>("dmi");
        QTest::addColumn<bool>("etcMachineId");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("machineId");
        QTest::newRow("all present") << true << true << "ThinkStation P3" << "etc-id";
        QTest::newRow("no firmware name, dbus id") << false << false << "Linux PC" << "dbus-id";
    }
    void deviceInfoFromSystemFiles() {
        QFETCH(bool, dmi);
        QFETCH(bool, etcMachineId);
        QFETCH(QString, model);
        QFETCH(QString, machineId);
        QTemporaryDir root;
        // The sample mixes a comment, double quotes, single quotes and a bare value. The quotes
        // must be gone from the results: VERSION_ID='12' has to come back as 12.
        writeFile(root.path(), "etc/os-release",
                  "# comment\nNAME=\"Debian GNU/Linux\"\nVERSION_ID='12'\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"
                  "ID=debian\n");
        if (dmi) writeFile(root.path(), "sys/class/dmi/id/product_name", "ThinkStation P3\n");
        if (etcMachineId) writeFile(root.path(), "etc/machine-id", "etc-id\n");
        writeFile(root.path(), "var/lib/dbus/machine-id", "dbus-id\n");

        const QVariantMap info = plugins::DeviceInfoPlugin::collect(root.path());
        QCOMPARE(info.value("systemName").toString(), QStringLiteral("Debian GNU/Linux"));
        QCOMPARE(info.value("osRelease").toString(), QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
        QCOMPARE(info.value("osVersion").toString(), QStringLiteral("12"));
        // Only the beginning of the model is fixed; text after it is accepted. The id below must
        // match exactly, without the newline its file ends in.
        QVERIFY2(info.value("model").toString().startsWith(model), qPrintable(info.value("model").toString()));
        QCOMPARE(info.value("machineId").toString(), machineId);
    }

    void appInfo() {
        const QVariantMap expected{{"appName", "Velmar"},
                                   {"packageName", "app.velmar.dashboard"},
                                   {"version", "1.0.0"},
                                   {"buildNumber", "42"}};
        // Comparing whole maps means an extra key fails the test just as a missing or changed one
        // does.
        QCOMPARE(call(plugins::names::kAppInfo, "getInfo").toMap(), expected);
    }

    void standardPaths_data() {
        QTest::addColumn<QString>("kind");
        for (const char* kind :
             {"temporary", "documents", "applicationSupport", "applicationCache", "downloads", "pictures"}) {
            QTest::newRow(kind) << kind;
        }
    }
    void standardPaths() {
        QFETCH(QString, kind);
        const QString path = call(plugins::names::kStandardPaths, "getPath", {{"kind", kind}}).toString();
        // The directory must already exist when the path is returned, not merely be well formed.
        QVERIFY2(QDir::isAbsolutePath(path), qPrintable(path));
        QVERIFY2(QFileInfo(path).isDir(), qPrintable(path));
        if (kind == QLatin1String("applicationSupport")) QVERIFY(path.startsWith(qEnvironmentVariable("XDG_DATA_HOME")));
        if (kind == QLatin1String("applicationCache")) QVERIFY(path.startsWith(qEnvironmentVariable("XDG_CACHE_HOME")));
    }

    void standardPathsRefusesUnknownKind() {
        auto* channel = ChannelHub::channel(QLatin1String(plugins::names::kStandardPaths));
        // The refusal has to quote the rejected kind, and a call without arguments has to name the
        // missing "kind".
        QVERIFY(test::failureOf(channel->invokeMethod("getPath", QVariantMap{{"kind", "../etc"}})).contains("../etc"));
        QVERIFY(test::failureOf(channel->invokeMethod("getPath")).contains("kind"));
    }

    void connectionKindsFromInterfaces_data() {
        QTest::addColumn<QList<Iface>>("interfaces");
        QTest::addColumn<QStringList>("kinds");
        const Iface lo{"lo", QNetworkInterface::Loopback, kUp | QNetworkInterface::IsLoopBack};
        const Iface eth{"eth0", QNetworkInterface::Ethernet, kUp};
        const Iface ethDown{"eth1", QNetworkInterface::Ethernet, QNetworkInterface::IsUp};
        const Iface wifi{"wlp2s0", QNetworkInterface::Wifi, kUp};
        const Iface vpn{"tun0", QNetworkInterface::Virtual, kUp};
        // Same type and flags as eth0, so only the name can tell this bridge from a real cable.
        const Iface bridge{"docker0", QNetworkInterface::Ethernet, kUp};
        QTest::newRow("nothing") << QList<Iface>{} << QStringList{"none"};
        QTest::newRow("loopback only") << QList<Iface>{lo} << QStringList{"none"};
        QTest::newRow("cable not running") << QList<Iface>{lo, ethDown} << QStringList{"none"};
        QTest::newRow("container bridge only") << QList<Iface>{lo, bridge} << QStringList{"none"};
        QTest::newRow("ethernet") << QList<Iface>{lo, eth, bridge} << QStringList{"ethernet"};
        // The input lists the VPN first and the answer puts wifi first: the order of kinds does
        // not follow the order of interfaces, and QCOMPARE on lists is sensitive to it.
        QTest::newRow("wifi and vpn") << QList<Iface>{vpn, wifi, lo} << QStringList{"wifi", "vpn"};
        // A running interface of unknown type still counts as a connection, reported as "other".
        QTest::newRow("unknown kind") << QList<Iface>{{"ib0", QNetworkInterface::Unknown, kUp}}
                                      << QStringList{"other"};
    }
    void connectionKindsFromInterfaces() {
        QFETCH(QList<Iface>, interfaces);
        QFETCH(QStringList, kinds);
        QCOMPARE(NetworkStatusPlugin::kindsFromInterfaces(interfaces), kinds);
    }

    void connectionKindsThroughChannel() {
        // The machine's real interfaces decide the answer, so only the vocabulary is checked, and
        // that "none" stands alone when present.
        const QStringList kinds = call(plugins::names::kNetworkStatus, "connectionKinds").toStringList();
        const QStringList allowed{"none", "wifi", "ethernet", "mobile", "vpn", "other"};
        QVERIFY(!kinds.isEmpty());
        for (const QString& k : kinds) QVERIFY2(allowed.contains(k), qPrintable(k));
        if (kinds.contains("none")) QCOMPARE(kinds.size(), 1);
    }

private:
    test::TestRegistry m_registry;
};

VELMAR_TEST_MAIN(TestSystemInfoPlugins)
#include "tst_system_info_plugins.moc"
