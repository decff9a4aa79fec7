/*
 * Drives three screens around a finance account: its page with the balance of one month, a sheet
 * to switch to another account and a sheet to archive or unarchive it. On the page a change of
 * month drops m_balance and fetches again; the map, the views and the pills are derived from it
 * and stay empty until a reply is in. Editing and archiving hand back a saved
 * AccountFinanceEntity, and closeOnAccount closes the page with it. The switcher replaces the
 * current page with the chosen account's, or opens the form for a new one.
 */
#include "dashboard/features/finance/account_finance_detail_controller.h"
#include "core/shared/utils/qz_format.h"

#include "core/shared/presenter/state/modal_answer.h"
#include "dashboard/features/finance/accounts_finance_home_controller.h"
#include "dashboard/features/finance/finance_navigation.h"

#include "core/features/apis/api.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/configs/globals.h"

#include <QDate>
#include <QLocale>

namespace velmar::finance {

namespace detail_account_detail {

QVariantMap viewMap(const AccountingView& v) {
    return {{"title", v.title},         {"description", v.description}, {"inLabel", v.inLabel},
            {"outLabel", v.outLabel},   {"in", v.in},                   {"out", v.out},
            {"net", v.net()},           {"inFill", v.inFill()},         {"outFill", v.outFill()}};
}

// Only the exact type counts. value() on anything else would return a default entity that passes
// for a real account.
std::optional<AccountFinanceEntity> accountIn(const QVariant& v) {
    if (v.metaType() != QMetaType::fromType<AccountFinanceEntity>()) return std::nullopt;
    return v.value<AccountFinanceEntity>();
}
}  // namespace detail_account_detail

QString monthLabel(const MonthOfYear& m) {
    // Brazilian month names are lower case, so the first letter is raised by hand: month 3 of 2025
    // gives "março" and then "Março / 2025". A month outside 1 to 12 has an empty name, which is
    // left as it is.
    const QString name = QLocale(QLocale::Portuguese, QLocale::Brazil).standaloneMonthName(m.month, QLocale::LongFormat);
    const QString capitalized = name.isEmpty() ? name : name.left(1).toUpper() + name.mid(1);
    return capitalized + QStringLiteral(" / ") + QString::number(m.year);
}

QList<AccountingView> accountingViews(const BalanceFinanceEntity& b) {
    // Each entry is filled by position: title, description, the two labels, then the amount in and
    // the amount out. Swapping the last two would still compile but show money spent as money
    // received.
    return {
        {QStringLiteral("Dinheiro efetivado (Fluxo de Caixa)"),
         QStringLiteral("Aqui você vê todo o dinheiro que efetivamente entrou e saiu da igreja no período selecionado. "
                        "A data de pagamento é usada."),
         QStringLiteral("Quanto entrou"), QStringLiteral("Quanto saiu"), b.cashInflow, b.cashOutflow},
        {QStringLiteral("Registradas no período (Competência)"),
         QStringLiteral("Aqui aparecem todas as transações registradas no período, mesmo que o valor ainda não tenha "
                        "sido recebido ou pago de fato. A data de competência é usada."),
         QStringLiteral("Entradas registradas"), QStringLiteral("Saídas registradas"), b.income, b.expense},
        {QStringLiteral("Projeção de movimentações"),
         QStringLiteral("Esta é uma estimativa do que ainda deve entrar ou sair até o fim do período, com base nas "
                        "contas a pagar e a receber. Não inclui o saldo atual da igreja."),
         QStringLiteral("Valores a receber"), QStringLiteral("Valores a pagar"), b.accountsReceivable, b.accountsPayable},
    };
}

QString accountLocation(const AccountFinanceEntity& account, const QString& suffix) {
    // The suffix brings its own slash: id "7" with "/edit" gives "/accounts/detalhes/7/edit" as
    // the text handed to financeLocation.
    return financeLocation(QStringLiteral("/accounts/detalhes/") + account.id.value_or(QString()) + suffix);
}

// --- the account's page ---

AccountFinanceDetailController::AccountFinanceDetailController(QObject* parent)
    : PageController(parent) {
    // The page starts on the current month of the local date, so a month is set before initState
    // asks for a balance.
    const QDate today = QDate::currentDate();
    m_month = {today.month(), today.year()};
}

void AccountFinanceDetailController::setAccount(const QVariant& record) {
    // A record of another type clears the account: the row is then empty, and editAccount and
    // openTransactions do nothing.
    m_account = detail_account_detail::accountIn(record);
    emit accountChanged();
}

// The finance:: qualifier is needed, as the plain name would find this method and not the free
// function.
QVariantMap AccountFinanceDetailController::accountRow() const { return m_account ? finance::accountRow(*m_account) : QVariantMap(); }

QVariantMap AccountFinanceDetailController::balanceMap() const {
    return m_balance ? json::toVariant(m_balance->toMap()).toMap() : QVariantMap();
}

QVariantList AccountFinanceDetailController::views() const {
    QVariantList out;
    if (m_balance)
        for (const AccountingView& v : accountingViews(*m_balance)) out.append(detail_account_detail::viewMap(v));
    return out;
}

QVariantList AccountFinanceDetailController::countPills() const {
    if (!m_balance) return {};
    const auto pill = [](const QString& text, const char* tone) {
        return QVariantMap{{QStringLiteral("text"), text}, {QStringLiteral("tone"), QString::fromLatin1(tone)}};
    };
    // The total is the sum of the two counts: 3 in and 5 out give pills of 8, 3 and 5.
    const qint64 in = m_balance->transactionCountIncome;
    const qint64 out = m_balance->transactionCountExpense;
    return {pill(QzFormat::count(in + out, QStringLiteral("transação"), QStringLiteral("transações")), "warning"),
            pill(QzFormat::count(in, QStringLiteral("entrada"), QStringLiteral("entradas")), "success"),
            pill(QzFormat::count(out, QStringLiteral("saída"), QStringLiteral("saídas")), "error")};
}

void AccountFinanceDetailController::setLoading(bool on) {
    if (on == m_loading) return;
    m_loading = on;
    emit isLoadingChanged();
}

void AccountFinanceDetailController::initState() {
    emit monthChanged();
    fetchBalance();
}

// Each call supersedes the ones still running: only the latest reply or failure is applied.
void AccountFinanceDetailController::fetchBalance() {
    // The flag is kept by hand here, because run is told below not to set its own busy state.
    setLoading(true);
    // Account and month are copied before the request starts, so it keeps asking for the values of
    // this call even if the page moves to another month meanwhile. Without an account an empty id
    // is sent.
    const QString account = m_account ? m_account->id.value_or(QString()) : QString();
    const MonthOfYear month = m_month;
    run(
        [this, account, month](presenter::RequestGuard guard) -> QCoro::Task<void> {
            try {
                auto call = Api::finance().getBalance(currentChurchId(), account, month.month, month.year);
                BalanceFinanceEntity balance = co_await guard(std::move(call));
                // The balance is stored before the flag falls, so whoever reacts to
                // isLoadingChanged already finds the new figures.
                m_balance = std::move(balance);
                setLoading(false);
                emit balanceChanged();
            } catch (const std::exception&) {
                // The flag has to fall on failure too, or the page would go on loading behind the
                // dialog. Rethrowing hands the failure to run, whose options close the page with
                // that dialog.
                setLoading(false);
                throw;
            }
        },
        RunOptions{.setsBusy = false, .dialog = {.closesPage = true, .owner = this}, .lane = 0});
}

void AccountFinanceDetailController::showMonth(MonthOfYear month) {
    m_month = month;
    // Dropped before the new month is announced, so the old month's figures are not shown under
    // the new label while the request runs.
    m_balance.reset();
    emit monthChanged();
    emit balanceChanged();
    fetchBalance();
}

void AccountFinanceDetailController::previousMonth() { showMonth(m_month.previous()); }
void AccountFinanceDetailController::nextMonth() { showMonth(m_month.next()); }

void AccountFinanceDetailController::answerMonthPicker(const QVariant& answer) {
    const std::optional<QVariantMap> answered = presenter::answerMap(answer);
    if (!answered) return;
    const QVariantMap& map = *answered;
    // A missing key fails toInt just like an unreadable text, so both values must be present.
    // Months 0 and 13 are refused as well, and a refused answer keeps the month shown.
    bool monthOk = false, yearOk = false;
    const int month = map.value(QStringLiteral("month")).toInt(&monthOk);
    const int year = map.value(QStringLiteral("year")).toInt(&yearOk);
    if (!monthOk || !yearOk || month < 1 || month > 12) return;
    showMonth({month, year});
}

QString AccountFinanceDetailController::money(qint64 cents, bool hidden) const {
    return QzFormat::money(cents, hidden);
}

void AccountFinanceDetailController::closeOnAccount(const QVariant& result) {
    // Only a saved account closes the page and is passed on as its result; a form or sheet left
    // without saving keeps the page open.
    if (result.metaType() == QMetaType::fromType<AccountFinanceEntity>()) navigatorKey()->popWithResult(result);
}

void AccountFinanceDetailController::editAccount() {
    if (!m_account) return;
    // The location and the record are captured as copies, so the form opens on the account held at
    // the tap even if setAccount runs later.
    run(
        [this, location = accountLocation(*m_account, QStringLiteral("/edit")),
         record = QVariant::fromValue(*m_account)](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto pending = navigatorKey()->pushForResult(location, record);
            closeOnAccount(co_await guard(std::move(pending)));
        },
        RunOptions{.setsBusy = false});
}

void AccountFinanceDetailController::answerArchive(const QVariant& answer) { closeOnAccount(answer); }

void AccountFinanceDetailController::openTransactions() {
    if (!m_account) return;
    navigatorKey()->push(accountLocation(*m_account, QStringLiteral("/transactions")),
                                      QVariant::fromValue(*m_account));
}

void AccountFinanceDetailController::openReports() {
    navigatorKey()->push(financeLocation(QStringLiteral("/reports")));
}

void AccountFinanceDetailController::openReconciliation() {
    navigatorKey()->push(financeLocation(QStringLiteral("/reconciliation")));
}

// --- the switcher ---

SwitchAccountScreenState::SwitchAccountScreenState(QObject* parent)
    : PageController(parent) {}

QVariantList SwitchAccountScreenState::accounts() const {
    QVariantList out;
    // A list that has not arrived reads as empty. Rows keep the order of m_accounts, which
    // chooseAccount relies on for its index.
    for (const AccountFinanceEntity& a : m_accounts.value_or(QList<AccountFinanceEntity>())) {
        QVariantMap row = accountRow(a);
        row.insert(QStringLiteral("balanceText"), QzFormat::toRealCurrency(a.balance, false, true));
        out.append(row);
    }
    return out;
}

void SwitchAccountScreenState::initState() {
    // A call during a running request is dropped, unlike in fetchBalance, where the newer call
    // wins.
    if (m_running) return;
    m_running = true;
    // Cleared and announced at once, so a reload does not leave the old accounts open to a tap:
    // chooseAccount returns while there is no list.
    m_accounts.reset();
    emit changed();
    run(
        [this](presenter::RequestGuard guard) -> QCoro::Task<void> {
            try {
                auto pending = Api::finance().listAccounts(currentChurchId(), kLimit, 0);
                const ListResponse<AccountFinanceEntity> page = co_await guard(std::move(pending));
                // Reset before changed() is emitted, so a listener that calls initState again is
                // not turned away.
                m_running = false;
                m_accounts = page.items;
                emit changed();
            } catch (const std::exception&) {
                m_running = false;  // the failure reaches a page that still exists
                // Passed on so that run can show the dialog; closing that dialog is what emits
                // closeRequested.
                throw;
            }
        },
        // The sheet goes once the dialog is closed.
        RunOptions{.dialog = {.onClosed = [this] { emit closeRequested(); }, .owner = this}});
}

void SwitchAccountScreenState::chooseAccount(int index) {
    if (!m_accounts || index < 0 || index >= m_accounts->size()) return;
    // A copy, because a listener to closeRequested may reload the list or drop this object. The
    // line after the signal uses only this local value.
    const AccountFinanceEntity chosen = m_accounts->at(index);
    emit closeRequested();
    navigatorKey()->replace(accountLocation(chosen), QVariant::fromValue(chosen));
}

void SwitchAccountScreenState::createAccount() {
    run(
        [this](presenter::RequestGuard guard) -> QCoro::Task<void> {
            // The sheet is asked to step aside while the form is open above it.
            emit suspendRequested(true);
            auto pending = navigatorKey()->pushForResult(financeLocation(QStringLiteral("/accounts/new")));
            const QVariant result = co_await guard(std::move(pending));
            // Comes before the type check, so a form left without saving brings the sheet back as
            // it was.
            emit suspendRequested(false);
            if (result.metaType() != QMetaType::fromType<AccountFinanceEntity>()) co_return;
            const QString home = financeLocation();
            // After a creation the order matters: the sheet goes first, pop then removes the page
            // on top, and replace swaps the page below it for the finance home, opened afresh.
            emit closeRequested();
            navigatorKey()->pop();
            navigatorKey()->replace(home);
        },
        RunOptions{.setsBusy = false});
}

// --- the archive sheet ---

ArchiveTexts archiveTextsOf(bool archived) {
    // The wording is about the step ahead, not the present state: an archived account gets the
    // texts for unarchiving.
    if (archived)
        return {QStringLiteral("Desarquivar conta"), QStringLiteral("Será possível:"),
                QStringLiteral("Entendi, desarquivar conta"), QStringLiteral("primary"), false};
    return {QStringLiteral("Arquivar conta"), QStringLiteral("Não será mais possível:"),
            QStringLiteral("Entendi, arquivar conta"), QStringLiteral("error"), true};
}

FinanceApi::AccountChanges archiveChangesOf(const AccountFinanceEntity& account) {
    FinanceApi::AccountChanges changes = FinanceApi::AccountChanges::heldBy(account);
    // The new value is derived from the record passed in. Sending the same record twice therefore
    // asks for the same state twice and does not toggle it back; the other fields keep what the
    // record holds.
    changes.isArchived = !account.isArchived;
    return changes;
}

ArchiveAccountFinanceState::ArchiveAccountFinanceState(QObject* parent)
    : PageController(parent) {}

void ArchiveAccountFinanceState::setAccount(const QVariant& record) {
    m_account = detail_account_detail::accountIn(record);
    emit accountChanged();
}

QVariantMap ArchiveAccountFinanceState::accountRow() const { return m_account ? finance::accountRow(*m_account) : QVariantMap(); }

QVariantMap ArchiveAccountFinanceState::texts() const {
    // Without an account the sheet falls back to the archiving texts.
    const ArchiveTexts t = archiveTextsOf(m_account && m_account->isArchived);
    return {{"title", t.title}, {"heading", t.heading}, {"confirm", t.confirm}, {"boxRole", t.boxRole}, {"explains", t.explains}};
}

void ArchiveAccountFinanceState::confirm() {
    if (!m_account) return;
    run(
        [this, account = *m_account](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto pending = Api::finance().updateAccount(account.id.value_or(QString()), archiveChangesOf(account));
            const AccountFinanceEntity saved = co_await guard(std::move(pending));
            // Earlier messages are cleared first; in the other order the new toast would go with
            // them.
            presenter::UiFeedback::instance()->removeAll();
            presenter::UiFeedback::instance()->showToast(QStringLiteral("Conta atualizada"));
            // Carries the record the service returned, not the one sent, in the type that
            // closeOnAccount checks for.
            emit finished(QVariant::fromValue(saved));
        },
        {.overlay = true});
}

}  // namespace velmar::finance

#include "moc_account_finance_detail_controller.cpp"
