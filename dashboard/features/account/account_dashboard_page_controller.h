#pragma once

#include "core/features/payment/domain/entities/balance_entity.h"
#include "core/shared/presenter/state/paged_list_controller.h"

#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmar::dashboard {

// The account home: the three balances, the shortcuts and the recent receivables, 200 at a
// time. Shown only for a church with a payment-account recipient; otherwise the location is
// replaced by the tax details after the first frame.
class AccountDashboardPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmar::presenter::PagedListController* list READ list CONSTANT)
    // False for a church without recipient: the page stays an empty scaffold.
    Q_PROPERTY(bool ready READ ready CONSTANT)
    // A balance arrived at least once; the amounts below are 0 until then.
    Q_PROPERTY(bool hasBalance READ hasBalance NOTIFY balanceChanged)
    Q_PROPERTY(qint64 available READ available NOTIFY balanceChanged)
    Q_PROPERTY(qint64 waitingFunds READ waitingFunds NOTIFY balanceChanged)
    Q_PROPERTY(qint64 transferred READ transferred NOTIFY balanceChanged)
    // The three amounts as the cards show them (hidden with the amounts).
    Q_PROPERTY(QString availableText READ availableText NOTIFY balanceChanged)
    Q_PROPERTY(QString waitingFundsText READ waitingFundsText NOTIFY balanceChanged)
    Q_PROPERTY(QString transferredText READ transferredText NOTIFY balanceChanged)
    // A balance fetch is running (the pull-to-refresh waits for it and for the list).
    Q_PROPERTY(bool balanceLoading READ balanceLoading NOTIFY balanceLoadingChanged)

public:
    explicit AccountDashboardPageController(QObject* parent = nullptr);

    presenter::PagedListController* list() const { return m_list; }
    bool ready() const { return m_ready; }
    bool hasBalance() const { return m_balance.has_value(); }
    qint64 available() const { return m_balance ? m_balance->available : 0; }
    qint64 waitingFunds() const { return m_balance ? m_balance->waitingFunds : 0; }
    qint64 transferred() const { return m_balance ? m_balance->transferred : 0; }
    bool balanceLoading() const { return m_balanceLoading; }
    QString availableText() const;
    QString waitingFundsText() const;
    QString transferredText() const;

    Q_INVOKABLE void initState();
    // "Carregar mais": the next receivables and the balance again.
    Q_INVOKABLE void loadMore();
    // Pull-to-refresh: a fresh start of both.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void toggleHideAmount();
    // The balance cards and shortcuts: "available", "waiting", "transferred", "withdraw",
    // "extracts", "day", "withdrawals", "cards", "fees", "tax", "support".
    Q_INVOKABLE void open(const QString& target);
    // The receivable of a row, for its details sheet; invalid for a row that is gone.
    Q_INVOKABLE QVariant payableAt(int row) const;

    // Where each target goes and what it carries.
    static QString locationOf(const QString& target);

signals:
    void balanceChanged();
    void balanceLoadingChanged();

private:
    void fetchBalance();

    presenter::PagedListController* m_list;
    std::optional<BalanceEntity> m_balance;
    bool m_ready = false;
    bool m_balanceLoading = false;
    bool m_replaced = false;
};

}  // namespace velmar::dashboard
