/*
 * Turns the ledger's calls into JSON and runs each through a remote use case from the finance
 * factories, handing the task back unchanged. Simple queries go into the factory, while inserts,
 * updates, reports and the transaction list pass their body to run. The larger bodies come from
 * static builders that send nothing, and small helpers keep the parts shared by several requests
 * the same. No state is held between calls, so whatever an update must preserve has to come from
 * the caller. Unset optional values are written as null, not dropped.
 */
#include "core/features/apis/finance_api.h"

#include "core/features/finance/data/repositories/finance_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;
using json::write;

namespace {
// Shared by surplusDeficit and trialBalance. The selections are plain lists here and so have no
// unset state; trialBalanceBody is the variant that can send null for them.
Json periodBody(const FinanceApi::PeriodSelection& s) {
    return Json{{"startDate", write(s.startDate)},
                {"endDate", write(s.endDate)},
                {"church", write(s.church)},
                {"accounts", write(s.accounts)},
                {"costCenters", write(s.costCenters)}};
}

// The filter keys that follow the church in both the list and the report.
void putFilters(Json& body, const FinanceApi::TransactionFilters& f) {
    // These keys are added after the ones already in the body, so the caller must put the paging,
    // church and dates in first. The amounts are texts in cents: a minimum of 10.50 is "1050". An
    // unset isRecurring goes as null, which is not the same as false.
    body["minAmount"] = write(f.minAmount);
    body["maxAmount"] = write(f.maxAmount);
    body["status"] = write(f.status);
    body["type"] = write(f.type);
    body["dateField"] = write(f.dateField);
    body["search"] = write(f.search);
    body["isRecurring"] = write(f.isRecurring);
    body["isReconciled"] = write(f.isReconciled);
    body["costCenters"] = write(f.costCenters);
    body["categories"] = write(f.categories);
    body["accounts"] = write(f.accounts);
    body["paymentMethods"] = write(f.paymentMethods);
    body["tags"] = write(f.tags);
}

// The church travels under "id" here, although most other finance bodies call it "church". With
// limit 20, skip 40 asks for the third page.
Json pageQuery(const QString& church, qint64 limit, qint64 skip) {
    return Json{{"skip", skip}, {"limit", limit}, {"id", write(church)}};
}
}  // namespace

// The starting point for updateAccount: copy the held values, then change what the edit touches.
// To archive an account, take heldBy(account), set isArchived to true and pass the result on. The
// designated initializers must keep the declaration order of AccountChanges, and a field added
// there but forgotten here stays unset and is sent as null.
FinanceApi::AccountChanges FinanceApi::AccountChanges::heldBy(const AccountFinanceEntity& account) {
    return {.nickname = account.nickname,
            .resource = account.resource,
            .isArchived = account.isArchived,
            .color = account.color,
            .description = account.description,
            .type = account.type,
            .showBalanceStart = account.showBalanceStart,
            .bankName = account.bankName,
            .agencyNumber = account.agencyNumber,
            .agencyDigit = account.agencyDigit,
            .accountNumber = account.accountNumber,
            .accountDigit = account.accountDigit};
}

QCoro::Task<ListResponse<CostCenterFinanceEntity>> FinanceApi::listCostCenter(QString church, qint64 limit, qint64 skip) {
    return run(makeRemoteListCostCenterFinanceDashboard(pageQuery(church, limit, skip)));
}

QCoro::Task<CostCenterFinanceEntity> FinanceApi::insertCostCenter(QString church, QString title,
                                                                  std::optional<QString> description) {
    // A missing description is still sent, as null.
    return run(makeRemoteInsertCostCenterFinance(),
               Json{{"title", write(title)}, {"church", write(church)}, {"description", write(description)}});
}

// Sends the whole record's map, so pass a loaded cost centre with its edits applied and not a
// partly filled one.
QCoro::Task<CostCenterFinanceEntity> FinanceApi::updateCostCenter(CostCenterFinanceEntity costCenter) {
    return run(makeRemoteUpdateCostCenterFinance(), costCenter.toMap());
}

QCoro::Task<bool> FinanceApi::deleteCostCenter(QString id) { return run(makeRemoteDeleteCostCenterFinance(id)); }

