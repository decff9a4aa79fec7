/*
 * Declares the maker of the use case that posts a registration.
 */
#pragma once

#include "core/features/register/data/usecase/remote_register.h"

namespace velmar {

RemoteRegister makeRemoteRegister();

}  // namespace velmar
