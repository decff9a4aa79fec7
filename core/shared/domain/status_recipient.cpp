/*
 * Turns the two recipient enums into text and back. Writing goes through memberName, to which
 * toString adds the type name and a dot. Reading hands the text, a fallback member and the full
 * list of members to Utils::enumFromString, so a new enumerator has to be added both to the name
 * mapping and to its list.
 */
#include "core/shared/domain/status_recipient.h"

#include "core/shared/utils/enum_from_string.h"

namespace velmar {

QString memberName(StatusRecipient value) {
    switch (value) {
    case StatusRecipient::registration: return QStringLiteral("registration");
    case StatusRecipient::affiliation: return QStringLiteral("affiliation");
    case StatusRecipient::active: return QStringLiteral("active");
    case StatusRecipient::refused: return QStringLiteral("refused");
    case StatusRecipient::suspended: return QStringLiteral("suspended");
    case StatusRecipient::blocked: return QStringLiteral("blocked");
    case StatusRecipient::inactive: return QStringLiteral("inactive");
    }
    // Reached only by a value outside the enumerators, such as one cast from a number; toString
    // then yields just the prefix with its dot.
    return {};
}

QString memberName(StatusTypeRecipient value) {
    // Whatever is not individual is named company, the same member that parsing falls back to.
    return value == StatusTypeRecipient::individual ? QStringLiteral("individual") : QStringLiteral("company");
}

QString toString(StatusRecipient value) { return QStringLiteral("StatusRecipient.") + memberName(value); }
QString toString(StatusTypeRecipient value) { return QStringLiteral("StatusTypeRecipient.") + memberName(value); }

const QList<StatusRecipient>& statusRecipientValues() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const QList<StatusRecipient> values{StatusRecipient::registration, StatusRecipient::affiliation,
                                               StatusRecipient::active,       StatusRecipient::refused,
                                               StatusRecipient::suspended,    StatusRecipient::blocked,
                                               StatusRecipient::inactive};
    return values;
}

const QList<StatusTypeRecipient>& statusTypeRecipientValues() {
    static const QList<StatusTypeRecipient> values{StatusTypeRecipient::individual, StatusTypeRecipient::company};
    return values;
}

StatusRecipient getStatusRecipient(const QString& text) {
    return Utils::enumFromString(text, StatusRecipient::suspended, statusRecipientValues());
}

StatusTypeRecipient getStatusTypeRecipient(const QString& text) {
    return Utils::enumFromString(text, StatusTypeRecipient::company, statusTypeRecipientValues());
}

}  // namespace velmar
