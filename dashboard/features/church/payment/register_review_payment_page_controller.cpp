/*
 * Turns the gathered payment record into label and value rows, adds the representative's details
 * and address, and sends the registration. The record has to be set before initState, because
 * company() reads its type. submit() first asks reviewRefusal() for a missing item, then builds
 * the body with request() and sends it in a coroutine. The answer goes to the church store first;
 * the wizard's pages are popped only if the request is still current.
 */
#include "dashboard/features/church/payment/register_review_payment_page_controller.h"

#include "dashboard/features/church/payment/payment_wizard_controllers.h"
#include "dashboard/features/church/payment/payment_wizard_rules.h"
#include "core/features/apis/api.h"
#include "core/features/apis/church_api.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/user_sm_store.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/valid.h"
#include "core/shared/configs/globals.h"

namespace velmar::payment_wizard {

namespace detail_review_payment {
QVariantMap row(const QString& label, const QString& value) {
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}};
}
// An amount that was never filled in is shown as zero, not as a blank row.
QString money(const std::optional<qint64>& cents) {
    return QzFormat::toRealCurrency(QVariant::fromValue(cents.value_or(0)), false, true);
}
constexpr int kWizardPages = 6;  // review, bank, complementary, basic, onboarding and tax details
}  // namespace detail_review_payment

// A variant that holds something else resets the record to an empty one instead of keeping the
// previous one. The profession, income and address chosen on this page are not touched.
void RegisterReviewPaymentChurchDashboardPageController::setRecord(const QVariant& record) {
    m_record = record.canConvert<RegisterPaymentChurch>() ? record.value<RegisterPaymentChurch>() : RegisterPaymentChurch{};
    emit formChanged();
}

void RegisterReviewPaymentChurchDashboardPageController::initState() {
    const std::optional<User>& user = UserSMStore::instance()->current();
    // value_or turns a missing occupation into empty text, and the dereference afterwards relies
    // on Valid::text refusing that text. For an individual, or a user without an occupation,
    // m_profession stays as it is.
    if (company() && user && Valid::text(user->occupation.value_or(QString()))) m_profession = *user->occupation;
    emit formChanged();
}

QVariantList RegisterReviewPaymentChurchDashboardPageController::holderRows() const {
    using detail_review_payment::row;
    // The type alone picks the set of rows: whatever is not exactly "individual", an empty type
    // included, gets the company rows.
    const RegisterPaymentChurch& r = m_record;
    if (r.type == u"individual")
        return {row(QStringLiteral("Nome completo (Igual ao CPF)"), r.name.value_or(QString())),
                row(QStringLiteral("Data de Nascimento (Igual ao CPF)"), r.birthdate.value_or(QString())),
                row(QStringLiteral("Profissão"), r.professionalOccupation.value_or(QString())),
                row(QStringLiteral("Renda mensal"), detail_review_payment::money(r.monthlyIncome))};
    return {row(QStringLiteral("Razão Social da Igreja (Igual ao CNPJ)"), r.tradingName.value_or(QString())),
            row(QStringLiteral("Nome Fantasia da Igreja (Igual ao CNPJ)"), r.companyName.value_or(QString())),
            row(QStringLiteral("Renda Anual da Igreja"), detail_review_payment::money(r.annualRevenue))};
}

QVariantList RegisterReviewPaymentChurchDashboardPageController::bankRows() const {
    using detail_review_payment::row;
    const RegisterPaymentChurch& r = m_record;
    // The account row joins number and check digit with a space, so 12345 and 6 read "12345 6".
    // Missing values become empty text, so the four rows are present for any record.
    return {row(QStringLiteral("Número do banco"), r.bankAccountBank.value_or(QString())),
            row(QStringLiteral("Agência"), r.bankAccountBranchNumber.value_or(QString())),
            row(QStringLiteral("Conta"), r.bankAccountAccountNumber.value_or(QString()) + u' ' +
                                            r.bankAccountAccountCheckDigit.value_or(QString())),
            row(QStringLiteral("Tipo de conta"), r.bankAccountType.value_or(QString()))};
}

