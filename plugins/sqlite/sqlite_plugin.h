#pragma once

#include "plugins/common/plugin_base.h"

#include <QHash>
#include <QThreadPool>

namespace velmar::plugins {

// Local SQLite databases, in the program's data folder. Methods: open {name} → handle,
// execute {handle, sql, args} → rows affected, query {handle, sql, args} → list of maps
// (column → value), close {handle}. Arguments are always bound as parameters. Every
// statement runs on one worker thread of the plug-in's own, which owns the connections.
class SqlitePlugin : public embedding::Plugin {
public:
    static void registerWithRegistrar(embedding::PluginRegistrar* registrar);
    SqlitePlugin();
    ~SqlitePlugin() override;
    QCoro::Task<QVariant> handle(QString method, QVariant args);

    // The file name a database name is kept under: its last part, with only letters,
    // digits, ".", "-" and "_", never starting with "."; empty when nothing is left.
    static QString safeFileName(const QString& name);
    static QString databaseFolder();

private:
    QThreadPool m_worker;
    // Touched only on the worker thread.
    QHash<QString, QString> m_connections;  // handle → connection name
    int m_next = 0;
};

}  // namespace velmar::plugins
