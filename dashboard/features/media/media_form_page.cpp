#include "dashboard/features/media/media_form_page.h"
#include "core/shared/configs/globals.h"

#include "dashboard/features/media/media_form_rules.h"

namespace velmar::media {

void MediaFormPage::initState(const QVariant& record) {
    start(record);
    emit formChanged();
}

void MediaFormPage::edit(const QString& field, const QVariant& value) {
    if (m_values.value(field) == value) return;
    m_values.insert(field, value);
    if (m_errors.contains(field) && clearsOnEdit(field, value)) m_errors.remove(field);
    emit formChanged();
}

bool MediaFormPage::clearsOnEdit(const QString&, const QVariant&) const { return false; }

void MediaFormPage::setError(const QString& field, const QString& message) {
    if (message.isEmpty()) m_errors.remove(field);
    else m_errors.insert(field, message);
}

void MediaFormPage::showCheckDialog(const QString& text) {
    presenter::UiFeedback::instance()->showDialog(form_rules::kCheckTitle, text);
}

void MediaFormPage::removeRecord(std::function<QCoro::Task<bool>()> call) {
    const presenter::RequestGuard guard = beginRequest();
    run(
        [guard, call]() -> QCoro::Task<void> {
            auto removing = call();
            co_await std::move(removing);  // a refusal throws
            if (!guard.alive()) co_return;
            navigatorKey()->popWithResult(true);
        },
        RunOptions{.overlay = true, .dialog = {.closesPage = true}});
}

}  // namespace velmar::media

#include "moc_media_form_page.cpp"
