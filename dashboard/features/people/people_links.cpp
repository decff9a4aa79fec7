/*
 * Helpers with which the people pages reach outside themselves: opening a web address, sharing or
 * copying a text, and checking which route is on top. Opening and sharing run as tasks of the page
 * passed in, which must therefore not be null; they use the silent error presentation and do not
 * mark the page busy. The other two finish before they return.
 */
#include "dashboard/features/people/people_links.h"

#include "dashboard/features/people/people_list_state.h"

#include "core/shared/presenter/share_text.h"
#include "core/shared/presenter/ui_feedback.h"
#include "dashboard/settings/routers/router.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>

namespace velmar::people {

bool openWebLink(presenter::PageController* page, const QString& url) {
    const QUrl parsed(url, QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    if (!parsed.isValid() || parsed.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    const QVariantMap args{{QStringLiteral("url"), parsed.toString(QUrl::FullyEncoded)}};
    page->run(
        [args]() -> QCoro::Task<void> {
            auto call = embedding::channel(QString::fromLatin1(plugins::names::kLinkOpener))->invokeMethod(QStringLiteral("launch"), args);
            co_await std::move(call);
        },
        presenter::PageController::RunOptions{.presentation = presenter::ErrorSink::Presentation::Silent, .setsBusy = false});
    // True means the address was accepted and the launch handed to the page, not that anything has
    // opened.
    return true;
}

void shareText(presenter::PageController* page, const QString& text, const QString& subject) {
    page->run([text, subject] { return presenter::shareText(text, subject); },
              presenter::PageController::RunOptions{.presentation = presenter::ErrorSink::Presentation::Silent, .setsBusy = false});
}

// The id is encoded as in peopleRoute, so ids with reserved characters still match. The comparison
// is exact: for id 7, "/igreja/7" is the root and "/igreja/7/manager/peoples" is not.
bool atChurchRoot() {
    const QString id = currentChurchId();
    const auto& stack = routers::Router::instance()->stack();
    return !id.isEmpty() && !stack.isEmpty() &&
           stack.last().path == QStringLiteral("/igreja/") + QString::fromLatin1(QUrl::toPercentEncoding(id));
}

void copyText(const QString& text, const QString& toast) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
    presenter::UiFeedback::instance()->showToast(toast);
}

}  // namespace velmar::people
