#include "core/features/apis/api.h"

namespace velmar {

AuthApi& Api::auth() {
    static AuthApi facade;
    return facade;
}

CloudApi& Api::cloud() {
    static CloudApi facade;
    return facade;
}

}  // namespace velmar
