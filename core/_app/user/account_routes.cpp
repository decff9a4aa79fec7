#include "account_routes.h"

#include "core/features/apis/api.h"
#include "core/features/apis/address_api.h"
#include "core/features/apis/user_api.h"
#include "auto_data_fetcher.h"
#include "record_types.h"

Q_DECLARE_METATYPE(velmar::User)

namespace velmar {

void registerAccountRoutes() {
    auto& types = routers::RecordTypes::instance();
    types.registerType<Address>(QStringLiteral("Address"));
    types.registerType<PersonalDataUser>(QStringLiteral("PersonalDataUser"));
    types.registerType<User>(QStringLiteral("User"));

    auto& fetcher = routers::AutoDataFetcher::instance();
    fetcher.registerLoader(QStringLiteral("profile"), [](QString id) -> QCoro::Task<QVariant> {
        auto call = Api::user().findById(id);
        const User user = co_await std::move(call);
        co_return QVariant::fromValue(user);
    });
    fetcher.registerLoader(QStringLiteral("address"), [](QString id) -> QCoro::Task<QVariant> {
        auto call = Api::address().findById(id);
        const Address address = co_await std::move(call);
        co_return QVariant::fromValue(address);
    });
}

}  // namespace velmar
