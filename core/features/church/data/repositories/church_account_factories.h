#pragma once

#include "core/features/church/data/usecase/church_account_use_cases.h"

namespace velmar {

// Each takes the query map in the order the endpoint expects.
RemoteGetBalance makeRemoteGetBalance(const Json& params);
RemoteListPayables makeRemotePayables(const Json& params);
RemoteGetOperationDay makeRemoteGetOperationDay(const Json& params);
RemoteGetOperationDayRange makeRemoteGetOperationDayRange(const Json& params);
RemoteListOperations makeRemoteOperations(const Json& params);
RemoteListWithdrawals makeRemoteListWithdrawals(const Json& params);
// Posts {"id", "amount"}.
RemoteGenerateWithdrawals makeRemoteCreateWithdrawals();

}  // namespace velmar
