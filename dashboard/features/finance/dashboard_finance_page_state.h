#pragma once

#include "dashboard/features/finance/regime_contabil.h"

#include "core/features/finance/domain/entities/overview_records.h"
#include "core/shared/presenter/state/page_controller.h"
#include "core/shared/presenter/state/record_list_model.h"

#include <QCoro/QCoroTask>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace velmar::finance {

// The month's result under a view: the in-figure, the out-figure as received and by magnitude,
// the result (in minus the out magnitude) and the two bar fills.
struct MonthResultFigures {
    qint64 income = 0;
    qint64 expenseShown = 0;
    qint64 expense = 0;
    qint64 result = 0;
    bool surplus = true;
    double incomeRatio = 0.01;
    double expenseRatio = 0.01;
    QString incomeLabel;
    QString expenseLabel;
};
MonthResultFigures monthResultOf(const MonthlyResult& month, RegimeContabil regime);

// A phrase of the plain-language card with its colour ("success", "error", "warning", "primary").
struct TonedPhrase {
    QString text;
    QString tone;
};
// The projected pill's colour: P below A error, equal warning, above success.
QString projectedTone(qint64 available, qint64 projected);
// "entrará mais dinheiro do que sairá" / "ganhar dinheiro" and the others, by A against P.
TonedPhrase monthPhrase(qint64 available, qint64 projected);
TonedPhrase outcomePhrase(qint64 available, qint64 projected);
// "um aumento", "uma queda" or "nenhuma variação", by A against S.
TonedPhrase sixMonthPhrase(qint64 available, qint64 sixMonths);
// A single amount: error when negative, else success.
QString amountTone(qint64 cents);

// Everything the overview shows of a record under a view, amounts in cents (the page formats
// them so hiding follows the store at once).
QVariantMap dashboardView(const DashboardFinanceEntity& record, RegimeContabil regime);

// "Visão Geral": the current month's dashboard, one request, every figure computed here.
class DashboardFinancePageState : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // A fetch is running (the strip shows); a superseded one no longer counts.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // A record has arrived once; before, the page shows its placeholder and no actions.
    Q_PROPERTY(bool loaded READ loaded NOTIFY viewChanged)
    // Index of the chosen view in regimeValues(); changing it fetches nothing.
    Q_PROPERTY(int regime READ regime WRITE setRegime NOTIFY regimeChanged)
    Q_PROPERTY(bool favorite READ favorite NOTIFY favoriteChanged)
    // dashboardView of the record under the chosen view; empty before the first record.
    Q_PROPERTY(QVariantMap view READ view NOTIFY viewChanged)
    // cashFlowChart of the series under the chosen view.
    Q_PROPERTY(QVariantMap chart READ chart NOTIFY viewChanged)
    Q_PROPERTY(QVariantList regimes READ regimes CONSTANT)
    // The month and year asked for: those of the day the page was made.
    Q_PROPERTY(int selectedMonth READ selectedMonth CONSTANT)
    Q_PROPERTY(int selectedYear READ selectedYear CONSTANT)
    // The finance assistant's agent name, a deployment setting.
    Q_PROPERTY(QString assistantAgent READ assistantAgent CONSTANT)

public:
    static constexpr const char* kFavoriteFeature = "finances_home_page";

    explicit DashboardFinancePageState(QObject* parent = nullptr);

    bool loading() const { return m_loading; }
    bool loaded() const { return m_record.has_value(); }
    int regime() const { return static_cast<int>(m_regime); }
    void setRegime(int index);
    bool favorite() const { return m_favorite; }
    QVariantMap view() const { return m_view; }
    QVariantMap chart() const { return m_chart; }
    QVariantList regimes() const { return regimeChoices(); }
    int selectedMonth() const { return m_month; }
    int selectedYear() const { return m_year; }
    static QString assistantAgent();
    const std::optional<DashboardFinanceEntity>& record() const { return m_record; }

    // The favourite pin, then the month's record.
    Q_INVOKABLE void initState();
    // Loads the record again; an older reply that arrives later is dropped.
    Q_INVOKABLE void callApi();
    Q_INVOKABLE void toggleFavorite();
    Q_INVOKABLE void toggleHideAmount();
    // Money as the page shows it ("••••" while hidden).
    Q_INVOKABLE QString money(double cents, bool hidden) const;
    // The account at `index` of the record's list (still with `id`) on its detail page; a page
    // that closes with an account or true asks the frame to rebuild.
    Q_INVOKABLE void openAccount(int index, const QString& id);
    Q_INVOKABLE void openAssistant();
    // The page is shown at the church root (inside the church home): it offers no way back.
    Q_INVOKABLE bool atChurchRoot() const;

signals:
    void loadingChanged();
    void regimeChanged();
    void favoriteChanged();
    void viewChanged();
    void refreshAllRequested();

private:
    void setLoading(bool on);
    void rebuild();

    std::optional<DashboardFinanceEntity> m_record;
    RegimeContabil m_regime = RegimeContabil::fluxoCaixa;
    QVariantMap m_view;
    QVariantMap m_chart;
    int m_month = 0;
    int m_year = 0;
    bool m_loading = false;
    bool m_favorite = false;
};

}  // namespace velmar::finance
