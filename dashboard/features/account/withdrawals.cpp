/*
 * Turns withdrawal records into display rows and drives the pages that list them, show a receipt
 * and request a new one. The list keeps a record's map inside its row, so withdrawalAt can rebuild
 * the entity for the receipt. A new request goes from the amount page, which checks it against the
 * balance, to the review page as whole cents; only the review page sends it and then returns to
 * the list. Fee, net and bank account come from the shared ChurchSMStore, so the review follows
 * changes there.
 */
#include "dashboard/features/account/withdrawals.h"

#include "dashboard/features/account/account_support.h"
#include "dashboard/features/account/payable_details.h"
#include "core/features/apis/api.h"
#include "core/features/apis/church_api.h"
#include "core/features/payment/domain/rules/withdrawal_rules.h"
#include "core/shared/presenter/masked_input.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/settings_sm_store.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/configs/globals.h"

#include <cstdlib>

namespace velmar::dashboard {

namespace account {

namespace {
const QString kWithdrawalDayTime = QStringLiteral("dd/MM/yyyy - HH:mm");
// "number digit", the digit left out when absent.
QString withdrawalBankNumber(const QString& number, const std::optional<QString>& digit) {
    return number + QLatin1Char(' ') + digit.value_or(QString());
}
}  // namespace

// Starts from the record's own map and adds the display texts beside it. The record's fields must
// stay in the row, since withdrawalAt reads the entity back from them.
QVariantMap withdrawalRow(const WithdrawalsEntity& w) {
    QVariantMap row = json::toVariant(w.toMap()).toMap();
    row.insert(QStringLiteral("title"), wallet::withdrawalRowLabel(w.object));
    row.insert(QStringLiteral("statusLabel"), wallet::withdrawalRowLabel(w.status));
    row.insert(QStringLiteral("amountText"), money(w.amount));
    row.insert(QStringLiteral("dateText"), QzFormat::convertDate(w.dateCreated, kWithdrawalDayTime));
    return row;
}

QVariantList withdrawalReceiptRows(const WithdrawalsEntity& w) {
    using wallet::withdrawalReceiptLabel;
    Rows rows;
    rows.add(QStringLiteral("Status"), withdrawalReceiptLabel(w.status));
    rows.add(QStringLiteral("Tipo de Transferência"), withdrawalReceiptLabel(w.type));
    // The sum is taken before the sign is dropped, so amount and fee must carry the same sign:
    // -9500 and -500 give 10000 requested, as 9500 and 500 do.
    rows.add(QStringLiteral("Valor solicitado"), money(std::llabs(w.amount + w.fee)));
    rows.add(QStringLiteral("Taxa de Transferência"), money(std::llabs(w.fee)));
    rows.add(QStringLiteral("Total Transferido"), money(std::llabs(w.amount)));
    rows.add(QStringLiteral("Data da Solicitação"), QzFormat::convertDate(w.dateCreated, kWithdrawalDayTime));
    rows.add(QStringLiteral("Data de Transferência"), dateText(w.fundingDate, kWithdrawalDayTime));
    rows.add(QStringLiteral("Estimativa de Conclusão"), dateText(w.fundingEstimatedDate, QStringLiteral("dd/MM/yyyy")));
    rows.add(QStringLiteral("Última Atualização"), QzFormat::convertDate(w.dateUpdated, kWithdrawalDayTime));
    return rows.list();
}

QVariantList withdrawalPayeeRows(const WithdrawalsEntity& w) {
    const BankAccountWithdrawalEntity& bank = w.bankAccount;
    Rows rows;
    rows.add(QStringLiteral("Para"), bank.legalName);
    rows.add(QStringLiteral("Documento"), bank.documentNumber);
    rows.add(QStringLiteral("Código do Banco"), bank.bankCode);
    rows.add(QStringLiteral("Agência do Banco"), withdrawalBankNumber(bank.agencia, bank.agenciaDv));
    rows.add(QStringLiteral("Conta do Banco"), withdrawalBankNumber(bank.conta, bank.contaDv));
    return rows.list();
}

// Without an account a default-constructed one stands in, so the four rows still come and the page
// keeps its layout.
QVariantList bankAccountRows(const std::optional<DefaultBankAccount>& account, AccountLine line) {
    const DefaultBankAccount a = account.value_or(DefaultBankAccount{});
    const auto pair = [](const QString& label, const QString& value) {
        return QVariantMap{{QStringLiteral("label"), label}, {QStringLiteral("value"), value}};
    };
    return {pair(QStringLiteral("Número do Banco"), a.bank), pair(QStringLiteral("Agência"), a.branchNumber),
            pair(QStringLiteral("Conta"),
                 line == AccountLine::review ? wallet::reviewAccountLine(a) : wallet::taxDetailsAccountLine(a)),
            pair(QStringLiteral("Tipo de Conta"), wallet::bankAccountTypeLabel(a.type))};
}

}  // namespace account

using presenter::PageRequest;
using presenter::PageResult;

ListWithdrawalsPageController::ListWithdrawalsPageController(QObject* parent) : PageController(parent) {
    // The lambda captures nothing, so a fetch that outlives the page holds no pointer to it. The
    // request comes by value and therefore stays valid in the coroutine across the await.
    auto fetch = [](PageRequest request) -> QCoro::Task<PageResult> {
        // The list counts in items and the service in pages; withdrawalsPage turns the offset into
        // the page argument.
        auto call = Api::church().listWithdrawals(account::churchIdText(), wallet::withdrawalsPage(request.offset));
        const QList<WithdrawalsEntity> items = co_await std::move(call);
        PageResult result;
        for (const WithdrawalsEntity& w : items) result.items << account::withdrawalRow(w);
        co_return result;
    };
    m_list = new presenter::PagedListController(int(wallet::kWithdrawalsPage), fetch, this);
    m_list->setErrorPresentation(presenter::ErrorSink::Presentation::Dialog, account::closingDialog(this));
}

// Shares its loading check with loadMore, so neither a refresh nor the next page starts on top of
// a running fetch.
void ListWithdrawalsPageController::refreshWithdrawals() {
    if (!m_list->model()->loading()) m_list->restart();
}

void ListWithdrawalsPageController::loadMore() {
    if (!m_list->model()->loading()) m_list->fetchMore();
}

// An empty map means the row no longer exists. fromMap may throw on a map it cannot read; the
// exception is caught here, as it must not travel through the QML call, and the caller gets an
// invalid QVariant in both cases.
QVariant ListWithdrawalsPageController::withdrawalAt(int row) const {
    const QVariantMap map = m_list->model()->get(row);
    if (map.isEmpty()) return {};
    try {
        return QVariant::fromValue(WithdrawalsEntity::fromMap(json::fromVariant(map)));
    } catch (const std::exception&) {
        return {};
    }
}

// A variant that holds no WithdrawalsEntity gives a default-constructed record, so the old receipt
// does not stay. The rows and lines are computed from m_withdrawal on reading, which is why one
// signal is enough.
void ReceiptOfWithdrawalsState::setWithdrawal(const QVariant& value) {
    m_withdrawal = value.value<WithdrawalsEntity>();
    emit changed();
}

QString ReceiptOfWithdrawalsState::dateText() const {
    return QzFormat::convertDate(m_withdrawal.dateCreated, QStringLiteral("dd/MM/yyyy - HH:mm"));
}

QString ReceiptOfWithdrawalsState::transactionLine() const {
    return account::idLine(QStringLiteral("ID da transação: "), m_withdrawal.id);
}

QString ReceiptOfWithdrawalsState::identifierLine() const {
    return account::idLine(QStringLiteral("Identificador: "), m_withdrawal.id);
}

// An unchanged balance emits nothing, and a value that does not convert to a number counts as 0.
void WithdrawalsAmountPageController::setAvailable(const QVariant& value) {
    const qint64 cents = value.toLongLong();
    if (cents == m_available) return;
    m_available = cents;
    emit availableChanged();
}

QString WithdrawalsAmountPageController::balanceText() const { return account::hideableMoney(m_available); }

void WithdrawalsAmountPageController::next(const QString& amountText) {
    // Cents straight from the field's digits: no floating point between the text and the amount.
    const qint64 cents = presenter::masked::cents(amountText);
    const std::optional<QString> refusal = wallet::withdrawalAmountError(cents, m_available);
    // Set before the early return, so a passing amount also clears the refusal left by an earlier
    // press.
    m_errorText = refusal.value_or(QString());
    emit errorTextChanged();
    if (refusal) return;
    // Hands on the cents, not the text, so the review does not parse again: "R$ 25,00" travels as
    // 2500.
    account::pushFrom(this, account::churchLocation(QStringLiteral("account/withdrawals/review")), QVariant(cents));
}

// Flips the setting in the shared store rather than a flag of this page, so the choice outlives
// the page.
void WithdrawalsAmountPageController::toggleHideAmount() {
    SettingsSMStore* settings = SettingsSMStore::instance();
    settings->setIsHideAmount(!settings->hideAmount());
}

ReviewWithdrawalsPageController::ReviewWithdrawalsPageController(QObject* parent) : PageController(parent) {
    // The fee, net and bank rows read the store but announce themselves through amountChanged.
    // Without this link they would keep the old church's values after the current church changes.
    connect(ChurchSMStore::instance(), &ChurchSMStore::currentChanged, this, &ReviewWithdrawalsPageController::amountChanged);
}

void ReviewWithdrawalsPageController::setAmount(const QVariant& value) {
    m_amount = value.toLongLong();
    emit amountChanged();
}

QString ReviewWithdrawalsPageController::amountText() const { return account::money(m_amount); }

QString ReviewWithdrawalsPageController::feeText() const {
    const auto& church = ChurchSMStore::instance()->current();
    // No church, no fee on the church and a fee that does not convert end alike in nullopt, which
    // the return line shows as toRealCurrency's text for an empty value instead of a made-up
    // amount.
    const std::optional<qint64> fee =
        church && church->withdrawalFee ? wallet::convertToCents(*church->withdrawalFee) : std::nullopt;
    return fee ? account::money(*fee) : QzFormat::toRealCurrency(QVariant(), false, true);
}

QString ReviewWithdrawalsPageController::netText() const {
    const auto& church = ChurchSMStore::instance()->current();
    // A missing church is passed on as a missing fee; netWithdrawal decides whether a net exists,
    // and without one the text falls back as in feeText.
    const std::optional<qint64> net = wallet::netWithdrawal(m_amount, church ? church->withdrawalFee : std::nullopt);
    return net ? account::money(*net) : QzFormat::toRealCurrency(QVariant(), false, true);
}

QVariantList ReviewWithdrawalsPageController::bankRows() const {
    const auto& church = ChurchSMStore::instance()->current();
    return account::bankAccountRows(church ? church->defaultBankAccount : std::nullopt, account::AccountLine::review);
}

// Checks the minimum again instead of relying on the amount page, because the amount arrives
// through navigation and m_amount is 0 until it is set. Below the minimum the dialog shows and no
// request starts.
void ReviewWithdrawalsPageController::handleWithdrawal() {
    if (m_amount < wallet::kMinimumWithdrawal) {
        presenter::ErrorSink::DialogOptions minimum;
        minimum.title = QStringLiteral("Valor mínimo não atingido");
        minimum.owner = this;
        presenter::ErrorSink::instance()->showError(QStringLiteral("O valor mínimo para saque é de R$ 20,00."), minimum);
        return;
    }
    RunOptions options;
    options.overlay = true;
    options.dialog.title = QStringLiteral("Erro ao solicitar saque");
    options.dialog.owner = this;
    // Copied so that the request uses the amount as it stood at the press, even if the property is
    // set again meanwhile.
    const qint64 amount = m_amount;
    run(
        [amount](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto call = Api::church().createWithdrawals(amount, account::churchIdText());
            co_await std::move(call);
            // Runs before the guard's check, so the feedback on screen is cleared even when this
            // request is no longer the current one; the toast and the navigation below depend on
            // that check.
            presenter::UiFeedback::instance()->removeAll();
            guard.endUnlessCurrent();
            presenter::UiFeedback::instance()->showToast(QStringLiteral("Saque solicitado com sucesso!"));
            // The list takes the amount page's place, so going back skips both steps.
            NavigatorKey* navigator = navigatorKey();
            navigator->pop();
            co_await navigator->replaceTop(account::churchLocation(QStringLiteral("account/withdrawals")));
        },
        options);
}

}  // namespace velmar::dashboard

#include "moc_withdrawals.cpp"