QCoro::Task<ListResponse<AccountFinanceEntity>> FinanceApi::listAccounts(QString church, qint64 limit, qint64 skip) {
    return run(makeRemoteListAccountFinanceDashboard(pageQuery(church, limit, skip)));
}

// Creates bank accounts only: the type is fixed, the opening balance is shown, and the automatic
// and system flags are off. NewAccount has no bank, agency or number fields; those can be sent
// through updateAccount once the account has an id.
QCoro::Task<AccountFinanceEntity> FinanceApi::insertAccount(NewAccount a) {
    return run(makeRemoteInsertAccountFinance(), Json{{"nickname", write(a.nickname)},
                                                      {"resource", write(a.resource)},
                                                      {"type", "bankAccount"},
                                                      {"church", write(a.church)},
                                                      {"initialBalance", a.initialBalance},
                                                      {"showBalanceStart", true},
                                                      {"description", write(a.description)},
                                                      {"color", write(a.color)},
                                                      {"isAutomatic", false},
                                                      {"system", false}});
}

// Every key goes out, so a default AccountChanges with only a new colour would send null for the
// nickname, the type and all the rest. Neither the church nor the initial balance is in this body,
// so an edit here cannot carry a change to them.
QCoro::Task<AccountFinanceEntity> FinanceApi::updateAccount(QString id, AccountChanges c) {
    return run(makeRemoteUpdateAccountFinance(), Json{{"id", write(id)},
                                                      {"nickname", write(c.nickname)},
                                                      {"resource", write(c.resource)},
                                                      {"type", write(c.type)},
                                                      {"showBalanceStart", write(c.showBalanceStart)},
                                                      {"isArchived", write(c.isArchived)},
                                                      {"color", write(c.color)},
                                                      {"description", write(c.description)},
                                                      {"bankName", write(c.bankName)},
                                                      {"agencyNumber", write(c.agencyNumber)},
                                                      {"agencyDigit", write(c.agencyDigit)},
                                                      {"accountNumber", write(c.accountNumber)},
                                                      {"accountDigit", write(c.accountDigit)}});
}

// Returns a plain list and takes no paging, unlike the account and category lists.
QCoro::Task<QList<BankResourceEntity>> FinanceApi::listBankResource(QString church) {
    return run(makeRemoteListBankResourceFinance(Json{{"id", write(church)}}));
}

// The church and the account are both strings, and the month and the year both integers, so the
// compiler will not catch a swapped pair.
QCoro::Task<BalanceFinanceEntity> FinanceApi::getBalance(QString church, QString account, qint64 month, qint64 year) {
    return run(makeRemoteGetBalanceFinanceDashboard(
        Json{{"church", write(church)}, {"account", write(account)}, {"month", month}, {"year", year}}));
}

QCoro::Task<ListResponse<CategoryFinanceEntity>> FinanceApi::listCategories(QString church, qint64 limit, qint64 skip,
                                                                            std::optional<QString> type) {
    // Extends the common page query, so the type comes after skip, limit and id. Left out by the
    // caller, it goes as null and both kinds are listed.
    Json query = pageQuery(church, limit, skip);
    query["type"] = write(type);
    return run(makeRemoteListCategoryFinanceDashboard(query));
}

QCoro::Task<CategoryFinanceEntity> FinanceApi::insertCategory(NewCategory c) {
    // Categories made here are marked as not belonging to the system; NewCategory offers no way to
    // set that flag.
    return run(makeRemoteInsertCategoryFinance(), Json{{"name", write(c.name)},
                                                       {"type", write(c.type)},
                                                       {"icon", write(c.icon)},
                                                       {"color", write(c.color)},
                                                       {"system", false},
                                                       {"church", write(c.church)},
                                                       {"description", write(c.description)}});
}

QCoro::Task<CategoryFinanceEntity> FinanceApi::updateCategory(CategoryFinanceEntity category) {
    // As with cost centres, the full map is sent, not only what changed.
    return run(makeRemoteUpdateCategoryFinance(), category.toMap());
}

