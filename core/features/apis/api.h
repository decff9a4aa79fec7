#pragma once

#include "core/features/apis/address_api.h"
#include "core/features/apis/auth_api.h"
#include "core/features/apis/user_api.h"
#include "core/features/cloud/cloud_api.h"

namespace velmar {

// The door to the service's endpoints: one facade per domain, created at the first use and
// shared for the life of the process.
class Api {
public:
    Api() = delete;
    static AuthApi& auth();
    static UserApi& user();
    static AddressApi& address();
    static CloudApi& cloud();
};

}  // namespace velmar
