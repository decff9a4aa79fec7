/*
 * Reads the ledger's records from JSON and answers a few questions about a transaction. Each
 * fromMap first demands an object, then fills a local record, so a reader that throws leaves no
 * half-read record behind. A transaction pulls in the others: its church, account, cost centre,
 * category and user come through reference, which puts in a blank record when the key is absent.
 * The copyWith methods apply a form's edits to a copy, and the installment text is drawn from the
 * free-form metadata, one guarded level at a time.
 */
#include "core/features/finance/domain/entities/ledger_records.h"

#include "core/features/finance/domain/entities/finance_readers.h"

namespace velmar {

using namespace velmar::json;
using finance_read::whole;
using finance_read::optWhole;
using finance_read::reference;

// Has to go on accepting an empty object: reference builds its blank account from one, for a
// transaction that names no account.
AccountFinanceEntity AccountFinanceEntity::fromMap(const Json& map) {
    requireObject(map, "account");
    AccountFinanceEntity a;
    a.nickname = readText(map, {"nickname"});
    a.resource = readText(map, {"resource"});
    a.type = readText(map, {"type"});
    // Asking for the Boxed type makes reference share this church with equal ones read just before
    // it.
    a.church = reference<record::Boxed<Church>>(map, "church");
    a.balance = whole(map, "balance");
    a.initialBalance = whole(map, "initialBalance");
    a.showBalanceStart = readBool(map, {"showBalanceStart"});
    a.isAutomatic = readBool(map, {"isAutomatic"});
    a.system = readBool(map, {"system"});
    a.isArchived = readBool(map, {"isArchived"});
    a.color = readOptText(map, {"color"});
    a.description = readOptText(map, {"description"});
    a.bankName = readOptText(map, {"bankName"});
    a.agencyNumber = readOptText(map, {"agencyNumber"});
    a.agencyDigit = readOptText(map, {"agencyDigit"});
    a.accountNumber = readOptText(map, {"accountNumber"});
    a.accountDigit = readOptText(map, {"accountDigit"});
    a.id = readOptText(map, {"id", "_id"});
    a.owner = readOptText(map, {"owner"});
    a.createdAt = readOptText(map, {"createdAt"});
    a.updatedAt = readOptText(map, {"updatedAt"});
    return a;
}

QString AccountFinanceEntity::toJson() const { return toQString(toMap().dump()); }

CategoryFinanceEntity CategoryFinanceEntity::fromMap(const Json& map) {
    requireObject(map, "category");
    CategoryFinanceEntity c;
    c.name = readText(map, {"name"});
    c.type = readText(map, {"type"});
    // Not read through reference, so no blank church is put in: a category without a church keeps
    // an empty optional.
    c.church = record::readOptSharedLinked<Church>(map, "church");
    c.description = readOptText(map, {"description"});
    c.system = readBool(map, {"system"});
    c.isArchived = readBool(map, {"isArchived"});
    c.icon = readText(map, {"icon"});
    c.color = readText(map, {"color"});
    c.id = readText(map, {"id", "_id"});
    // Both spellings are taken here and for a transaction, while an account and a cost centre look
    // for "owner" only.
    c.owner = readText(map, {"owner", "_owner"});
    c.createdAt = readText(map, {"createdAt"});
    c.updatedAt = readText(map, {"updatedAt"});
    return c;
}

QString CategoryFinanceEntity::toJson() const { return toQString(toMap().dump()); }

CategoryFinanceEntity CategoryFinanceEntity::copyWith(const Changes& changes) const {
    CategoryFinanceEntity c = *this;
    if (changes.name) c.name = *changes.name;
    // The outer optional says whether to change the description and the inner one what to make it,
    // so this line can also clear it.
    if (changes.description) c.description = *changes.description;
    if (changes.icon) c.icon = *changes.icon;
    if (changes.color) c.color = *changes.color;
    return c;
}

CostCenterFinanceEntity CostCenterFinanceEntity::fromMap(const Json& map) {
    requireObject(map, "costCenter");
    CostCenterFinanceEntity c;
    c.title = readText(map, {"title"});
    c.church = reference<record::Boxed<Church>>(map, "church");
    c.description = readOptText(map, {"description"});
    c.id = readOptText(map, {"id", "_id"});
    c.owner = readOptText(map, {"owner"});
    c.createdAt = readOptText(map, {"createdAt"});
    c.updatedAt = readOptText(map, {"updatedAt"});
    return c;
}

QString CostCenterFinanceEntity::toJson() const { return toQString(toMap().dump()); }

CostCenterFinanceEntity CostCenterFinanceEntity::copyWith(const Changes& changes) const {
    CostCenterFinanceEntity c = *this;
    if (changes.title) c.title = *changes.title;
    if (changes.description) c.description = *changes.description;
    return c;
}

BankResourceEntity BankResourceEntity::fromMap(const Json& map) {
    requireObject(map, "bankResource");
    // Filled by position, so this order has to follow the declaration in the struct.
    return {readText(map, {"logo"}), readText(map, {"name"})};
}

QString BankResourceEntity::toJson() const { return toQString(toMap().dump()); }

QList<BankResourceEntity> BankResourceEntity::builtIn() {
    // The logo member holds an icon name here, not the address of an image.
    return {{QStringLiteral("Icons.wallet_outlined"), QStringLiteral("Carteira")},
            {QStringLiteral("Icons.account_balance_outlined"), QStringLiteral("Banco")},
            {QStringLiteral("Icons.savings_outlined"), QStringLiteral("Cofrinho")}};
}

TransactionFinanceEntity TransactionFinanceEntity::fromMap(const Json& map) {
    requireObject(map, "transaction");
    TransactionFinanceEntity t;
    t.type = readText(map, {"type"});
    t.status = readText(map, {"status"});
    t.dueDate = readText(map, {"dueDate"});
    t.competenceDate = readText(map, {"competenceDate"});
    // An absent amount reads as 0, and a fraction of a cent is dropped: 1050.9 gives 1050.
    t.amount = whole(map, "amount");
    t.church = reference<record::Boxed<Church>>(map, "church");
    t.account = reference<AccountFinanceEntity>(map, "account");
    t.costCenter = reference<CostCenterFinanceEntity>(map, "costCenter");
    t.category = reference<CategoryFinanceEntity>(map, "category");
    t.user = reference<record::Boxed<User>>(map, "user");
    t.paymentDate = readOptText(map, {"paymentDate"});
    t.paymentMethod = readOptText(map, {"paymentMethod"});
    t.fileUrl = readOptText(map, {"fileUrl"});
    t.description = readOptText(map, {"description"});
    t.observation = readOptText(map, {"observation"});
    t.isRecurring = readOptBool(map, {"isRecurring"});
    t.isReconciled = readOptBool(map, {"isReconciled"});
    // Unlike amount, these figures stay empty when absent, so a missing discount can be told from
    // a discount of 0.
    t.transactionAmount = optWhole(map, "transactionAmount");
    t.interest = optWhole(map, "interest");
    t.fines = optWhole(map, "fines");
    t.discount = optWhole(map, "discount");
    t.exchangeRate = optWhole(map, "exchangeRate");
    t.taxAmount = optWhole(map, "taxAmount");
    // A transaction within a transaction, so a chain of references is read as deep as the JSON
    // nests it.
    t.transactionReference = record::readOptNested<record::Boxed<TransactionFinanceEntity>>(map, "transactionReference");
    t.approvalStatus = readOptText(map, {"approvalStatus"});
    t.auditStatus = readOptText(map, {"auditStatus"});
    t.externalReference = readOptText(map, {"externalReference"});
    t.currency = readOptText(map, {"currency"});
    t.tags = record::readOptTextList(map, {"tags"});
    // Each auditor has to be an object holding the user; an id alone will not do here, though it
    // will for the user above.
    t.auditors = record::readOptList<User>(map, "auditors", [](const Json& e) { return User::fromMap(requireObject(e, "auditors")); });
    // Kept as free JSON with no fixed fields; recurrence() looks inside it only when asked.
    t.metadata = record::FreeMap::read(map, "metadata");
    t.recurrenceDetails = record::FreeMap::read(map, "recurrenceDetails");
    t.encryption = record::FreeMap::read(map, "encryption");
    t.changeHistory = record::readOptList<record::FreeMap>(map, "changeHistory", &record::FreeMap::fromMap);
    t.auditLogs = record::readOptList<record::FreeMap>(map, "auditLogs", &record::FreeMap::fromMap);
    t.recurrenceType = readOptText(map, {"recurrenceType"});
    t.recurrenceInterval = optWhole(map, "recurrenceInterval");
    t.recurrenceEndDate = readOptText(map, {"recurrenceEndDate"});
    t.recurrenceCount = optWhole(map, "recurrenceCount");
    t.id = readText(map, {"id", "_id"});
    t.owner = readText(map, {"owner", "_owner"});
    t.createdAt = readText(map, {"createdAt"});
    t.updatedAt = readText(map, {"updatedAt"});
    return t;
}

QString TransactionFinanceEntity::toJson() const { return toQString(toMap().dump()); }

// Null stands for three cases: no metadata, no "recurrence" in it, or one that is not an object.
// Otherwise the pointer reaches into metadata, so it holds only while this transaction lives and
// its metadata is unchanged.
const Json* TransactionFinanceEntity::recurrence() const {
    const Json* r = metadata ? find(metadata->value, {"recurrence"}) : nullptr;
    return r && r->is_object() ? r : nullptr;
}

bool TransactionFinanceEntity::isRecurringOccurrence() const {
    const Json* r = recurrence();
    const Json* flag = r ? find(*r, {"isRecurringTransaction"}) : nullptr;
    // Only a JSON true counts; the text "true" or the number 1 gives false. The kind is tested
    // first because get<bool> throws on anything but a boolean.
    return flag && flag->is_boolean() && flag->get<bool>();
}

QString TransactionFinanceEntity::installmentText() const {
    // Also guards the lambda below: once this passes, recurrence() is not null and *r may be used.
    if (!isRecurringOccurrence()) return QStringLiteral("Única");
    const auto number = [r = recurrence()](const char* key) {
        const Json* v = find(*r, {key});
        // A missing key or a text ends here as "-", so the optional dereferenced below comes from
        // a number that is there.
        if (!v || !v->is_number()) return QStringLiteral("-");
        try {
            return QString::number(*json::readOptTruncatedInt(*r, {key}));
        } catch (const DataFormatError&) {  // beyond any count
            return QStringLiteral("-");
        }
    };
    // With installmentNumber 3 and no totalInstallments the text is "3/-".
    return number("installmentNumber") + QLatin1Char('/') + number("totalInstallments");
}

}  // namespace velmar
