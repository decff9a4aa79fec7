/*
 * Takes a record form from filling to closing. initLoading() fills it and settles new or edit
 * mode; save() and remove() build their call first, then announce it with beginRequest() and
 * requestStarted() and await it inside run(). On success requestEnded() comes before finish(),
 * which by default closes the page; on failure onError reports the end and finish() is not
 * reached.
 */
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
// A call that could not be built fails inside the run, like the call itself would.
QCoro::Task<QVariant> failing(std::exception_ptr failure) {
    std::rethrow_exception(failure);
    // Never reached, but it makes the function a coroutine: the throw is then stored in the task
    // and comes out at co_await, not at the call.
    co_return QVariant();
}
}  // namespace detail_record_form

RecordFormPage::RecordFormPage(QObject* parent) : PageController(parent) {}

QString RecordFormPage::createdText() const { return detail_record_form::dated("Criado em ", m_createdAt); }
QString RecordFormPage::updatedText() const {
    return detail_record_form::dated("Atualizado em ", m_updatedAt);
}

// Only stores the record; this base version leaves the fields as they are until initLoading()
// runs.
void RecordFormPage::setRecord(const QVariant& record) {
    m_record = record;
    emit recordChanged();
}

void RecordFormPage::initLoading() {
    clear();
    // An invalid variant skips load() and means a new record, as does a load() that returns false.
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
    // readOnly() is asked first, so a locked record shows no validation dialog.
    if (readOnly() || !accepts()) return;
    const QString toast = savedToast(m_editing);
    // A std::exception thrown by submit() itself becomes a failing task, so it takes the same way
    // through onError and the dialog as a failed request.
    auto saving = [this] {  // built from the form before anything is awaited
        try {
            return submit();
        } catch (const std::exception&) {
            return detail_record_form::failing(std::current_exception());
        }
    }();
    beginRequest();  // a load still on its way no longer applies
    requestStarted(Request::Save);
    // A Task can only be moved; the shared_ptr keeps the lambda copyable.
    run(
        [this, toast, saving = std::make_shared<QCoro::Task<QVariant>>(std::move(saving))](
            RequestGuard guard) mutable -> QCoro::Task<void> {
            const QVariant stored = co_await guard(std::move(*saving));
            requestEnded(Request::Save, true);
            finish(stored, toast);
        },
        RunOptions{.onError = [this](const QString&) { requestEnded(Request::Save, false); },
                   .overlay = overlays(Request::Save),
                   .dialog = saveFailureDialog()});
}

void RecordFormPage::finish(const QVariant& result, const QString& toast) {
    if (!toast.isEmpty()) UiFeedback::instance()->showToast(toast);
    navigatorKey()->popWithResult(result);
}

void RecordFormPage::remove() {
    if (!m_editing || readOnly() || !removable()) return;
    auto removing = removeRecord();
    beginRequest();
    requestStarted(Request::Removal);
    ErrorSink::DialogOptions dialog = removalFailureDialog();
    dialog.owner = this;
    run(
        [this, removing = std::make_shared<QCoro::Task<bool>>(std::move(removing))](
            RequestGuard guard) -> QCoro::Task<void> {
            co_await guard(std::move(*removing));
            requestEnded(Request::Removal, true);
            // The bool type makes RecordListPage::foldBackResult() pass the result on with the
            // opened id, without asking rowOfResult().
            finish(QVariant(true), QString());
        },
        RunOptions{.onError = [this](const QString&) { requestEnded(Request::Removal, false); },
                   .overlay = overlays(Request::Removal),
                   .dialog = std::move(dialog)});
}

}  // namespace velmar::presenter

#include "moc_record_form_page.cpp"
