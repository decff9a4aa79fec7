/*
 * Runs the birth date and CPF step of the registration wizard. Typed text lives in m_birthDate and
 * m_cpf in its displayed form, with slashes in the date, while the wizard record holds the date
 * with dashes. initState converts record to fields and withTyped converts fields to record. Going
 * forward is gated by the checks in next, whereas leaving backwards stores the fields as they are.
 */
#include "core/_app/auth/register/register_personal_page_controller.h"

#include "core/shared/utils/masks.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/valid.h"

namespace velmar::auth {

namespace {
QDate readTyped(const QString& text) {
    // Day first, and the day must exist: 31/02 is refused, never rolled into March.
    return QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
}
}  // namespace

RegisterPersonalPageController::RegisterPersonalPageController(QObject* parent) : RegisterStepController(parent) {}

// The limits are inclusive. With now on 15/06/2024, dates from 15/06/1904 to 15/06/2012 are
// accepted, so someone who turns 12 that day passes and 16/06/2012 is refused.
RegisterPersonalPageController::DateCheck RegisterPersonalPageController::checkBirthDate(const QString& text,
                                                                                       const QDateTime& now) {
    const QDate date = readTyped(text);
    if (!date.isValid()) return DateCheck::Unreadable;
    const QDate today = now.date();
    const QDate oldest = today.addYears(-120);
    const QDate youngest = today.addYears(-12);
    if (date > today || date < oldest || date > youngest) return DateCheck::OutOfAgeRange;
    return DateCheck::Accepted;
}

// Unchanged text returns early, so a field that writes back the same value keeps its error message
// and emits nothing.
void RegisterPersonalPageController::setBirthDate(const QString& text) {
    if (text == m_birthDate) return;
    m_birthDate = text;
    m_birthDateError.clear();
    emit fieldsChanged();
}

void RegisterPersonalPageController::setCpf(const QString& text) {
    if (text == m_cpf) return;
    m_cpf = text;
    m_cpfError.clear();
    emit fieldsChanged();
}

void RegisterPersonalPageController::initState() {
    const std::optional<RegisterParams>& state = registerUserState();
    // Each field falls back separately: an empty value in the wizard state gives way to the one in
    // the route's record.
    const QString cpf = state && !state->documentNumber.isEmpty() ? state->documentNumber : m_record.documentNumber;
    const QString birthday = state && !state->birthday.isEmpty() ? state->birthday : m_record.birthday;
    m_cpf = cpf.size() > 5 ? QzFormat::cpfCnpj(cpf) : cpf;
    if (birthday.size() > 5) {
        const QDate stored = QDate::fromString(birthday, QStringLiteral("dd-MM-yyyy"));
        // A date that does not exist can arrive here because leaveBackwards stores without checks.
        // "31-02-2000" cannot be parsed, so only its dashes are swapped and the user sees
        // 31/02/2000 again.
        m_birthDate = stored.isValid() ? stored.toString(QStringLiteral("dd/MM/yyyy")) : QString(birthday).replace(QLatin1Char('-'), QLatin1Char('/'));
    } else {
        m_birthDate = birthday;
    }
    emit fieldsChanged();
}

QDate RegisterPersonalPageController::pickerInitialDate() const {
    const QDate typed = m_birthDate.isEmpty() ? QDate() : readTyped(m_birthDate);
    if (typed.isValid() && typed >= firstPickerDate() && typed <= QDate::currentDate()) return typed;
    return QDate::currentDate();
}

void RegisterPersonalPageController::pickDate(const QDate& date) {
    // pickText passes an invalid date when its text cannot be parsed; the typed date then stays
    // untouched.
    if (!date.isValid()) return;
    m_birthDate = date.toString(QStringLiteral("dd/MM/yyyy"));
    m_birthDateError.clear();
    emit fieldsChanged();
}

RegisterParams RegisterPersonalPageController::withTyped(const RegisterParams& base) const {
    return base.with_birthday(QString(m_birthDate).replace(QLatin1Char('/'), QLatin1Char('-')))
        .with_documentNumber(masks::digitsOf(m_cpf))
        .with_documentType(QStringLiteral("cpf"));
}

void RegisterPersonalPageController::next() {
    // Only the failure is written here; setCpf removes the message once the text changes.
    if (!Valid::cpf(m_cpf)) m_cpfError = QStringLiteral("Digite um CPF válido");
    if (m_birthDate.size() == 10) {
        switch (checkBirthDate(m_birthDate)) {
        case DateCheck::Accepted: m_birthDateError.clear(); break;
        case DateCheck::Unreadable: m_birthDateError = QStringLiteral("Data de nascimento inválida"); break;
        case DateCheck::OutOfAgeRange:
            m_birthDateError =
                QStringLiteral("Data de nascimento inválida. Certifique-se de ter entre 12 e 120 anos de idade.");
            break;
        }
    } else {
        m_birthDateError = QStringLiteral("Data de nascimento inválida");
    }
    // Emitted before the early return so that the new messages reach the page.
    emit fieldsChanged();
    if (!m_cpfError.isEmpty() || !m_birthDateError.isEmpty()) return;
    continueTo(QStringLiteral("/auth/user/register/password"), withTyped(base()));
}

void RegisterPersonalPageController::leaveBackwards() {
    // After the account was created (or the wizard was left) there is nothing to keep.
    if (!registerUserState()) return;
    updateRegisterUserState(withTyped(*registerUserState()));
}

}  // namespace velmar::auth

#include "moc_register_personal_page_controller.cpp"
