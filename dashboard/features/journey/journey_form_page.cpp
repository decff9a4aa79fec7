/*
 * Gives the journey forms their shared check, failure dialogs and saving flag; the hooks around a
 * request raise and lower that flag.
 */
#include "dashboard/features/journey/journey_form_page.h"

#include "dashboard/features/journey/journey_form_rules.h"

namespace velmar::journey {

std::optional<presenter::RecordFormPage::Problem> JourneyFormPage::firstProblem() const {
    if (const auto missing = missingTitleOrDescription(m_title, m_description)) return Problem{{}, *missing};
    return std::nullopt;
}

presenter::ErrorSink::DialogOptions JourneyFormPage::saveFailureDialog() const { return checkDialog(); }
presenter::ErrorSink::DialogOptions JourneyFormPage::removalFailureDialog() const { return checkDialog(); }

void JourneyFormPage::setSaving(bool on) {
    // An unchanged value emits nothing, so a failed save of an edited record, which did not raise
    // the flag here, sends no signal when it ends.
    if (m_saving == on) return;
    m_saving = on;
    emit savingChanged();
}

void JourneyFormPage::requestStarted(Request request) {
    if (request == Request::Save && !editing()) setSaving(true);
}

void JourneyFormPage::requestEnded(Request request, bool succeeded) {
    if (request == Request::Save && !succeeded) setSaving(false);
}

}  // namespace velmar::journey

#include "moc_journey_form_page.cpp"
