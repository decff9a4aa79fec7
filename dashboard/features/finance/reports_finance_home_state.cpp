/*
 * Backs the finance report page: it fetches one report for the period and filters, keeps it, and
 * shapes it into tiles, charts, ranked lists and a timeline on each read. Changing the chart view
 * or a chart's amount mode fetches nothing; it emits reportChanged so the getters compute again
 * from the kept report. ReportEntry is the common form of the four breakdowns, and the ranking
 * functions return positions in their input, so callers must look entries up in the same list they
 * passed. The period stays apart from the filter map and is merged in when needed.
 */
#include "dashboard/features/finance/reports_finance_home_state.h"
#include "core/shared/utils/qz_format.h"

#include "core/shared/presenter/state/modal_answer.h"
#include "dashboard/features/finance/current_church_id.h"
#include "dashboard/features/finance/transactions_finance_home_controller.h"

#include "core/features/apis/api.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/qz_format.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace velmar::finance {

namespace detail_reports_home {
QString reportMoney(qint64 cents) { return QzFormat::money(cents); }
QString toneOfSign(qint64 cents) { return cents < 0 ? QStringLiteral("error") : QStringLiteral("success"); }

struct ChartCard {
    const char* title;
    int radius;
    // One colour for each slice reportSlices() can keep, which is at most seven; raising that cap
    // needs longer palettes.
    const char* palette[7];
};
// The order is shared with the lists in charts() and with m_amountMode, which toggleAmountMode()
// indexes: chart 3 is payment methods in all of them.
const ChartCard kChartCards[4] = {
    {"Categorias", 80, {"#2196F3", "#4CAF50", "#FFC107", "#E91E63", "#9C27B0", "#795548", "#607D8B"}},
    {"Centro de Custo", 40, {"#FF5722", "#00BCD4", "#8BC34A", "#FF9800", "#673AB7", "#009688", "#795548"}},
    {"Contas", 80, {"#3F51B5", "#E91E63", "#009688", "#FF9800", "#9C27B0", "#795548", "#607D8B"}},
    {"Métodos de Pagamento", 80, {"#CDDC39", "#00BCD4", "#FF5722", "#8BC34A", "#673AB7", "#795548", "#607D8B"}},
};

// The filter keys the report copies from the filter screen (the period stays the page's).
const QStringList& reportFilterKeys() {
    static const QStringList keys{"minAmount", "maxAmount", "dateField",  "search",     "isRecurring",
                                  "isReconciled", "type",    "status",     "costCenters", "categories",
                                  "accounts",  "paymentMethods", "tags"};
    return keys;
}

// The income and expense lines and the count, as every block shows them.
QVariantMap movementTexts(qint64 income, qint64 expense, qint64 count) {
    // A side with nothing in it gets an empty text instead of a zero amount, while the count is
    // given even at 0.
    return {{QStringLiteral("incomeText"), income > 0 ? QStringLiteral("Entradas: ") + reportMoney(income) : QString()},
            {QStringLiteral("expenseText"), expense > 0 ? QStringLiteral("Saídas: ") + reportMoney(expense) : QString()},
            {QStringLiteral("countText"), QzFormat::count(count, QStringLiteral("transação"), QStringLiteral("transações"))}};
}

QVariantMap rankedRow(const QString& name, qint64 total, qint64 income, qint64 expense, qint64 count) {
    QVariantMap row = movementTexts(income, expense, count);
    row.insert(QStringLiteral("name"), name);
    row.insert(QStringLiteral("total"), reportMoney(total));
    row.insert(QStringLiteral("totalTone"), toneOfSign(total));
    return row;
}

QVariantList usedItems(const QList<ReportFinancePaymentMethodUsedItemEntity>& items) {
    QVariantList out;
    // The list may hold fewer than three items, so the smaller bound is used; items are taken in
    // the order received.
    for (qsizetype i = 0; i < std::min<qsizetype>(3, items.size()); ++i) {
        const auto& item = items.at(i);
        out.append(QVariantMap{{QStringLiteral("name"), item.name},
                               {QStringLiteral("usage"), QString::number(item.count) + QStringLiteral("x (") +
                                                             reportMoney(item.totalAmount) + QLatin1Char(')')}});
    }
    return out;
}

template <typename T>
QList<ReportEntry> entriesOf(const QList<T>& list) {
    QList<ReportEntry> out;
    out.reserve(list.size());
    // Keeps the input order and skips nothing, so index i here is index i in the list;
    // rankedRows() and charts() depend on that.
    for (const T& e : list) out.append(reportEntryOf(e));
    return out;
}

template <typename T, typename RowOf>
QVariantList rankedRows(const QList<T>& list, RowOf rowOf) {
    QVariantList out;
    for (const int i : rankedByTotal(entriesOf(list))) out.append(rowOf(list.at(i)));
    return out;
}
}  // namespace detail_reports_home

