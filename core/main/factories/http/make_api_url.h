#pragma once

#include "core/shared/utils/json_readers.h"

#include <QByteArray>
#include <QString>

namespace velmar {

// Gateway base + path + "?origin=app" + "&name=value" per parameter, in order. A list gives
// name[0]=..., name[1]=...; null is "null"; values are URI-component encoded, names are not.
QString makeApiUrl(const QString& path, const Json& params = Json::object());

// A whole address outside the gateway (the pre-signed upload address) with the same
// convention. Values are encoded here too, and a query the address already has is kept, so
// a file name cannot rewrite the signed query.
QString makeApiUrlExternal(const QString& url, const Json& params = Json::object());

// URI-component encoding of the UTF-8 bytes: letters, digits and - _ . ! ~ * ' ( ) stay.
QByteArray encodeUriComponent(const QByteArray& utf8);
// The text form of a parameter value ("null", "true", 12, a map's JSON text).
std::string parameterText(const Json& value);

}  // namespace velmar
