/*
 * Loads the library of a QML module just before the engine resolves a URL into it. intercept()
 * passes paths under /Velmar/ to ensureLoadedFor(), which finds the module with moduleFor() and
 * loads its library under m_mutex, at most once with success. The URL itself goes back as it came,
 * whether or not the load worked.
 */
#include "app/module_libraries.h"

#include "core/shared/presenter/picture_address.h"

#include <QDir>
#include <QLibrary>
#include <QUrl>

namespace velmar::app {

ModuleLibraries::ModuleLibraries(std::span<const ModuleLibrary> modules, QString folder)
    : m_modules(modules), m_folder(std::move(folder)) {}

const ModuleLibrary* ModuleLibraries::moduleFor(QStringView path) const {
    if (path.startsWith(u'/')) path = path.mid(1);
    const ModuleLibrary* best = nullptr;
    qsizetype bestLength = -1;
    for (const ModuleLibrary& m : m_modules) {
        const QLatin1StringView folder(m.folder);
        if (folder.size() <= bestLength) continue;
        if (!path.startsWith(folder)) continue;
        // A match must end at a folder boundary: "Velmar/Dash" must not claim
        // "Velmar/Dashboard/Page.qml".
        if (path.size() != folder.size() && path.at(folder.size()) != u'/') continue;
        best = &m;
        bestLength = folder.size();
    }
    return best;
}

bool ModuleLibraries::ensureLoadedFor(const QString& resourcePath) {
    const ModuleLibrary* module = moduleFor(resourcePath);
    if (!module) return false;
    std::lock_guard lock(m_mutex);
    if (m_loaded.count(module)) return true;
    // The handle going out of scope does not unload the library. A failed load is not recorded, so
    // the next request tries again.
    QLibrary library(QDir(m_folder).filePath(QLatin1String(module->file)));
    if (!library.load()) {
        qWarning("velmar: %s", qPrintable(library.errorString()));
        return false;
    }
    m_loaded.insert(module);
    return true;
}

QUrl ModuleLibraries::intercept(const QUrl& url, DataType) {
    // A picture of a module ("image://picture/Velmar/...") is one of its resources too.
    const bool resource = url.scheme() == QLatin1String("qrc") ||
                          (url.scheme() == QLatin1String("image") && url.host() == QLatin1String(presenter::kPictureHost));
    if (resource) {
        const QString path = url.path();
        if (path.startsWith(QLatin1String("/Velmar/"))) ensureLoadedFor(path);
    }
    return url;
}

}  // namespace velmar::app
