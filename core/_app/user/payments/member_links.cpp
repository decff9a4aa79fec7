/*
 * Sends a link to the link-opener plugin as a task of the given page.
 */
#include "core/_app/user/payments/member_links.h"

#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

namespace velmar::member {

void launchOutside(presenter::PageController* page, const QString& link) {
    // The task holds its own copy of the link, since the caller's string may be gone before the
    // plugin answers.
    page->run(
        [link]() -> QCoro::Task<void> {
            auto call = embedding::channel(QString::fromLatin1(plugins::names::kLinkOpener))
                            ->invokeMethod(QStringLiteral("launch"), QVariantMap{{QStringLiteral("url"), link}});
            co_await std::move(call);
        },
        {.presentation = presenter::ErrorSink::Presentation::Silent, .setsBusy = false});
}

}  // namespace velmar::member
