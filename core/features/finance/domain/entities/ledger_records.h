/*
 * Defines the ledger's records: accounts, categories, cost centres, bank resources and the
 * transactions that refer to them. They are plain values that fromMap fills from JSON. Each lists
 * its members in fieldList, and toMap, toString, equality and hash walk that list, so its keys
 * have to agree with the ones fromMap reads. Churches and a transaction's user are boxed so that
 * equal ones can be shared, while a transaction holds its account, cost centre and category by
 * value. Categories and cost centres are edited through a Changes struct and copyWith, which leave
 * the original as it was.
 */
#pragma once

#include "core/features/church/domain/entities/church.h"
#include "core/features/user/domain/entities/user.h"
#include "core/shared/domain/free_map.h"
#include "core/shared/domain/record_map.h"
#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmar {

// A place where the church keeps money (a bank account, a wallet). Money in cents.
struct AccountFinanceEntity {
    QString nickname;
    QString resource;  // a bank logo address or a generic icon name ("Icons.wallet_outlined")
    QString type;      // the app writes "bankAccount"
    // Accounts read one after another can share an equal church through the box. An account read
    // without a church holds the blank one, so a church being here does not prove that one was
    // sent.
    record::Boxed<Church> church;
    // An absent number reads as 0, so a missing balance looks the same as an empty account.
    qint64 balance = 0;
    // Carried beside balance; nothing in this record derives one from the other.
    qint64 initialBalance = 0;
    // The four flags are only carried: no method of this record acts on them.
    bool showBalanceStart = false;
    bool isAutomatic = false;
    bool system = false;
    bool isArchived = false;
    std::optional<QString> color;  // "#RRGGBB"
    std::optional<QString> description;
    std::optional<QString> bankName;
    // The bank's numbers are texts, with the digits in members of their own, so leading zeros
    // survive: "0012" stays "0012".
    std::optional<QString> agencyNumber;
    std::optional<QString> agencyDigit;
    std::optional<QString> accountNumber;
    std::optional<QString> accountDigit;
    // Optional, unlike the id of a category or a transaction, so code that needs it has to test it
    // first. Written back as "id" even when it was read from "_id".
    std::optional<QString> id;
    std::optional<QString> owner;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    static AccountFinanceEntity fromMap(const Json& map);
    Json toMap() const { return record::mapOf(*this); }
    QString toJson() const;
    // A member added to the struct needs an entry here and a read in fromMap. Without the entry it
    // is left out of the JSON, and two accounts that differ only in it compare equal.
    static auto fieldList() {
        return record::fieldsOf(
            "AccountFinanceEntity",
            record::field("nickname", &AccountFinanceEntity::nickname),
            record::field("resource", &AccountFinanceEntity::resource),
            record::field("type", &AccountFinanceEntity::type),
            record::field("church", &AccountFinanceEntity::church),
            record::field("balance", &AccountFinanceEntity::balance),
            record::field("initialBalance", &AccountFinanceEntity::initialBalance),
            record::field("showBalanceStart", &AccountFinanceEntity::showBalanceStart),
            record::field("isAutomatic", &AccountFinanceEntity::isAutomatic),
            record::field("system", &AccountFinanceEntity::system),
            record::field("isArchived", &AccountFinanceEntity::isArchived),
            record::field("color", &AccountFinanceEntity::color),
            record::field("description", &AccountFinanceEntity::description),
            record::field("bankName", &AccountFinanceEntity::bankName),
            record::field("agencyNumber", &AccountFinanceEntity::agencyNumber),
            record::field("agencyDigit", &AccountFinanceEntity::agencyDigit),
            record::field("accountNumber", &AccountFinanceEntity::accountNumber),
            record::field("accountDigit", &AccountFinanceEntity::accountDigit),
            record::field("id", &AccountFinanceEntity::id),
            record::field("owner", &AccountFinanceEntity::owner),
            record::field("createdAt", &AccountFinanceEntity::createdAt),
            record::field("updatedAt", &AccountFinanceEntity::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    // Compares the listed fields and not just the id: the same account with a new balance is a
    // different value.
    bool operator==(const AccountFinanceEntity& other) const { return record::equal(*this, other); }
};

// An income or expense category.
struct CategoryFinanceEntity {
    QString name;
    QString type;  // "income" or "expense"
    // Optional around the box: a category may have no church at all, where an account or a cost
    // centre gets a blank one in its place.
    std::optional<record::Boxed<Church>> church;
    std::optional<QString> description;
    bool system = false;
    bool isArchived = false;
    // Icon and color are plain texts here, so a lack of either cannot be told from an empty text;
    // an account's color is optional.
    QString icon;
    QString color;
    QString id;
    QString owner;
    QString createdAt;
    QString updatedAt;

    // A transaction without a category gets the record this method makes of an empty object, so an
    // empty object has to stay readable.
    static CategoryFinanceEntity fromMap(const Json& map);
    Json toMap() const { return record::mapOf(*this); }
    QString toJson() const;
    // The fields the category form changes; the rest stay as they were.
    struct Changes {
        // Unset leaves the name as it is. There is no way to ask for no name, only for an empty
        // text.
        std::optional<QString> name;
        // Three cases: unset keeps the description, an empty inner optional removes it, and a text
        // replaces it. Assigning std::nullopt to this member only unsets the outer level, which
        // means keep; to remove the description, assign std::optional<QString>().
        std::optional<std::optional<QString>> description;
        std::optional<QString> icon;
        std::optional<QString> color;
    };
    // The id goes over to the copy unchanged, so the result still stands for the same stored
    // category. The type, the church and the flags cannot be altered this way.
    CategoryFinanceEntity copyWith(const Changes& changes) const;
    // The keys are the plain spellings, so a category read with "_id" and "_owner" is written back
    // with "id" and "owner".
    static auto fieldList() {
        return record::fieldsOf(
            "CategoryFinanceEntity",
            record::field("name", &CategoryFinanceEntity::name),
            record::field("type", &CategoryFinanceEntity::type),
            record::field("church", &CategoryFinanceEntity::church),
            record::field("description", &CategoryFinanceEntity::description),
            record::field("system", &CategoryFinanceEntity::system),
            record::field("isArchived", &CategoryFinanceEntity::isArchived),
            record::field("icon", &CategoryFinanceEntity::icon),
            record::field("color", &CategoryFinanceEntity::color),
            record::field("id", &CategoryFinanceEntity::id),
            record::field("owner", &CategoryFinanceEntity::owner),
            record::field("createdAt", &CategoryFinanceEntity::createdAt),
            record::field("updatedAt", &CategoryFinanceEntity::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const CategoryFinanceEntity& other) const { return record::equal(*this, other); }
};

// A cost centre: a part of the church's work that spending is booked against.
struct CostCenterFinanceEntity {
    QString title;
    // Blank when the JSON names no church, as for an account.
    record::Boxed<Church> church;
    std::optional<QString> description;
    // Empty when the cost centre was read without an identifier, so test it before using it in an
    // update or a delete.
    std::optional<QString> id;
    std::optional<QString> owner;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    // Also makes the blank cost centre of a transaction that names none, from an empty object.
    static CostCenterFinanceEntity fromMap(const Json& map);
    Json toMap() const { return record::mapOf(*this); }
    QString toJson() const;
    // Only the title and the description can be edited; the church, the id and the owner go over
    // to the copy untouched.
    struct Changes {
        std::optional<QString> title;
        // Two levels as in a category: the outer one says whether to change, the inner one may be
        // empty to clear the text.
        std::optional<std::optional<QString>> description;
    };
    CostCenterFinanceEntity copyWith(const Changes& changes) const;
    static auto fieldList() {
        return record::fieldsOf(
            "CostCenterFinanceEntity",
            record::field("title", &CostCenterFinanceEntity::title),
            record::field("church", &CostCenterFinanceEntity::church),
            record::field("description", &CostCenterFinanceEntity::description),
            record::field("id", &CostCenterFinanceEntity::id),
            record::field("owner", &CostCenterFinanceEntity::owner),
            record::field("createdAt", &CostCenterFinanceEntity::createdAt),
            record::field("updatedAt", &CostCenterFinanceEntity::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const CostCenterFinanceEntity& other) const { return record::equal(*this, other); }
};

// A bank or generic icon an account can take.
struct BankResourceEntity {
    // builtIn fills this with names such as "Icons.savings_outlined", so whoever draws a resource
    // has to tell an icon name from an image address.
    QString logo;
    // Has to stay second: fromMap and builtIn fill the struct by position, and as both members are
    // QString a swap would still compile.
    QString name;

    static BankResourceEntity fromMap(const Json& map);
    Json toMap() const { return record::mapOf(*this); }
    QString toJson() const;
    // The generic icons offered beside the banks the service lists.
    static QList<BankResourceEntity> builtIn();
    static auto fieldList() {
        return record::fieldsOf("BankResourceEntity", record::field("logo", &BankResourceEntity::logo),
                                record::field("name", &BankResourceEntity::name));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const BankResourceEntity& other) const { return record::equal(*this, other); }
};

// One booking of the ledger ("lançamento"). Dates are ISO texts in UTC as the app writes them;
// money in cents.
struct TransactionFinanceEntity {
    QString type;    // income, expense, transfer
    QString status;  // open, paid, canceled, failed, reversal, adjusted, adjustedPaid
    // The dates stay texts: no method of this record parses them, so a malformed one shows up only
    // where it is used.
    QString dueDate;
    QString competenceDate;
    qint64 amount = 0;
    // The church and the user are held shared: a page of transactions refers to a few of each.
    record::Boxed<Church> church;
    // Account, cost centre and category are copies taken at reading, so a later edit of any of
    // them does not show in this transaction.
    AccountFinanceEntity account;
    CostCenterFinanceEntity costCenter;
    CategoryFinanceEntity category;
    record::Boxed<User> user;
    std::optional<QString> paymentDate;
    std::optional<QString> paymentMethod;
    std::optional<QString> fileUrl;
    std::optional<QString> description;
    std::optional<QString> observation;
    // A stored flag of its own. isRecurringOccurrence goes by metadata and does not look at it, so
    // the two can disagree.
    std::optional<bool> isRecurring;
    std::optional<bool> isReconciled;
    // With an amount of 10000, interest 200, fines 100 and a discount of 500 this is 9800. It is
    // read as sent; no method here works it out.
    std::optional<qint64> transactionAmount;  // amount plus interest and fines minus discount
    std::optional<qint64> interest;
    std::optional<qint64> fines;
    std::optional<qint64> discount;
    std::optional<qint64> exchangeRate;
    std::optional<qint64> taxAmount;
    // The box is needed because a struct cannot hold itself by value: an optional of the bare type
    // would need its size before the struct is complete.
    std::optional<record::Boxed<TransactionFinanceEntity>> transactionReference;
    std::optional<QString> approvalStatus;
    std::optional<QString> auditStatus;
    std::optional<QString> externalReference;
    std::optional<QString> currency;
    std::optional<QStringList> tags;
    // Full users held by value, not boxed like the transaction's own user.
    std::optional<QList<User>> auditors;
    // installmentText relies on isRecurringTransaction, installmentNumber and totalInstallments
    // inside "recurrence"; renaming one of them there turns the text into "Única" or a "-".
    std::optional<record::FreeMap> metadata;  // "recurrence": the installment position
    // Carried and written back as free JSON; no method here looks inside.
    std::optional<record::FreeMap> recurrenceDetails;
    std::optional<record::FreeMap> encryption;
    std::optional<QList<record::FreeMap>> changeHistory;
    std::optional<QList<record::FreeMap>> auditLogs;  // action, performedAt, performedBy, details
    std::optional<QString> recurrenceType;             // monthly, weekly, yearly
    std::optional<qint64> recurrenceInterval;
    // Day first, unlike the ISO texts above, so the two kinds cannot be compared or sorted as
    // strings.
    std::optional<QString> recurrenceEndDate;  // "dd/MM/yyyy" as the form writes it
    std::optional<qint64> recurrenceCount;
    QString id;
    QString owner;
    QString createdAt;
    QString updatedAt;

    // Throws on a map that is not an object, but an absent church, account, cost centre, category
    // or user becomes a blank record and not an error.
    static TransactionFinanceEntity fromMap(const Json& map);
    Json toMap() const { return record::mapOf(*this); }
    QString toJson() const;
    // metadata.recurrence.isRecurringTransaction; a missing level is not recurring.
    bool isRecurringOccurrence() const;
    // "3/12" for an installment of a recurring series, else "Única".
    QString installmentText() const;
    // Stored members only: isRecurringOccurrence and installmentText are worked out from metadata
    // on each call, so they have no entry and do not reach the JSON.
    static auto fieldList() {
        return record::fieldsOf(
            "TransactionFinanceEntity",
            record::field("type", &TransactionFinanceEntity::type),
            record::field("status", &TransactionFinanceEntity::status),
            record::field("dueDate", &TransactionFinanceEntity::dueDate),
            record::field("competenceDate", &TransactionFinanceEntity::competenceDate),
            record::field("amount", &TransactionFinanceEntity::amount),
            record::field("church", &TransactionFinanceEntity::church),
            record::field("account", &TransactionFinanceEntity::account),
            record::field("costCenter", &TransactionFinanceEntity::costCenter),
            record::field("category", &TransactionFinanceEntity::category),
            record::field("user", &TransactionFinanceEntity::user),
            record::field("paymentDate", &TransactionFinanceEntity::paymentDate),
            record::field("paymentMethod", &TransactionFinanceEntity::paymentMethod),
            record::field("fileUrl", &TransactionFinanceEntity::fileUrl),
            record::field("description", &TransactionFinanceEntity::description),
            record::field("observation", &TransactionFinanceEntity::observation),
            record::field("isRecurring", &TransactionFinanceEntity::isRecurring),
            record::field("isReconciled", &TransactionFinanceEntity::isReconciled),
            record::field("transactionAmount", &TransactionFinanceEntity::transactionAmount),
            record::field("interest", &TransactionFinanceEntity::interest),
            record::field("fines", &TransactionFinanceEntity::fines),
            record::field("discount", &TransactionFinanceEntity::discount),
            record::field("exchangeRate", &TransactionFinanceEntity::exchangeRate),
            record::field("taxAmount", &TransactionFinanceEntity::taxAmount),
            record::field("transactionReference", &TransactionFinanceEntity::transactionReference),
            record::field("approvalStatus", &TransactionFinanceEntity::approvalStatus),
            record::field("auditStatus", &TransactionFinanceEntity::auditStatus),
            record::field("externalReference", &TransactionFinanceEntity::externalReference),
            record::field("currency", &TransactionFinanceEntity::currency),
            record::field("tags", &TransactionFinanceEntity::tags),
            record::field("auditors", &TransactionFinanceEntity::auditors),
            record::field("metadata", &TransactionFinanceEntity::metadata),
            record::field("recurrenceDetails", &TransactionFinanceEntity::recurrenceDetails),
            record::field("encryption", &TransactionFinanceEntity::encryption),
            record::field("changeHistory", &TransactionFinanceEntity::changeHistory),
            record::field("auditLogs", &TransactionFinanceEntity::auditLogs),
            record::field("recurrenceType", &TransactionFinanceEntity::recurrenceType),
            record::field("recurrenceInterval", &TransactionFinanceEntity::recurrenceInterval),
            record::field("recurrenceEndDate", &TransactionFinanceEntity::recurrenceEndDate),
            record::field("recurrenceCount", &TransactionFinanceEntity::recurrenceCount),
            record::field("id", &TransactionFinanceEntity::id),
            record::field("owner", &TransactionFinanceEntity::owner),
            record::field("createdAt", &TransactionFinanceEntity::createdAt),
            record::field("updatedAt", &TransactionFinanceEntity::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    // Nested records count too, so two readings of one transaction differ once the balance of its
    // account has moved.
    bool operator==(const TransactionFinanceEntity& other) const { return record::equal(*this, other); }

private:
    // The single way into the installment data for the two public methods above; both have to
    // allow for a null result.
    const Json* recurrence() const;
};

// These hashes cover the listed fields, not the id alone. To look a record up by its identifier,
// key the container by the id and not by the record.
inline size_t qHash(const AccountFinanceEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const CategoryFinanceEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const CostCenterFinanceEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const BankResourceEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const TransactionFinanceEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar

// They travel with navigations and through QVariant.
Q_DECLARE_METATYPE(velmar::TransactionFinanceEntity)
Q_DECLARE_METATYPE(velmar::AccountFinanceEntity)
Q_DECLARE_METATYPE(velmar::CategoryFinanceEntity)
Q_DECLARE_METATYPE(velmar::CostCenterFinanceEntity)
