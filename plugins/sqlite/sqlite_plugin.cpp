/*
 * Runs every database operation as a piece of work on a pool with a single thread and awaits the
 * result. handle checks the arguments first, then captures copies of them in a lambda that
 * offThread receives together with m_worker. Callers hold a handle such as "sqlite-1", which
 * m_connections maps to the name of a QtSql connection. open adds an entry, execute and query look
 * one up, and close or the destructor takes it out again.
 */
#include "plugins/sqlite/sqlite_plugin.h"

#include "plugins/common/background.h"
#include "plugins/plugin_names.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>

namespace velmar::plugins {

namespace {
[[noreturn]] void sqlFailure(const QSqlError& error) {
    throw ChannelError(QStringLiteral("sqlite_error"),
                       QStringLiteral("Falha no banco de dados local: %1").arg(error.text()));
}
}  // namespace

void SqlitePlugin::registerWithRegistrar(embedding::PluginRegistrar* registrar) {
    bindPlugin(registrar, std::make_unique<SqlitePlugin>());
}

SqlitePlugin::SqlitePlugin() {
    // One thread that never goes away: a connection may only be used by the thread that made it.
    m_worker.setMaxThreadCount(1);
    // A negative timeout turns expiry off. Otherwise an idle thread would end, and the next call
    // would run on a new thread that did not make the connections.
    m_worker.setExpiryTimeout(-1);
}

SqlitePlugin::~SqlitePlugin() {
    // The connections belong to the worker thread, so they have to be closed there and not on the
    // thread that destroys the plug-in.
    m_worker.start([this] {
        for (const QString& connection : std::as_const(m_connections)) {
            // The false argument fetches the connection without opening it. The temporary object
            // is gone by the end of the statement, so it no longer refers to the connection when
            // removeDatabase runs.
            QSqlDatabase::database(connection, false).close();
            QSqlDatabase::removeDatabase(connection);
        }
        m_connections.clear();
    });
    // The work uses this, and members are destroyed after this body, so the destructor must not
    // return while work is still running.
    m_worker.waitForDone();
}

QString SqlitePlugin::safeFileName(const QString& name) {
    // "../data/my db.sqlite" is cut to "my db.sqlite" and then loses its space, giving
    // "mydb.sqlite". SQLite's special name ":memory:" loses its colons and becomes an ordinary
    // file name.
    QString base = name.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    QString out;
    for (const QChar c : base) {
        // isLetterOrNumber also accepts letters such as "é", so the limit of 128 is what keeps the
        // name to ASCII.
        if ((c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('.') || c == QLatin1Char('-') ||
            c == QLatin1Char('_')) {
            out.append(c);
        }
    }
    while (out.startsWith(QLatin1Char('.'))) out.remove(0, 1);
    return out;
}

QString SqlitePlugin::databaseFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("databases"));
}

// Each call names its work and task first: GCC 12 destroys temporaries of a co_await
// expression twice.
QCoro::Task<QVariant> SqlitePlugin::handle(QString method, QVariant args) {
    if (method == QLatin1String("open")) {
        const QString file = safeFileName(requireArg(args, "name").toString());
        if (file.isEmpty()) {
            throw ChannelError(QStringLiteral("bad_args"), QStringLiteral("Nome de banco de dados inválido."));
        }
        const QString folder = databaseFolder();
        auto work = [this, folder, file] {
                if (!QDir().mkpath(folder)) {
                    throw ChannelError(QStringLiteral("io_error"),
                                       QStringLiteral("Não foi possível criar a pasta dos bancos de dados."));
                }
                // The counter needs no lock because only the worker thread changes it. The first
                // open gives "sqlite-1" on connection "velmar-sqlite-1"; a failed open uses up its
                // number, and opening one file twice gives two separate handles.
                const QString handle = QStringLiteral("sqlite-%1").arg(++m_next);
                const QString connection = QStringLiteral("velmar-%1").arg(handle);
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
                db.setDatabaseName(QDir(folder).filePath(file));
                if (!db.open()) {
                    const QSqlError error = db.lastError();
                    // Qt expects no QSqlDatabase object to refer to a connection that is being
                    // removed, so db is reset first. The error is copied before that because it
                    // comes from db.
                    db = QSqlDatabase();
                    QSqlDatabase::removeDatabase(connection);
                    sqlFailure(error);
                }
                m_connections.insert(handle, connection);
                return QVariant(handle);
            };
        auto task = offThread(std::move(work), &m_worker);
        co_return co_await std::move(task);
    }

    const bool execute = method == QLatin1String("execute");
    if (execute || method == QLatin1String("query")) {
        const QString handle = requireArg(args, "handle").toString();
        const QString sql = requireArg(args, "sql").toString();
        const QVariantList values = args.toMap().value(QStringLiteral("args")).toList();
        auto work = [this, handle, sql, values, execute] {
                // The lookup is part of the work because m_connections may only be touched on the
                // worker thread. A closed handle fails here just like one that never existed.
                const auto it = m_connections.constFind(handle);
                if (it == m_connections.constEnd()) {
                    throw ChannelError(QStringLiteral("bad_handle"), QStringLiteral("Banco de dados não está aberto."));
                }
                // The query lives inside the work, so it is destroyed on the worker thread before
                // a later close can run there.
                QSqlQuery query(QSqlDatabase::database(*it, false));
                if (!query.prepare(sql)) sqlFailure(query.lastError());
                // Values fill the placeholders by position, in list order; without "args" the list
                // is empty and nothing is bound.
                for (const QVariant& v : values) query.addBindValue(v);
                if (!query.exec()) sqlFailure(query.lastError());
                if (execute) return QVariant(query.numRowsAffected());
                QVariantList rows;
                while (query.next()) {
                    const QSqlRecord record = query.record();
                    QVariantMap row;
                    // Rows are keyed by column name, so when two result columns share a name the
                    // later value stays: "SELECT 1 AS a, 2 AS a" gives a = 2.
                    for (int i = 0; i < record.count(); ++i) row.insert(record.fieldName(i), record.value(i));
                    rows.append(row);
                }
                return QVariant(rows);
            };
        auto task = offThread(std::move(work), &m_worker);
        co_return co_await std::move(task);
    }

    if (method == QLatin1String("close")) {
        const QString handle = requireArg(args, "handle").toString();
        auto work = [this, handle] {
                // take looks up and removes in one step. An unknown handle gives an empty name, so
                // closing twice still answers true.
                const QString connection = m_connections.take(handle);
                if (!connection.isEmpty()) {
                    QSqlDatabase::database(connection, false).close();
                    QSqlDatabase::removeDatabase(connection);
                }
                return QVariant(true);
            };
        auto task = offThread(std::move(work), &m_worker);
        co_return co_await std::move(task);
    }
    unknownMethod(QLatin1String(names::kSqlite), method);
}

}  // namespace velmar::plugins
