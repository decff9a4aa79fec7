#include "core/shared/presenter/state/record_form_page.h"

#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/configs/globals.h"

namespace velmar::presenter {

namespace detail_record_form {
QString dated(const char* words, const QString& date) {
    return QString::fromUtf8(words) + QzFormat::convertDate(date, QStringLiteral("dd/MM/yyyy - HH:mm"));
}
}  // namespace detail_record_form

RecordFormPage::RecordFormPage(QObject* parent) : PageController(parent) {}

QString RecordFormPage::createdText() const { return detail_record_form::dated("Criado em ", m_createdAt); }
QString RecordFormPage::updatedText() const {
    return detail_record_form::dated("Atualizado em ", m_updatedAt);
}

void RecordFormPage::setRecord(const QVariant& record) {
    m_record = record;
    emit recordChanged();
}

void RecordFormPage::initLoading() {
    clear();
    m_editing = m_record.isValid() && load(m_record);
    emit formChanged();
}

bool RecordFormPage::accepts() {
    const std::optional<Problem> problem = firstProblem();
    if (!problem) return true;
    if (!problem->field.isEmpty()) emit focusRequested(problem->field);
    ErrorSink::instance()->showError(problem->message, {.title = QStringLiteral("Verifique todas as informações")});
    return false;
}

void RecordFormPage::save() {
    if (readOnly() || !accepts()) return;
    const QString toast = savedToast(m_editing);
    auto saving = submit();  // built from the form before anything is awaited
    beginRequest();          // a load still on its way no longer applies
    run(
        [this, toast, saving = std::make_shared<QCoro::Task<QVariant>>(std::move(saving))](
            RequestGuard guard) mutable -> QCoro::Task<void> {
            const QVariant stored = co_await guard(std::move(*saving));
            finish(stored, toast);
        },
        RunOptions{.overlay = true, .dialog = saveFailureDialog()});
}

void RecordFormPage::finish(const QVariant& result, const QString& toast) {
    if (!toast.isEmpty()) UiFeedback::instance()->showToast(toast);
    navigatorKey()->popWithResult(result);
}

void RecordFormPage::remove() {
    if (!m_editing || readOnly() || !removable()) return;
    auto removing = removeRecord();
    beginRequest();
    run(
        [this, removing = std::make_shared<QCoro::Task<bool>>(std::move(removing))](
            RequestGuard guard) -> QCoro::Task<void> {
            co_await guard(std::move(*removing));
            finish(QVariant(true), QString());
        },
        RunOptions{.overlay = true, .dialog = {.closesPage = closesAfterFailedRemoval(), .owner = this}});
}

}  // namespace velmar::presenter

#include "moc_record_form_page.cpp"
