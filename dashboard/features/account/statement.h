#pragma once

#include "core/features/payment/domain/entities/operation_day_entity.h"
#include "core/features/payment/domain/entities/operation_payment_entity.h"
#include "core/features/payment/domain/rules/account_rules.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QDateTime>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace velmar::dashboard {

namespace account {
// The balance operations created within the bounds.
QCoro::Task<QList<OperationPaymentEntity>> operationsBetween(const QString& church, const velmar::account::DayBounds& bounds);
// The operations-per-hour chart: [{label: "9h00", count, tip: "2 operações"}], hours ascending.
QVariantList hourBars(const QList<OperationPaymentEntity>& operations);
// Summary rows [{label, value}] of a period or of one selected day.
QVariantList periodRows(const QList<OperationDayEntity>& days, const QDateTime& start, const QDateTime& end);
QVariantList selectedDayRows(const QList<OperationDayEntity>& days, int index);
}  // namespace account

// "Extrato da Conta": a period's day summaries ("Resumo") and its operations ("Operações").
// A period change drops what the old one loaded and any late reply of it; a tap on a bar narrows
// the summary to that day, and taps in the 600 ms after an accepted one are ignored.
class ExtractDashboardPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString periodText READ periodText NOTIFY periodChanged)
    Q_PROPERTY(QDateTime startDate READ startDate NOTIFY periodChanged)
    Q_PROPERTY(QDateTime endDate READ endDate NOTIFY periodChanged)
    // Bumped on every period change: the tabs start afresh.
    Q_PROPERTY(int generation READ generation NOTIFY periodChanged)
    // Either list of the period has arrived.
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY dataChanged)
    Q_PROPERTY(bool isAccumulated READ isAccumulated WRITE setAccumulated NOTIFY dataChanged)
    // -1: the whole period.
    Q_PROPERTY(int selectedDayIndex READ selectedDayIndex NOTIFY dataChanged)
    Q_PROPERTY(bool hasDays READ hasDays NOTIFY dataChanged)          // the summaries arrived
    Q_PROPERTY(int dayCount READ dayCount NOTIFY dataChanged)
    Q_PROPERTY(QString netText READ netText NOTIFY dataChanged)
    Q_PROPERTY(bool netNegative READ netNegative NOTIFY dataChanged)
    Q_PROPERTY(QVariantList summaryRows READ summaryRows NOTIFY dataChanged)
    // Bars: reais per day, "dd/MM" labels, tooltips and tones ("selected", "other", "negative",
    // "positive") the page colours.
    Q_PROPERTY(QVariantList barValues READ barValues NOTIFY dataChanged)
    Q_PROPERTY(QVariantList dayLabels READ dayLabels NOTIFY dataChanged)
    Q_PROPERTY(QVariantList barTips READ barTips NOTIFY dataChanged)
    Q_PROPERTY(QVariant barTones READ barTones NOTIFY dataChanged)
    // The accumulated line: balance in reais per day, labels ("" repeats the day before), tips,
    // tones ("positive"/"negative", two for one point) and a range that always holds zero.
    Q_PROPERTY(QVariantList lineValues READ lineValues NOTIFY dataChanged)
    Q_PROPERTY(QVariantList lineLabels READ lineLabels NOTIFY dataChanged)
    Q_PROPERTY(QVariantList lineTips READ lineTips NOTIFY dataChanged)
    Q_PROPERTY(QVariant lineTones READ lineTones NOTIFY dataChanged)
    Q_PROPERTY(double lineMin READ lineMin NOTIFY dataChanged)
    Q_PROPERTY(double lineMax READ lineMax NOTIFY dataChanged)
    Q_PROPERTY(bool hasOperations READ hasOperations NOTIFY dataChanged)  // the operations arrived
    Q_PROPERTY(QVariantList operations READ operations NOTIFY dataChanged)
    Q_PROPERTY(QVariantList hourBars READ hourBars NOTIFY dataChanged)

