/*
 * Turns attendance records into list rows and into the texts of a details page. The list keeps the
 * typed PastoralCare in each row; the details page takes one as its record and derives its texts
 * from that copy whenever they are read, without a request.
 */
#include "core/_app/user/pastoral_care/pastoral_care_user_page_controller.h"

#include "core/_app/user/member/member_labels.h"
#include "core/features/apis/api.h"
#include "core/features/apis/pastoral_care_api.h"
#include "core/features/pastoralCare/domain/entities/pastoral_care_reason.h"
#include "core/shared/utils/qz_format.h"

namespace velmar::member {

using presenter::PageRequest;
using presenter::PageResult;

namespace {
// Shared by the rows and the details page so that both write a date the same way.
const QString kPastoralCareDatePattern = QStringLiteral("dd/MM/yyyy");

QCoro::Task<PageResult> fetchMemberPastoralCare(PageRequest request) {
    auto call = Api::pastoralCare().listByUser(request.offset);
    const ListResponse<PastoralCare> page = co_await std::move(call);
    co_return memberPage(page, &PastoralCareUserPageController::rowOf);
}
}  // namespace

PastoralCareUserPageController::PastoralCareUserPageController(QObject* parent)
    : MemberListPage({.moduleSegment = QStringLiteral("pastoral-care"), .fetch = fetchMemberPastoralCare}, {}, parent) {}

// memberRow inserts these texts after the record's own map, so one of them would replace a record
// field of the same name.
QVariant PastoralCareUserPageController::rowOf(const PastoralCare& care) {
    return memberRow(care, {{QStringLiteral("reasonLabel"), pastoralCareReasonLabel(care.reason)},
                            {QStringLiteral("churchLine"), ledValue(QStringLiteral("Feito na "), care.church.name)},
                            {QStringLiteral("dateText"), QzFormat::convertDate(care.dateOfService, kPastoralCareDatePattern)}});
}

// A value of another type leaves an empty attendance, and the signal is sent in either case.
void PastoralCareDetailsPageController::setRecord(const QVariant& record) {
    m_care = memberRecordOf<PastoralCare>(record).value_or(PastoralCare{});
    emit recordChanged();
}

QString PastoralCareDetailsPageController::reasonLabel() const { return pastoralCareReasonLabel(m_care.reason); }

QString PastoralCareDetailsPageController::dateText() const {
    return QzFormat::convertDate(m_care.dateOfService, kPastoralCareDatePattern);
}

// The number is the size of the list, so an attendance without participants reads "0
// participante(s)".
QString PastoralCareDetailsPageController::participantsLine() const {
    return QString::number(m_care.participants.size()) + QStringLiteral(" participante(s)");
}

QStringList PastoralCareDetailsPageController::participantNames() const {
    QStringList names;
    for (const User& u : m_care.participants) names << u.shownName();
    return names;
}

}  // namespace velmar::member

#include "moc_pastoral_care_user_page_controller.cpp"
