#pragma once

#include <QList>
#include <QString>

namespace velmar {

// Status of the church's payment recipient, in the service's order.
enum class StatusRecipient { registration, affiliation, active, refused, suspended, blocked, inactive };

// Kind of payment recipient.
enum class StatusTypeRecipient { individual, company };

QString memberName(StatusRecipient value);
QString memberName(StatusTypeRecipient value);
// "StatusRecipient.active", "StatusTypeRecipient.company".
QString toString(StatusRecipient value);
QString toString(StatusTypeRecipient value);

const QList<StatusRecipient>& statusRecipientValues();
const QList<StatusTypeRecipient>& statusTypeRecipientValues();

}  // namespace velmar
