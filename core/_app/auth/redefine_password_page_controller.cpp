/*
 * Holds the three texts of the password change page and judges each one as it is typed. The
 * setters store the text, refresh its error line through the static rules and emit one shared
 * signal. changePassword() judges everything again, then encrypts the current and the new password
 * one after the other, sends them, and closes the page.
 */
#include "core/_app/auth/redefine_password_page_controller.h"

#include "core/_app/auth/auth_flow.h"
#include "core/features/apis/api.h"
#include "core/features/apis/auth_api.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/password_encryption.h"
#include "core/shared/configs/globals.h"

namespace velmar::auth {

using presenter::UiFeedback;

RedefinePasswordPageController::RedefinePasswordPageController(QObject* parent) : PageController(parent) {}

RedefinePasswordPageController::~RedefinePasswordPageController() {
    // The typed passwords are overwritten with zero characters before their strings are released.
    // fill() without a size keeps each string's length, so every character is replaced.
    for (QString* s : {&m_current, &m_new, &m_confirmation}) s->fill(QLatin1Char('\0'));
}

// An empty result means the text passes, and callers test the stored error with isEmpty(). Seven
// characters fail and eight pass.
QString RedefinePasswordPageController::passwordRule(const QString& text) {
    if (text.isEmpty()) return QStringLiteral("Campo obrigatório");
    if (text.size() < 8) return QStringLiteral("Senha deve ter no mínimo 8 caracteres");
    return {};
}

QString RedefinePasswordPageController::confirmationRule(const QString& text, const QString& newPassword) {
    if (text.isEmpty()) return QStringLiteral("Campo obrigatório");
    if (text != newPassword) return QStringLiteral("As senhas não correspondem");
    return {};
}

void RedefinePasswordPageController::setCurrentPassword(const QString& text) {
    m_current = text;
    m_currentError = passwordRule(text);
    emit changed();
}

void RedefinePasswordPageController::setNewPassword(const QString& text) {
    m_new = text;
    m_newError = passwordRule(text);
    // The confirmation is judged again, empty or not, so it never shows a stale verdict.
    m_confirmationError = confirmationRule(m_confirmation, m_new);
    emit changed();
}

void RedefinePasswordPageController::setConfirmation(const QString& text) {
    m_confirmation = text;
    m_confirmationError = confirmationRule(text, m_new);
    emit changed();
}

void RedefinePasswordPageController::changePassword() {
    // All three are judged again because a field that was never edited still has its initial empty
    // error, which would read as a pass.
    m_currentError = passwordRule(m_current);
    m_newError = passwordRule(m_new);
    m_confirmationError = confirmationRule(m_confirmation, m_new);
    emit changed();
    if (!m_currentError.isEmpty() || !m_newError.isEmpty() || !m_confirmationError.isEmpty()) return;
    // The request works on copies, so typing in the fields while it runs does not change what is
    // sent.
    const QString current = m_current;
    const QString next = m_new;
    run([this, current, next](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto encryptingCurrent = encriptarTexto(current);
        const QString oldEncrypted = co_await std::move(encryptingCurrent);
        auto encryptingNew = encriptarTexto(next);
        const QString newEncrypted = co_await std::move(encryptingNew);
        // The new password is the first argument and the old one the second. Both are plain
        // strings, so swapping them would still compile.
        auto changing = Api::auth().redefinePassword(newEncrypted, oldEncrypted);
        co_await std::move(changing);
        // The password did change: that is told even when the page closed meanwhile.
        UiFeedback::instance()->showToast(QStringLiteral("Senha atualizada com sucesso"));
        // This check stays between the toast and the page's own steps, so that done() and pop()
        // belong to a page that is still current.
        guard.endUnlessCurrent();
        emit done();
        navigatorKey()->pop();
    }, RunOptions{.overlay = true});
}

}  // namespace velmar::auth

#include "moc_redefine_password_page_controller.cpp"
