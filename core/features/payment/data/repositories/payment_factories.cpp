/*
 * Binds the charge lookup to a GET on church/v1/charge, passing the caller's params to
 * makeUseCase.
 */
#include "core/features/payment/data/repositories/payment_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

RemoteGetCharge makeRemoteGetCharge(const Json& params) {
    return apis::makeUseCase<RemoteGetCharge>(apis::kGet, "church/v1/charge", params);
}

}  // namespace velmar
