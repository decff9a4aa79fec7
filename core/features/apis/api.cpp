#include "core/features/apis/api.h"

namespace velmar {

AuthApi& Api::auth() {
    static AuthApi facade;
    return facade;
}

UserApi& Api::user() {
    static UserApi facade;
    return facade;
}

AddressApi& Api::address() {
    static AddressApi facade;
    return facade;
}

CloudApi& Api::cloud() {
    static CloudApi facade;
    return facade;
}

}  // namespace velmar
