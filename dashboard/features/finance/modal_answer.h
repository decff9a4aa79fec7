#pragma once

#include <QJSValue>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace velmar::finance {

// The map a modal page closed with, or nothing when it was dismissed. A map that went through
// QML (the sheet's result, the dialog's value) reaches C++ wrapped in a QJSValue.
inline std::optional<QVariantMap> answerMap(const QVariant& answer) {
    const QVariant plain = answer.metaType() == QMetaType::fromType<QJSValue>() ? answer.value<QJSValue>().toVariant() : answer;
    if (plain.metaType() != QMetaType::fromType<QVariantMap>()) return std::nullopt;
    return plain.toMap();
}

}  // namespace velmar::finance
