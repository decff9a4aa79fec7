/*
 * Exercises the SQLite plugin through its channel against real database files. Opening a name
 * yields a handle, statements run against that handle with positional arguments, and closing it
 * ends its use. The slots go through two helpers, one for calls that should succeed and one that
 * returns the error text of calls that should fail, both relying on the channel that initTestCase
 * looks up. Slots that open databases use different file names, so their tables do not meet.
 */
#include "tests/support/test_support.h"

#include "plugins/plugin_names.h"
#include "tests/support/test_registry.h"
#include "plugins/sqlite/sqlite_plugin.h"

#include <QDir>
#include <QFileInfo>

using namespace velmar;
using plugins::SqlitePlugin;

class TestSqlitePlugin : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        SqlitePlugin::registerWithRegistrar(m_registry.registrarForPlugin(plugins::names::kSqlite));
        m_channel = embedding::ChannelHub::channel(QLatin1String(plugins::names::kSqlite));
    }

    void roundTripWithBoundArguments() {
        const QString db = call("open", {{"name", "cache.db"}}).toString();
        QVERIFY(!db.isEmpty());
        // The file has to be there as soon as open answers, before a statement has run.
        QVERIFY(QFileInfo::exists(QDir(SqlitePlugin::databaseFolder()).filePath("cache.db")));
        // Without IF NOT EXISTS this statement fails on a table that is already there, so cache.db
        // must start without one.
        call("execute", {{"handle", db}, {"sql", "CREATE TABLE files (url TEXT PRIMARY KEY, size INTEGER, note TEXT)"}});
        // A value that would break out of a quoted literal stays a value.
        const QString tricky = QStringLiteral("x'); DROP TABLE files; --");
        // For a change, execute answers the number of rows affected, here 1. The empty QVariant is
        // bound as NULL, which the isNull check below relies on.
        QCOMPARE(call("execute", {{"handle", db},
                                  {"sql", "INSERT INTO files (url, size, note) VALUES (?, ?, ?)"},
                                  {"args", QVariantList{tricky, 10, QVariant()}}})
                     .toInt(),
                 1);
        call("execute", {{"handle", db},
                         {"sql", "INSERT INTO files (url, size, note) VALUES (?, ?, ?)"},
                         {"args", QVariantList{"b", 20, "ç"}}});
        // Sizes 10 and 20 both pass the bound 5. ORDER BY fixes the order, so rows[0] is the
        // tricky row; without it SQL promises no order.
        const QVariantList rows = call("query", {{"handle", db},
                                                 {"sql", "SELECT url, size, note FROM files WHERE size >= ? ORDER BY size"},
                                                 {"args", QVariantList{5}}})
                                      .toList();
        // Also guards the indexing below, since a failed comparison returns from the slot.
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].toMap().value("url").toString(), tricky);
        QCOMPARE(rows[0].toMap().value("size").toInt(), 10);
        QVERIFY(rows[0].toMap().value("note").isNull());
        QCOMPARE(rows[1].toMap().value("note").toString(), QStringLiteral("ç"));
        QCOMPARE(call("execute", {{"handle", db}, {"sql", "DELETE FROM files WHERE size > ?"}, {"args", QVariantList{0}}})
                     .toInt(),
                 2);
        call("close", {{"handle", db}});
        // SELECT 1 needs no table, so the failure can only come from the closed handle.
        QVERIFY(failure("query", {{"handle", db}, {"sql", "SELECT 1"}}).contains("não está aberto"));
    }

    void reopenedDatabaseKeepsData() {
        const QString first = call("open", {{"name", "keep.db"}}).toString();
        call("execute", {{"handle", first}, {"sql", "CREATE TABLE t (v TEXT)"}});
        call("execute", {{"handle", first}, {"sql", "INSERT INTO t VALUES (?)"}, {"args", QVariantList{"kept"}}});
        // Closed before reopening, so the second handle has to find the row in the file.
        call("close", {{"handle", first}});
        const QString second = call("open", {{"name", "keep.db"}}).toString();
        // Reopening the same file gives a new handle, so one kept from before does not name the
        // new connection.
        QVERIFY(second != first);
        const QVariantList rows = call("query", {{"handle", second}, {"sql", "SELECT v FROM t"}}).toList();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].toMap().value("v").toString(), QStringLiteral("kept"));
        call("close", {{"handle", second}});
    }

    void namesBecomeSafeBaseNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "cache.db" << "cache.db";
        QTest::newRow("parent folders") << "../../etc/passwd" << "passwd";
        QTest::newRow("absolute") << "/tmp/evil.db" << "evil.db";
        // Backslashes count as separators too, whatever platform the test runs on.
        QTest::newRow("windows separators") << "..\\..\\x.db" << "x.db";
        QTest::newRow("hidden") << "..db" << "db";
        // Characters that are not accepted are dropped, not replaced: the space, "*?:" and "é"
        // vanish and "ab.db" remains.
        QTest::newRow("odd characters") << "a b*?:é.db" << "ab.db";
        // The last part is "..", and stripping its dots leaves an empty name.
        QTest::newRow("nothing left") << "../.." << "";
    }
    void namesBecomeSafeBaseNames() {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QCOMPARE(SqlitePlugin::safeFileName(name), file);
    }

    void errorsAreFailures() {
        // Nothing follows the last separator, so no usable name is left and open refuses it.
        QVERIFY(failure("open", {{"name", "../"}}).contains("inválido"));
        const QString db = call("open", {{"name", "errors.db"}}).toString();
        // The message has to name the missing table, so the caller learns which statement part
        // failed.
        QVERIFY(failure("query", {{"handle", db}, {"sql", "SELECT * FROM missing"}}).contains("missing"));
        // A handle that was never opened gets the same message as one already closed.
        QVERIFY(failure("execute", {{"handle", "sqlite-999"}, {"sql", "SELECT 1"}}).contains("não está aberto"));
        call("close", {{"handle", db}});
    }

private:
    QVariant call(const QString& method, const QVariantMap& args) {
        return test::await(m_channel->invokeMethod(method, args));
    }
    QString failure(const QString& method, const QVariantMap& args) {
        return test::failureOf(m_channel->invokeMethod(method, args));
    }

    test::TestRegistry m_registry;
    // Borrowed from ChannelHub and null until initTestCase has registered the plugin.
    embedding::MethodChannel* m_channel = nullptr;
};

VELMAR_TEST_MAIN(TestSqlitePlugin)
#include "tst_sqlite_plugin.moc"
