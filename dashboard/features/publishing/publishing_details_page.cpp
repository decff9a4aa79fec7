/*
 * Carries a publishing form from opening to saving or removal. initLoading() decides between
 * editing and creating, save() lets accepts() check the fields before submit() runs, and remove()
 * works only on a loaded record. Both requests take a guard first and close the page by popping a
 * result: the stored record after a save, true after a removal.
 */
#include "dashboard/features/publishing/publishing_details_page.h"

#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/configs/globals.h"

namespace velmar::publishing {

namespace detail_publishing_details {
QString dated(const char* words, const QString& date) {
    return QString::fromUtf8(words) + QzFormat::convertDate(date, QStringLiteral("dd/MM/yyyy - HH:mm"));
}
}  // namespace detail_publishing_details

PublishingDetailsPage::PublishingDetailsPage(QObject* parent) : PageController(parent) {}

QString PublishingDetailsPage::createdText() const { return detail_publishing_details::dated("Criado em ", m_createdAt); }
QString PublishingDetailsPage::updatedText() const {
    return detail_publishing_details::dated("Atualizado em ", m_updatedAt);
}

void PublishingDetailsPage::initLoading(const QVariant& record) {
    // An invalid QVariant skips load() and leaves the form in creation mode; so does a record that
    // load() turns down.
    m_editing = record.isValid() && load(record);
    emit formChanged();
}

bool PublishingDetailsPage::accepts() {
    const std::optional<Problem> problem = firstProblem();
    if (!problem) return true;
    // A problem without a field name belongs to no single input, so only its message is shown.
    if (!problem->field.isEmpty()) emit focusRequested(problem->field);
    presenter::ErrorSink::instance()->showError(problem->message, {.title = QStringLiteral("Verifique todas as informações")});
    return false;
}

void PublishingDetailsPage::save() {
    if (readOnly() || !accepts()) return;
    const bool editing = m_editing;
    // Chosen before the request starts, so the wording matches the mode in which the save began.
    const QString toast = savedToast(editing);
    const presenter::RequestGuard guard = beginRequest();
    run(
        [this, guard, toast]() -> QCoro::Task<void> {
            auto saving = submit();  // built while the page is surely there
            const QVariant stored = co_await std::move(saving);
            // The page may be gone after the wait, so the toast and the pop happen only while the
            // guard is alive.
            if (!guard.alive()) co_return;
            presenter::UiFeedback::instance()->showToast(toast);
            navigatorKey()->popWithResult(stored);
        },
        RunOptions{.overlay = true});
}

void PublishingDetailsPage::remove() {
    if (!m_editing || readOnly()) return;
    const presenter::RequestGuard guard = beginRequest();
    run(
        [this, guard]() -> QCoro::Task<void> {
            auto removing = removeRecord();
            co_await std::move(removing);
            if (!guard.alive()) co_return;
            navigatorKey()->popWithResult(true);
        },
        RunOptions{.overlay = true, .dialog = {.closesPage = closesAfterFailedRemoval(), .owner = this}});
}

}  // namespace velmar::publishing

#include "moc_publishing_details_page.cpp"
