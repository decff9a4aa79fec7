/*
 * Declares builders for wallet requests; list and delete need their params up front, insert does
 * not.
 */
#pragma once

#include "core/features/payment/data/usecase/wallet_use_cases.h"

namespace velmar {

RemoteListCreditCard makeRemoteListCreditCardByChurch(const Json& params);
RemoteInsertCard makeRemoteCreateCard();
RemoteDelete makeRemoteDeleteCreditCard(const Json& params);

}  // namespace velmar
