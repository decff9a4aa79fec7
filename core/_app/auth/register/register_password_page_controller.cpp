/*
 * Takes the new account's password twice and, once both texts agree and are long enough, stores it
 * in the wizard state and moves on to the review step.
 */
#include "core/_app/auth/register/register_password_page_controller.h"

namespace velmar::auth {

RegisterPasswordPageController::RegisterPasswordPageController(QObject* parent) : RegisterStepController(parent) {}

RegisterPasswordPageController::~RegisterPasswordPageController() {
    // Both texts are overwritten with zero characters before their strings are released.
    m_password.fill(QLatin1Char('\0'));
    m_confirmation.fill(QLatin1Char('\0'));
}

void RegisterPasswordPageController::setPassword(const QString& text) {
    if (text == m_password) return;
    m_password = text;
    m_passwordError.clear();
    emit fieldsChanged();
}

void RegisterPasswordPageController::setConfirmation(const QString& text) {
    if (text == m_confirmation) return;
    m_confirmation = text;
    m_confirmationError.clear();
    emit fieldsChanged();
}

void RegisterPasswordPageController::initState() {
    const std::optional<RegisterParams>& state = registerUserState();
    // On a return visit the stored password fills both fields, so they match without retyping.
    // With no stored password the fields stay as they are.
    if (state && !state->password.isEmpty()) {
        m_password = state->password;
        m_confirmation = state->password;
        emit fieldsChanged();
    }
}

void RegisterPasswordPageController::next() {
    // Seven characters are too short, eight are enough. The length and the match are both checked
    // before returning, so both messages can show together.
    const bool longEnough = m_password.size() >= 8;
    if (!longEnough) m_passwordError = QStringLiteral("Senha muito curta");
    if (m_confirmation != m_password) m_confirmationError = QStringLiteral("As senhas não coincidem");
    emit fieldsChanged();
    if (!longEnough || !m_confirmationError.isEmpty()) return;
    continueTo(QStringLiteral("/auth/user/register/review"), base().with_password(m_password));
}

}  // namespace velmar::auth

#include "moc_register_password_page_controller.cpp"
