#pragma once

#include "core/shared/presenter/state/page_controller.h"

#include <QDate>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmar::finance {

// A period of whole days, as the reports pick it: its first and last day, each meant as the
// local midnight at which the day begins.
struct FinancePeriod {
    QDate first;
    QDate last;

    // The calendar month of `today` (its last day by the calendar, so a daylight-saving change
    // inside the month moves nothing).
    static FinancePeriod monthOf(const QDate& today);
    // The local midnights in UTC, as the service reads them ("2026-12-01T03:00:00.000Z").
    QString startUtc() const;
    QString endUtc() const;
    // The local midnights without a zone, as the filter screen takes them.
    QString startLocal() const;
    QString endLocal() const;
    // "01/12/2026 - 31/12/2026".
    QString text() const;
    bool operator==(const FinancePeriod&) const = default;
};

// A page that shows one period and lets the user pick another: the chip's text and the range
// the picker opens on. A picked range calls periodChosen.
class FinancePeriodPage : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base of the finance pages with a period")
    // "dd/MM/yyyy - dd/MM/yyyy" of the current period.
    Q_PROPERTY(QString periodText READ periodText NOTIFY periodChanged)
    Q_PROPERTY(QDate periodStart READ periodStart NOTIFY periodChanged)
    Q_PROPERTY(QDate periodEnd READ periodEnd NOTIFY periodChanged)
    // The picker's bounds: 1 January 2020 to 1 January 2100.
    Q_PROPERTY(QDate firstPickable READ firstPickable CONSTANT)
    Q_PROPERTY(QDate lastPickable READ lastPickable CONSTANT)

public:
    explicit FinancePeriodPage(QObject* parent = nullptr);

    const FinancePeriod& period() const { return m_period; }
    QString periodText() const { return m_period.text(); }
    QDate periodStart() const { return m_period.first; }
    QDate periodEnd() const { return m_period.last; }
    QDate firstPickable() const { return {2020, 1, 1}; }
    QDate lastPickable() const { return {2100, 1, 1}; }
    // Tests: the day the page takes as today (the system's otherwise).
    void setToday(const QDate& today) { m_today = today; }

    // The range confirmed in the picker; a range that is not one (end before start, an invalid
    // day) changes nothing.
    Q_INVOKABLE void choosePeriod(const QDate& first, const QDate& last);

signals:
    void periodChanged();

protected:
    // The current month of today.
    void startOnCurrentMonth();
    virtual void periodChosen() = 0;

private:
    FinancePeriod m_period;
    QDate m_today;
};

}  // namespace velmar::finance
