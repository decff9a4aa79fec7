#pragma once

#include "core/features/payment/domain/entities/charge_entity.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// One gateway charge of the church's account.
using RemoteGetCharge = RemoteRecord<ChargeEntity>;

}  // namespace velmar
