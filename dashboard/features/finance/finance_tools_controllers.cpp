/*
 * Backs the recalculation dialog, the list that opens tools by path suffix, and the trial balance
 * page. On the last, a new period or filter answer updates the stored selection, signals it and
 * calls fetchBalancete, which sends a copy of the selection and keeps the reply in m_lines. The
 * table itself is not stored: rows rebuilds it from m_lines and m_expanded through
 * groupTrialBalance. An m_lines without a value means nothing has loaded yet, unlike a reply with
 * no lines.
 */
#include "dashboard/features/finance/finance_tools_controllers.h"

#include "core/shared/presenter/state/modal_answer.h"
#include "dashboard/features/finance/current_church_id.h"

#include "core/features/apis/api.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/configs/globals.h"

#include <QDateTime>

namespace velmar::finance {

namespace detail_finance_tools {
QString money(qint64 cents) { return QzFormat::money(cents); }
// No selection and an empty one read the same: both give `none`, as in "Conta bancária (Todas)",
// while two ids give "Conta bancária (2)".
QString countText(const std::optional<QStringList>& ids, const QString& none) {
    return ids && !ids->isEmpty() ? QString::number(ids->size()) : none;
}
// A missing or null key becomes an empty list, not nullopt, so once the filters are answered both
// selections hold a value.
std::optional<QStringList> listIn(const QVariantMap& map, const QString& key) {
    const QVariant v = map.value(key);
    if (!v.isValid() || v.isNull()) return QStringList();
    return v.toStringList();
}
}  // namespace detail_finance_tools

TransactionRecalculationController::TransactionRecalculationController(QObject* parent)
    : PageController(parent) {}

void TransactionRecalculationController::recalculate() {
    run(
        [this](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto pending = Api::finance().recalculate(currentChurchId());
            co_await guard(std::move(pending));
            presenter::UiFeedback::instance()->removeAll();
            // Comes after the awaited call, so the opener gets true only when the service has
            // answered.
            navigatorKey()->popWithResult(QVariant(true));
        },
        {.overlay = true});
}

QString MoreFinancePageState::locationOf(const QString& suffix) {
    return QStringLiteral("/igreja/") + currentChurchId() + suffix;
}

void MoreFinancePageState::open(const QString& suffix) const { navigatorKey()->push(locationOf(suffix)); }

// Starting from day 1 keeps addMonths from clamping to a shorter month: 10 February 2028 gives 1
// February, then 1 March less a day, 29 February.
std::pair<QDate, QDate> monthPeriodOf(const QDate& today) {
    const QDate first(today.year(), today.month(), 1);
    // By the calendar: a day is not always 86,400 s long across a daylight-saving change.
    return {first, first.addMonths(1).addDays(-1)};
}

// The offset is the one in force on that day: in a zone three hours behind UTC, 1 December 2026
// gives "2026-12-01T03:00:00.000Z".
QString utcMidnightOf(const QDate& day) {
    return QDateTime(day, QTime(0, 0), Qt::LocalTime).toUTC().toString(Qt::ISODateWithMs);
}

// Lines classed A, B, A give two groups: A with the first and third lines, then B with the second.
QList<TrialBalanceGroup> groupTrialBalance(const QList<TrialBalanceFinanceEntity>& lines) {
    QList<TrialBalanceGroup> groups;
    // Maps a classification to its index in `groups`; an index stays right when append reallocates
    // the list, where a pointer or reference would not.
    QHash<QString, qsizetype> at;
    for (const TrialBalanceFinanceEntity& line : lines) {
        auto it = at.constFind(line.classification);
        if (it == at.constEnd()) {
            // The size before the append is the index the new group is about to take.
            it = at.insert(line.classification, groups.size());
            groups.append({line.classification, {}, {}});
        }
        TrialBalanceGroup& group = groups[*it];
        group.lines.append(line);
        group.subtotal.debit += line.debit;
        group.subtotal.credit += line.credit;
        group.subtotal.balance += line.finalBalance;
    }
    return groups;
}

// An empty list counts as balanced, as both sums are zero.
bool isBalanced(const QList<TrialBalanceFinanceEntity>& lines) {
    qint64 debit = 0, credit = 0;
    for (const TrialBalanceFinanceEntity& line : lines) {
        debit += line.debit;
        credit += line.credit;
    }
    return debit == credit;
}

FinancialSnapshotController::FinancialSnapshotController(QObject* parent) : PageController(parent) {
    std::tie(m_start, m_end) = monthPeriodOf(QDate::currentDate());
}

QString FinancialSnapshotController::periodText() const {
    return m_start.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ") + m_end.toString(QStringLiteral("dd/MM/yyyy"));
}

QString FinancialSnapshotController::accountsText() const {
    return QStringLiteral("Conta bancária (") + detail_finance_tools::countText(m_accounts, QStringLiteral("Todas")) +
           QStringLiteral(")");
}

QString FinancialSnapshotController::costCentersText() const {
    return QStringLiteral("Centro de custo (") + detail_finance_tools::countText(m_costCenters, QStringLiteral("Todos")) +
           QStringLiteral(")");
}

QString FinancialSnapshotController::totalsText() const {
    qint64 debit = 0, credit = 0;
    // Before the first load the sums run over an empty list, so both amounts show as zero.
    for (const TrialBalanceFinanceEntity& line : m_lines.value_or(QList<TrialBalanceFinanceEntity>())) {
        debit += line.debit;
        credit += line.credit;
    }
    return QStringLiteral("Débito: ") + detail_finance_tools::money(debit) + QStringLiteral("  |  Crédito: ") +
           detail_finance_tools::money(credit);
}

QVariantList FinancialSnapshotController::rows() const {
    using detail_finance_tools::money;
    QVariantList out;
    if (!m_lines) return out;
    TrialBalanceTotals total;
    for (const TrialBalanceGroup& group : groupTrialBalance(*m_lines)) {
        // A classification that was never toggled is missing from m_expanded and counts as
        // collapsed.
        const bool expanded = m_expanded.value(group.classification, false);
        out.append(QVariantMap{{"kind", "group"},
                               {"name", group.classification},
                               {"classification", QString()},
                               {"debit", money(group.subtotal.debit)},
                               {"credit", money(group.subtotal.credit)},
                               {"balance", money(group.subtotal.balance)},
                               {"expanded", expanded}});
        // Added before the collapsed check, so the grand total covers groups whose lines are
        // hidden.
        total.debit += group.subtotal.debit;
        total.credit += group.subtotal.credit;
        if (!expanded) continue;
        for (const TrialBalanceFinanceEntity& line : group.lines)
            out.append(QVariantMap{{"kind", "line"},
                                   {"name", line.name},
                                   {"classification", line.classification},
                                   {"debit", money(line.debit)},
                                   {"credit", money(line.credit)},
                                   {"balance", money(line.finalBalance)}});
    }
    // The balance here is debit minus credit, while group rows sum finalBalance: debits of 50000
    // and credits of 30000 cents show 20000 cents as money. With an empty reply this is the only
    // row.
    out.append(QVariantMap{{"kind", "total"},
                           {"name", QStringLiteral("TOTAL GERAL")},
                           {"classification", QString()},
                           {"debit", money(total.debit)},
                           {"credit", money(total.credit)},
                           {"balance", money(total.debit - total.credit)}});
    return out;
}

FinanceApi::TrialBalanceSelection FinancialSnapshotController::selection() const {
    return {.church = currentChurchId(),
            .startDate = utcMidnightOf(m_start),
            .endDate = utcMidnightOf(m_end),
            .accounts = m_accounts,
            .costCenters = m_costCenters};
}

void FinancialSnapshotController::initState() {
    // setPeriod signals nothing, so this is what makes bound texts show a period set before the
    // page starts.
    emit selectionChanged();
    fetchBalancete();
}

// A newer load supersedes an older one; the lines stay until a load succeeds.
void FinancialSnapshotController::fetchBalancete() {
    // True even after an empty reply; the overlay is asked for only when an earlier load has
    // succeeded.
    const bool reload = m_lines.has_value();
    // The selection is copied when the load starts, so later changes to the dates or filters do
    // not alter a request under way.
    run(
        [this, request = selection()](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto call = Api::finance().trialBalanceFor(request);
            QList<TrialBalanceFinanceEntity> lines = co_await guard(std::move(call));
            m_lines = std::move(lines);
            presenter::UiFeedback::instance()->removeAll();
            emit linesChanged();
        },
        RunOptions{.overlay = reload, .dialog = {.title = QStringLiteral("Erro"), .closesPage = true, .owner = this}, .lane = 0});
}

void FinancialSnapshotController::choosePeriod(const QDate& start, const QDate& end) {
    if (!start.isValid() || !end.isValid() || end < start) return;
    m_start = start;
    m_end = end;
    emit selectionChanged();
    fetchBalancete();
}

QVariantMap FinancialSnapshotController::filterValues() const {
    // Both selections go back to the screen, so confirming it does not drop the cost centres.
    QVariantMap values;
    // A selection never made leaves its key out, while an empty one is passed as an empty list.
    if (m_accounts) values.insert(QStringLiteral("accounts"), *m_accounts);
    if (m_costCenters) values.insert(QStringLiteral("costCenters"), *m_costCenters);
    return values;
}

QStringList FinancialSnapshotController::hiddenFilterFields() const {
    return {"dates", "amount", "search", "recurring", "reconciled", "types", "status", "categories", "paymentMethods", "tags"};
}

void FinancialSnapshotController::answerFilters(const QVariant& answer) {
    const std::optional<QVariantMap> answered = presenter::answerMap(answer);
    // An answer that is not a map changes neither selection and starts no load.
    if (!answered) return;
    const QVariantMap& map = *answered;
    m_accounts = detail_finance_tools::listIn(map, QStringLiteral("accounts"));
    m_costCenters = detail_finance_tools::listIn(map, QStringLiteral("costCenters"));
    emit selectionChanged();
    fetchBalancete();
}

void FinancialSnapshotController::toggleGroup(const QString& classification) {
    // Kept by classification and not cleared by fetchBalancete, so an open group stays open after
    // a reload. The signal that follows is linesChanged because rows depends on this state too.
    m_expanded.insert(classification, !m_expanded.value(classification, false));
    emit linesChanged();
}

}  // namespace velmar::finance

#include "moc_finance_tools_controllers.cpp"
