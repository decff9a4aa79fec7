/*
 * Holds one People link, derives the page's texts and flags from it and carries out the decision
 * on it. Every getter reads m_link afresh, so setRecord() needs only one signal to refresh them
 * all. The actions leave m_link alone: they send a request and, once it succeeds, pop the page
 * with a changed copy of the link for the caller to take over.
 */
#include "core/_app/user/connections/connection_details_page_controller.h"

#include "core/_app/user/member/member_labels.h"

#include "core/_app/user/member/member_list_page.h"

#include "core/features/apis/api.h"
#include "core/features/apis/people_api.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/configs/globals.h"

namespace velmar::member {

namespace {
bool isAccepted(const People& link) { return link.status == QStringLiteral("accepted"); }
bool isPending(const People& link) { return link.status == QStringLiteral("pending"); }
}  // namespace

ConnectionDetailsPageController::ConnectionDetailsPageController(QObject* parent) : PageController(parent) {}

void ConnectionDetailsPageController::setRecord(const QVariant& record) {
    // A value that yields no People record becomes an empty link, so the getters always have an
    // object to read.
    m_link = memberRecordOf<People>(record).value_or(People{});
    emit recordChanged();
}

QVariantMap ConnectionDetailsPageController::church() const { return json::toVariant(m_link.church.toMap()).toMap(); }
QString ConnectionDetailsPageController::statusLabel() const { return convertRoleUser(m_link.status); }
QString ConnectionDetailsPageController::statusLine() const { return connectionStatusLine(m_link); }
QString ConnectionDetailsPageController::securityCode() const {
    // approvalCode is dereferenced without a check of its own: connectionAwaitsChurch() must stay
    // false for any link without a code.
    return connectionAwaitsChurch(m_link) ? m_link.approvalCode->trimmed() : QString();
}
bool ConnectionDetailsPageController::awaitsChurch() const { return connectionAwaitsChurch(m_link); }
QString ConnectionDetailsPageController::pendingSinceLine() const {
    return QStringLiteral("Pendente desde ") + QzFormat::convertDate(m_link.createdAt, QStringLiteral("dd/MM/yyyy - HH:mm"));
}
bool ConnectionDetailsPageController::showsLogo() const { return connectionShowsLogo(m_link.church); }

QString ConnectionDetailsPageController::churchSectionLabel() const {
    if (isPending(m_link)) return QStringLiteral("Igreja a ser associada");
    if (isAccepted(m_link)) return QStringLiteral("Enviando dados para");
    // Reached by every status other than pending and accepted, so denied, cancelled and unknown
    // ones share this text.
    return QStringLiteral("Desconectado dessa conexão");
}

QString ConnectionDetailsPageController::dataSectionLabel() const {
    if (isPending(m_link)) return QStringLiteral("Informações a serem enviadas");
    if (isAccepted(m_link)) return QStringLiteral("Dados enviados");
    return QStringLiteral("Dados não disponível nessa conexão");
}

bool ConnectionDetailsPageController::canCancel() const {
    // Links owned by "system" cannot be ended by the member, even while accepted.
    return isAccepted(m_link) && m_link.owner != QStringLiteral("system");
}

void ConnectionDetailsPageController::updateConnection(bool approve) {
    if (!approve) {
        // The current status picks the new one: refusing a pending invitation gives "denied",
        // ending an accepted link gives "cancelled".
        unlinkTo(isAccepted(m_link) ? QStringLiteral("cancelled") : QStringLiteral("denied"));
        return;
    }
    // Copied so that the request and its result do not depend on m_link, which setRecord() may
    // replace in the meantime.
    const QString id = m_link.id;
    const Church church = m_link.church;
    run(
        [id, church](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto call = Api::people().link(id);
            const People linked = co_await guard(std::move(call));
            // The reply need not carry the whole church.
            navigatorKey()->popWithResult(QVariant::fromValue(linked.copyWith({.church = church})));
        },
        RunOptions{.overlay = true});
}

void ConnectionDetailsPageController::cancellConnection() {
    // Same rule as a refusal in updateConnection(); keep the two in step.
    unlinkTo(isAccepted(m_link) ? QStringLiteral("cancelled") : QStringLiteral("denied"));
}

void ConnectionDetailsPageController::unlinkTo(QString status) {
    // The whole link is copied because the popped result is built from it, not from the service's
    // answer.
    const People link = m_link;
    run(
        [link, status](presenter::RequestGuard guard) -> QCoro::Task<void> {
            // A "no" of the service is a failure: the link keeps its status.
            auto call = Api::people().unlink(link.id);
            co_await guard(std::move(call));
            // The new status is set only on this copy. The request carries nothing but the id, so
            // status tells the caller what to show and is not sent to the service.
            navigatorKey()->popWithResult(QVariant::fromValue(link.copyWith({.status = status})));
        },
        RunOptions{.overlay = true});
}

}  // namespace velmar::member

#include "moc_connection_details_page_controller.cpp"
