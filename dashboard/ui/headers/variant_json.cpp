/*
 * Converts between Json and QVariant by writing the value as text with one JSON library and
 * parsing it with the other.
 */
#include "variant_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace velmar::headers {

QVariant toVariant(const Json& value) {
    // Wrapped, so scalars travel as well as objects and lists.
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(Json{{"v", value}}.dump()));
    return doc.object().value(QLatin1String("v")).toVariant();
}

Json toJson(const QVariant& value) {
    const QJsonValue v = QJsonValue::fromVariant(value);
    // Numbers, strings and an invalid variant stop here, as a QJsonDocument is built from an
    // object or an array.
    if (!v.isObject() && !v.isArray()) return nullptr;
    const QJsonDocument doc = v.isObject() ? QJsonDocument(v.toObject()) : QJsonDocument(v.toArray());
    return Json::parse(doc.toJson(QJsonDocument::Compact).toStdString(), nullptr, false);
}

}  // namespace velmar::headers
