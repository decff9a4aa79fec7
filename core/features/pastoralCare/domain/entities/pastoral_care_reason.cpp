/*
 * Maps the reasons to their stored names and Portuguese labels and back, all from one table. Going
 * from a member to its text is an index into the table; going from text to a member is a scan over
 * it.
 */
#include "core/features/pastoralCare/domain/entities/pastoral_care_reason.h"

namespace velmar {

namespace {
struct ReasonRow {
    PastoralCareReason reason;
    const char* name;
    const char* label;
};
// One row per member, in declaration order.
constexpr ReasonRow kPastoralCareReasonRows[] = {
    {PastoralCareReason::family, "family", "Família"},
    {PastoralCareReason::work, "work", "Trabalho"},
    {PastoralCareReason::marriage, "marriage", "Casamento"},
    {PastoralCareReason::spiritual, "spiritual", "Espiritual"},
    {PastoralCareReason::finances, "finances", "Finanças"},
    {PastoralCareReason::health, "health", "Saúde"},
    {PastoralCareReason::ministerial, "ministerial", "Ministerial"},
    {PastoralCareReason::grief, "grief", "Luto"},
    {PastoralCareReason::counseling, "counseling", "Aconselhamento"},
    {PastoralCareReason::addictionRecovery, "addictionRecovery", "Recuperação de Dependência"},
    {PastoralCareReason::others, "others", "Outros"},
};
// The enum value is the row index: grief is 7 and finds the eighth row. A member added without its
// row in the same place would shift the labels or read past the table.
const ReasonRow& pastoralCareReasonRow(PastoralCareReason reason) {
    return kPastoralCareReasonRows[static_cast<int>(reason)];
}
}  // namespace

const QList<PastoralCareReason>& pastoralCareReasonValues() {
    // Built once on first use, so the returned reference stays valid for later callers.
    static const QList<PastoralCareReason> values = [] {
        QList<PastoralCareReason> out;
        for (const ReasonRow& row : kPastoralCareReasonRows) out << row.reason;
        return out;
    }();
    return values;
}

QString memberName(PastoralCareReason reason) { return QString::fromLatin1(pastoralCareReasonRow(reason).name); }

QString enumToString(PastoralCareReason reason) { return QStringLiteral("PastoralCareReason.") + memberName(reason); }

// The labels hold accented letters, hence UTF-8 here and Latin-1 for the plain names.
QString label(PastoralCareReason reason) { return QString::fromUtf8(pastoralCareReasonRow(reason).label); }

QString shortLabel(PastoralCareReason reason) {
    return reason == PastoralCareReason::addictionRecovery ? QStringLiteral("Recuperação") : label(reason);
}

// Takes the bare name only: "grief" matches, "Grief" and "PastoralCareReason.grief" do not.
std::optional<PastoralCareReason> stringToPastoralCareReason(const QString& text) {
    for (const ReasonRow& row : kPastoralCareReasonRows)
        if (text == QLatin1String(row.name)) return row.reason;
    return std::nullopt;
}

// "grief" gives "Luto".
QString pastoralCareReasonLabel(const QString& stored) {
    const auto reason = stringToPastoralCareReason(stored);
    return reason ? label(*reason) : stored;
}

QString pastoralCareReasonShortLabel(const QString& stored) {
    const auto reason = stringToPastoralCareReason(stored);
    return reason ? shortLabel(*reason) : stored;
}

}  // namespace velmar
