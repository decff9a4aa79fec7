/*
 * Registers the account record types with the navigation's type registry, each under the text name
 * given beside it.
 */
#include "core/_app/user/account_routes.h"

#include "core/features/apis/api.h"
#include "core/features/apis/address_api.h"
#include "core/features/apis/user_api.h"
#include "core/shared/navigation/record_types.h"

// Stands outside the namespace because the macro specialises a global Qt template.
Q_DECLARE_METATYPE(velmar::User)

namespace velmar {

void registerAccountRoutes() {
    auto& types = navigation::RecordTypes::instance();
    types.registerType<Address>(QStringLiteral("Address"));
    types.registerType<PersonalDataUser>(QStringLiteral("PersonalDataUser"));
    types.registerType<User>(QStringLiteral("User"));
}

}  // namespace velmar
