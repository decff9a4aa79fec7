/*
 * Turns an account's day summaries and operations into the rows, bars, lines and pie slices that
 * two QML pages bind to. Each controller's load starts two independent requests; each reply fills
 * its own optional and emits dataChanged, and the getters work their result out from those
 * optionals on every read. An unset optional means "not arrived", which differs from an arrived
 * empty list. A new period or day resets the optionals before loading, so nothing old shows while
 * the requests run.
 */
#include "dashboard/features/account/statement.h"

#include "dashboard/features/account/account_support.h"
#include "dashboard/features/account/operations.h"
#include "dashboard/features/account/payable_details.h"
#include "core/features/apis/api.h"
#include "core/features/apis/church_api.h"
#include "core/features/payment/domain/rules/account_rules.h"
#include "core/shared/utils/decimal_text.h"
#include "core/shared/utils/qz_format.h"

#include <QDateTime>

#include <algorithm>

namespace velmar::dashboard {

namespace account {

namespace {
// The two requests of one load need different lanes: a newer request takes the place of an older
// one in its lane, so with a shared number the operations would displace the summaries asked just
// before.
constexpr int kDaysLane = 1;
constexpr int kOperationsLane = 2;
const QString kStatementDay = QStringLiteral("dd/MM/yyyy");

QString dateOf(const QDateTime& local) { return QzFormat::formatDate(local, kStatementDay); }
QString reaisTip(double reais) { return QStringLiteral("R$ ") + shortestDecimal(reais); }
// 12345 cents give 123.45. Totals are summed in whole cents and only chart values and tips pass
// through double.
double reais(qint64 cents) { return static_cast<double>(cents) / 100.0; }
}  // namespace

QCoro::Task<QList<OperationPaymentEntity>> operationsBetween(const QString& church, const velmar::account::DayBounds& b) {
    return Api::church().operations(church, {.createdSince = b.startIso(), .createdUntil = b.endIso()});
}

QVariantList hourBars(const QList<OperationPaymentEntity>& operations) {
    QVariantList out;
    for (const auto& [hour, count] : velmar::account::operationsPerHour(operations))
        out.append(QVariantMap{{QStringLiteral("label"), QString::number(hour) + QStringLiteral("h00")},
                               {QStringLiteral("count"), count},
                               {QStringLiteral("tip"), QString::number(count) + QStringLiteral(" operações")}});
    return out;
}

QVariantList periodRows(const QList<OperationDayEntity>& days, const QDateTime& start, const QDateTime& end) {
    const auto t = velmar::account::totalsOf(days);
    Rows rows;
    // The heading is an ordinary row too, with the date range as its value.
    rows.add(QStringLiteral("Resumo do período"), dateOf(start) + QStringLiteral(" - ") + dateOf(end));
    rows.add(QStringLiteral("Entradas"), money(t.income));
    rows.add(QStringLiteral("Saídas"), money(t.outcome));
    // Fees get a row only when there are some, while income and outcome show even at 0.
    if (t.fee != 0) rows.add(QStringLiteral("Taxas"), money(t.fee));
    rows.add(QStringLiteral("Saldo final do período"), money(t.net));
    return rows.list();
}

QVariantList selectedDayRows(const QList<OperationDayEntity>& days, int index) {
    // An index outside the list gives no rows at all, not even the heading.
    if (index < 0 || index >= days.size()) return {};
    const OperationDayEntity& d = days.at(index);
    Rows rows;
    rows.add(QStringLiteral("Resumo do dia"), QzFormat::convertDate(d.day, kStatementDay));
    const qint64 previous = velmar::account::previousDayBalance(days, index);
    if (previous > 0) rows.add(QStringLiteral("Saldo do dia anterior"), money(previous));
    rows.add(QStringLiteral("Entradas"), money(d.income));
    rows.add(QStringLiteral("Saídas"), money(d.outcome));
    if (d.fee != 0) rows.add(QStringLiteral("Taxas"), money(d.fee));
    // Two different balances: dailyBalance is what the bars draw, balanceInAccount what the
    // accumulated line draws.
    rows.add(QStringLiteral("Saldo final do dia"), money(d.dailyBalance));
    rows.add(QStringLiteral("Saldo final da conta no dia"), money(d.balanceInAccount));
    return rows.list();
}

}  // namespace account

using account::kDaysLane;
using account::kOperationsLane;

// Only the period is set here; nothing is requested until initState, which leaves room to replace
// the clock and "now" first.
ExtractDashboardPageController::ExtractDashboardPageController(QObject* parent)
    : PageController(parent), m_clock([] { return QDateTime::currentMSecsSinceEpoch(); }) {
    setNow(QDateTime::currentDateTime());
}

void ExtractDashboardPageController::setNow(const QDateTime& now) {
    m_end = now;
    // 604800 seconds are 7 x 86400, so the period opens seven days before `now`. It neither clears
    // nor loads lists, so it belongs before initState.
    m_start = now.addSecs(-604800);
    emit periodChanged();
}

QString ExtractDashboardPageController::periodText() const {
    return account::dateOf(m_start) + QStringLiteral(" - ") + account::dateOf(m_end);
}

void ExtractDashboardPageController::initState() { load(); }

void ExtractDashboardPageController::choosePeriod(const QDate& start, const QDate& end) {
    // One invalid date leaves the shown period and its data as they were.
    if (!start.isValid() || !end.isValid()) return;
    m_start = QDateTime(start, QTime(0, 0));
    // Midnight does not cut the last day off, because load hands only the dates to dayBounds.
    m_end = QDateTime(end, QTime(0, 0));
    m_days.reset();
    m_operations.reset();
    m_selected.reset();
    // Forgets the last tap, so the first one on the new period is accepted at once.
    m_lastTap = -1;
    ++m_generation;
    // The signals come after all the resets and the new generation: bindings read again during the
    // emit and would otherwise pick up the old period's values.
    emit periodChanged();
    emit dataChanged();
    load();
}

// Both requests share one set of bounds, so the summaries and the operations cover the same days.
// The lambdas hold copies of church and bounds because the requests can outlast this call. Either
// reply may come first, and the page then shows that half alone.
void ExtractDashboardPageController::load() {
    const auto bounds = velmar::account::dayBounds(m_start.date(), m_end.date());
    const QString church = account::churchIdText();
    account::runLatest(
        this, kDaysLane,
        [church, bounds] { return Api::church().operationInDayRange(church, bounds.startEpochMs(), bounds.endEpochMs()); },
        [this](QList<OperationDayEntity> list) {
            m_days = std::move(list);
            m_selected.reset();  // a selection belongs to the list it was made on
            emit dataChanged();
        });
    account::runLatest(
        this, kOperationsLane, [church, bounds] { return account::operationsBetween(church, bounds); },
        [this](QList<OperationPaymentEntity> list) {
            m_operations = std::move(list);
            emit dataChanged();
        });
}

void ExtractDashboardPageController::setAccumulated(bool on) {
    // Without this check, writing back the same value would make every data binding evaluate
    // again, as dataChanged is shared by them all.
    if (m_accumulated == on) return;
    m_accumulated = on;
    emit dataChanged();
}

void ExtractDashboardPageController::requestDay(int index) {
    const qint64 now = m_clock();
    // With a tap accepted at 1000 ms, one at 1599 is ignored and one at 1600 counts. An ignored
    // tap does not move m_lastTap, so quick tapping cannot prolong the pause. The -1 start value
    // means no tap yet and skips the test.
    if (m_lastTap >= 0 && now - m_lastTap < kTapPauseMs) return;
    m_lastTap = now;
    const bool valid = m_days && index >= 0 && index < m_days->size();
    // An index outside the list, -1 included, clears the selection; it still counts as an accepted
    // tap and starts the pause.
    m_selected = valid ? std::optional<int>(index) : std::nullopt;
    emit dataChanged();
}

// Works during the tap pause as well, and leaves m_lastTap alone, so a running pause still applies
// to the next tap.
void ExtractDashboardPageController::showWholePeriod() {
    m_selected.reset();
    emit dataChanged();
}

QString ExtractDashboardPageController::netText() const {
    // Shows zero as money until the summaries arrive; netNegative is false for the same time.
    return account::money(m_days ? velmar::account::totalsOf(*m_days).net : 0);
}

bool ExtractDashboardPageController::netNegative() const {
    return m_days && velmar::account::totalsOf(*m_days).net < 0;
}

QVariantList ExtractDashboardPageController::summaryRows() const {
    if (!m_days) return {};
    // The index fits the list because the selection is dropped whenever m_days is replaced or
    // reset.
    if (m_selected) return account::selectedDayRows(*m_days, *m_selected);
    return account::periodRows(*m_days, m_start, m_end);
}

// Values, labels, tips and tones each hold one entry per day in the order of m_days, so position i
// means the same day in all four, and it is also the index requestDay takes.
QVariantList ExtractDashboardPageController::barValues() const {
    QVariantList out;
    if (m_days)
        for (const OperationDayEntity& d : *m_days) out << account::reais(d.dailyBalance);
    return out;
}

QVariantList ExtractDashboardPageController::dayLabels() const {
    QVariantList out;
    if (m_days)
        for (const OperationDayEntity& d : *m_days) out << QzFormat::convertDate(d.day, QStringLiteral("dd/MM"));
    return out;
}

QVariantList ExtractDashboardPageController::barTips() const {
    QVariantList out;
    if (m_days)
        for (const OperationDayEntity& d : *m_days) out << account::reaisTip(account::reais(d.dailyBalance));
    return out;
}

QVariantList ExtractDashboardPageController::barTones() const {
    QVariantList out;
    if (!m_days) return out;
    for (int i = 0; i < m_days->size(); ++i) {
        // A selection replaces the sign tones altogether. Daily balances 100, -50 and 0 give
        // positive, negative, positive; with index 1 selected they give other, selected, other.
        if (m_selected) out << (i == *m_selected ? QStringLiteral("selected") : QStringLiteral("other"));
        else out << (m_days->at(i).dailyBalance < 0 ? QStringLiteral("negative") : QStringLiteral("positive"));
    }
    return out;
}

QVariantList ExtractDashboardPageController::lineValues() const {
    QVariantList out;
    if (m_days)
        for (const OperationDayEntity& d : *m_days) out << account::reais(d.balanceInAccount);
    return out;
}

QVariantList ExtractDashboardPageController::lineLabels() const {
    QVariantList out;
    if (!m_days) return out;
    for (int i = 0; i < m_days->size(); ++i) {
        const QString& day = m_days->at(i).day;
        // A repeated day keeps an empty label instead of being skipped, so labels stay in step
        // with lineValues: days A, A, B give "A", "", "B". Only the neighbour before is compared.
        out << (i > 0 && m_days->at(i - 1).day == day ? QString() : QzFormat::convertDate(day, QStringLiteral("dd/MM")));
    }
    return out;
}

QVariantList ExtractDashboardPageController::lineTips() const {
    QVariantList out;
    if (m_days)
        for (const OperationDayEntity& d : *m_days) out << account::reaisTip(account::reais(d.balanceInAccount));
    return out;
}

QVariantList ExtractDashboardPageController::lineTones() const {
    QVariantList out;
    if (!m_days) return out;
    for (const OperationDayEntity& d : *m_days)
        out << (d.balanceInAccount < 0 ? QStringLiteral("negative") : QStringLiteral("positive"));
    // A gradient needs two colours.
    if (out.size() == 1) out << out.first();
    return out;
}

// Starting from 0 keeps zero inside the range: balances of 50 and 80 give 0 to 80, and -20 and -5
// give -20 to 0. Without data both ends are 0.
double ExtractDashboardPageController::lineMin() const {
    double low = 0;
    if (m_days)
        for (const OperationDayEntity& d : *m_days) low = std::min(low, account::reais(d.balanceInAccount));
    return low;
}

double ExtractDashboardPageController::lineMax() const {
    double high = 0;
    if (m_days)
        for (const OperationDayEntity& d : *m_days) high = std::max(high, account::reais(d.balanceInAccount));
    return high;
}

// Empty both before the reply and for a period without operations; hasOperations tells the two
// apart.
QVariantList ExtractDashboardPageController::operations() const {
    return m_operations ? account::operationRows(*m_operations, account::OperationRowKind::statement) : QVariantList();
}

QVariantList ExtractDashboardPageController::hourBars() const {
    return account::hourBars(m_operations.value_or(QList<OperationPaymentEntity>()));
}

QVariant ExtractDashboardPageController::operationAt(int index) const { return account::operationAt(m_operations, index); }

QString ExtractDashboardPageController::axisMoney(double reais) const {
    // The cast cuts towards zero instead of rounding: 12.349 becomes 1234 cents, and -12.349
    // becomes -1234.
    return account::money(static_cast<qint64>(reais * 100.0));
}

DetailsOfTheDayPageController::DetailsOfTheDayPageController(QObject* parent)
    : PageController(parent), m_date(QDateTime::currentDateTime()) {}

QString DetailsOfTheDayPageController::dateText() const { return account::dateOf(m_date); }

void DetailsOfTheDayPageController::initState() { load(); }

void DetailsOfTheDayPageController::chooseDate(const QDateTime& picked) {
    // Instants are compared, not days: a page opened at 15:00 holds that time, so picking the same
    // day at midnight clears and loads again.
    if (!picked.isValid() || picked == m_date) return;
    m_date = picked;
    m_summary.reset();
    m_operations.reset();
    emit dayChanged();
    emit dataChanged();
    load();
}

void DetailsOfTheDayPageController::load() {
    // The same date at both ends makes the bounds span that single day.
    const auto bounds = velmar::account::dayBounds(m_date.date(), m_date.date());
    const QString church = account::churchIdText();
    account::runLatest(
        this, kDaysLane,
        [church, bounds] { return Api::church().operationInDay(church, bounds.startEpochMs(), bounds.endEpochMs()); },
        [this](OperationDayEntity summary) {
            m_summary = std::move(summary);
            emit dataChanged();
        });
    account::runLatest(
        this, kOperationsLane, [church, bounds] { return account::operationsBetween(church, bounds); },
        [this](QList<OperationPaymentEntity> list) {
            m_operations = std::move(list);
            emit dataChanged();
        });
}

QVariantList DetailsOfTheDayPageController::summaryRows() const {
    if (!m_summary) return {};
    account::Rows rows;
    rows.add(QStringLiteral("Resumo do dia"), dateText());
    rows.add(QStringLiteral("Entradas"), account::money(m_summary->income));
    rows.add(QStringLiteral("Saídas"), account::money(m_summary->outcome));
    if (m_summary->fee != 0) rows.add(QStringLiteral("Taxas"), account::money(m_summary->fee));
    rows.add(QStringLiteral("Saldo final do dia"), account::money(m_summary->dailyBalance));
    return rows.list();
}

bool DetailsOfTheDayPageController::pieEmpty() const {
    // Also guards slices, which divides by this same sum.
    return !m_summary || m_summary->income + m_summary->outcome + m_summary->fee == 0;
}

QVariantList DetailsOfTheDayPageController::slices() const {
    QVariantList out;
    if (pieEmpty()) return out;
    const qint64 total = m_summary->income + m_summary->outcome + m_summary->fee;
    // Shares are taken of the three amounts together: income 6000, outcome 3000 and fee 0 make a
    // total of 9000, so the slices are about 66.67 and 33.33 and the fee has none. The labels go
    // through fromUtf8 because "Saídas" is not plain ASCII.
    const auto add = [&](const char* label, const char* tone, qint64 value) {
        if (value == 0) return;
        out.append(QVariantMap{{QStringLiteral("label"), QString::fromUtf8(label)},
                               {QStringLiteral("value"), static_cast<double>(value) / static_cast<double>(total) * 100.0},
                               {QStringLiteral("tone"), QString::fromUtf8(tone)},
                               {QStringLiteral("title"), velmar::account::shareTitle(value, total)}});
    };
    add("Entradas", "income", m_summary->income);
    add("Saídas", "outcome", m_summary->outcome);
    add("Taxas", "fee", m_summary->fee);
    return out;
}

QVariantList DetailsOfTheDayPageController::operations() const {
    return m_operations ? account::operationRows(*m_operations, account::OperationRowKind::statement) : QVariantList();
}

QVariantList DetailsOfTheDayPageController::hourBars() const {
    // Until the operations arrive, the chart is built from an empty list.
    return account::hourBars(m_operations.value_or(QList<OperationPaymentEntity>()));
}

QVariant DetailsOfTheDayPageController::operationAt(int index) const { return account::operationAt(m_operations, index); }

}  // namespace velmar::dashboard

#include "moc_statement.cpp"
