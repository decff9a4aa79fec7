/*
 * Fetches the church's transactions one page at a time and turns every entity into a display row.
 * The filter screen's answer is reduced to known keys by filtersOfAnswer, travels in the page
 * request as a map, and becomes the service's typed filters in filtersFrom. Each answered entity
 * is then paired with the map transactionRow builds from it, so the list holds both the typed
 * record and the texts it shows. The controller hands this fetch to its base class and tells the
 * frame when a form saved or removed something.
 */
#include "dashboard/features/finance/transactions_finance_home_controller.h"

#include "core/shared/presenter/state/modal_answer.h"
#include "dashboard/features/finance/current_church_id.h"

#include "core/features/apis/api.h"
#include "core/features/finance/domain/rules/transaction_presentation.h"
#include "core/shared/configs/globals.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/settings_sm_store.h"
#include "core/shared/utils/qz_format.h"

namespace velmar::finance {

namespace detail_transactions_home {

// An absent key and a null value both give nullopt, which leaves the filter unset. A stored "" is
// not null, so it comes back as a set, empty text.
std::optional<QString> textOf(const QVariantMap& map, const char* key) {
    const QVariant v = map.value(QString::fromLatin1(key));
    if (v.isNull() || !v.isValid()) return std::nullopt;
    return v.toString();
}
// Three outcomes matter here: true, false and unset. A stored false is a real filter value and
// must not collapse into nullopt.
std::optional<bool> flagOf(const QVariantMap& map, const char* key) {
    const QVariant v = map.value(QString::fromLatin1(key));
    if (v.isNull() || !v.isValid()) return std::nullopt;
    return v.toBool();
}
// An empty list that is present stays a set, empty list. QVariant also turns a single string into
// a list of one, so "income" gives ["income"].
std::optional<QStringList> listOf(const QVariantMap& map, const char* key) {
    const QVariant v = map.value(QString::fromLatin1(key));
    if (v.isNull() || !v.isValid()) return std::nullopt;
    return v.toStringList();
}

}  // namespace detail_transactions_home

// A plain forwarder, not a coroutine: it returns the other overload's task as it is.
QCoro::Task<presenter::PageResult> fetchTransactionsPage(presenter::PageRequest request) {
    return fetchTransactionsPage(std::move(request), std::nullopt);
}

// Both parameters are taken by value because they must live in the coroutine frame: held is still
// read after the co_await.
QCoro::Task<presenter::PageResult> fetchTransactionsPage(presenter::PageRequest request,
                                                         std::optional<AccountFinanceEntity> held) {
    // The church id and the filters are read before the wait, so a later change of either does not
    // affect this request.
    auto call = Api::finance().listTransactions(currentChurchId(), request.limit, request.offset, filtersFrom(request.filters));
    const ListResponse<TransactionFinanceEntity> page = co_await std::move(call);
    presenter::PageResult result{{}, static_cast<int>(page.totalCount), static_cast<int>(page.totalPages)};
    result.items.reserve(page.items.size());
    // The typed entity goes beside the row because the row alone holds formatted texts, not the
    // record itself.
    for (const TransactionFinanceEntity& t : page.items)
        result.items.append(QVariant::fromValue(presenter::ListRecord{QVariant::fromValue(t), transactionRow(t, held)}));
    co_return result;
}

// Built once and shared by reference. filtersOfAnswer drops whatever is not listed here, so a new
// filter needs its key both here and in filtersFrom, spelled the same.
const QStringList& transactionFilterKeys() {
    static const QStringList keys{"startDate",    "endDate",    "minAmount",   "maxAmount", "dateField",
                                  "search",       "isRecurring", "isReconciled", "type",      "status",
                                  "costCenters",  "categories", "accounts",    "paymentMethods", "tags"};
    return keys;
}

// An empty map and nullopt differ: the first is an answer that sets no filter, the second is no
// answer. For example {"type": ["income"], "status": null, "x": 1} keeps only "type".
std::optional<QVariantMap> filtersOfAnswer(const QVariant& answer) {
    const std::optional<QVariantMap> answered = presenter::answerMap(answer);
    if (!answered) return std::nullopt;
    const QVariantMap& map = *answered;
    QVariantMap kept;
    for (const QString& key : transactionFilterKeys())
        if (map.contains(key) && !map.value(key).isNull()) kept.insert(key, map.value(key));
    return kept;
}

// Amounts and dates pass through as text, with no parsing or range check. The designated
// initializers must stay in the order in which TransactionFilters declares its fields.
FinanceApi::TransactionFilters filtersFrom(const QVariantMap& m) {
    using namespace detail_transactions_home;
    return {.startDate = textOf(m, "startDate"),
            .endDate = textOf(m, "endDate"),
            .minAmount = textOf(m, "minAmount"),
            .maxAmount = textOf(m, "maxAmount"),
            .status = listOf(m, "status"),
            .type = listOf(m, "type"),
            .dateField = textOf(m, "dateField"),
            .search = textOf(m, "search"),
            .isRecurring = flagOf(m, "isRecurring"),
            .isReconciled = flagOf(m, "isReconciled"),
            .costCenters = listOf(m, "costCenters"),
            .categories = listOf(m, "categories"),
            .accounts = listOf(m, "accounts"),
            .paymentMethods = listOf(m, "paymentMethods"),
            .tags = listOf(m, "tags")};
}

// Every kind other than the two named ones gets the clock, an unknown kind included.
QString iconNameOf(const QString& kind) {
    if (kind == QLatin1String("income")) return QStringLiteral("EvaIcons.trendingUp");
    if (kind == QLatin1String("expense")) return QStringLiteral("EvaIcons.trendingDown");
    return QStringLiteral("EvaIcons.clockOutline");
}

QVariantMap transactionRow(const TransactionFinanceEntity& t, const std::optional<AccountFinanceEntity>& held) {
    // The row starts as the entity's own map; an insert below with the same key replaces the
    // entity's value.
    QVariantMap row = json::toVariant(t.toMap()).toMap();
    const auto date = [](const QString& text) { return QzFormat::convertDate(text, QStringLiteral("dd/MM/yyyy")); };
    row.insert(QStringLiteral("signedAmount"), signedAmount(t));
    row.insert(QStringLiteral("statusLabel"), statusLabel(t.type, t.status));
    row.insert(QStringLiteral("tone"), toneName(toneOf(t.type, t.status)));
    row.insert(QStringLiteral("iconName"), iconNameOf(iconOf(t.type, t.status)));
    row.insert(QStringLiteral("recurring"), t.isRecurringOccurrence());
    row.insert(QStringLiteral("installment"), t.installmentText());
    row.insert(QStringLiteral("descriptionText"),
               t.description && !t.description->isEmpty() ? *t.description : QStringLiteral("Sem descrição"));
    // The test on t.account.id matters because two absent ids would compare equal and lend the
    // held name to a transaction without an account. With id "a1" and no nickname, a held "a1"
    // named "Caixa" gives accountName "Caixa" and accountLead "Caixa • ".
    const bool bareAccount = t.account.nickname.isEmpty() && held && t.account.id && held->id == t.account.id;
    const QString accountName = bareAccount ? held->nickname : t.account.nickname;
    row.insert(QStringLiteral("accountName"), accountName);
    // What stands before the amount: the account and a bullet, nothing when the account has no name.
    row.insert(QStringLiteral("accountLead"),
               accountName.trimmed().isEmpty() ? QString() : accountName + QStringLiteral(" • "));
    row.insert(QStringLiteral("categoryName"), t.category.name);
    row.insert(QStringLiteral("dueDateText"), date(t.dueDate));
    row.insert(QStringLiteral("competenceDateText"), date(t.competenceDate));
    row.insert(QStringLiteral("paymentDateText"), date(t.paymentDate.value_or(QString())));
    return row;
}

// The lambda picks the one-argument overload; the bare function name would be ambiguous.
TransactionsFinanceHomeController::TransactionsFinanceHomeController(QObject* parent)
    : TransactionListPage([](presenter::PageRequest request) { return fetchTransactionsPage(std::move(request)); }, parent) {}

// The flag lives in the settings store, not in this page, so other readers of the store see the
// change too.
void TransactionsFinanceHomeController::toggleHideAmount() { settingsSM()->setIsHideAmount(!settingsSM()->hideAmount()); }

// The result's type tells what happened: a transaction entity means saved, a bool true means
// removed. False or any other type, such as an empty result, refreshes nothing.
void TransactionsFinanceHomeController::foldBackResult(const QVariant& result, const QVariant&) {
    const bool saved = result.metaType() == QMetaType::fromType<TransactionFinanceEntity>();
    const bool removed = result.metaType() == QMetaType::fromType<bool>() && result.toBool();
    if (saved || removed) emit refreshAllRequested();
}

}  // namespace velmar::finance

#include "moc_transactions_finance_home_controller.cpp"
