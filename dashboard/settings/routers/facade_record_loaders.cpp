#include "facade_record_loaders.h"

#include "core/features/apis/api.h"
#include "core/features/apis/user_api.h"

Q_DECLARE_METATYPE(velmar::User)

namespace velmar::routers {

void registerShellRecordLoaders(AutoDataFetcher& fetcher, RecordTypes& types) {
    types.registerType<User>(QStringLiteral("User"));
    fetcher.registerLoader(QStringLiteral("profileGeneral"), [](QString id) -> QCoro::Task<QVariant> {
        auto call = Api::user().findById(id);
        const User user = co_await std::move(call);
        co_return QVariant::fromValue(user);
    });
}

}  // namespace velmar::routers
