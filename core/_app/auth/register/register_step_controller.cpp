/*
 * Keeps the wizard's shared state and the route's copy of the record in step as pages advance.
 */
#include "core/_app/auth/register/register_step_controller.h"

#include "core/_app/auth/auth_flow.h"

namespace velmar::auth {

void RegisterStepController::setRecord(const QVariant& record) {
    // A value of another type leaves the current record as it was, though recordChanged is still
    // emitted.
    if (record.canConvert<RegisterParams>()) m_record = record.value<RegisterParams>();
    emit recordChanged();
}

RegisterParams RegisterStepController::base() const {
    const std::optional<RegisterParams>& state = registerUserState();
    return state ? *state : m_record;
}

void RegisterStepController::continueTo(const QString& route, const RegisterParams& next) {
    updateRegisterUserState(next);
    push(route + redirectSuffix(m_query), QVariant::fromValue(next.with_password(QString())));
}

}  // namespace velmar::auth

#include "moc_register_step_controller.cpp"
