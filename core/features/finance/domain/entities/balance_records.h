/*
 * Holds one account's month of figures and the lists a transaction filter chooses from. fromMap
 * fills a record from JSON, while toMap, text, equality and hash run over fieldList. The keys in
 * that list therefore have to match the ones fromMap reads, or a record does not survive a round
 * trip. The figures are stored as received: nothing here checks that a closing amount follows from
 * its opening one.
 */
#pragma once

#include "core/features/finance/domain/entities/ledger_records.h"
#include "core/shared/domain/record_map.h"
#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QList>
#include <QString>

namespace velmar {

// One account's figures for one month, in the three views; cents.
struct BalanceFinanceEntity {
    // A copy held by value, so it does not follow later changes to the account.
    AccountFinanceEntity account;
    Church church;
    qint64 year = 0;
    // Kept as sent; no range is checked when it is read.
    qint64 month = 0;
    // The cash view starts here. cashflow is read like the other three and not worked out from
    // them.
    qint64 openingCashflow = 0;
    qint64 cashInflow = 0;
    qint64 cashOutflow = 0;
    qint64 cashflow = 0;
    // The income and expense view, again with a balance that is read and not computed.
    qint64 openingBalance = 0;
    qint64 income = 0;
    qint64 expense = 0;
    qint64 balance = 0;
    // The projected view, with the amounts still to be received and paid.
    qint64 projectedOpeningBalance = 0;
    qint64 accountsReceivable = 0;
    qint64 accountsPayable = 0;
    qint64 projectedBalance = 0;
    // The two counts are not cents, though they share the type and the reader of the amounts.
    qint64 transactionCountIncome = 0;
    qint64 transactionCountExpense = 0;
    // Read from "id" or "_id", but written back as "id".
    QString id;
    std::optional<QString> owner;
    QString createdAt;
    QString updatedAt;

    static BalanceFinanceEntity fromMap(const Json& map);
    Json toMap() const { return record::mapOf(*this); }
    QString toJson() const { return json::toQString(toMap().dump()); }
    // A new member needs an entry here and a read in fromMap. Without the entry it is missing from
    // the JSON, and two balances that differ only in it compare equal.
    static auto fieldList() {
        return record::fieldsOf(
            "BalanceFinanceEntity",
            record::field("account", &BalanceFinanceEntity::account),
            record::field("church", &BalanceFinanceEntity::church),
            record::field("year", &BalanceFinanceEntity::year),
            record::field("month", &BalanceFinanceEntity::month),
            record::field("openingCashflow", &BalanceFinanceEntity::openingCashflow),
            record::field("cashInflow", &BalanceFinanceEntity::cashInflow),
            record::field("cashOutflow", &BalanceFinanceEntity::cashOutflow),
            record::field("cashflow", &BalanceFinanceEntity::cashflow),
            record::field("openingBalance", &BalanceFinanceEntity::openingBalance),
            record::field("income", &BalanceFinanceEntity::income),
            record::field("expense", &BalanceFinanceEntity::expense),
            record::field("balance", &BalanceFinanceEntity::balance),
            record::field("projectedOpeningBalance", &BalanceFinanceEntity::projectedOpeningBalance),
            record::field("accountsReceivable", &BalanceFinanceEntity::accountsReceivable),
            record::field("accountsPayable", &BalanceFinanceEntity::accountsPayable),
            record::field("projectedBalance", &BalanceFinanceEntity::projectedBalance),
            record::field("transactionCountIncome", &BalanceFinanceEntity::transactionCountIncome),
            record::field("transactionCountExpense", &BalanceFinanceEntity::transactionCountExpense),
            record::field("id", &BalanceFinanceEntity::id),
            record::field("owner", &BalanceFinanceEntity::owner),
            record::field("createdAt", &BalanceFinanceEntity::createdAt),
            record::field("updatedAt", &BalanceFinanceEntity::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const BalanceFinanceEntity& other) const { return record::equal(*this, other); }
};

// The choices the transaction filter offers.
struct FiltersFinanceEntity {
    // All three lists are required when read from JSON, yet a filter built in code starts with
    // them empty.
    QList<AccountFinanceEntity> accounts;
    QList<CostCenterFinanceEntity> costCenters;
    QList<CategoryFinanceEntity> categories;

    static FiltersFinanceEntity fromMap(const Json& map);
    Json toMap() const { return record::mapOf(*this); }
    QString toJson() const { return json::toQString(toMap().dump()); }
    static auto fieldList() {
        return record::fieldsOf(
            "FiltersFinanceEntity",
            record::field("accounts", &FiltersFinanceEntity::accounts),
            record::field("costCenters", &FiltersFinanceEntity::costCenters),
            record::field("categories", &FiltersFinanceEntity::categories));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const FiltersFinanceEntity& other) const { return record::equal(*this, other); }
};

// Built from the same list as operator==, so equal records hash alike, as QHash requires.
inline size_t qHash(const BalanceFinanceEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const FiltersFinanceEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