QString paymentMethodLabel(const QString& key) {
    static const QHash<QString, QString> labels{
        {"cash", "Dinheiro"},          {"creditCard", "Cartão de Crédito"},       {"bankSlip", "Boleto Bancário"},
        {"debitCard", "Cartão de Débito"}, {"automaticDebit", "Débito automático"}, {"transfer", "Transferência"},
        {"pix", "Pix"},                {"check", "Cheque"},                        {"other", "Outro"}};
    // Keys match case-sensitively. An unknown key gives "Outros", while the known key "other"
    // gives "Outro".
    return labels.value(key, QStringLiteral("Outros"));
}

ReportChartView reportChartViewOf(const QString& value) {
    if (value == QLatin1String("income")) return ReportChartView::income;
    if (value == QLatin1String("expense")) return ReportChartView::expense;
    return ReportChartView::all;
}

bool admittedIn(const ReportEntry& e, ReportChartView view) {
    switch (view) {
    case ReportChartView::income: return e.income > 0;
    case ReportChartView::expense: return e.expense > 0;
    case ReportChartView::all: break;
    }
    // The full view also admits entries with neither income nor expense.
    return true;
}

double reportChartValue(const ReportEntry& e, ReportChartView view, bool amountMode) {
    // Counting mode gives the same number in every view; the view then only decides which entries
    // are admitted.
    if (!amountMode) return double(e.transactionCount);
    switch (view) {
    case ReportChartView::income: return double(e.income);
    case ReportChartView::expense: return double(e.expense);
    case ReportChartView::all: break;
    }
    // A slice needs a size, so a negative total is taken by magnitude: -5000 weighs as much as
    // 5000.
    return std::abs(double(e.totalAmount));
}

// Admits, sorts, cuts and only then sets share and colour. With expenses 0, 3000 and 1000 in the
// expense view by amount, entry 0 is left out, the total is 4000, and the result is entry 1 with
// share 0.75 and colour 0, then entry 2 with share 0.25 and colour 1.
QList<ReportSlice> reportSlices(const QList<ReportEntry>& entries, ReportChartView view, bool amountMode) {
    QList<ReportSlice> all;
    double total = 0;
    for (int i = 0; i < entries.size(); ++i) {
        if (!admittedIn(entries.at(i), view)) continue;
        const double value = reportChartValue(entries.at(i), view, amountMode);
        total += value;
        all.append({i, value, 0, 0});
    }
    std::stable_sort(all.begin(), all.end(), [](const ReportSlice& a, const ReportSlice& b) { return a.value > b.value; });
    // The total was summed before this cut, so shares are parts of everything admitted and the
    // shown ones may add up to less than 100%.
    if (all.size() > 7) all.resize(7);
    for (int i = 0; i < all.size(); ++i) {
        // The total is 0 when nothing admitted has a value; the shares are then 0 instead of the
        // outcome of a division by zero.
        all[i].share = total > 0 ? all[i].value / total : 0;
        all[i].colour = i;
    }
    return all;
}

QString shareText(double share) { return QString::number(share * 100, 'f', 1) + QLatin1Char('%'); }

// Money values travel as double and are rounded back to whole cents: 10000 with share 0.25 gives
// "R$ 100,00 (25.0%)".
QString legendText(const ReportSlice& slice, bool amountMode) {
    const QString value = amountMode ? detail_reports_home::reportMoney(static_cast<qint64>(std::llround(slice.value)))
                                     : QzFormat::count(static_cast<qint64>(slice.value), QStringLiteral("transação"), QStringLiteral("transações"));
    return value + QStringLiteral(" (") + shareText(slice.share) + QLatin1Char(')');
}

// Sorts positions instead of entries, so the caller can index its own typed list: totals 100, 500,
// 500 give 1, 2, 0. The signed total counts, so negative totals come last.
QList<int> rankedByTotal(const QList<ReportEntry>& entries) {
    QList<int> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return entries.at(a).totalAmount > entries.at(b).totalAmount; });
    return order;
}

QList<int> timelineOrder(const QList<ReportFinanceTimelineEntity>& timeline) {
    QList<QDateTime> at;
    at.reserve(timeline.size());
    for (const auto& t : timeline) at.append(QzFormat::parseDate(t.date));
    QList<int> order(timeline.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        // Unreadable dates go last and tie with each other, which keeps the strict weak ordering
        // std::stable_sort requires. For an unreadable date, 5 March and 1 March, the order is 2,
        // 1, 0.
        if (!at.at(a).isValid() || !at.at(b).isValid()) return at.at(a).isValid() && !at.at(b).isValid();
        return at.at(a) < at.at(b);
    });
    return order;
}

