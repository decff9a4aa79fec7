/*
 * Binds each payment-account use case to its verb and its endpoint under church/v1. The GET
 * factories hand the caller's params to makeUseCase as given. Creating withdrawals is a POST built
 * without params, so its data has to come when the use case is run.
 */
#include "core/features/church/data/repositories/church_account_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;

RemoteGetBalance makeRemoteGetBalance(const Json& params) {
    return makeUseCase<RemoteGetBalance>(kGet, "church/v1/balance", params);
}
RemoteListPayables makeRemotePayables(const Json& params) {
    return makeUseCase<RemoteListPayables>(kGet, "church/v1/payables", params);
}
RemoteGetOperationDay makeRemoteGetOperationDay(const Json& params) {
    return makeUseCase<RemoteGetOperationDay>(kGet, "church/v1/operation-day", params);
}
RemoteGetOperationDayRange makeRemoteGetOperationDayRange(const Json& params) {
    return makeUseCase<RemoteGetOperationDayRange>(kGet, "church/v1/operation-day-range", params);
}
RemoteListOperations makeRemoteOperations(const Json& params) {
    return makeUseCase<RemoteListOperations>(kGet, "church/v1/operations", params);
}
RemoteListWithdrawals makeRemoteListWithdrawals(const Json& params) {
    return makeUseCase<RemoteListWithdrawals>(kGet, "church/v1/list-withdrawals", params);
}
// The reply goes through CreatedWithdrawalOf, which takes the record either wrapped or bare.
RemoteGenerateWithdrawals makeRemoteCreateWithdrawals() {
    return makeUseCase<RemoteGenerateWithdrawals>(kPost, "church/v1/create-withdrawals");
}

}  // namespace velmar
