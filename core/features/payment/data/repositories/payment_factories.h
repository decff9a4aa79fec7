/*
 * Gives callers a charge lookup without exposing its verb or path.
 */
#pragma once

#include "core/features/payment/data/usecase/payment_use_cases.h"

namespace velmar {

RemoteGetCharge makeRemoteGetCharge(const Json& params);

}  // namespace velmar