// The page starts with a status filter of its own, which holds until an answer from the filter
// screen replaces the whole map.
ReportsFinanceHomePageState::ReportsFinanceHomePageState(QObject* parent)
    : FinancePeriodPage(parent), m_filters{{QStringLiteral("status"), QStringList{"open", "paid", "overdue"}}} {}

QString ReportsFinanceHomePageState::chartView() const {
    switch (m_view) {
    case ReportChartView::income: return QStringLiteral("income");
    case ReportChartView::expense: return QStringLiteral("expense");
    case ReportChartView::all: break;
    }
    return QStringLiteral("all");
}

void ReportsFinanceHomePageState::setChartView(const QString& value) {
    const ReportChartView next = reportChartViewOf(value);
    if (next == m_view) return;
    m_view = next;
    // charts() and paymentMethods() depend on the view, so they must be read again although the
    // report is the same.
    emit reportChanged();
}

void ReportsFinanceHomePageState::toggleAmountMode(int chart) {
    // There is one flag for each of the four charts; another index changes nothing and emits
    // nothing.
    if (chart < 0 || chart > 3) return;
    m_amountMode[chart] = !m_amountMode[chart];
    emit reportChanged();
}

QVariantList ReportsFinanceHomePageState::summary() const {
    using namespace detail_reports_home;
    if (!m_report) return {};
    const ReportFinanceSummaryEntity& s = m_report->summary;
    const auto tile = [](const char* label, const QString& value, const QString& tone) {
        return QVariantMap{{QStringLiteral("label"), QString::fromUtf8(label)},
                           {QStringLiteral("value"), value},
                           {QStringLiteral("tone"), tone}};
    };
    return {tile("Entradas", reportMoney(s.totalIncome), QStringLiteral("success")),
            tile("Saídas", reportMoney(s.totalExpense), QStringLiteral("error")),
            tile("Resultado", reportMoney(s.balance), toneOfSign(s.balance)),
            tile("Total de Transações", QString::number(s.totalTransactions), QStringLiteral("warning"))};
}

QVariantList ReportsFinanceHomePageState::charts() const {
    using namespace detail_reports_home;
    if (!m_report) return {};
    QList<ReportEntry> lists[4] = {entriesOf(m_report->categories), entriesOf(m_report->costCenters),
                                   entriesOf(m_report->accounts), entriesOf(m_report->paymentMethods)};
    // Method entries carry service keys, so they are turned into labels before the slices read the
    // names. Only the copies change; paymentMethods() still translates the report's own key.
    for (ReportEntry& e : lists[3]) e.name = paymentMethodLabel(e.name);
    QVariantList out;
    for (int c = 0; c < 4; ++c) {
        QVariantList slices;
        for (const ReportSlice& s : reportSlices(lists[c], m_view, m_amountMode[c]))
            slices.append(QVariantMap{{QStringLiteral("value"), s.value},
                                      {QStringLiteral("color"), QString::fromLatin1(kChartCards[c].palette[s.colour])},
                                      {QStringLiteral("share"), shareText(s.share)},
                                      {QStringLiteral("name"), lists[c].at(s.entry).name},
                                      {QStringLiteral("legend"), legendText(s, m_amountMode[c])}});
        out.append(QVariantMap{{QStringLiteral("title"), QString::fromUtf8(kChartCards[c].title)},
                               {QStringLiteral("radius"), kChartCards[c].radius},
                               {QStringLiteral("amountMode"), m_amountMode[c]},
                               {QStringLiteral("slices"), slices}});
    }
    return out;
}

// Categories are listed whatever the chart view, as are cost centres and accounts;
// paymentMethods() is the list that follows it.
QVariantList ReportsFinanceHomePageState::categories() const {
    if (!m_report) return {};
    return detail_reports_home::rankedRows(m_report->categories, [](const ReportFinanceCategoryEntity& e) {
        return detail_reports_home::rankedRow(e.name, e.totalAmount, e.income, e.expense, e.transactionCount);
    });
}

QVariantList ReportsFinanceHomePageState::costCenters() const {
    if (!m_report) return {};
    return detail_reports_home::rankedRows(m_report->costCenters, [](const ReportFinanceCostCenterEntity& e) {
        return detail_reports_home::rankedRow(e.name, e.totalAmount, e.income, e.expense, e.transactionCount);
    });
}

