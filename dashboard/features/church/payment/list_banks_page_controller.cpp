/*
 * Loads a list of banks, narrows it by the search text and offers a typed number when the load
 * fails. The full list is kept apart from the shown one, which is derived from it both when the
 * fetch ends and when the search changes, so text typed during the fetch still counts.
 */
#include "dashboard/features/church/payment/list_banks_page_controller.h"

#include "dashboard/features/church/payment/payment_wizard_rules.h"
#include "core/infra/http/bounded_download.h"
#include "core/main/factories/http/make_http_adapter.h"
#include "core/shared/configs/deployment_settings.h"

namespace velmar::payment_wizard {

namespace {
// One value shared by all the controllers, read when a fetch starts.
std::chrono::milliseconds& deadlineValue() {
    static std::chrono::milliseconds value = ListBanksPageController::kDeadline;
    return value;
}
}  // namespace

void ListBanksPageController::setDeadline(std::chrono::milliseconds deadline) { deadlineValue() = deadline; }

void ListBanksPageController::setSearch(const QString& text) {
    if (text == m_search) return;
    m_search = text;
    m_shown = searchBanks(m_all, m_search);
    emit changed();
}

// Keeps the first three digits: "12a34" becomes "123".
void ListBanksPageController::setManualNumber(const QString& text) {
    QString digits;
    for (QChar c : text)
        if (c.isDigit() && digits.size() < 3) digits += c;
    if (digits == m_manual) return;
    m_manual = digits;
    emit changed();
}

void ListBanksPageController::callApi() {
    RunOptions quiet{.presentation = Presentation::Silent};
    // Any failure means the manual entry, never a dialog.
    quiet.onError = [this](const QString&) {
        m_loading = false;
        m_failed = true;
        emit changed();
    };
    run([this](presenter::RequestGuard guard) -> QCoro::Task<void> {
        // No service headers or token: the list is public and not ours. A reply outside its
        // bounds, or not a 2xx one, throws.
        auto fetching = http::downloadBytes(sharedHttpClient(), bankListUrl(DeploymentSettings::bankListHost()),
                                            {kMaxBytes, deadlineValue()});
        const QByteArray body = co_await guard(std::move(fetching));
        // Throws on an unreadable body before any member changes.
        QVariantList banks = readBanks(body);
        m_all = std::move(banks);
        m_shown = searchBanks(m_all, m_search);
        m_loading = false;
        emit changed();
    }, quiet);
}

QVariantMap ListBanksPageController::pick(int index) const {
    // The index counts rows of the filtered list, not of the full one.
    if (index < 0 || index >= m_shown.size()) return {};
    const QVariantMap bank = m_shown.at(index).toMap();
    return {{QStringLiteral("number"), bank.value(QStringLiteral("number"))},
            {QStringLiteral("name"), bank.value(QStringLiteral("name"))}};
}

QVariantMap ListBanksPageController::manualAnswer() const {
    // "1" answers "001"; with nothing typed the answer is "000", which bankErrors refuses.
    return {{QStringLiteral("number"), paddedCode(m_manual)}};
}

}  // namespace velmar::payment_wizard

#include "moc_list_banks_page_controller.cpp"
