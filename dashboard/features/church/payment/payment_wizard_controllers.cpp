/*
 * Drives the steps of a payment registration for the open church: onboarding, basic data, holder,
 * bank account, and on to the review. Each step reads the church from the store when it needs it.
 * From the basic step on, a RegisterPaymentChurch travels with the pushed location: setRecord
 * takes it in, result() merges the step's fields into a copy, and onPressed pushes that copy once
 * isValid passes. What the user types stays in the controller's own members until then.
 */
#include "dashboard/features/church/payment/payment_wizard_controllers.h"

#include "dashboard/features/church/payment/payment_wizard_rules.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/user_sm_store.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/configs/globals.h"

namespace velmar::payment_wizard {

namespace detail_payment_wizard_controllers {
// With no current church this gives a default one, so callers read default fields instead of
// testing for absence.
Church openChurch() { return ChurchSMStore::instance()->current().value_or(Church{}); }

// A variant of another type gives a default record rather than an error.
RegisterPaymentChurch recordOf(const QVariant& value) {
    return value.canConvert<RegisterPaymentChurch>() ? value.value<RegisterPaymentChurch>() : RegisterPaymentChurch{};
}

// Skips everything but digits and stops keeping them at the limit: "12.345-6" with a limit of 4
// gives "1234".
QString digitsOnly(const QString& text, int most) {
    QString out;
    for (QChar c : text)
        if (c.isDigit() && out.size() < most) out += c;
    return out;
}

void showCorrectionsDialog() {
    presenter::UiFeedback::instance()->showDialog(QStringLiteral("Ocorreu um erro"),
                                                  QStringLiteral("Por favor, corrija os erros antes de continuar."));
}
}  // namespace detail_payment_wizard_controllers

QVariantMap churchRows() {
    const Church church = detail_payment_wizard_controllers::openChurch();
    return {{QStringLiteral("documentLabel"), documentLabel(church)},
            {QStringLiteral("document"), maskedDocument(church.documentNumber)},
            {QStringLiteral("email"), church.email},
            {QStringLiteral("phone"), nationalPhone(church.phone)}};
}

void RegisterPaymentOnboardingPageController::next() {
    navigatorKey()->push(
        stepLocation(detail_payment_wizard_controllers::openChurch().id, QStringLiteral("basic")));
}

void RegisterBasicPaymentChurchDashboardPageController::next() {
    // Read once, so the location and the new record speak of the same church.
    const Church church = detail_payment_wizard_controllers::openChurch();
    navigatorKey()->push(stepLocation(church.id, QStringLiteral("complementar")),
                                      QVariant::fromValue(startRecord(church)));
}

// --- complementary ---------------------------------------------------------------------------

void RegisterComplementarPaymentChurchDashboardPageController::setRecord(const QVariant& record) {
    m_record = detail_payment_wizard_controllers::recordOf(record);
    emit formChanged();
}

// Replaces both company names on each call, and the name and birthdate when the documents match,
// so it belongs before the user's edits. It does not read m_record and may run before or after
// setRecord.
void RegisterComplementarPaymentChurchDashboardPageController::initState() {
    const Church church = detail_payment_wizard_controllers::openChurch();
    const QString punctuation = QStringLiteral("./- ");
    // Both documents go through the same clean-up, so they are compared in the same form.
    const QString churchDocument = QzFormat::removeAccentAndPonctuation(church.documentNumber, punctuation);
    if (const std::optional<User>& user = UserSMStore::instance()->current()) {
        const QString own = QzFormat::removeAccentAndPonctuation(user->documentNumber.value_or(QString()), punctuation);
        // Without the empty check, a church and a user that both lack a document would count as
        // equal, and the user's data would be filled in.
        if (!churchDocument.isEmpty() && churchDocument == own) {
            const QString birthday = user->birthday.value_or(QString());
            // Tried first without dashes, "1990-05-20" as "19900520", then as stored if that gives
            // nothing. When both fail the field stays empty for the user to type.
            QString shown = QzFormat::convertDate(QString(birthday).remove(u'-'), QStringLiteral("dd/MM/yyyy"));
            if (shown.isEmpty()) shown = QzFormat::convertDate(birthday, QStringLiteral("dd/MM/yyyy"));
            m_birthdate = shown;
            m_name = user->name;
        }
    }
    m_legalName = church.name;
    m_tradeName = church.name;
    emit formChanged();
}

// Needs the record set first, because its type chooses the fields to check. The error map is
// replaced whole, so a corrected field loses its line here.
bool RegisterComplementarPaymentChurchDashboardPageController::isValid() {
    m_errors = holderErrors(m_record.type, {.name = m_name, .birthdate = m_birthdate, .profession = m_profession,
                                            .legalName = m_legalName, .tradeName = m_tradeName,
                                            .monthlyIncome = m_monthlyIncome, .annualRevenue = m_annualRevenue});
    emit formChanged();
    return m_errors.isEmpty();
}

// Checks nothing itself, and leaves m_record as it arrived, so pressing again after coming back
// starts from the same record.
RegisterPaymentChurch RegisterComplementarPaymentChurchDashboardPageController::result() const {
    return withHolder(m_record, {.name = m_name, .birthdate = m_birthdate, .profession = m_profession,
                                 .legalName = m_legalName, .tradeName = m_tradeName,
                                 .monthlyIncome = m_monthlyIncome, .annualRevenue = m_annualRevenue});
}

void RegisterComplementarPaymentChurchDashboardPageController::onPressed() {
    if (!isValid()) return;
    const Church church = detail_payment_wizard_controllers::openChurch();
    navigatorKey()->push(stepLocation(church.id, QStringLiteral("bank")), QVariant::fromValue(result()));
}

// --- bank account ------------------------------------------------------------------------------

void RegisterBankAccountChurchDashboardPageController::setRecord(const QVariant& record) {
    m_record = detail_payment_wizard_controllers::recordOf(record);
    emit formChanged();
}

QString RegisterBankAccountChurchDashboardPageController::documentNotice() {
    return QStringLiteral("É necessário que esteja vinculada ao documento ") +
        maskedDocument(detail_payment_wizard_controllers::openChurch().documentNumber) + u'.';
}

QStringList RegisterBankAccountChurchDashboardPageController::accountTypes() {
    return {QStringLiteral("Conta Corrente"), QStringLiteral("Conta Poupança")};
}

void RegisterBankAccountChurchDashboardPageController::edit(const QString& field, const QString& text) {
    using detail_payment_wizard_controllers::digitsOnly;
    // An unknown field name changes nothing and emits nothing.
    QString* target = field == u"agency" ? &m_agency : field == u"account" ? &m_account : field == u"digit" ? &m_digit : nullptr;
    if (!target) return;
    const int most = field == u"agency" ? 4 : field == u"account" ? 13 : 2;
    *target = digitsOnly(text, most);
    m_errors.remove(field);
    emit formChanged();
}

void RegisterBankAccountChurchDashboardPageController::chooseBank() {
    // The wait lasts as long as the user stays on the bank list, so it does not set the busy
    // state.
    run([this](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto picking = navigatorKey()->pushForResult(QStringLiteral("/auth/church/bank-account/list-banks"));
        const QVariant answer = co_await guard(std::move(picking));
        takeBank(answer);
    }, RunOptions{.setsBusy = false});
}

void RegisterBankAccountChurchDashboardPageController::takeBank(const QVariant& answer) {
    // Anything but a map keeps the earlier choice. A map replaces both fields, so a number typed
    // by hand, which comes without a name, clears the earlier bank's name.
    if (answer.typeId() != QMetaType::QVariantMap) return;  // back without a bank
    const QVariantMap bank = answer.toMap();
    m_bank = bank.value(QStringLiteral("number")).toString().left(3);
    m_bankName = bank.value(QStringLiteral("name")).toString();
    emit formChanged();
}

bool RegisterBankAccountChurchDashboardPageController::isValid() {
    const QVariantMap errors = bankErrors({.bank = m_bank, .agency = m_agency, .account = m_account,
                                           .digit = m_digit, .accountType = m_accountType});
    // Taken before the bank's entry is removed below; otherwise a form lacking only the bank would
    // pass.
    const bool valid = errors.isEmpty();
    m_errors = errors;
    m_errors.remove(QStringLiteral("bank"));  // the bank has no line of its own
    emit formChanged();
    // When only the bank is missing, this dialog is the one sign of it, as no error line remains.
    if (!valid) detail_payment_wizard_controllers::showCorrectionsDialog();
    return valid;
}

RegisterPaymentChurch RegisterBankAccountChurchDashboardPageController::result() const {
    // The church is read again here, so the record gets its document and e-mail as they are now.
    return withBankAccount(m_record, detail_payment_wizard_controllers::openChurch(),
                           {.bank = m_bank, .agency = m_agency, .account = m_account, .digit = m_digit,
                            .accountType = m_accountType});
}

void RegisterBankAccountChurchDashboardPageController::onPressed() {
    if (!isValid()) return;
    const Church church = detail_payment_wizard_controllers::openChurch();
    navigatorKey()->push(stepLocation(church.id, QStringLiteral("review")), QVariant::fromValue(result()));
}

}  // namespace velmar::payment_wizard

#include "moc_payment_wizard_controllers.cpp"
