/*
 * Backs the simplified income statement page: it holds the last statement received and derives
 * texts and rows from it on each read. The period, kept by the base class, and the two filter
 * lists form the selection; opening the page, choosing a period or answering the filter screen
 * starts a fetch with it. The answer replaces the statement, and statementChanged makes the
 * bindings read again. Until the first answer the getters fall back to empty texts, empty lists or
 * zero totals. The expanded flags are view state and cause no request.
 */
#include "dashboard/features/finance/financial_results_page_state.h"

#include "core/shared/presenter/state/modal_answer.h"
#include "dashboard/features/finance/current_church_id.h"
#include "dashboard/features/finance/filters_transactions_screen_state.h"

#include "core/features/apis/api.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/qz_format.h"

#include <cstdlib>

namespace velmar::finance {

namespace detail_financial_results {
QString statementMoney(qint64 cents) { return QzFormat::money(cents); }

QVariantList itemRows(const QList<SurplusDeficitItemFinanceEntity>& items) {
    QVariantList out;
    for (const auto& item : items)
        out.append(QVariantMap{{QStringLiteral("category"), item.category},
                               {QStringLiteral("amount"), statementMoney(item.amount)}});
    return out;
}

QString countOr(const QStringList& list, const char* none) {
    return list.isEmpty() ? QString::fromLatin1(none) : QString::number(list.size());
}
}  // namespace detail_financial_results

QString resultPercentage(qint64 result, qint64 totalIncome) {
    // Without income there is no base for a ratio, even when the result is a loss.
    if (totalIncome <= 0) return QStringLiteral("0.0");
    // The sign is dropped because the band's wording carries it: -2500 on 20000 gives "12.5". A
    // loss larger than the income goes over 100, as -30000 on 20000 gives "150.0".
    return QString::number(double(std::llabs(result)) / double(totalIncome) * 100.0, 'f', 1);
}

QString resultBandText(qint64 result, qint64 totalIncome) {
    using namespace detail_financial_results;
    const QString tail = QStringLiteral(" (") + resultPercentage(result, totalIncome) + QStringLiteral("%)");
    // Zero counts as a surplus, the same split deficit() makes.
    if (result < 0) return QStringLiteral("Déficit: ") + statementMoney(std::llabs(result)) + tail;
    return QStringLiteral("Superávit: ") + statementMoney(result) + tail;
}

QString accountsButtonText(const QStringList& accounts) {
    return QStringLiteral("Conta bancária (") + detail_financial_results::countOr(accounts, "Todas") + QLatin1Char(')');
}

QString costCentersButtonText(const QStringList& costCenters) {
    return QStringLiteral("Centro de custo (") + detail_financial_results::countOr(costCenters, "Todos") + QLatin1Char(')');
}

FinancialResultsPageState::FinancialResultsPageState(QObject* parent) : FinancePeriodPage(parent) {}

bool FinancialResultsPageState::empty() const {
    // False before the first statement, so the page does not report an empty period while it is
    // still waiting.
    return m_statement && m_statement->incomes.isEmpty() && m_statement->expenses.isEmpty();
}

QString FinancialResultsPageState::bandText() const {
    return m_statement ? resultBandText(m_statement->result, m_statement->totalIncome) : QString();
}

QString FinancialResultsPageState::totalIncomeText() const {
    return QStringLiteral("Total Receitas: ") +
           detail_financial_results::statementMoney(m_statement ? m_statement->totalIncome : 0);
}

QString FinancialResultsPageState::totalExpenseText() const {
    return QStringLiteral("Total Despesas: ") +
           detail_financial_results::statementMoney(m_statement ? m_statement->totalExpense : 0);
}

QVariantList FinancialResultsPageState::incomes() const {
    return m_statement ? detail_financial_results::itemRows(m_statement->incomes) : QVariantList();
}

QVariantList FinancialResultsPageState::expenses() const {
    return m_statement ? detail_financial_results::itemRows(m_statement->expenses) : QVariantList();
}

void FinancialResultsPageState::setIncomesExpanded(bool on) {
    if (on == m_incomesExpanded) return;
    m_incomesExpanded = on;
    emit expandedChanged();
}

void FinancialResultsPageState::setExpensesExpanded(bool on) {
    if (on == m_expensesExpanded) return;
    m_expensesExpanded = on;
    emit expandedChanged();
}

QVariantMap FinancialResultsPageState::filterValues() const {
    return {{QStringLiteral("accounts"), m_accounts}, {QStringLiteral("costCenters"), m_costCenters}};
}

QStringList FinancialResultsPageState::hiddenFilterFields() const {
    // Starts from the full set of names and takes out the two offered, so a field added to the
    // filter screen is hidden here without a change.
    QStringList hidden = filter_screen::fieldNames();
    hidden.removeAll(QStringLiteral("costCenters"));
    hidden.removeAll(QStringLiteral("accounts"));
    return hidden;
}

FinanceApi::PeriodSelection FinancialResultsPageState::selection() const {
    return {currentChurchId(), period().startUtc(), period().endUtc(), m_accounts, m_costCenters};
}

void FinancialResultsPageState::initState() {
    // The period must be set first, because the fetch reads it through selection().
    startOnCurrentMonth();
    fetchSurplusDeficit();
}

void FinancialResultsPageState::answerFilters(const QVariant& answer) {
    const std::optional<QVariantMap> answered = presenter::answerMap(answer);
    if (!answered) return;
    const QVariantMap& map = *answered;
    // A key absent from the map yields an empty list, which clears that filter.
    m_accounts = map.value(QStringLiteral("accounts")).toStringList();
    m_costCenters = map.value(QStringLiteral("costCenters")).toStringList();
    emit filtersChanged();
    fetchSurplusDeficit();
}

// A newer request supersedes an older one, whichever answers last.
void FinancialResultsPageState::fetchSurplusDeficit() {
    RunOptions options;
    options.overlay = true;
    options.lane = 0;
    options.dialog.title = QStringLiteral("Erro");
    options.dialog.closesPage = true;
    // selection() runs as the closure is built, so a later change of period or filters does not
    // alter a request already started.
    run([this, selection = selection()](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto call = Api::finance().surplusDeficit(selection);
        SurplusDeficitFinanceEntity statement = co_await guard(std::move(call));
        // Assigned once the answer is in; until then the page keeps the earlier statement.
        m_statement = std::move(statement);
        emit statementChanged();
    }, std::move(options));
}

}  // namespace velmar::finance

#include "moc_financial_results_page_state.cpp"
