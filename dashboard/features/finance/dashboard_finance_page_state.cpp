/*
 * Drives the finance dashboard page. callApi() fetches one record for the month and year set in
 * initState(), and rebuild() turns it into two maps, the view and the chart, which the page reads
 * after viewChanged. The record is kept, so changing the regime rebuilds both maps without a
 * request. The free functions above the class hold the arithmetic and the wording: they take
 * amounts in cents and return labels, tones and ratios, and touch no page state. Favourites,
 * account details and the assistant run as separate tasks that do not mark the page busy.
 */
#include "dashboard/features/finance/dashboard_finance_page_state.h"

#include "dashboard/features/finance/accounts_finance_home_controller.h"
#include "dashboard/features/finance/cash_flow_chart.h"
#include "dashboard/features/finance/current_church_id.h"

#include "core/features/apis/api.h"
#include "core/shared/configs/deployment_settings.h"
#include "core/shared/configs/globals.h"
#include "core/shared/stores/settings_sm_store.h"
#include "core/shared/utils/qz_format.h"
#include "dashboard/services/favorites_service.h"
#include "dashboard/settings/routers/router.h"

#include <QDate>

#include <cstdlib>

namespace velmar::finance {

namespace detail_dashboard_page {
QString success() { return QStringLiteral("success"); }
QString error() { return QStringLiteral("error"); }
QString primary() { return QStringLiteral("primary"); }

// Cents travel as double, the number type of QML's JavaScript; whole values stay exact up to 2^53.
// money() converts them back.
QVariantMap chip(const QString& prefix, qint64 cents, const QString& tone, const char* icon) {
    return {{QStringLiteral("prefix"), prefix},
            {QStringLiteral("cents"), double(cents)},
            {QStringLiteral("tone"), tone},
            {QStringLiteral("icon"), QString::fromLatin1(icon)}};
}

QVariantList chipsOf(const MonthlyResult& m) {
    // Zero is not a deficit, so a flat month reads "Superávit de" in the success tone. Only this
    // first chip changes with the sign; the other four have fixed wording and tones, and none
    // depends on the regime.
    const bool deficit = m.cashflow < 0;
    return {chip(deficit ? QStringLiteral("Déficit de ") : QStringLiteral("Superávit de "), m.cashflow,
                 deficit ? error() : success(), deficit ? "EvaIcons.trendingDown" : "EvaIcons.trendingUp"),
            chip(QStringLiteral("Entrou "), m.cashInflow, success(), "EvaIcons.diagonalArrowRightDownOutline"),
            chip(QStringLiteral("Saiu "), m.cashOutflow, error(), "EvaIcons.diagonalArrowLeftUpOutline"),
            chip(QStringLiteral("A receber "), m.accountsReceivable, success(), "EvaIcons.clockOutline"),
            chip(QStringLiteral("A pagar "), m.accountsPayable, error(), "EvaIcons.clockOutline")};
}

QVariantMap monthCardOf(const MonthlyResult& m, RegimeContabil regime) {
    // The figures come from monthResultOf(), so the title, labels, result and ratios all follow
    // the same regime.
    const MonthResultFigures f = monthResultOf(m, regime);
    const RegimeDisplayName name = displayName(regime);
    return {{QStringLiteral("title"), QStringLiteral("Resultado do Mês (") + name.label + QLatin1Char(')')},
            {QStringLiteral("description"), name.description},
            {QStringLiteral("surplus"), f.surplus},
            {QStringLiteral("indicator"), f.surplus ? QStringLiteral("Superávit no mês de") : QStringLiteral("Déficit no mês de")},
            {QStringLiteral("result"), double(f.result)},
            {QStringLiteral("tone"), f.surplus ? success() : error()},
            {QStringLiteral("incomeLabel"), f.incomeLabel},
            {QStringLiteral("expenseLabel"), f.expenseLabel},
            {QStringLiteral("income"), double(f.income)},
            {QStringLiteral("expenseShown"), double(f.expenseShown)},
            {QStringLiteral("incomeRatio"), f.incomeRatio},
            {QStringLiteral("expenseRatio"), f.expenseRatio}};
}

QVariantMap weekOf(const WeeklyAccounts& w) {
    // Receivable 50000 and payable 80000 give -30000, toned "error"; equal amounts give 0, toned
    // "success".
    const qint64 difference = w.accountsReceivable - w.accountsPayable;
    return {{QStringLiteral("toPay"), double(w.toPay)},
            {QStringLiteral("toReceive"), double(w.toReceive)},
            {QStringLiteral("overdue"), double(w.overdue)},
            {QStringLiteral("payable"), double(w.accountsPayable)},
            {QStringLiteral("receivable"), double(w.accountsReceivable)},
            {QStringLiteral("difference"), double(difference)},
            {QStringLiteral("differenceTone"), amountTone(difference)}};
}

QVariantMap sentencesOf(qint64 available, qint64 projected, const QList<CashFlowMonth>& series) {
    // Both phrases compare the same pair of balances, so they agree: 10000 available against 12500
    // projected gives "entrará mais dinheiro do que sairá" and "ganhar dinheiro", both in the
    // success tone.
    const TonedPhrase month = monthPhrase(available, projected);
    const TonedPhrase outcome = outcomePhrase(available, projected);
    QVariantMap out{{QStringLiteral("available"), double(available)},
                    {QStringLiteral("availableTone"), amountTone(available)},
                    {QStringLiteral("projected"), double(projected)},
                    {QStringLiteral("projectedAmountTone"), amountTone(projected)},
                    {QStringLiteral("monthPhrase"), month.text},
                    {QStringLiteral("monthTone"), month.tone},
                    {QStringLiteral("outcomePhrase"), outcome.text},
                    {QStringLiteral("outcomeTone"), outcome.tone},
                    {QStringLiteral("hasSixMonths"), !series.isEmpty()}};
    // Without a series there is no figure to speak of six months ahead.
    if (series.isEmpty()) return out;
    // The six-month figure is the running balance of the last month in the series, so the order of
    // the list matters. last() needs a non-empty list, which the return above ensures. Without a
    // series these four keys are absent, and hasSixMonths tells the page so.
    const qint64 six = series.last().cumulativeProjectedBalance;
    const TonedPhrase change = sixMonthPhrase(available, six);
    out.insert(QStringLiteral("sixMonths"), double(six));
    out.insert(QStringLiteral("sixMonthsTone"), amountTone(six));
    out.insert(QStringLiteral("changePhrase"), change.text);
    out.insert(QStringLiteral("changeTone"), change.tone);
    return out;
}
}  // namespace detail_dashboard_page

// The regime picks which pair of figures and labels is used; the arithmetic after the switch is
// common to all three. Income 30000 with an expense served as -10000 gives expense 10000, result
// 20000, a surplus, and ratios 0.75 and 0.25.
MonthResultFigures monthResultOf(const MonthlyResult& m, RegimeContabil regime) {
    MonthResultFigures f;
    switch (regime) {
    case RegimeContabil::fluxoCaixa:
        f.income = m.cashInflow;
        f.expenseShown = m.cashOutflow;
        f.incomeLabel = QStringLiteral("Entradas Realizadas");
        f.expenseLabel = QStringLiteral("Saídas Realizadas");
        break;
    case RegimeContabil::efetivado:
        f.income = m.income;
        f.expenseShown = m.expense;
        f.incomeLabel = QStringLiteral("Entradas Registradas");
        f.expenseLabel = QStringLiteral("Saídas Registradas");
        break;
    case RegimeContabil::projecoes:
        f.income = m.accountsReceivable;
        f.expenseShown = m.accountsPayable;
        f.incomeLabel = QStringLiteral("Entradas a Receber");
        f.expenseLabel = QStringLiteral("Saídas a Pagar");
        break;
    }
    // An expense may come with a minus sign. Taking its size first keeps the subtraction below
    // from adding it to the income.
    f.expense = std::llabs(f.expenseShown);
    f.result = f.income - f.expense;
    // Breaking even counts as a surplus, as in the first chip.
    f.surplus = f.result >= 0;
    const double sum = double(f.income) + double(f.expense);
    // With no movement at all there is nothing to divide by, and the ratios keep the defaults of
    // MonthResultFigures.
    if (sum != 0) {
        f.incomeRatio = double(f.income) / sum;
        f.expenseRatio = double(f.expense) / sum;
    }
    return f;
}

// Compares the projection with today's balance, not with zero: 10000 available and 9000 projected
// is "error" although both are positive. Equal balances are "warning" here, while the phrase
// functions use "primary" for them.
QString projectedTone(qint64 available, qint64 projected) {
    if (projected < available) return QStringLiteral("error");
    if (projected == available) return QStringLiteral("warning");
    return QStringLiteral("success");
}

TonedPhrase monthPhrase(qint64 available, qint64 projected) {
    using namespace detail_dashboard_page;
    if (available < projected) return {QStringLiteral("entrará mais dinheiro do que sairá"), success()};
    if (projected < available) return {QStringLiteral("sairá mais dinheiro do que entrará"), error()};
    return {QStringLiteral("permanecerá estável (sem variação)"), primary()};
}

TonedPhrase outcomePhrase(qint64 available, qint64 projected) {
    using namespace detail_dashboard_page;
    if (available < projected) return {QStringLiteral("ganhar dinheiro"), success()};
    if (projected < available) return {QStringLiteral("perder dinheiro"), error()};
    return {QStringLiteral("manter o mesmo saldo"), primary()};
}

// Same three-way comparison as the phrases above, against the six-month balance: 120000 now and
// 90000 then gives "uma queda" in the error tone.
TonedPhrase sixMonthPhrase(qint64 available, qint64 sixMonths) {
    using namespace detail_dashboard_page;
    if (available < sixMonths) return {QStringLiteral("um aumento"), success()};
    if (sixMonths < available) return {QStringLiteral("uma queda"), error()};
    return {QStringLiteral("nenhuma variação"), primary()};
}

// Looks at the sign alone, and zero counts as "success".
QString amountTone(qint64 cents) { return cents < 0 ? QStringLiteral("error") : QStringLiteral("success"); }

// Builds the whole view from the record with no side effects. Only the month card depends on the
// regime; the other entries come out the same under each one.
QVariantMap dashboardView(const DashboardFinanceEntity& d, RegimeContabil regime) {
    using namespace detail_dashboard_page;
    const qint64 available = d.generalBalance;
    const qint64 projected = d.monthlyResult.cumulativeProjectedBalance;
    QVariantList accounts;
    // Rows keep the order of the record's accounts, which openAccount() relies on when it looks an
    // account up by row index.
    for (const AccountFinanceEntity& a : d.accounts) {
        QVariantMap row = accountRow(a);
        // Balances of zero or more get the neutral "normal" here, unlike amountTone(), which would
        // mark them "success".
        row.insert(QStringLiteral("balanceTone"), a.balance < 0 ? error() : QStringLiteral("normal"));
        accounts.append(row);
    }
    return {{QStringLiteral("generalBalance"), double(available)},
            {QStringLiteral("generalTone"), amountTone(available)},
            {QStringLiteral("projected"), double(projected)},
            {QStringLiteral("projectedTone"), projectedTone(available, projected)},
            {QStringLiteral("chips"), chipsOf(d.monthlyResult)},
            {QStringLiteral("accounts"), accounts},
            {QStringLiteral("week"), weekOf(d.weeklyAccounts)},
            {QStringLiteral("month"), monthCardOf(d.monthlyResult, regime)},
            {QStringLiteral("sentences"), sentencesOf(available, projected, d.twelveMonthCashFlow)}};
}

DashboardFinancePageState::DashboardFinancePageState(QObject* parent)
    : PageController(parent) {}

// Needs no request, because the record already holds the figures of each regime. regimeChanged
// goes out before the rebuild, so a handler that needs the new figures must wait for viewChanged.
void DashboardFinancePageState::setRegime(int index) {
    const RegimeContabil next = regimeAt(index);
    if (next == m_regime) return;
    m_regime = next;
    emit regimeChanged();
    rebuild();
}

void DashboardFinancePageState::setLoading(bool on) {
    if (on == m_loading) return;
    m_loading = on;
    emit loadingChanged();
}

void DashboardFinancePageState::rebuild() {
    // Before the first answer there is no record, so the maps stay as they are and only the signal
    // is sent. Afterwards both maps are replaced before it, so a listener never sees a new view
    // beside an old chart.
    if (m_record) {
        m_view = dashboardView(*m_record, m_regime);
        m_chart = cashFlowChart(m_record->twelveMonthCashFlow, m_regime);
    }
    emit viewChanged();
}

void DashboardFinancePageState::initState() {
    // The month and year are set before callApi(), which sends them. They are not read again on
    // later fetches, so a page left open past midnight on the last day keeps asking for the same
    // month.
    const QDate today = QDate::currentDate();
    m_month = today.month();
    m_year = today.year();
    // The favourite lookup runs beside the dashboard fetch, neither waiting for the other, and
    // signals only if the answer differs from the flag held.
    run([this](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto pending = services::FavoritesService::isFavorite(services::FavoritesService::currentChurchKey(), QString::fromLatin1(kFavoriteFeature));
        const bool pinned = co_await guard(std::move(pending));
        if (pinned == m_favorite) co_return;
        m_favorite = pinned;
        emit favoriteChanged();
    }, RunOptions{.setsBusy = false});
    callApi();
}

void DashboardFinancePageState::callApi() {
    // The guard marks this fetch as the latest. The loading strip then has two ways to end: on
    // success right after the record is stored, on failure when the error dialog is closed.
    const presenter::RequestGuard guard = beginRequest();
    setLoading(true);
    RunOptions options;
    options.dialog.title = QStringLiteral("Erro");
    // The strip stays until the dialog of the latest request is closed.
    options.dialog.onClosed = [this, guard] {
        // If a newer fetch has started while this dialog was open, the strip belongs to that one
        // and closing the old dialog must not hide it.
        if (guard.current()) setLoading(false);
    };
    run([this, guard]() -> QCoro::Task<void> {
        // A newer fetch owns the page: this one ends at its await.
        auto pending = Api::finance().dashboard(currentChurchId(), m_month, m_year);
        DashboardFinanceEntity record = co_await guard(std::move(pending));
        // Reached only after a successful answer. A failed fetch therefore leaves the previous
        // record, view and chart in place.
        m_record = std::move(record);
        setLoading(false);
        rebuild();
    }, std::move(options));
}

void DashboardFinancePageState::toggleFavorite() {
    run([this](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto pending = services::FavoritesService::toggleFavorite(services::FavoritesService::currentChurchKey(), QString::fromLatin1(kFavoriteFeature));
        co_await guard(std::move(pending));
        // The flag flips only once the service call has completed, so a failure leaves the star as
        // it was. The new value is assumed from the old one, not read back.
        m_favorite = !m_favorite;
        emit favoriteChanged();
    }, RunOptions{.setsBusy = false});
}

void DashboardFinancePageState::toggleHideAmount() { settingsSM()->setIsHideAmount(!settingsSM()->hideAmount()); }

QString DashboardFinancePageState::money(double cents, bool hidden) const {
    // Takes the double that the view maps carry and returns it to whole cents before formatting; a
    // fraction would be cut off, not rounded.
    return QzFormat::money(static_cast<qint64>(cents), hidden);
}

void DashboardFinancePageState::openAccount(int index, const QString& id) {
    if (!m_record) return;
    // The account is held as a copy, so a fetch that replaces m_record while the details page is
    // open does not affect it. No match means nothing opens.
    const std::optional<AccountFinanceEntity> account = presenter::recordAtRow(m_record->accounts, index, id);
    if (!account) return;
    const QString location = QStringLiteral("/igreja/") + currentChurchId() +
                             QStringLiteral("/manager/finance/accounts/detalhes/") + account->id.value_or(QString());
    run([this, location, record = QVariant::fromValue(*account)](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto pending = navigatorKey()->pushForResult(location, record);
        const QVariant result = co_await guard(std::move(pending));
        // Two answers mean the account changed: an account entity, or a bool that is true. False,
        // or an empty result from simply going back, asks for no refresh. The reload is requested
        // by signal and not started here.
        const bool changed = result.metaType() == QMetaType::fromType<AccountFinanceEntity>() ||
                             (result.metaType() == QMetaType::fromType<bool>() && result.toBool());
        if (changed) emit refreshAllRequested();
    }, RunOptions{.setsBusy = false});
}

void DashboardFinancePageState::openAssistant() {
    const QString location = QStringLiteral("/igreja/") + currentChurchId() + QStringLiteral("/manager/finance/assistant");
    run([this, location]() -> QCoro::Task<void> {
        auto opened = navigatorKey()->pushForResult(location, QVariant());
        // The answer is dropped: closing the assistant triggers no refresh.
        co_await std::move(opened);
    }, RunOptions{.setsBusy = false});
}

bool DashboardFinancePageState::atChurchRoot() const {
    const QString location = routers::Router::instance()->currentMap().value(QStringLiteral("location")).toString();
    // The whole location must match: for church "12", "/igreja/12" is the root and
    // "/igreja/12/manager/finance" is not.
    return location == QStringLiteral("/igreja/") + currentChurchId();
}

QString DashboardFinancePageState::assistantAgent() { return DeploymentSettings::value("VELMAR_AGENT_TOBIN"); }

}  // namespace velmar::finance

#include "moc_dashboard_finance_page_state.cpp"
