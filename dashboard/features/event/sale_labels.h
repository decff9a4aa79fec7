#pragma once

#include <QString>

#include <optional>

namespace velmar::event {

// A payment method's label on the sales pages; an unknown code is shown as it is, none as "Inválido".
QString paymentMethodLabel(const std::optional<QString>& code);
// The kit icon of a payment method; unknown codes and none get the generic card outline.
QString paymentMethodIcon(const std::optional<QString>& code);
// "inPerson" → "Pessoalmente", "online" → "Online"; anything else as it is.
QString paymentTypeLabel(const QString& code);
// The closed-sales notice of a ticket type with `remaining` tickets left.
QString remainingTicketsText(qint64 remaining);
}  // namespace velmar::event