public:
    using Clock = std::function<qint64()>;  // milliseconds, for the tap pause
    static constexpr qint64 kTapPauseMs = 600;

    explicit ExtractDashboardPageController(QObject* parent = nullptr);

    QString periodText() const;
    QDateTime startDate() const { return m_start; }
    QDateTime endDate() const { return m_end; }
    int generation() const { return m_generation; }
    bool isLoaded() const { return m_days.has_value() || m_operations.has_value(); }
    bool isAccumulated() const { return m_accumulated; }
    void setAccumulated(bool on);
    int selectedDayIndex() const { return m_selected.value_or(-1); }
    bool hasDays() const { return m_days.has_value(); }
    int dayCount() const { return m_days ? int(m_days->size()) : 0; }
    QString netText() const;
    bool netNegative() const;
    QVariantList summaryRows() const;
    QVariantList barValues() const;
    QVariantList dayLabels() const;
    QVariantList barTips() const;
    QVariantList barTones() const;
    QVariantList lineValues() const;
    QVariantList lineLabels() const;
    QVariantList lineTips() const;
    QVariantList lineTones() const;
    double lineMin() const;
    double lineMax() const;
    bool hasOperations() const { return m_operations.has_value(); }
    QVariantList operations() const;
    QVariantList hourBars() const;

    // Tests fix the period's "now" and the tap clock.
    void setNow(const QDateTime& now);
    void setClock(Clock clock) { m_clock = std::move(clock); }

    Q_INVOKABLE void initState();
    // A range picked: the period's lists go and both are asked again (also for the same range).
    Q_INVOKABLE void choosePeriod(const QDate& start, const QDate& end);
    // The chart asks for a selection (-1 for none), already resolved against the current one;
    // ignored during the pause after an accepted tap.
    Q_INVOKABLE void requestDay(int index);
    // "Mostrar todo o período".
    Q_INVOKABLE void showWholePeriod();
    Q_INVOKABLE QVariant operationAt(int index) const;
    // A value-axis title of the accumulated line: reais times 100, cut to cents, as money.
    Q_INVOKABLE QString axisMoney(double reais) const;

signals:
    void periodChanged();
    void dataChanged();

private:
    void load();

    QDateTime m_start, m_end;
    std::optional<QList<OperationDayEntity>> m_days;
    std::optional<QList<OperationPaymentEntity>> m_operations;
    std::optional<int> m_selected;
    bool m_accumulated = false;
    int m_generation = 0;
    qint64 m_lastTap = -1;
    Clock m_clock;
};

// One day of the account: its summary with a pie of income, outcome and fees, and its
// operations by hour and as rows. A change of day drops the old day's lists and late replies.
class DetailsOfTheDayPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDateTime date READ date NOTIFY dayChanged)
    Q_PROPERTY(QString dateText READ dateText NOTIFY dayChanged)
    Q_PROPERTY(bool hasSummary READ hasSummary NOTIFY dataChanged)
    Q_PROPERTY(QVariantList summaryRows READ summaryRows NOTIFY dataChanged)
    // True when income, outcome and fees are all 0: "Nenhum dado disponível" replaces the pie.
    Q_PROPERTY(bool pieEmpty READ pieEmpty NOTIFY dataChanged)
    // [{label, value, tone: "income"/"outcome"/"fee", title: "66.7%"}], sections of 0 left out.
    Q_PROPERTY(QVariant slices READ slices NOTIFY dataChanged)
    Q_PROPERTY(bool hasOperations READ hasOperations NOTIFY dataChanged)
    Q_PROPERTY(QVariantList operations READ operations NOTIFY dataChanged)
    Q_PROPERTY(QVariantList hourBars READ hourBars NOTIFY dataChanged)

public:
    explicit DetailsOfTheDayPageController(QObject* parent = nullptr);

    QDateTime date() const { return m_date; }
    QString dateText() const;
    bool hasSummary() const { return m_summary.has_value(); }
    QVariantList summaryRows() const;
    bool pieEmpty() const;
    QVariantList slices() const;
    bool hasOperations() const { return m_operations.has_value(); }
    QVariantList operations() const;
    QVariantList hourBars() const;

    void setNow(const QDateTime& now) { m_date = now; }

    Q_INVOKABLE void initState();
    // A day picked (local midnight); the same instant as the day shown changes nothing.
    Q_INVOKABLE void chooseDate(const QDateTime& picked);
    Q_INVOKABLE QVariant operationAt(int index) const;

signals:
    void dayChanged();
    void dataChanged();

private:
    void load();

    QDateTime m_date;
    std::optional<OperationDayEntity> m_summary;
    std::optional<QList<OperationPaymentEntity>> m_operations;
};

}  // namespace velmar::dashboard
