#pragma once

#include "embedding/embedding_export.h"
#include "embedding/plugin_registry.h"

#include <QLibrary>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QQmlEngine>

#include <map>
#include <memory>

class QQmlEngine;
class QQuickWindow;

namespace velmar::embedding {

// The embedded application view: owns the QML engine and the item App draws into,
// hands out plug-in registrars, and loads App from beside the executable.
class VELMAR_EMBEDDING_EXPORT ViewController : public QObject, public PluginRegistry {
    Q_OBJECT
public:
    // Default set-up: App is loaded on the next turn of the event loop, after the host
    // has installed the view and registered the plug-ins.
    explicit ViewController(QObject* parent = nullptr);
    ~ViewController() override;

    QQmlEngine* engine() const { return m_engine.get(); }
    QQuickItem* view() const { return m_view; }
    QQuickWindow* window() const { return m_window; }

    // Puts the view into the window's content, filling it.
    void attachToWindow(QQuickWindow* window);

    PluginRegistrar* registrarForPlugin(const QString& pluginName) override;
    QStringList registeredPlugins() const { return m_order; }

    // Where App is looked for: VELMAR_APP_LIBRARY, else libApp beside the executable.
    static QString appLibraryPath();
    // Loads App and calls its entry point. Returns false with errorString() set on failure.
    bool launchApp();
    QString errorString() const { return m_error; }

signals:
    void appStarted();
    void appFailed(const QString& reason);

private:
    std::unique_ptr<QQmlEngine> m_engine;
    QPointer<QQuickItem> m_view;
    QPointer<QQuickWindow> m_window;
    std::map<QString, std::unique_ptr<PluginRegistrar>> m_registrars;
    QStringList m_order;
    QLibrary m_app;
    bool m_launched = false;
    QString m_error;
};

}  // namespace velmar::embedding
