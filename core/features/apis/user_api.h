#pragma once

#include "core/features/user/domain/entities/personal_data_user.h"
#include "core/features/user/domain/entities/user.h"

#include <QCoro/QCoroTask>
#include <QStringList>

namespace velmar {

// Person accounts outside the sign-in flow.
class UserApi {
public:
    QCoro::Task<User> findById(QString id);
    // Sends the whole record (tokens included, as the service expects); answers the saved user.
    QCoro::Task<User> update(User user);
    QCoro::Task<PersonalDataUser> requestMyData(QStringList selectedData);
    // Throws when the service answers anything but a plain yes: a refused deletion is a failure.
    QCoro::Task<bool> deleteAccount();
};

}  // namespace velmar
