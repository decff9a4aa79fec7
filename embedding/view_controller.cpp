/*
 * Sets up a QML engine and an empty root item, then loads App's library and passes both to its
 * entry function. The constructor only queues the launch, so the host has until the event loop
 * runs to attach the window and ask for registrars. Those two steps belong in that order, because
 * a registrar keeps the window known when it is made. launchApp reports through its result,
 * m_error and appStarted; the queued launch adds appFailed.
 */
#include "embedding/view_controller.h"

#include "embedding/app_entry_api.h"
#include "embedding/own_resources_only.h"
#include "embedding/startup_trace.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

namespace velmar::embedding {

ViewController::ViewController(QObject* parent) : QObject(parent), m_engine(std::make_unique<QQmlEngine>()) {
    // Qt 6.4 has no default import path inside the resources; App's modules live there.
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    refuseOutsideResources(m_engine.get());
    // While App's library loads, Qt Quick's own types register on the engine's loading thread
    // (engine_warmup.qml).
    auto* warmup = new QQmlComponent(m_engine.get(), QUrl(QStringLiteral("qrc:/velmar/embedding/engine_warmup.qml")),
                                     QQmlComponent::Asynchronous, m_engine.get());
    // Ready and Error alike end the component's use; deleteLater because it is still emitting this
    // signal.
    connect(warmup, &QQmlComponent::statusChanged, warmup, [warmup](QQmlComponent::Status status) {
        if (status != QQmlComponent::Loading) warmup->deleteLater();
    });
    m_view = new QQuickItem();
    // Keeps the QML garbage collector from deleting an item the destructor deletes itself.
    QQmlEngine::setObjectOwnership(m_view, QQmlEngine::CppOwnership);
    QTimer::singleShot(0, this, [this] {
        // Skipped when the host has already called launchApp itself, whether or not that
        // succeeded.
        if (!m_launched && !launchApp()) {
            qCritical("velmar: %s", qPrintable(m_error));
            emit appFailed(m_error);
        }
    });
}

ViewController::~ViewController() {
    // The view's children were made by the engine: drop them before the engine goes.
    delete m_view.data();
    // Plug-ins go while the engine still exists; m_engine is destroyed after this body.
    m_registrars.clear();
}

void ViewController::attachToWindow(QQuickWindow* window) {
    m_window = window;
    QQuickItem* content = window->contentItem();
    m_view->setParentItem(content);
    m_view->setSize(content->size());
    // The view is the context object, so both connections end with it.
    connect(content, &QQuickItem::widthChanged, m_view, [this, content] { m_view->setWidth(content->width()); });
    connect(content, &QQuickItem::heightChanged, m_view, [this, content] { m_view->setHeight(content->height()); });
}

PluginRegistrar* ViewController::registrarForPlugin(const QString& pluginName) {
    auto it = m_registrars.find(pluginName);
    // A repeated name gets the same registrar and appears once in m_order.
    if (it != m_registrars.end()) return it->second.get();
    auto registrar = std::make_unique<PluginRegistrar>(pluginName, m_engine.get(), m_window);
    auto* raw = registrar.get();
    m_registrars.emplace(pluginName, std::move(registrar));
    m_order.append(pluginName);
    return raw;
}

QString ViewController::appLibraryPath() {
    const QByteArray configured = qgetenv("VELMAR_APP_LIBRARY");
    if (!configured.isEmpty()) return QString::fromLocal8Bit(configured);
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libApp.so"));
}

bool ViewController::launchApp() {
    m_launched = true;
    m_app.setFileName(appLibraryPath());
    if (!m_app.load()) {
        m_error = QStringLiteral("não foi possível carregar o aplicativo (%1)").arg(m_app.errorString());
        return false;
    }
    startupMark("app library loaded");
    auto entry = reinterpret_cast<VelmarAppMainFn>(m_app.resolve(VELMAR_APP_ENTRY_SYMBOL));
    if (!entry) {
        m_error = QStringLiteral("o aplicativo não tem o ponto de entrada %1").arg(QLatin1String(VELMAR_APP_ENTRY_SYMBOL));
        return false;
    }
    // Lives only for the call below: App has to copy the pointers it keeps.
    VelmarAppContext context{VELMAR_APP_ABI_VERSION, m_engine.get(), m_view};
    if (entry(&context) != 0) {
        m_error = QStringLiteral("o aplicativo não conseguiu iniciar");
        return false;
    }
    startupMark("app started");
    emit appStarted();
    return true;
}

}  // namespace velmar::embedding

#include "moc_view_controller.cpp"
