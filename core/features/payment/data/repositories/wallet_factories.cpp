/*
 * Ties each wallet operation to its HTTP verb and path through the shared makeUseCase helper.
 */
#include "core/features/payment/data/repositories/wallet_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

RemoteListCreditCard makeRemoteListCreditCardByChurch(const Json& params) {
    return apis::makeUseCase<RemoteListCreditCard>(apis::kGet, "wallet/v1/list-by-church", params);
}

// Unlike the list and delete factories, this binds no params when the use case is built.
RemoteInsertCard makeRemoteCreateCard() { return apis::makeUseCase<RemoteInsertCard>(apis::kPost, "wallet/v1/insert"); }

RemoteDelete makeRemoteDeleteCreditCard(const Json& params) {
    return apis::makeUseCase<RemoteDelete>(apis::kDelete, "wallet/v1/delete", params);
}

}  // namespace velmar
