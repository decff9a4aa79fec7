/*
 * Reads the package's name and identifier over a method channel and gives the about page its
 * texts; the version lines come from the startup data and do not depend on that call. A failed
 * call still leads on to the loaded state, with the default names kept. One signal announces the
 * whole block, so the fields are written before it is emitted.
 */
#include "core/_app/about/about_page_controller.h"

#include "core/shared/configs/globals.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

namespace velmar::app {

AboutPageController::AboutPageController(QObject* parent) : PageController(parent) {}

QString AboutPageController::baseVersionText() const {
    return QStringLiteral("Versão base: ") + QString::number(startup().apiVersion);
}

QString AboutPageController::versionText() const {
    return QStringLiteral("Versão %1 (Build %2)").arg(startup().appVersion).arg(startup().appBuild);
}

void AboutPageController::load() {
    run([this](presenter::RequestGuard guard) -> QCoro::Task<void> {
        QVariantMap info;
        try {
            auto task = embedding::channel(QLatin1String(plugins::names::kAppInfo))->invokeMethod(QStringLiteral("getInfo"));
            info = (co_await guard(std::move(task))).toMap();
        } catch (const std::exception& e) {
            // The map stays empty here, so both lookups below give empty strings and the defaults
            // remain.
            qInfo("velmar about: no package information: %s", e.what());
        }
        guard.endUnlessCurrent();
        const QString name = info.value(QStringLiteral("appName")).toString().trimmed();
        const QString package = info.value(QStringLiteral("packageName")).toString().trimmed();
        if (!name.isEmpty()) m_appName = name;
        if (!package.isEmpty()) m_packageName = package;
        m_loaded = true;
        emit loadedChanged();
    }, {.setsBusy = false});
}

}  // namespace velmar::app

#include "moc_about_page_controller.cpp"
