#pragma once

#include "core/shared/utils/json_readers.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <stdexcept>

namespace velmar {

// A token that is not a well-formed JSON web token.
class JwtFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the expiry of a session token. Only the payload claim "exp" (seconds since the
// epoch) is read; the signature is the service's business.
class JwtDecoder {
public:
    // Throws JwtFormatError "Invalid token" (not three parts) or "Invalid payload".
    static Json decode(const QString& token);
    static std::optional<QDateTime> getDate(const QString& token);
    // No expiry: never expired. Expired only strictly after the expiry instant.
    static bool isExpired(const QString& token);
    static bool isExpired(const QString& token, const QDateTime& now);
};

}  // namespace velmar
