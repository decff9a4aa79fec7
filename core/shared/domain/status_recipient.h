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

// The member a service text names (plain or full form); `suspended` / `company` otherwise.
StatusRecipient getStatusRecipient(const QString& text);
StatusTypeRecipient getStatusTypeRecipient(const QString& text);

// How a record's text form prints the members.
inline QString recordText(StatusRecipient value) { return toString(value); }
inline QString recordText(StatusTypeRecipient value) { return toString(value); }

}  // namespace velmar