// With limit 20, skip 40, church "c1" and no filters the body starts skip 40, limit 20, id "c1",
// then null for both dates and for each filter key. The dates are written here and not in
// putFilters because the report places them before the church.
Json FinanceApi::transactionListBody(const QString& church, qint64 limit, qint64 skip, const TransactionFilters& f) {
    Json body{{"skip", skip}, {"limit", limit}, {"id", write(church)}, {"startDate", write(f.startDate)},
              {"endDate", write(f.endDate)}};
    putFilters(body, f);
    return body;
}

// Takes the same filters as the list but has no paging, and names the church "church" instead of
// "id". A filter added to putFilters reaches both requests, while a change to the dates has to be
// made in both builders.
Json FinanceApi::reportBody(const QString& church, const TransactionFilters& f) {
    Json body{{"startDate", write(f.startDate)}, {"endDate", write(f.endDate)}, {"church", write(church)}};
    putFilters(body, f);
    return body;
}

QCoro::Task<ListResponse<TransactionFinanceEntity>> FinanceApi::listTransactions(QString church, qint64 limit,
                                                                                 qint64 skip, TransactionFilters filters) {
    // Unlike the other lists, this one passes its query as a body to run and gives the factory
    // nothing.
    return run(makeRemoteListTransactionsFinanceDashboard(), transactionListBody(church, limit, skip, filters));
}

// Writes the full set of keys, with a literal null for those NewTransaction has no field for, such
// as observation, tags and currency. The amount is a plain number and goes as 0 when not set,
// while transactionAmount, discount, fines and interest are optional and go as null. A new
// transaction with amount 5000 and no discount therefore sends amount 5000 and discount null.
Json FinanceApi::insertTransactionBody(const NewTransaction& t) {
    return Json{{"type", write(t.type)},
                {"status", write(t.status)},
                {"dueDate", write(t.dueDate)},
                {"competenceDate", write(t.competenceDate)},
                {"amount", t.amount},
                {"church", write(t.church)},
                {"account", write(t.account)},
                {"category", write(t.category)},
                {"user", write(t.user)},
                {"transactionAmount", write(t.transactionAmount)},
                {"description", write(t.description)},
                {"costCenter", write(t.costCenter)},
                {"discount", write(t.discount)},
                {"fines", write(t.fines)},
                {"interest", write(t.interest)},
                {"paymentDate", write(t.paymentDate)},
                {"paymentMethod", write(t.paymentMethod)},
                {"observation", nullptr},
                {"fileUrl", nullptr},
                {"isRecurring", write(t.isRecurring)},
                {"isReconciled", nullptr},
                {"transactionReference", nullptr},
                {"approvalStatus", nullptr},
                {"auditStatus", nullptr},
                {"externalReference", nullptr},
                {"tags", nullptr},
                {"recurrenceType", write(t.recurrenceType)},
                {"recurrenceInterval", write(t.recurrenceInterval)},
                {"recurrenceCount", write(t.recurrenceCount)},
                {"recurrenceEndDate", write(t.recurrenceEndDate)},
                {"auditors", nullptr},
                {"metadata", nullptr},
                {"currency", nullptr},
                {"exchangeRate", nullptr},
                {"taxAmount", nullptr},
                {"recurrenceDetails", nullptr},
                {"encryption", nullptr},
                {"changeHistory", nullptr},
                {"auditLogs", nullptr}};
}

QCoro::Task<TransactionFinanceEntity> FinanceApi::insertTransaction(NewTransaction transaction) {
    return run(makeRemoteInsertTransactionFinance(), insertTransactionBody(transaction));
}

