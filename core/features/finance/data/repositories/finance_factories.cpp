/*
 * Binds each finance endpoint to its use case by giving makeUseCase the HTTP method and the path.
 * Most lookups are GET and take a query from the caller; the transaction list, the dashboard and
 * the reports are POST, and their factories fix nothing but the endpoint. Inserts are POST,
 * updates PUT and deletes DELETE. The deletes and the recalculation build their own query from a
 * single text.
 */
#include "core/features/finance/data/repositories/finance_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;

RemoteListTransactionFinance makeRemoteListTransactionsFinanceDashboard() {
    return makeUseCase<RemoteListTransactionFinance>(kPost, "finance/v1/transaction/list");
}
RemoteListAccountFinance makeRemoteListAccountFinanceDashboard(const Json& query) {
    return makeUseCase<RemoteListAccountFinance>(kGet, "finance/v1/account/list", query);
}
RemoteListCategoryFinance makeRemoteListCategoryFinanceDashboard(const Json& query) {
    return makeUseCase<RemoteListCategoryFinance>(kGet, "finance/v1/category/list", query);
}
RemoteListCostCenterFinance makeRemoteListCostCenterFinanceDashboard(const Json& query) {
    return makeUseCase<RemoteListCostCenterFinance>(kGet, "finance/v1/costCenter/list", query);
}
// Sits under the account path but gives a plain list, where the accounts themselves come as a
// page.
RemoteListBankResource makeRemoteListBankResourceFinance(const Json& query) {
    return makeUseCase<RemoteListBankResource>(kGet, "finance/v1/account/bank-resource", query);
}
RemoteGetBalanceFinance makeRemoteGetBalanceFinanceDashboard(const Json& query) {
    return makeUseCase<RemoteGetBalanceFinance>(kGet, "finance/v1/balance/account", query);
}
// One record brings the accounts, cost centres and categories together, so the filter needs a
// single request.
RemoteGetFiltersFinance makeRemoteGetFiltersFinanceDashboard(const Json& query) {
    return makeUseCase<RemoteGetFiltersFinance>(kGet, "finance/v1/transaction/filters", query);
}
RemoteDashboardFinance makeRemoteGetDashboardFinanceDashboard() {
    return makeUseCase<RemoteDashboardFinance>(kPost, "finance/v1/dashboard");
}
RemoteGetFinanceReport makeRemoteGetFinanceReportDashboard() {
    return makeUseCase<RemoteGetFinanceReport>(kPost, "finance/v1/transaction/reports");
}
RemoteGetSurplusDeficitFinance makeRemoteGetSurplusDeficitFinanceDashboard() {
    return makeUseCase<RemoteGetSurplusDeficitFinance>(kPost, "finance/v1/transaction/surplus-deficit");
}
RemoteGetTrialBalanceFinance makeRemoteGetTrialBalanceFinanceDashboard() {
    return makeUseCase<RemoteGetTrialBalanceFinance>(kPost, "finance/v1/transaction/trial-balance");
}
// The insert and update aliases name the same type, RemoteRecord<AccountFinanceEntity>, so the
// compiler will not notice if one is passed for the other; only the method and path bound here
// differ.
RemoteInsertAccountFinance makeRemoteInsertAccountFinance() {
    return makeUseCase<RemoteInsertAccountFinance>(kPost, "finance/v1/account/insert");
}
RemoteUpdateAccountFinance makeRemoteUpdateAccountFinance() {
    return makeUseCase<RemoteUpdateAccountFinance>(kPut, "finance/v1/account/update");
}
RemoteInsertCategoryFinance makeRemoteInsertCategoryFinance() {
    return makeUseCase<RemoteInsertCategoryFinance>(kPost, "finance/v1/category/insert");
}
RemoteUpdateCategoryFinance makeRemoteUpdateCategoryFinance() {
    return makeUseCase<RemoteUpdateCategoryFinance>(kPut, "finance/v1/category/update");
}
RemoteInsertCostCenterFinance makeRemoteInsertCostCenterFinance() {
    return makeUseCase<RemoteInsertCostCenterFinance>(kPost, "finance/v1/costCenter/insert");
}
RemoteUpdateCostCenterFinance makeRemoteUpdateCostCenterFinance() {
    return makeUseCase<RemoteUpdateCostCenterFinance>(kPut, "finance/v1/costCenter/update");
}
// The double braces make an object of one pair: the id "abc" gives the query {"id": "abc"}. The id
// is bound here, so each cost centre to delete needs a use case of its own.
RemoteDelete makeRemoteDeleteCostCenterFinance(const QString& id) {
    return makeUseCase<RemoteDelete>(kDelete, "finance/v1/costCenter/delete", Json{{"id", json::write(id)}});
}
RemoteInsertTransactionFinance makeRemoteInsertTransactionFinance() {
    return makeUseCase<RemoteInsertTransactionFinance>(kPost, "finance/v1/transaction/insert");
}
RemoteUpdateTransactionFinance makeRemoteUpdateTransactionFinance() {
    return makeUseCase<RemoteUpdateTransactionFinance>(kPut, "finance/v1/transaction/update");
}
// The id is bound in the query as for a cost centre.
RemoteDelete makeRemoteDeleteTransactionFinance(const QString& id) {
    return makeUseCase<RemoteDelete>(kDelete, "finance/v1/transaction/delete", Json{{"id", json::write(id)}});
}
// The recalculation answers whether it ran; its use case refuses a false with its own text.
RemoteRecalculateFinance makeRemoteRecalculateFinance(const QString& church) {
    // Answer::asIs matters here: the use case's exec must see the service's false itself to turn
    // it into the failure with its own text. The empty braces only fill the argument that stands
    // before it.
    return makeUseCase<RemoteRecalculateFinance>(kGet, "finance/v1/transaction/recalculate",
                                                 Json{{"church", json::write(church)}}, {}, RemoteDelete::Answer::asIs);
}

}  // namespace velmar
