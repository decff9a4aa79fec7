/*
 * Lists notifications for one of two audiences and opens the link a row carries. The audience is
 * kept both as a property and as a parent filter of the list; the fetch reads only the filter, so
 * the two have to change together. Each loaded record becomes a row through rowOf, and openLink
 * later reads the link back from that row's map.
 */
#include "core/_app/user/notifications/notifications_page_controller.h"

#include "core/_app/user/member/member_labels.h"

#include "core/features/apis/api.h"
#include "core/features/apis/notification_api.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/configs/globals.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

namespace velmar::member {

using presenter::PageRequest;
using presenter::PageResult;

namespace {
// The constructor and the setter write the filter under this key and the fetch reads it.
const QString kAudienceKey = QStringLiteral("audience");

// A missing or unknown audience falls to the church branch. The member or church id is read at
// each fetch, and the two calls take the offset in different positions.
QCoro::Task<PageResult> fetchNotifications(PageRequest request) {
    ListResponse<NotificationEntity> page;
    if (request.filters.value(kAudienceKey).toString() == QStringLiteral("user")) {
        auto call = Api::notification().listByUser(request.offset, MemberListPage::userId());
        page = co_await std::move(call);
    } else {
        auto call = Api::notification().listByChurch(ChurchSMStore::instance()->currentId(), request.offset);
        page = co_await std::move(call);
    }
    co_return memberPage(page, &NotificationsPageController::rowOf);
}

QString avatarKindName(NotificationAvatar::Kind kind) {
    switch (kind) {
    case NotificationAvatar::Image: return QStringLiteral("image");
    case NotificationAvatar::Logo: return QStringLiteral("logo");
    // An icon, or a value outside the enum, ends as "icon" below.
    case NotificationAvatar::Icon: break;
    }
    return QStringLiteral("icon");
}
}  // namespace

NotificationsPageController::NotificationsPageController(QObject* parent)
    : MemberListPage({.moduleSegment = QStringLiteral("notifications"),
                      .emptyTexts = {QStringLiteral("Você ainda não recebeu nenhuma notificação. Quando receber, você verá aqui.")},
                      .fetch = fetchNotifications},
                     {}, parent) {
    list()->setLoadingOverlay(true);
    // The starting audience is set here because setAudience returns early when the route also says
    // "user", which would leave the filter unset.
    list()->setParentFilter(kAudienceKey, m_audience);
}

void NotificationsPageController::setAudience(const QString& audience) {
    if (m_audience == audience) return;
    m_audience = audience;
    // The filter is updated before the signal, so handlers already find the list on the new
    // audience.
    list()->setParentFilter(kAudienceKey, m_audience);
    emit audienceChanged();
}

// Title and description count as present only when something is left after trimming: "  " gives
// false.
QVariant NotificationsPageController::rowOf(const NotificationEntity& n) {
    const NotificationAvatar avatar = notificationAvatar(n);
    return memberRow(n, {{QStringLiteral("avatarKind"), avatarKindName(avatar.kind)},
                         {QStringLiteral("avatarSource"), avatar.source},
                         {QStringLiteral("hasTitle"), !n.title.value_or(QString()).trimmed().isEmpty()},
                         {QStringLiteral("hasDescription"), !n.description.value_or(QString()).trimmed().isEmpty()},
                         {QStringLiteral("createdText"), QzFormat::convertDate(n.createdAt, QStringLiteral("dd/MM/yyyy - HH:mm"))}});
}

void NotificationsPageController::openLink(int row) {
    const QString link = list()->model()->get(row).value(QStringLiteral("link")).toString().trimmed();
    // The trimmed link alone decides the case; None leaves the page as it is.
    switch (notificationLinkAction(link)) {
    case NotificationLinkAction::None: return;
    case NotificationLinkAction::OpenOutside:
        run(
            [link]() -> QCoro::Task<void> {
                auto call = embedding::channel(QString::fromLatin1(plugins::names::kLinkOpener))
                                ->invokeMethod(QStringLiteral("launch"), QVariantMap{{QStringLiteral("url"), link}});
                co_await std::move(call);
            },
            {.presentation = Presentation::Silent, .setsBusy = false});
        return;
    case NotificationLinkAction::Navigate:
        run(
            [link]() -> QCoro::Task<void> {
                // The opened page's result is awaited and dropped, so nothing is folded back into
                // the list from here.
                auto opening = navigatorKey()->pushForResult(link);
                co_await std::move(opening);
            },
            {.presentation = Presentation::Silent, .setsBusy = false});
        return;
    }
}

}  // namespace velmar::member

#include "moc_notifications_page_controller.cpp"
