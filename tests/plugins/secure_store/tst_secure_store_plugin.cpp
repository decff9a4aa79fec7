#include "tests/support/test_support.h"

#include "plugins/plugin_names.h"
#include "tests/support/test_registry.h"
#include "plugins/preferences/preferences_plugin.h"
#include "plugins/secure_store/secure_store_plugin.h"

#include <QDirIterator>
#include <QFile>
#include <QUuid>

using namespace velmar;
using embedding::ChannelHub;
using embedding::MethodChannel;

namespace {
// A failure of the store itself (no Secret Service, locked keyring) ends the test with its message.
QVariant call(MethodChannel* channel, const QString& method, const QVariantMap& args = {}) {
    try {
        return test::await(channel->invokeMethod(method, args));
    } catch (const embedding::ChannelError& e) {
        qFatal("secure_store %s failed: %s (is a Secret Service running on the session bus?)", qPrintable(method),
               qPrintable(e.message()));
    }
}

QStringList filesContaining(const QString& folder, const QByteArray& needle) {
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(needle)) found.append(file.fileName());
    }
    return found;
}
}  // namespace

class TestSecureStorePlugin : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        plugins::SecureStorePlugin::registerWithRegistrar(m_registry.registrarForPlugin(names()));
        plugins::PreferencesPlugin::registerWithRegistrar(
            m_registry.registrarForPlugin(QLatin1String(plugins::names::kPreferences)));
        m_store = ChannelHub::channel(names());
    }

    void secretIsReadBackAndKeptOutOfFiles() {
        const QString secret = QStringLiteral("segredo-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QString key = uniqueKey();
        QCOMPARE(call(m_store, "write", {{"key", key}, {"value", secret}}).toBool(), true);
        QCOMPARE(call(m_store, "read", {{"key", key}}).toString(), secret);
        QCOMPARE(call(m_store, "containsKey", {{"key", key}}).toBool(), true);

        // The preferences plug-in wrote its file, so an empty folder proves nothing.
        auto* prefs = ChannelHub::channel(QLatin1String(plugins::names::kPreferences));
        test::await(prefs->invokeMethod("set", QVariantMap{{"key", "marker"}, {"value", "1"}}));
        const QString prefsFile = plugins::PreferencesPlugin().fileName();
        QVERIFY(QFile::exists(prefsFile));
        QFile file(prefsFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains(secret.toUtf8()));
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        QVERIFY(!config.isEmpty());
        QCOMPARE(filesContaining(config, secret.toUtf8()), QStringList());
        QCOMPARE(filesContaining(config, key.toUtf8()), QStringList());

        call(m_store, "delete", {{"key", key}});
        QVERIFY(call(m_store, "read", {{"key", key}}).isNull());
    }

    void absentKeyReadsNull() {
        const QString key = uniqueKey();
        const QVariant value = call(m_store, "read", {{"key", key}});
        QVERIFY(!value.isValid() || value.isNull());
        QCOMPARE(call(m_store, "containsKey", {{"key", key}}).toBool(), false);
        // Deleting what is not there is not a failure.
        QCOMPARE(call(m_store, "delete", {{"key", key}}).toBool(), true);
    }

    void overwriteKeepsTheLastValue() {
        const QString key = uniqueKey();
        call(m_store, "write", {{"key", key}, {"value", "primeiro"}});
        call(m_store, "write", {{"key", key}, {"value", "segundo"}});
        QCOMPARE(call(m_store, "read", {{"key", key}}).toString(), QStringLiteral("segundo"));
        call(m_store, "delete", {{"key", key}});
    }

    // The list of keys lives in the keychain: a fresh plug-in (the next run of the program)
    // still finds and deletes what an earlier one wrote.
    void deleteAllReachesKeysOfAnEarlierRun() {
        const QString a = uniqueKey();
        const QString b = uniqueKey();
        call(m_store, "write", {{"key", a}, {"value", "1"}});
        call(m_store, "write", {{"key", b}, {"value", "2"}});

        const QString laterRun = QStringLiteral("secure_store_later_run");
        plugins::SecureStorePlugin::registerWithRegistrar(m_registry.registrarForPlugin(laterRun));
        auto* later = ChannelHub::channel(laterRun);
        QCOMPARE(call(later, "deleteAll").toBool(), true);
        QCOMPARE(call(later, "containsKey", {{"key", a}}).toBool(), false);
        QCOMPARE(call(m_store, "containsKey", {{"key", b}}).toBool(), false);
    }

    // keys lists what was written under a prefix, oldest first, and forgets deleted keys; a
    // later run reads the same list.
    void keysByPrefixInWritingOrder() {
        const QString prefix = uniqueKey() + QLatin1Char('/');
        const QString other = uniqueKey();
        call(m_store, "write", {{"key", prefix + "b"}, {"value", "1"}});
        call(m_store, "write", {{"key", other}, {"value", "2"}});
        call(m_store, "write", {{"key", prefix + "a"}, {"value", "3"}});
        call(m_store, "write", {{"key", prefix + "c"}, {"value", "4"}});
        call(m_store, "delete", {{"key", prefix + "c"}});
        QCOMPARE(call(m_store, "keys", {{"prefix", prefix}}).toStringList(), QStringList({prefix + "b", prefix + "a"}));

        const QString laterRun = QStringLiteral("secure_store_keys_later_run");
        plugins::SecureStorePlugin::registerWithRegistrar(m_registry.registrarForPlugin(laterRun));
        QCOMPARE(call(ChannelHub::channel(laterRun), "keys", {{"prefix", prefix}}).toStringList(),
                 QStringList({prefix + "b", prefix + "a"}));
        for (const QString& key : {prefix + "b", prefix + "a", other}) call(m_store, "delete", {{"key", key}});
    }

    void badCallsFailClearly() {
        QVERIFY(test::failureOf(m_store->invokeMethod("read", QVariantMap{})).contains("key"));
        QVERIFY(!test::failureOf(m_store->invokeMethod(
                                     "write", QVariantMap{{"key", plugins::SecureStorePlugin::indexKey()},
                                                          {"value", "x"}}))
                     .isEmpty());
        QVERIFY(test::failureOf(m_store->invokeMethod("reveal")).contains("reveal"));
    }

private:
    static QString names() { return QLatin1String(plugins::names::kSecureStore); }
    static QString uniqueKey() { return QStringLiteral("test.") + QUuid::createUuid().toString(QUuid::Id128); }

    test::TestRegistry m_registry;
    MethodChannel* m_store = nullptr;
};

VELMAR_TEST_MAIN(TestSecureStorePlugin)
#include "tst_secure_store_plugin.moc"
