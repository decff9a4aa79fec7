/*
 * Declares the sign-in facade; every call returns a QCoro task, so the result is there only once
 * the task has been awaited.
 */
#pragma once

#include "core/features/auth/domain/entities/check_if_user_exists_params.h"
#include "core/features/user/domain/entities/user.h"

#include <QCoro/QCoroTask>

namespace velmar {

// Sign-in, passwords and session refresh.
class AuthApi {
public:
    QCoro::Task<User> login(QString did, QString email, QString password, QString userAgent);
    QCoro::Task<CheckIfUserExistsParams> verifyEmail(QString email);
    QCoro::Task<bool> sendEmailRecoverPassword(QString email);
    QCoro::Task<bool> sendEmailVerification();
    // Both arguments are QString and the new password comes first, so a swapped call still
    // compiles.
    QCoro::Task<bool> redefinePassword(QString newPassword, QString currentPassword);
    QCoro::Task<User> newRefreshToken();
};

}  // namespace velmar
