/*
 * Holds the text rules of the journey forms: which missing field to report, how the order buttons
 * step a number, and how a typed number is read for sending.
 */
#include "dashboard/features/journey/journey_form_rules.h"

#include "core/shared/domain/failure.h"

namespace velmar::journey {

std::optional<QString> missingTitleOrDescription(const QString& title, const QString& description) {
    if (title.isEmpty()) return QStringLiteral("Por favor, informe um título válido");
    if (description.isEmpty()) return QStringLiteral("Por favor, informe uma descrição válida");
    return std::nullopt;
}

namespace detail_journey_form_rules {
qint64 orderValue(const QString& text) {
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    // The fallback makes plus turn "" or "abc" into "2", while " 7 " is trimmed and becomes "8".
    return ok ? value : 1;
}
}  // namespace detail_journey_form_rules

QString orderPlus(const QString& text) { return QString::number(detail_journey_form_rules::orderValue(text) + 1); }

QString orderMinus(const QString& text) {
    const qint64 value = detail_journey_form_rules::orderValue(text);
    // At 1 or below the text comes back as typed: "5" becomes "4", but "abc" stays "abc".
    return value > 1 ? QString::number(value - 1) : text;
}

std::optional<qint64> readTypedInteger(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    // A number too large for 64 bits also fails the conversion and ends here.
    if (!ok) throw Failure(QStringLiteral("número inválido: \"%1\" não é um número inteiro").arg(text));
    return value;
}

}  // namespace velmar::journey
