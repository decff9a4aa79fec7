#pragma once

#include "core/shared/utils/json_readers.h"

#include <QString>

namespace velmar {

// The body of the sign-in request. The password arrives already encrypted by the caller.
struct LoginParams {
    QString email;
    QString password;
    QString did;
    QString userAgent;

    Json toMap() const {
        return Json{{"email", email.toStdString()},
                    {"password", password.toStdString()},
                    {"did", did.toStdString()},
                    {"userAgent", userAgent.toStdString()}};
    }
    QString toJson() const { return json::toQString(toMap().dump()); }
    // The password is left out.
    QString toString() const {
        return QStringLiteral("LoginParams(email: %1, did: %2, userAgent: %3)").arg(email, did, userAgent);
    }
    bool operator==(const LoginParams&) const = default;
};

}  // namespace velmar
