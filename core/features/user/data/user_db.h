#pragma once

#include "core/features/user/domain/entities/user.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmar {

// The one user kept on this machine: the record (without tokens) in the preferences entry
// "user", the two tokens in the secure store.
class UserDB {
public:
    // None when nothing is stored or the stored text cannot be read back.
    static QCoro::Task<std::optional<User>> get();
    // Whether a user record is stored, without reading its session from the secure store.
    static QCoro::Task<bool> hasStoredUser();
    // Store failures reach the caller.
    static QCoro::Task<void> insert(User user);
    // Makes the user current at once; store failures are logged, not reported.
    static QCoro::Task<void> update(User user);
    // Clears the user, its tokens and every preference; the current user becomes none at once.
    static QCoro::Task<void> remove();
};

}  // namespace velmar
