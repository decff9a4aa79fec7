#include "embedding/app_entry_api.h"
#include "core/commons/icons/icon_adapter.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>

namespace {
constexpr const char* kRootUrl = "qrc:/Velmar/AppRoot/AppRoot.qml";
}

extern "C" Q_DECL_EXPORT int velmar_app_main(VelmarAppContext* context) {
    if (!context || context->abiVersion != VELMAR_APP_ABI_VERSION || !context->engine || !context->container)
        return 1;
    QQuickStyle::setStyle(QStringLiteral("Material"));
    velmar::registerIconFonts();
    auto* component = new QQmlComponent(context->engine, QUrl(QLatin1String(kRootUrl)), context->engine);
    if (component->isError()) {
        qCritical("velmar: %s", qPrintable(component->errorString()));
        return 2;
    }
    QObject* created = component->createWithInitialProperties({}, context->engine->rootContext());
    auto* root = qobject_cast<QQuickItem*>(created);
    if (!root) {
        qCritical("velmar: %s", qPrintable(component->errorString()));
        delete created;
        return 3;
    }
    root->setParentItem(context->container);
    root->setParent(context->container);
    return 0;
}
