#pragma once

#include "core/features/church/domain/entities/church.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QObject>
#include <QString>

#include <optional>

namespace velmar::dashboard::account {

// The current church's id as the account's requests send it ("null" without one).
QString churchIdText();
// "/igreja/<current church>/<tail>".
QString churchLocation(const QString& tail);
// The church has a payment-account recipient.
bool hasRecipient(const std::optional<Church>& church);
// The account pages' failure dialog: the standard one, and the page leaves once it is closed.
presenter::ErrorSink::DialogOptions closingDialog(QObject* owner);
// Money from cents: plain, and marked so the house text hides it with the amounts.
QString money(qint64 cents);
QString hideableMoney(qint64 cents);
// A service date in a pattern, local time; "" when it cannot be read.
QString dateText(const std::optional<QString>& text, const QString& pattern);

}  // namespace velmar::dashboard::account

namespace velmar::dashboard::account {
// Runs one request of a lane whose answer counts only while no newer request of that lane
// started: `apply` takes the result then; a failure shows the account's dialog and closes the
// page.
template <typename Call, typename Apply>
void runLatest(presenter::PageController* page, int lane, Call call, Apply apply) {
    presenter::PageController::RunOptions options;
    options.dialog = closingDialog(page);
    options.lane = lane;
    page->run(
        [call, apply](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto task = call();
            auto result = co_await guard(std::move(task));
            apply(std::move(result));
        },
        options);
}

// Pushes a location over the page (its result is not waited for by anyone), without marking
// the page busy; a failed navigation is shown like any failure.
void pushFrom(presenter::PageController* page, const QString& location, const QVariant& record = {});
}  // namespace velmar::dashboard::account
