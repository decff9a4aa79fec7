/*
 * Works out a finance page's whole-day period with its text forms, and holds the page's current
 * one. startOnCurrentMonth only sets and signals the period, while choosePeriod also calls the
 * subclass's periodChosen, so a subclass has to start its first load itself.
 */
#include "dashboard/features/finance/finance_period.h"

#include "dashboard/features/finance/filters_transactions_screen_state.h"
#include "dashboard/features/finance/transaction_form.h"

namespace velmar::finance {

FinancePeriod FinancePeriod::monthOf(const QDate& today) {
    const QDate first(today.year(), today.month(), 1);
    // daysInMonth follows leap years: 10 February 2028 gives 1 to 29 February.
    return {first, QDate(today.year(), today.month(), today.daysInMonth())};
}

QString FinancePeriod::startUtc() const { return serviceDay(first); }
QString FinancePeriod::endUtc() const { return serviceDay(last); }
QString FinancePeriod::startLocal() const { return filter_screen::isoDay(first); }
QString FinancePeriod::endLocal() const { return filter_screen::isoDay(last); }

QString FinancePeriod::text() const {
    const QString pattern = QStringLiteral("dd/MM/yyyy");
    return first.toString(pattern) + QStringLiteral(" - ") + last.toString(pattern);
}

FinancePeriodPage::FinancePeriodPage(QObject* parent) : PageController(parent) {}

void FinancePeriodPage::startOnCurrentMonth() {
    m_period = FinancePeriod::monthOf(m_today.isValid() ? m_today : QDate::currentDate());
    emit periodChanged();
}

void FinancePeriodPage::choosePeriod(const QDate& first, const QDate& last) {
    // Equal dates pass, so a single day is a valid period.
    if (!first.isValid() || !last.isValid() || last < first) return;
    m_period = {first, last};
    emit periodChanged();
    periodChosen();
}

}  // namespace velmar::finance

#include "moc_finance_period.cpp"
