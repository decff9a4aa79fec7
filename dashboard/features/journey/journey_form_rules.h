#pragma once

#include "core/shared/presenter/state/error_sink.h"

#include <QString>

#include <optional>

namespace velmar::journey {

// The title of every journey form's check and failure dialog.
inline const QString kCheckTitle = QStringLiteral("Verifique todas as informações");

inline presenter::ErrorSink::DialogOptions checkDialog() { return {.title = kCheckTitle}; }

// The first missing field's message: only emptiness counts (a blank passes); none when both are there.
std::optional<QString> missingTitleOrDescription(const QString& title, const QString& description);

// The order buttons: an empty or non-numeric text counts as 1; minus stops at 1.
QString orderPlus(const QString& text);
QString orderMinus(const QString& text);

// An order or day count typed in a field: none when empty; a text that is not an integer
// throws a Failure with the number-format message.
std::optional<qint64> readTypedInteger(const QString& text);

}  // namespace velmar::journey
