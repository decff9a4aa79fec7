#include "core/_app/about/about_page_controller.h"

#include "core/shared/configs/globals.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <QPointer>

namespace velmar::app {

AboutPageController::AboutPageController(QObject* parent) : PageController(parent) {}

QString AboutPageController::baseVersionText() const {
    return QStringLiteral("Versão base: ") + QString::number(startup().apiVersion);
}

QString AboutPageController::versionText() const {
    return QStringLiteral("Versão %1 (Build %2)").arg(startup().appVersion).arg(startup().appBuild);
}

void AboutPageController::load() {
    QPointer<AboutPageController> self(this);
    run([self]() -> QCoro::Task<void> {
        QVariantMap info;
        try {
            auto task = embedding::channel(QLatin1String(plugins::names::kAppInfo))->invokeMethod(QStringLiteral("getInfo"));
            info = (co_await std::move(task)).toMap();
        } catch (const std::exception& e) {
            qInfo("velmar about: no package information: %s", e.what());
        }
        if (!self) co_return;
        const QString name = info.value(QStringLiteral("appName")).toString().trimmed();
        const QString package = info.value(QStringLiteral("packageName")).toString().trimmed();
        if (!name.isEmpty()) self->m_appName = name;
        if (!package.isEmpty()) self->m_packageName = package;
        self->m_loaded = true;
        emit self->loadedChanged();
    }, {.setsBusy = false});
}

}  // namespace velmar::app

#include "moc_about_page_controller.cpp"
