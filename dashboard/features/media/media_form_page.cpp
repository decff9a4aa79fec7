/*
 * Backs a media form with two maps, values and messages: edit() signals each real change to QML,
 * while setValue, setError and clearErrors write silently, so a subclass calls changed() once its
 * batch is done.
 */
#include "dashboard/features/media/media_form_page.h"

#include "core/shared/presenter/ui_feedback.h"
#include "dashboard/features/media/media_form_rules.h"

#include <stdexcept>

namespace velmar::media {

void MediaFormPage::initState() {
    // A new record's form has its defaults too, and the record form loads only a carried record.
    if (!record().isValid()) load(record());
    initLoading();
}

void MediaFormPage::edit(const QString& field, const QVariant& value) {
    // Writing back an equal value ends here: no signal goes out and the field's message stays,
    // even where clearsOnEdit would have dropped it.
    if (m_values.value(field) == value) return;
    m_values.insert(field, value);
    if (m_errors.contains(field) && clearsOnEdit(field, value)) m_errors.remove(field);
    emit formChanged();
}

QCoro::Task<bool> MediaFormPage::removeRecord() const {
    throw std::logic_error("this media form deletes nothing");
}

bool MediaFormPage::clearsOnEdit(const QString&, const QVariant&) const { return false; }

std::optional<presenter::RecordFormPage::Problem> MediaFormPage::firstProblem() const {
    if (m_errors.isEmpty()) return std::nullopt;
    return Problem{m_errors.firstKey(), m_errors.first().toString()};
}

void MediaFormPage::setError(const QString& field, const QString& message) {
    // An empty message removes the key instead of storing "", because hasErrors() and
    // firstProblem() go by whether the map has entries.
    if (message.isEmpty()) m_errors.remove(field);
    else m_errors.insert(field, message);
}

void MediaFormPage::showCheckDialog(const QString& text) {
    presenter::UiFeedback::instance()->showDialog(form_rules::kCheckTitle, text);
}

}  // namespace velmar::media

#include "moc_media_form_page.cpp"
