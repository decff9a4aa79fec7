/*
 * Finds and updates users, requests personal data and deletes the account, each through one use
 * case given to run.
 */
#include "core/features/apis/user_api.h"

#include "core/features/user/data/repositories/user_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;

QCoro::Task<User> UserApi::findById(QString id) {
    return run(makeRemoteFindUser(Json{{"id", json::write(id)}}));
}

QCoro::Task<User> UserApi::update(User user) { return run(makeRemoteUpdateUser(), user.toMap()); }

QCoro::Task<PersonalDataUser> UserApi::requestMyData(QStringList selectedData) {
    return run(makeRemoteRequestMyData(), Json{{"selectedData", json::write(selectedData)}});
}

// No id is passed, so the call itself does not say which account is meant.
QCoro::Task<bool> UserApi::deleteAccount() { return run(makeRemoteDeleteAccountUser()); }

}  // namespace velmar
