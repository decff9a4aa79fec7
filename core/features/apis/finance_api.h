#pragma once

#include "core/features/finance/domain/entities/balance_records.h"
#include "core/features/finance/domain/entities/ledger_records.h"
#include "core/features/finance/domain/entities/overview_records.h"
#include "core/features/finance/domain/entities/report_records.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmar {

// The church's ledger: transactions, accounts, categories, cost centres and the reports.
class FinanceApi {
public:
    // Filters of the transaction list and the report; an unset one goes as null. Amounts are
    // texts holding whole cents, dates ISO date-time texts.
    struct TransactionFilters {
        std::optional<QString> startDate, endDate, minAmount, maxAmount;
        std::optional<QStringList> status, type;
        std::optional<QString> dateField;  // competenceDate, dueDate or paymentDate
        std::optional<QString> search;
        std::optional<bool> isRecurring, isReconciled;
        std::optional<QStringList> costCenters, categories, accounts, paymentMethods, tags;
    };
    // A new transaction; references are identifiers.
    struct NewTransaction {
        QString type, status, dueDate, competenceDate;
        qint64 amount = 0;
        QString church, account;
        std::optional<QString> category;
        QString user;
        std::optional<qint64> transactionAmount;
        std::optional<QString> description, costCenter;
        std::optional<qint64> discount, fines, interest;
        std::optional<QString> paymentDate, paymentMethod;
        std::optional<bool> isRecurring;
        std::optional<QString> recurrenceType;
        std::optional<qint64> recurrenceInterval, recurrenceCount;
        std::optional<QString> recurrenceEndDate;
    };
    struct TransactionChanges {
        QString id, type, status, dueDate, competenceDate;
        qint64 amount = 0;
        QString church, account;
        std::optional<QString> costCenter, category;
        std::optional<QString> paymentDate, paymentMethod, description;
        std::optional<bool> isRecurring;
        std::optional<QString> recurrenceType;
        std::optional<qint64> recurrenceInterval, recurrenceCount;
        std::optional<QString> recurrenceEndDate;
        qint64 transactionAmount = 0, interest = 0, fines = 0, discount = 0;
        // Held by the record and not on the form: an edit sends them back as they are.
        std::optional<QString> fileUrl, observation;
        std::optional<bool> isReconciled;
        std::optional<qint64> exchangeRate, taxAmount;
    };
    struct NewAccount {
        QString church, nickname, resource;
        std::optional<QString> color, description;
        qint64 initialBalance = 0;
    };
    // An account update; what is not given goes as null, so an edit starts from heldBy().
    struct AccountChanges {
        std::optional<QString> nickname, resource;
        std::optional<bool> isArchived;
        std::optional<QString> color, description;
        std::optional<QString> type;
        std::optional<bool> showBalanceStart;
        std::optional<QString> bankName, agencyNumber, agencyDigit, accountNumber, accountDigit;
        // The values held for `account`, for an update that changes only some of them.
        static AccountChanges heldBy(const AccountFinanceEntity& account);
    };
    struct NewCategory {
        QString church, name, type, icon, color;
        std::optional<QString> description;
    };
    // The period and the selections of the income statement and the trial balance.
    struct PeriodSelection {
        QString church, startDate, endDate;
        QStringList accounts, costCenters;
    };

    // Cost centres, accounts and categories.
    QCoro::Task<ListResponse<CostCenterFinanceEntity>> listCostCenter(QString church, qint64 limit, qint64 skip);
    QCoro::Task<CostCenterFinanceEntity> insertCostCenter(QString church, QString title, std::optional<QString> description);
    QCoro::Task<CostCenterFinanceEntity> updateCostCenter(CostCenterFinanceEntity costCenter);
    QCoro::Task<bool> deleteCostCenter(QString id);
    QCoro::Task<ListResponse<AccountFinanceEntity>> listAccounts(QString church, qint64 limit, qint64 skip);
    QCoro::Task<AccountFinanceEntity> insertAccount(NewAccount account);
    QCoro::Task<AccountFinanceEntity> updateAccount(QString id, AccountChanges changes);
    QCoro::Task<QList<BankResourceEntity>> listBankResource(QString church);
    QCoro::Task<BalanceFinanceEntity> getBalance(QString church, QString account, qint64 month, qint64 year);
    // `type`: "income", "expense" or none for both.
    QCoro::Task<ListResponse<CategoryFinanceEntity>> listCategories(QString church, qint64 limit, qint64 skip,
                                                                    std::optional<QString> type = std::nullopt);
    QCoro::Task<CategoryFinanceEntity> insertCategory(NewCategory category);
    QCoro::Task<CategoryFinanceEntity> updateCategory(CategoryFinanceEntity category);

    // Transactions.
    QCoro::Task<ListResponse<TransactionFinanceEntity>> listTransactions(QString church, qint64 limit, qint64 skip,
                                                                         TransactionFilters filters = {});
    QCoro::Task<TransactionFinanceEntity> insertTransaction(NewTransaction transaction);
    QCoro::Task<TransactionFinanceEntity> updateTransaction(TransactionChanges changes);
    QCoro::Task<bool> deleteTransaction(QString id);
    // Asks the service to recompute every transaction and balance; an answer other than true fails.
    QCoro::Task<bool> recalculate(QString church);
    static QString recalculationRefusedText();
    QCoro::Task<FiltersFinanceEntity> filters(QString church);

    // Overview and reports.
    QCoro::Task<DashboardFinanceEntity> dashboard(QString church, qint64 month, qint64 year);
    QCoro::Task<ReportFinanceEntity> getReport(QString church, TransactionFilters filters);
    QCoro::Task<SurplusDeficitFinanceEntity> surplusDeficit(PeriodSelection selection);
    QCoro::Task<QList<TrialBalanceFinanceEntity>> trialBalance(PeriodSelection selection);

    // The bodies, in the service's key order (tests read them).
    static Json transactionListBody(const QString& church, qint64 limit, qint64 skip, const TransactionFilters& filters);
    static Json reportBody(const QString& church, const TransactionFilters& filters);
    static Json insertTransactionBody(const NewTransaction& t);
    static Json updateTransactionBody(const TransactionChanges& t);

    // ledger: the trial balance whose selections go as null until the user makes one.
    struct TrialBalanceSelection {
        QString church, startDate, endDate;
        std::optional<QStringList> accounts, costCenters;
    };
    QCoro::Task<QList<TrialBalanceFinanceEntity>> trialBalanceFor(TrialBalanceSelection selection);
    static Json trialBalanceBody(const TrialBalanceSelection& s);
};

}  // namespace velmar