// The category and the cost centre go as the caller gives them (an edit keeps them).
Json FinanceApi::updateTransactionBody(const TransactionChanges& t) {
    // Differs from the insert body in ways that matter to an edit. The transaction amount,
    // interest, fines and discount are plain numbers here, so one left unset goes as 0 and not as
    // null. The file, observation, reconciled flag, exchange rate and tax must be copied from the
    // loaded record, or they go as null. The user and the tags are not part of this body at all.
    return Json{{"id", write(t.id)},
                {"type", write(t.type)},
                {"status", write(t.status)},
                {"dueDate", write(t.dueDate)},
                {"competenceDate", write(t.competenceDate)},
                {"amount", t.amount},
                {"church", write(t.church)},
                {"account", write(t.account)},
                {"costCenter", write(t.costCenter)},
                {"category", write(t.category)},
                {"paymentDate", write(t.paymentDate)},
                {"paymentMethod", write(t.paymentMethod)},
                {"fileUrl", write(t.fileUrl)},
                {"description", write(t.description)},
                {"observation", write(t.observation)},
                {"isRecurring", write(t.isRecurring)},
                {"recurrenceType", write(t.recurrenceType)},
                {"recurrenceInterval", write(t.recurrenceInterval)},
                {"recurrenceCount", write(t.recurrenceCount)},
                {"recurrenceEndDate", write(t.recurrenceEndDate)},
                {"isReconciled", write(t.isReconciled)},
                {"transactionAmount", t.transactionAmount},
                {"interest", t.interest},
                {"fines", t.fines},
                {"discount", t.discount},
                {"exchangeRate", write(t.exchangeRate)},
                {"taxAmount", write(t.taxAmount)}};
}

QCoro::Task<TransactionFinanceEntity> FinanceApi::updateTransaction(TransactionChanges changes) {
    return run(makeRemoteUpdateTransactionFinance(), updateTransactionBody(changes));
}

// Only the id goes to the factory; there is no body, as in deleteCostCenter.
QCoro::Task<bool> FinanceApi::deleteTransaction(QString id) { return run(makeRemoteDeleteTransactionFinance(id)); }

// Reads the text from the use case itself instead of repeating it here, so the two cannot drift
// apart. Being static, it needs no FinanceApi object.
QString FinanceApi::recalculationRefusedText() { return RemoteRecalculateFinance::refusedText(); }

// The bare church id goes to the factory, not a JSON map as in filters below.
QCoro::Task<bool> FinanceApi::recalculate(QString church) { return run(makeRemoteRecalculateFinance(church)); }

QCoro::Task<FiltersFinanceEntity> FinanceApi::filters(QString church) {
    return run(makeRemoteGetFiltersFinanceDashboard(Json{{"id", write(church)}}));
}

QCoro::Task<DashboardFinanceEntity> FinanceApi::dashboard(QString church, qint64 month, qint64 year) {
    // The body puts the year before the month, the reverse of the parameters. Both are integers,
    // so keep the names matched when editing.
    return run(makeRemoteGetDashboardFinanceDashboard(), Json{{"year", year}, {"month", month}, {"church", write(church)}});
}

QCoro::Task<ReportFinanceEntity> FinanceApi::getReport(QString church, TransactionFilters filters) {
    // Goes through reportBody, so the same TransactionFilters value can drive both the list on
    // screen and its report.
    return run(makeRemoteGetFinanceReportDashboard(), reportBody(church, filters));
}

QCoro::Task<SurplusDeficitFinanceEntity> FinanceApi::surplusDeficit(PeriodSelection selection) {
    return run(makeRemoteGetSurplusDeficitFinanceDashboard(), periodBody(selection));
}

// Uses the same remote use case as trialBalanceFor; the two differ only in the selection type and
// so in how missing accounts or cost centres are sent.
QCoro::Task<QList<TrialBalanceFinanceEntity>> FinanceApi::trialBalance(PeriodSelection selection) {
    return run(makeRemoteGetTrialBalanceFinanceDashboard(), periodBody(selection));
}

// ledger
Json FinanceApi::trialBalanceBody(const TrialBalanceSelection& s) {
    // The keys and their order match periodBody, so a key added to one is needed in the other. The
    // difference lies in the optional selections: with no choice made, accounts and costCenters go
    // as null, while a list that is set, even an empty one, goes as a list.
    return Json{{"startDate", write(s.startDate)},
                {"endDate", write(s.endDate)},
                {"church", write(s.church)},
                {"accounts", write(s.accounts)},
                {"costCenters", write(s.costCenters)}};
}

// Leave a selection unset, not empty, when the user has made no choice, since the two are sent
// differently.
QCoro::Task<QList<TrialBalanceFinanceEntity>> FinanceApi::trialBalanceFor(TrialBalanceSelection selection) {
    return run(makeRemoteGetTrialBalanceFinanceDashboard(), trialBalanceBody(selection));
}

}  // namespace velmar
