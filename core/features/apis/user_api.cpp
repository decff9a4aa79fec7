#include "core/features/apis/user_api.h"

#include "core/features/user/data/repositories/user_factories.h"
#include "core/shared/domain/failure.h"

namespace velmar {

QCoro::Task<User> UserApi::findById(QString id) {
    const RemoteFindUser useCase = makeRemoteFindUser(Json{{"id", id.toStdString()}});
    auto call = useCase.exec();
    co_return co_await std::move(call);
}

QCoro::Task<User> UserApi::update(User user) {
    const RemoteUpdateUser useCase = makeRemoteUpdateUser();
    auto call = useCase.exec(user.toMap());
    co_return co_await std::move(call);
}

QCoro::Task<PersonalDataUser> UserApi::requestMyData(QStringList selectedData) {
    const RemoteGetPersonalDataUser useCase = makeRemoteRequestMyData();
    Json names = Json::array();
    for (const QString& name : selectedData) names.push_back(name.toStdString());
    auto call = useCase.exec(Json{{"selectedData", names}});
    co_return co_await std::move(call);
}

QCoro::Task<bool> UserApi::deleteAccount() {
    const RemoteDelete useCase = makeRemoteDeleteAccountUser();
    auto call = useCase.exec();
    const bool deleted = co_await std::move(call);
    if (!deleted) throw Failure(QStringLiteral("Não foi possível excluir a conta. Tente novamente."));
    co_return true;
}

}  // namespace velmar
