#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace velmar {

// Why a pastoral-care meeting took place, in the order of the reason dropdown. A record
// stores the member's name ("addictionRecovery") in its `reason` text.
enum class PastoralCareReason {
    family, work, marriage, spiritual, finances, health, ministerial, grief, counseling, addictionRecovery, others
};

const QList<PastoralCareReason>& pastoralCareReasonValues();
// "addictionRecovery"
QString memberName(PastoralCareReason reason);
// "PastoralCareReason.addictionRecovery"
QString enumToString(PastoralCareReason reason);
// "Recuperação de Dependência": the label of the details and list pages.
QString label(PastoralCareReason reason);
// "Recuperação": the shorter label of the filter chips and the report legends.
QString shortLabel(PastoralCareReason reason);
// The member named exactly by the text (case matters); none when no member is.
std::optional<PastoralCareReason> stringToPastoralCareReason(const QString& text);
// The label of a stored reason text; a text that names no member is shown as it is.
QString pastoralCareReasonLabel(const QString& stored);
QString pastoralCareReasonShortLabel(const QString& stored);

}  // namespace velmar
