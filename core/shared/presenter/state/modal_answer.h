#pragma once

#include <QJSValue>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace velmar::presenter {

// What a modal page closed with, as plain Qt values: a value that went through QML (a sheet's
// result, a picker's selection) reaches C++ wrapped in a QJSValue.
inline QVariant plainAnswer(const QVariant& answer) {
    return answer.metaType() == QMetaType::fromType<QJSValue>() ? answer.value<QJSValue>().toVariant() : answer;
}

// The map a modal page closed with, or nothing when it was dismissed.
inline std::optional<QVariantMap> answerMap(const QVariant& answer) {
    const QVariant plain = plainAnswer(answer);
    if (plain.metaType() != QMetaType::fromType<QVariantMap>()) return std::nullopt;
    return plain.toMap();
}

}  // namespace velmar::presenter
