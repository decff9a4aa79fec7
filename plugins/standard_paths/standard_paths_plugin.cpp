/*
 * Answers getPath with an absolute path to a folder that exists by the time the caller receives
 * it. locationOf maps the requested kind to a Qt location, QStandardPaths supplies the writable
 * folder for it, and creating that folder is left to offThread. An unknown kind, a location Qt
 * cannot supply and a folder that cannot be created have separate error codes.
 */
#include "plugins/standard_paths/standard_paths_plugin.h"

#include "plugins/common/background.h"
#include "plugins/plugin_names.h"

#include <QDir>
#include <QStandardPaths>

#include <optional>

namespace velmar::plugins {

namespace {
// Matching is exact, so "Documents" finds nothing although "documents" does. The table is built on
// the first call and only read afterwards.
std::optional<QStandardPaths::StandardLocation> locationOf(const QString& kind) {
    static const QHash<QString, QStandardPaths::StandardLocation> kinds{
        {QStringLiteral("temporary"), QStandardPaths::TempLocation},
        {QStringLiteral("documents"), QStandardPaths::DocumentsLocation},
        {QStringLiteral("applicationSupport"), QStandardPaths::AppDataLocation},
        {QStringLiteral("applicationCache"), QStandardPaths::CacheLocation},
        {QStringLiteral("downloads"), QStandardPaths::DownloadLocation},
        {QStringLiteral("pictures"), QStandardPaths::PicturesLocation},
    };
    const auto it = kinds.constFind(kind);
    if (it == kinds.constEnd()) return std::nullopt;
    return *it;
}
}  // namespace

void StandardPathsPlugin::registerWithRegistrar(embedding::PluginRegistrar* registrar) {
    bindPlugin(registrar, std::make_unique<StandardPathsPlugin>());
}

QCoro::Task<QVariant> StandardPathsPlugin::handle(QString method, QVariant args) {
    if (method == QLatin1String("getPath")) {
        const QString kind = requireArg(args, "kind").toString();
        const auto location = locationOf(kind);
        if (!location) {
            throw ChannelError(QStringLiteral("bad_args"), QStringLiteral("Tipo de pasta desconhecido: %1").arg(kind));
        }
        const QString found = QStandardPaths::writableLocation(*location);
        // Qt returns empty text when it cannot determine a location. This has to be caught before
        // QDir sees it, because an empty QDir path means the current folder.
        if (found.isEmpty()) {
            throw ChannelError(QStringLiteral("unavailable"),
                               QStringLiteral("Esta pasta não existe neste computador: %1").arg(kind));
        }
        const QString path = QDir(found).absolutePath();
        // Named, not a temporary: GCC 12 destroys temporaries of a co_await expression twice.
        auto work = [path] {
            // mkpath creates missing parents and also succeeds when the folder already exists, so
            // repeated calls give the same answer.
            if (!QDir().mkpath(path)) {
                throw ChannelError(QStringLiteral("io_error"),
                                   QStringLiteral("Não foi possível criar a pasta %1.").arg(path));
            }
            return QVariant(path);
        };
        auto task = offThread(std::move(work));
        co_return co_await std::move(task);
    }
    unknownMethod(QLatin1String(names::kStandardPaths), method);
}

}  // namespace velmar::plugins