QVariantMap RegisterReviewPaymentChurchDashboardPageController::churchRowsMap() { return churchRows(); }

QVariantList RegisterReviewPaymentChurchDashboardPageController::managerRows() {
    using detail_review_payment::row;
    // Works on a copy, and on an empty User when nobody is signed in, so the rows are still built.
    const User user = UserSMStore::instance()->current().value_or(User{});
    return {row(QStringLiteral("Nome completo"), user.name),
            row(QStringLiteral("CPF"), maskedDocument(user.documentNumber.value_or(QString()))),
            row(QStringLiteral("Endereço de e-mail"), user.email.value_or(QString())),
            row(QStringLiteral("Telefone pessoal"), nationalPhone(user.phone.value_or(QString()))),
            row(QStringLiteral("Data de nascimento"),
                QzFormat::convertDate(user.birthday.value_or(QString()), QStringLiteral("dd/MM/yyyy")))};
}

QString RegisterReviewPaymentChurchDashboardPageController::addressText() const {
    return m_address ? m_address->toBasic() : QString();
}

void RegisterReviewPaymentChurchDashboardPageController::chooseAddress(const QVariant& picked) {
    if (!picked.canConvert<Address>()) return;
    m_address = picked.value<Address>();
    emit formChanged();
}

// Reads the church id at the moment of the call. Of the chosen address only the id travels; no
// address and an address without an id both give an empty addressId.
RegisterPaymentChurch RegisterReviewPaymentChurchDashboardPageController::request() const {
    const QString churchId = ChurchSMStore::instance()->currentId();
    return reviewRequest(m_record, churchId,
                         {.profession = m_profession, .monthlyIncome = m_monthlyIncome,
                          .addressId = m_address ? m_address->id.value_or(QString()) : QString(),
                          .legalRepresentative = m_legalRepresentative});
}

void RegisterReviewPaymentChurchDashboardPageController::submit() {
    // These are the same four values that request() hands to reviewRequest(). Keep the two lists
    // in step, or the check would judge something other than what is sent.
    const QString refusal = reviewRefusal(m_record, {.profession = m_profession, .monthlyIncome = m_monthlyIncome,
                                                     .addressId = m_address ? m_address->id.value_or(QString()) : QString(),
                                                     .legalRepresentative = m_legalRepresentative});
    if (!refusal.isEmpty()) {
        presenter::UiFeedback::instance()->showDialog(QStringLiteral("Ocorreu um erro"), refusal);
        return;
    }
    // The body is fixed here and captured by value, so edits made while the request runs cannot
    // change it and the coroutine needs no access to the page.
    const RegisterPaymentChurch sending = request();
    RunOptions options{.overlay = true};
    options.dialog.title = QStringLiteral("Ops, ocorreu um erro");
    run([sending](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto call = Api::church().registerToPayments(sending);
        const Church updated = co_await std::move(call);
        // The church changes even when the page has gone meanwhile.
        ChurchSMStore::instance()->setCurrent(updated);
        // The store update has to stay above this line and the navigation below it: the
        // registration counts whatever happened to the page, but an outdated request must not pop
        // pages.
        guard.endUnlessCurrent();
        presenter::UiFeedback::instance()->removeAll();
        // Six is the upper limit; canPop() ends the loop sooner when fewer pages are left. With
        // four that can be popped, it stops after four.
        for (int i = 0; i < detail_review_payment::kWizardPages && navigatorKey()->canPop(); ++i)
            navigatorKey()->pop();
        presenter::UiFeedback::instance()->showToast(QStringLiteral("Cadastrado com sucesso."));
    }, options);
}

}  // namespace velmar::payment_wizard

#include "moc_register_review_payment_page_controller.cpp"
