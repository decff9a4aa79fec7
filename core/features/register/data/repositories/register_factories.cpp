/*
 * Binds registration to POST auth/v1/register with empty parameters and the kWithoutSession
 * option.
 */
#include "core/features/register/data/repositories/register_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

RemoteRegister makeRemoteRegister() {
    return apis::makeUseCase<RemoteRegister>(apis::kPost, "auth/v1/register", {}, apis::kWithoutSession);
}

}  // namespace velmar
