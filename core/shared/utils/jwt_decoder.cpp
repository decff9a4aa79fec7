/*
 * Takes the payload out of a dot-separated token and answers questions about its expiry. decode
 * turns the middle part into a JSON object, getDate takes "exp" from that object, and isExpired
 * compares the result with a given moment. A JwtFormatError thrown by decode passes through the
 * other two to the caller.
 */
#include "core/shared/utils/jwt_decoder.h"

#include <QByteArray>

namespace velmar {

Json JwtDecoder::decode(const QString& token) {
    const QStringList parts = token.split(QLatin1Char('.'));
    if (parts.size() != 3) throw JwtFormatError("Invalid token");
    QByteArray payload = parts.at(1).toLatin1();
    // Base64url's '-' and '_' become the standard '+' and '/', and the stripped padding is
    // restored: 10 characters get two '='.
    payload.replace('-', '+').replace('_', '/');
    while (payload.size() % 4 != 0) payload.append('=');
    const auto decoded = QByteArray::fromBase64Encoding(payload, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) throw JwtFormatError("Invalid payload");
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next check
    // reports.
    Json map = Json::parse(decoded.decoded.constBegin(), decoded.decoded.constEnd(), nullptr, false);
    if (map.is_discarded() || !map.is_object()) throw JwtFormatError("Invalid payload");
    return map;
}

std::optional<QDateTime> JwtDecoder::getDate(const QString& token) {
    const Json payload = decode(token);
    const auto it = payload.find("exp");
    if (it == payload.end() || it->is_null()) return std::nullopt;
    if (!it->is_number()) throw JwtFormatError("Invalid payload");
    const double seconds = it->get<double>();
    // The fraction is cut off before scaling: 1700000000.9 gives 1700000000000 ms.
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(seconds) * 1000, Qt::UTC);
}

bool JwtDecoder::isExpired(const QString& token) { return isExpired(token, QDateTime::currentDateTimeUtc()); }

bool JwtDecoder::isExpired(const QString& token, const QDateTime& now) {
    const std::optional<QDateTime> expiry = getDate(token);
    return expiry && now > *expiry;
}

}  // namespace velmar
