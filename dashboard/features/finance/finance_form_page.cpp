/*
 * Joins a finance form's single titled check to the kit's form page: firstProblem and accepts both
 * ask the subclass's titledProblem, and finish clears the screen before its toast, then pops the
 * page with the result.
 */
#include "dashboard/features/finance/finance_form_page.h"

#include "core/shared/configs/globals.h"
#include "core/shared/presenter/ui_feedback.h"

#include <stdexcept>

namespace velmar::finance {

FinanceFormPage::FinanceFormPage(QObject* parent) : RecordFormPage(parent) {}

void FinanceFormPage::close(const QVariant& result) { navigatorKey()->popWithResult(result); }

void FinanceFormPage::finish(const QVariant& result, const QString& toast) {
    presenter::UiFeedback::instance()->removeAll();
    if (!toast.isEmpty()) presenter::UiFeedback::instance()->showToast(toast);
    close(result);
}

std::optional<presenter::RecordFormPage::Problem> FinanceFormPage::firstProblem() const {
    const TitledProblem problem = titledProblem();
    if (!problem) return std::nullopt;
    return Problem{QString(), problem->second};
}

bool FinanceFormPage::accepts() {
    const TitledProblem problem = titledProblem();
    if (!problem) return true;
    presenter::ErrorSink::instance()->showError(problem->second, {.title = problem->first, .owner = this});
    return false;
}

QCoro::Task<bool> FinanceFormPage::removeRecord() const {
    throw std::logic_error("this finance form removes nothing");
    // Never reached, but it makes the function a coroutine, so the exception is thrown to whoever
    // awaits the task and not out of the call itself.
    co_return false;
}

}  // namespace velmar::finance

#include "moc_finance_form_page.cpp"
