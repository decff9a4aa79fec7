/*
 * Holds the small helpers the account pages share: the church id and paths taken from the church
 * store, the recipient test, money and date texts, and the usual options for failure dialogs and
 * navigation.
 */
#include "dashboard/features/account/account_support.h"

#include "core/shared/presenter/state/page_controller.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/configs/globals.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/valid.h"

namespace velmar::dashboard::account {

QString churchIdText() {
    // The account's requests carry the id in their address or parameters, where the service
    // reads "null" (not an empty value) as "no church".
    const ChurchSMStore* store = ChurchSMStore::instance();
    return store->hasChurch() ? store->currentId() : QStringLiteral("null");
}

QString churchLocation(const QString& tail) {
    return QStringLiteral("/igreja/") + ChurchSMStore::instance()->currentId() + QLatin1Char('/') + tail;
}

bool hasRecipient(const std::optional<Church>& church) {
    // The order guards each dereference. Valid::text also refuses a blank id or the word "null",
    // so such a church counts as having no recipient.
    return church && church->recipientId && Valid::text(*church->recipientId);
}

presenter::ErrorSink::DialogOptions closingDialog(QObject* owner) {
    presenter::ErrorSink::DialogOptions options;
    options.closesPage = true;
    options.owner = owner;
    return options;
}

QString money(qint64 cents) { return QzFormat::money(cents); }

// The double braces mark the amount for the text that displays it; the setting itself is not
// consulted here.
QString hideableMoney(qint64 cents) { return QStringLiteral("{{") + money(cents) + QStringLiteral("}}"); }

QString dateText(const std::optional<QString>& text, const QString& pattern) {
    return text ? QzFormat::convertDate(*text, pattern) : QString();
}

void pushFrom(presenter::PageController* page, const QString& location, const QVariant& record) {
    presenter::PageController::RunOptions options;
    // The task lasts as long as pushForResult is awaited, so leaving setsBusy on would hold the
    // page underneath busy for that whole time. The lambda copies location and record because the
    // caller's references may be gone before the task ends.
    options.setsBusy = false;
    page->run(
        [location, record]() -> QCoro::Task<void> {
            co_await navigatorKey()->pushForResult(location, record);
        },
        options);
}

}  // namespace velmar::dashboard::account