QVariantList ReportsFinanceHomePageState::accounts() const {
    using namespace detail_reports_home;
    if (!m_report) return {};
    return rankedRows(m_report->accounts, [](const ReportFinanceAccountEntity& e) {
        QVariantMap row = rankedRow(e.name, e.totalAmount, e.income, e.expense, e.transactionCount);
        row.insert(QStringLiteral("averageText"), QStringLiteral("Média: ") + reportMoney(e.averageTransactionValue));
        row.insert(QStringLiteral("paidText"), QStringLiteral("Pagas: ") + QString::number(e.paidTransactions));
        row.insert(QStringLiteral("openText"), QStringLiteral("Em aberto: ") + QString::number(e.openTransactions));
        return row;
    });
}

QVariantList ReportsFinanceHomePageState::paymentMethods() const {
    using namespace detail_reports_home;
    if (!m_report) return {};
    QList<ReportFinancePaymentMethodEntity> admitted;
    // Filtering comes before ranking so that the ranked positions refer to the same list the rows
    // are taken from.
    for (const auto& m : m_report->paymentMethods)
        if (admittedIn(reportEntryOf(m), m_view)) admitted.append(m);
    return rankedRows(admitted, [](const ReportFinancePaymentMethodEntity& e) {
        QVariantMap row = movementTexts(e.income, e.expense, e.transactionCount);
        row.insert(QStringLiteral("name"), paymentMethodLabel(e.name));
        row.insert(QStringLiteral("percent"), QString::number(e.percentageOfTotal, 'f', 1) + QLatin1Char('%'));
        row.insert(QStringLiteral("averageText"), QStringLiteral("Média: ") + reportMoney(e.averageValue));
        row.insert(QStringLiteral("mostUsedCategories"), usedItems(e.mostUsedCategories));
        row.insert(QStringLiteral("mostUsedAccounts"), usedItems(e.mostUsedAccounts));
        return row;
    });
}

QVariantList ReportsFinanceHomePageState::timeline() const {
    using namespace detail_reports_home;
    if (!m_report) return {};
    QVariantList out;
    for (const int i : timelineOrder(m_report->timeline)) {
        const ReportFinanceTimelineEntity& t = m_report->timeline.at(i);
        QVariantMap row = movementTexts(t.income, t.expense, t.transactionCount);
        row.insert(QStringLiteral("date"), QzFormat::convertDate(t.date, QStringLiteral("dd/MM/yyyy")));
        // The net is worked out here from the two sides: income 3000 and expense 5000 give -2000
        // cents and the error tone.
        row.insert(QStringLiteral("net"), reportMoney(t.income - t.expense));
        row.insert(QStringLiteral("netTone"), toneOfSign(t.income - t.expense));
        out.append(row);
    }
    return out;
}

QVariantMap ReportsFinanceHomePageState::filterValues() const {
    QVariantMap values = m_filters;
    // Inserted last, so the page's period wins over dates in the filter map. The screen gets local
    // times, whereas requestFilters() sends UTC.
    values.insert(QStringLiteral("startDate"), period().startLocal());
    values.insert(QStringLiteral("endDate"), period().endLocal());
    return values;
}

FinanceApi::TransactionFilters ReportsFinanceHomePageState::requestFilters() const {
    FinanceApi::TransactionFilters filters = filtersFrom(m_filters);
    filters.startDate = period().startUtc();
    filters.endDate = period().endUtc();
    return filters;
}

void ReportsFinanceHomePageState::initState() {
    // The month must be in place before the request reads the period.
    startOnCurrentMonth();
    callReport(false);
}

void ReportsFinanceHomePageState::answerFilters(const QVariant& answer) {
    const std::optional<QVariantMap> answered = presenter::answerMap(answer);
    if (!answered) return;
    const QVariantMap& map = *answered;
    // Built from empty, so a key the answer lacks or holds as null drops that filter, the starting
    // status included. Keys outside the list, such as the dates, are ignored.
    QVariantMap next;
    for (const QString& key : detail_reports_home::reportFilterKeys())
        if (map.contains(key) && !map.value(key).isNull()) next.insert(key, map.value(key));
    m_filters = next;
    emit filtersChanged();
    callReport(true);
}

void ReportsFinanceHomePageState::callReport(bool overlay) {
    RunOptions options;
    options.overlay = overlay;
    options.lane = 0;
    options.onError = [](const QString&) { presenter::UiFeedback::instance()->removeAll(); };
    options.dialog = m_ownRoute.leavingDialog(this, {.title = QStringLiteral("Erro")});
    // Church and filters are captured at the call, so the request keeps them if the page's
    // selection changes while it waits.
    run([this, church = currentChurchId(), filters = requestFilters()](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto call = Api::finance().getReport(church, filters);
        ReportFinanceEntity report = co_await guard(std::move(call));
        m_report = std::move(report);
        presenter::UiFeedback::instance()->removeAll();
        emit reportChanged();
    }, std::move(options));
}

}  // namespace velmar::finance

#include "moc_reports_finance_home_state.cpp"
