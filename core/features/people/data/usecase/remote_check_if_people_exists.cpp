/*
 * Asks the service whether a person exists and unpacks the signed token it answers with. The
 * token's payload gives the record, and a Base64 JSON block inside it must match a configured
 * offset before the record is returned.
 */
#include "core/features/people/data/usecase/remote_check_if_people_exists.h"

#include "core/shared/configs/deployment_settings.h"
#include "core/shared/utils/jwt_decoder.h"

#include <QByteArray>

namespace velmar {

CheckIfPeopleExistsParams RemoteCheckIfPeopleExists::read(const Json& reply, int offset) {
    const Json& message = envelope::message(reply);
    if (!message.is_string()) throw DataFormatError(QStringLiteral("message"));
    const QString token = json::toQString(message.get<std::string>());
    Json payload;
    try {
        payload = JwtDecoder::decode(token);
    } catch (const JwtFormatError& e) {
        // Rethrown as Failure, so callers need not know the decoder's own error type.
        throw Failure(QString::fromUtf8(e.what()));
    }
    const CheckIfPeopleExistsParams record = CheckIfPeopleExistsParams::fromMap(payload);
    const auto decoded = QByteArray::fromBase64Encoding(record.hash.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Parsing without exceptions: bad Base64 or bad JSON both end as a non-object, rejected below.
    const Json block = decoded ? Json::parse(decoded.decoded.toStdString(), nullptr, false) : Json();
    if (!block.is_object()) throw DataFormatError(QStringLiteral("hash"));
    // Without both numbers there is nothing to test: an unreadable reply, not a "not registered".
    const std::optional<double> request = json::readOptDouble(block, {"request"});
    const std::optional<double> valid = json::readOptDouble(block, {"valid"});
    if (!request || !valid) throw DataFormatError(QStringLiteral("hash"));
    // With request 100 and offset 7, valid must be 107.
    if (*valid != *request + offset) throw Failure(record.documentNumber);
    // The token and the block's "accountCompleted" are added to the payload's record.
    return record.copyWith({.token = token, .userExists = json::readBool(block, {"accountCompleted"})});
}

QCoro::Task<CheckIfPeopleExistsParams> RemoteCheckIfPeopleExists::exec(Json body) const {
    auto call = send(std::move(body));
    const Json reply = co_await std::move(call);
    co_return read(reply, DeploymentSettings::peopleCheckOffset());
}

}  // namespace velmar
