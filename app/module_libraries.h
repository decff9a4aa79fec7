#pragma once

#include <QQmlAbstractUrlInterceptor>
#include <QString>

#include <mutex>
#include <set>
#include <span>

namespace velmar::app {

// One QML module of the program: the resource folder of its files ("Velmar/Dashboard/Finance")
// and the library that holds them ("libvelmar_dashboard_finance.so").
struct ModuleLibrary {
    const char* folder;
    const char* file;
};

// Loads a module's library the first time the engine asks for one of its files (its qmldir
// when a QML file imports it, a page by its address, a file of it named in a URL, its picture
// as "image://picture/..."), so only the modules of the pages a user opens are ever mapped. It
// changes no address. The engine asks from its loader thread too, so loading is serialised; a
// library, once loaded, stays.
class ModuleLibraries : public QQmlAbstractUrlInterceptor {
public:
    ModuleLibraries(std::span<const ModuleLibrary> modules, QString folder);

    QUrl intercept(const QUrl& url, DataType type) override;

    // Loads the library of the module whose files lie at (or above) the resource path
    // ("/Velmar/Dashboard/Finance/Page.qml"); false when no module holds it or loading failed.
    bool ensureLoadedFor(const QString& resourcePath);

    // The module whose files lie at or above the resource path, the deepest one first
    // ("Velmar/Presenter/Ui" before "Velmar/Presenter"); null when none does.
    const ModuleLibrary* moduleFor(QStringView path) const;

    // The built-in table of the program's modules (generated at build time).
    static std::span<const ModuleLibrary> programModules();

private:
    std::span<const ModuleLibrary> m_modules;
    QString m_folder;
    std::mutex m_mutex;
    std::set<const ModuleLibrary*> m_loaded;
};

}  // namespace velmar::app
