/*
 * Converts between Qt variants and the core's JSON by writing each value out as text with one
 * library and parsing it with the other.
 */
#include "variant_json.h"

#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonValue>

namespace velmar::church_home {

Json toJson(const QVariant& value) {
    const QJsonValue json = QJsonValue::fromVariant(value);
    if (json.isNull() || json.isUndefined()) return nullptr;
    // QJsonDocument takes only an array or object at its top, so a one-item array carries plain
    // values.
    const QByteArray text = QJsonDocument(QJsonArray{json}).toJson(QJsonDocument::Compact);
    // With exceptions off, unreadable text ends as null below.
    const Json list = Json::parse(text.toStdString(), nullptr, false);
    return list.is_array() && !list.empty() ? list[0] : Json(nullptr);
}

QVariant toVariant(const Json& value) {
    const Json wrapped = Json::array({value});
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(wrapped.dump()));
    return doc.array().isEmpty() ? QVariant() : doc.array().first().toVariant();
}

}  // namespace velmar::church_home
