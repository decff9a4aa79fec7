#pragma once

#include "embedding/embedding_export.h"
#include "embedding/method_channel.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QQmlEngine;
class QQuickWindow;

namespace velmar::embedding {

// A native plug-in object; its registrar keeps it alive.
class VELMAR_EMBEDDING_EXPORT Plugin {
public:
    virtual ~Plugin() = default;
};

// What a plug-in receives when it is registered: its channel, and the engine and window
// for the plug-ins that draw (charts, video, web view) or listen to the window (file drop).
class VELMAR_EMBEDDING_EXPORT PluginRegistrar {
public:
    PluginRegistrar(QString pluginName, QQmlEngine* engine, QQuickWindow* window);
    ~PluginRegistrar();
    PluginRegistrar(const PluginRegistrar&) = delete;
    PluginRegistrar& operator=(const PluginRegistrar&) = delete;

    const QString& pluginName() const { return m_pluginName; }
    MethodChannel* channel() const;
    QQmlEngine* engine() const;
    QQuickWindow* window() const;

    // The registrar keeps the plug-in alive as long as the registry that made it.
    void adopt(std::unique_ptr<Plugin> plugin);

private:
    QString m_pluginName;
    std::vector<std::unique_ptr<Plugin>> m_plugins;
    QPointer<QQmlEngine> m_engine;
    QPointer<QQuickWindow> m_window;
};

// Anything that hands out registrars by plug-in name: the view controller, or a test's recorder.
class VELMAR_EMBEDDING_EXPORT PluginRegistry {
public:
    virtual ~PluginRegistry() = default;
    // The registry keeps ownership of the registrar.
    virtual PluginRegistrar* registrarForPlugin(const QString& pluginName) = 0;
};

}  // namespace velmar::embedding
