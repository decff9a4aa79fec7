#pragma once

#include "dashboard/features/finance/finance_navigation.h"

#include "core/features/apis/finance_api.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace velmar::finance {

// A month of a year (month 1 to 12); stepping has no bound.
struct MonthOfYear {
    int month = 1;
    int year = 2000;
    MonthOfYear previous() const { return month == 1 ? MonthOfYear{12, year - 1} : MonthOfYear{month - 1, year}; }
    MonthOfYear next() const { return month == 12 ? MonthOfYear{1, year + 1} : MonthOfYear{month + 1, year}; }
    bool operator==(const MonthOfYear&) const = default;
};
// "Dezembro / 2026".
QString monthLabel(const MonthOfYear& m);

// One accounting view of a month: what came in and went out, the net and each bar's fill.
struct AccountingView {
    QString title, description, inLabel, outLabel;
    qint64 in = 0, out = 0;
    qint64 net() const { return in - out; }
    // in / (in + out); both bars sit at 0.01 when nothing moved.
    double inFill() const { return in + out == 0 ? 0.01 : double(in) / double(in + out); }
    double outFill() const { return in + out == 0 ? 0.01 : double(out) / double(in + out); }
};
// Cash flow, accrual and the projection, in that order.
QList<AccountingView> accountingViews(const BalanceFinanceEntity& balance);

// The account's location under the finance module ("" suffix for its detail page).
QString accountLocation(const AccountFinanceEntity& account, const QString& suffix = {});

// One account: its balance, shortcuts and the figures of one month.
class AccountFinanceDetailController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The AccountFinanceEntity the page was opened with.
    Q_PROPERTY(QVariant account READ account WRITE setAccount NOTIFY accountChanged)
    // The account as its avatar and title read it (accountRow).
    Q_PROPERTY(QVariant accountRow READ accountRow NOTIFY accountChanged)
    Q_PROPERTY(int selectedMonth READ selectedMonth NOTIFY monthChanged)
    Q_PROPERTY(int selectedYear READ selectedYear NOTIFY monthChanged)
    Q_PROPERTY(QString monthLabel READ monthLabelText NOTIFY monthChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // The month's figures have arrived (the skeleton shows until then).
    Q_PROPERTY(bool hasBalance READ hasBalance NOTIFY balanceChanged)
    // The balance's fields by name (openingCashflow, cashflow, ...).
    Q_PROPERTY(QVariant balance READ balanceMap NOTIFY balanceChanged)
    // [{title, description, inLabel, outLabel, in, out, net, inFill, outFill}].
    Q_PROPERTY(QVariantList views READ views NOTIFY balanceChanged)
    // The month's three count pills: [{text, tone}], all transactions, the income ones, the expense ones.
    Q_PROPERTY(QVariantList countPills READ countPills NOTIFY balanceChanged)

public:
    explicit AccountFinanceDetailController(QObject* parent = nullptr);

    QVariant account() const { return m_account ? QVariant::fromValue(*m_account) : QVariant(); }
    void setAccount(const QVariant& record);
    QVariantMap accountRow() const;
    int selectedMonth() const { return m_month.month; }
    int selectedYear() const { return m_month.year; }
    QString monthLabelText() const { return monthLabel(m_month); }
    bool isLoading() const { return m_loading; }
    bool hasBalance() const { return m_balance.has_value(); }
    QVariantMap balanceMap() const;
    QVariantList views() const;
    QVariantList countPills() const;
    const std::optional<BalanceFinanceEntity>& balanceRecord() const { return m_balance; }
    // The month the page starts on (today's by default).
    void setMonth(MonthOfYear month) { m_month = month; }

    Q_INVOKABLE void initState();
    // Pull to refresh: the month again, the figures shown stay until it answers.
    Q_INVOKABLE void fetchBalance();
    Q_INVOKABLE void previousMonth();
    Q_INVOKABLE void nextMonth();
    // The month picker's answer ({month, year}); anything else changes nothing.
    Q_INVOKABLE void answerMonthPicker(const QVariant& answer);
    Q_INVOKABLE QString money(qint64 cents, bool hidden) const;
    // "Editar": the form; a saved account closes this page with it.
    Q_INVOKABLE void editAccount();
    // The archive sheet's answer: a saved account closes this page with it.
    Q_INVOKABLE void answerArchive(const QVariant& answer);
    Q_INVOKABLE void openTransactions();
    Q_INVOKABLE void openReports();
    Q_INVOKABLE void openReconciliation();

signals:
    void accountChanged();
    void monthChanged();
    void isLoadingChanged();
    void balanceChanged();

private:
    void showMonth(MonthOfYear month);
    void setLoading(bool on);
    void closeOnAccount(const QVariant& result);

    std::optional<AccountFinanceEntity> m_account;
    std::optional<BalanceFinanceEntity> m_balance;
    MonthOfYear m_month;
    bool m_loading = false;
};

// "Selecionar conta": the first 30 accounts of the church, and a new one.
class SwitchAccountScreenState : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    // accountRow of each account, plus balanceText.
    Q_PROPERTY(QVariantList accounts READ accounts NOTIFY changed)

public:
    static constexpr int kLimit = 30;
    explicit SwitchAccountScreenState(QObject* parent = nullptr);
    bool loaded() const { return m_accounts.has_value(); }
    QVariantList accounts() const;

    Q_INVOKABLE void initState();
    // The detail page of the account at `index`, in place of the page under the sheet.
    Q_INVOKABLE void chooseAccount(int index);
    // "Nova Conta": the form; a created account leaves the sheet and its page for the module.
    Q_INVOKABLE void createAccount();

signals:
    void changed();
    // The sheet closes now, before the router moves on.
    void closeRequested();
    // The sheet steps aside while the account form it opened is shown.
    void suspendRequested(bool on);

private:
    std::optional<QList<AccountFinanceEntity>> m_accounts;
    bool m_running = false;
};

// The archive sheet's texts and request: archive an active account, bring back an archived one.
struct ArchiveTexts {
    QString title, heading, confirm, boxRole;
    bool explains = false;
};
ArchiveTexts archiveTextsOf(bool archived);
// Only the flag changes; the other keys carry what the account holds.
FinanceApi::AccountChanges archiveChangesOf(const AccountFinanceEntity& account);

class ArchiveAccountFinanceState : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant account READ account WRITE setAccount NOTIFY accountChanged)
    Q_PROPERTY(QVariant accountRow READ accountRow NOTIFY accountChanged)
    // {title, heading, confirm, boxRole ("error" or "primary"), explains}.
    Q_PROPERTY(QVariant texts READ texts NOTIFY accountChanged)

public:
    explicit ArchiveAccountFinanceState(QObject* parent = nullptr);
    QVariant account() const { return m_account ? QVariant::fromValue(*m_account) : QVariant(); }
    void setAccount(const QVariant& record);
    QVariantMap accountRow() const;
    QVariantMap texts() const;

    Q_INVOKABLE void confirm();

signals:
    void accountChanged();
    // The sheet closes with the saved account.
    void finished(const QVariant& result);

private:
    std::optional<AccountFinanceEntity> m_account;
};

}  // namespace velmar::finance
