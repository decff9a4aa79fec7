/*
 * Carries a press or a link text to its destination. ShownSections::open looks the pressed id up
 * among the shown records and hands a copy of the module to onPressed, which applies the version
 * gate, fills the markers and passes the link to openLink. openLink alone decides between the
 * desktop, the router and doing nothing; ModuleActions enters there directly, with no version
 * gate. Both starters drop the outcome, so what the user sees comes from the dialog, the router or
 * the desktop.
 */
#include "core/features/module/presenter/module_actions.h"

#include "core/shared/configs/globals.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"
#include "core/shared/presenter/ui_feedback.h"

#include <QLoggingCategory>
#include <QUrl>

namespace velmar::modules {

Q_LOGGING_CATEGORY(lcModules, "velmar.modules")

namespace {
const QString kVersionTitle = QStringLiteral("Acesso interrompido");
const QString kVersionMessage = QStringLiteral(
    "A versão do seu aplicativo não é compatível com essa funcionalidade. Verifique se há atualizações disponíveis.");

bool isWebAddress(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

// Two leading slashes mean a host follows, as in "//a.b/x", so such text is not a path of this
// program.
bool isInternalPath(const QString& text) {
    return text.startsWith(QLatin1Char('/')) && !text.startsWith(QLatin1String("//")) && !QUrl(text).path().isEmpty();
}
}  // namespace

QCoro::Task<LinkOutcome> openLink(QString link) {
    // The parameter is taken by value because the coroutine can outlive the caller's string.
    // Surrounding spaces are dropped first, so a blank link counts as empty.
    const QString text = link.trimmed();
    if (text.isEmpty() || text == QLatin1String("null")) co_return LinkOutcome::Ignored;
    if (isWebAddress(text)) {
        try {
            auto call = embedding::channel(QString::fromLatin1(plugins::names::kLinkOpener))
                            ->invokeMethod(QStringLiteral("launch"), QVariantMap{{QStringLiteral("url"), text}});
            co_await std::move(call);
            co_return LinkOutcome::OpenedOutside;
        } catch (const std::exception& e) {
            // Opening is best effort: nothing is shown when the desktop refuses.
            qCWarning(lcModules) << "link not opened:" << e.what();
            co_return LinkOutcome::Ignored;
        }
    }
    // A path no route has still navigates: the router answers it with the not-found page,
    // so the user learns the link leads nowhere instead of seeing nothing happen.
    if (isInternalPath(text) && navigatorKey()->hasContext()) {
        navigatorKey()->go(text);
        co_return LinkOutcome::Routed;
    }
    // "function:", "api:", "modal:" and everything else: recognised or not, nothing happens.
    co_return LinkOutcome::Ignored;
}

QCoro::Task<LinkOutcome> onPressed(Module module) {
    // This comes before the version gate, so a module without a link never raises the dialog.
    if (!module.url) co_return LinkOutcome::Ignored;
    if (!module.acceptsVersion(startup().apiVersion)) {
        presenter::UiFeedback::instance()->showDialog(kVersionTitle, kVersionMessage);
        co_return LinkOutcome::VersionBlocked;
    }
    // The church and user are read at the moment of the press, so the link follows the current
    // ones.
    const QString target = module.parseUrl(churchSM()->current(), userSM()->current()).value_or(QString());
    auto call = openLink(target);
    co_return co_await std::move(call);
}

void ShownSections::assign(QList<ModuleSection> sections) {
    // The maps are built from m_records, not from `sections`, which has been moved from by then.
    // Both members change only here, which keeps what QML reads in step with what module()
    // searches.
    m_records = std::move(sections);
    m_maps = json::toVariantList(m_records);
}

std::optional<Module> ShownSections::module(const QString& id) const {
    if (id.isEmpty()) return std::nullopt;
    // When two sections show the same id, the first in order wins. Modules inside "complementary"
    // are not searched.
    for (const ModuleSection& section : m_records) {
        for (const Module& module : section.module) {
            if (module.id == id) return module;
        }
    }
    return std::nullopt;
}

bool ShownSections::open(const QString& id, QObject* context) const {
    std::optional<Module> pressed = module(id);
    if (!pressed) {
        qCWarning(lcModules) << "module press ignored: no shown module has the id" << id;
        return false;
    }
    // The coroutine owns its copy of the module, so a later assign cannot affect a press under
    // way. The true returned below means the press was started, not that the link opened.
    QCoro::connect(onPressed(std::move(*pressed)), context, [](LinkOutcome) {});
    return true;
}

void ModuleActions::openLinkText(const QString& link) { QCoro::connect(openLink(link), this, [](LinkOutcome) {}); }

}  // namespace velmar::modules

#include "moc_module_actions.cpp"
