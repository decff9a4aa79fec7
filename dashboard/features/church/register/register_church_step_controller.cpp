/*
 * Shared base for the wizard's steps: it receives the record passed by navigation, prefills fields
 * and moves on. Prefilling prefers the wizard state to the route's record, and continueTo writes
 * that state, so a step opened again shows the latest answers.
 */
#include "dashboard/features/church/register/register_church_step_controller.h"

#include "dashboard/features/church/register/register_church_state.h"
#include "core/shared/configs/globals.h"

namespace velmar::church {

void RegisterChurchStepController::setRecord(const QVariant& record) {
    if (record.canConvert<RegisterChurchParams>()) m_record = record.value<RegisterChurchParams>();
    emit recordChanged();
}

const RegisterChurchParams& RegisterChurchStepController::routeRecord() const {
    // A static empty record gives the returned reference something lasting to point to when no
    // record was set.
    static const RegisterChurchParams none;
    return m_record ? *m_record : none;
}

QString RegisterChurchStepController::prefill(const std::optional<QString>& stateValue,
                                              const std::optional<QString>& routeValue) {
    // A set but empty value counts, so a field the user cleared does not fall back to the route's
    // text.
    if (stateValue) return *stateValue;
    return routeValue.value_or(QString());
}

QString RegisterChurchStepController::prefill(std::optional<QString> RegisterChurchParams::*field) const {
    const std::optional<RegisterChurchParams>& state = registerChurchState();
    return prefill(state ? (*state).*field : std::nullopt, routeRecord().*field);
}

void RegisterChurchStepController::continueTo(const QString& route, const RegisterChurchParams& next) {
    // Stored before the push, so the next page already finds the new values when it prefills.
    updateRegisterChurchState(next);
    navigatorKey()->push(route, QVariant::fromValue(next));
}

presenter::PageController::RunOptions RegisterChurchStepController::dialogOptions(const QString& title) {
    RunOptions options{.overlay = true};
    options.dialog.title = title;
    return options;
}

}  // namespace velmar::church

#include "moc_register_church_step_controller.cpp"
