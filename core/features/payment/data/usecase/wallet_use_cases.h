#pragma once

#include "core/features/payment/domain/entities/credit_card_entity.h"
#include "core/shared/data/remote_delete.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// The church's saved cards: a plain list, or the list under "items".
using RemoteListCreditCard = RemoteUseCase<ListOrItemsOf<CreditCardEntity>>;
// A new card; the reply is the saved (masked) card.
using RemoteInsertCard = RemoteRecord<CreditCardEntity>;

}  // namespace velmar
