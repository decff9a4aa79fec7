/*
 * Sends text over the share-sheet method channel from a coroutine and reads the reply to decide
 * whether the user needs a toast.
 */
#include "core/shared/presenter/share_text.h"

#include "core/shared/presenter/ui_feedback.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <QVariantMap>

namespace velmar::presenter {

QCoro::Task<void> shareText(QString text, QString subject, QString copiedToast) {
    QVariantMap args{{QStringLiteral("text"), text}};
    if (!subject.isEmpty()) args.insert(QStringLiteral("subject"), subject);
    // Tasks are named before co_await: temporaries inside a co_await expression are mishandled
    // by this compiler.
    auto sharing = embedding::channel(QString::fromLatin1(plugins::names::kShareSheet))
                       ->invokeMethod(QStringLiteral("shareText"), args);
    const QVariant reply = co_await std::move(sharing);
    // A reply that is not a map, or has no action, reads as an empty string and shows no toast; a
    // throw from the await skips this step.
    if (reply.toMap().value(QStringLiteral("action")).toString() == QLatin1String("copied"))
        UiFeedback::instance()->showToast(copiedToast.isEmpty() ? sharedByCopyToast() : copiedToast);
}

}  // namespace velmar::presenter
