/*
 * Pure wording and decision helpers for the member pages: codes and dates become display lines,
 * and notifications become an avatar or a tap action. The functions keep no changing state and do
 * not navigate themselves; notificationLinkAction only asks the navigator whether a route exists
 * and leaves acting on the answer to its caller.
 */
#include "core/_app/user/member/member_labels.h"

#include "core/shared/utils/qz_format.h"
#include "core/shared/configs/navigator_key.h"

#include <QHash>
#include <QUrl>

namespace velmar::member {

namespace {
const QString kDateTimePattern = QStringLiteral("dd/MM/yyyy - HH:mm");

bool blank(const std::optional<QString>& text) { return !text || text->trimmed().isEmpty(); }
}  // namespace

// The comparison is exact, so "público" in lower case counts as private.
bool convertFilterToVisibility(const QString& label) { return label == QStringLiteral("Público"); }

QString ledValue(const QString& lead, const QString& value) {
    // Only the value is trimmed; the lead keeps its trailing space. "em " with " Central " gives
    // "em Central", and with "   " gives "".
    const QString shown = value.trimmed();
    return shown.isEmpty() ? QString() : lead + shown;
}

QString convertRoleUser(const QString& code) {
    static const QHash<QString, QString> labels{
        {QStringLiteral("pending"), QStringLiteral("Pendente")},
        {QStringLiteral("accepted"), QStringLiteral("Ativo")},
        {QStringLiteral("denied"), QStringLiteral("Negado")},
        {QStringLiteral("cancelled"), QStringLiteral("Cancelado")},
        {QStringLiteral("admin"), QStringLiteral("Administrador")},
        {QStringLiteral("member"), QStringLiteral("Membro")},
        {QStringLiteral("visitor"), QStringLiteral("Visitante")},
        {QStringLiteral("attendee"), QStringLiteral("Frequentador")},
    };
    // The code doubles as the fallback, so an unknown one is shown unchanged instead of as an
    // empty label.
    return labels.value(code, code);
}

QString connectionStatusLine(const People& link) {
    // An accepted link shows its role and no date; without a role it reads as a plain member.
    if (link.status == QStringLiteral("accepted"))
        return link.role.isEmpty() ? QStringLiteral("Membro") : convertRoleUser(link.role);
    if (link.status == QStringLiteral("pending"))
        return QStringLiteral("Pendente desde ") + QzFormat::convertDate(link.createdAt, kDateTimePattern);
    // Every remaining status is dated by its last update, unlike a pending one, which is dated by
    // its creation. "denied" gives "Negado - " and then the date.
    return convertRoleUser(link.status) + QStringLiteral(" - ") + QzFormat::convertDate(link.updatedAt, kDateTimePattern);
}

bool connectionAwaitsChurch(const People& link) {
    // Looks at the code alone, not at link.status, so the caller must already know that the link
    // is pending. Surrounding spaces do not count: "12345 " has five characters and fails.
    return link.approvalCode && link.approvalCode->trimmed().size() >= 6;
}

bool connectionShowsLogo(const Church& church) { return church.logo && church.logo->size() > 6; }

NotificationAvatar notificationAvatar(const NotificationEntity& n) {
    const QString icon = n.icon.value_or(QString());
    if (icon == QStringLiteral("userAvatar") && n.user && !blank(n.user->avatar))
        return {NotificationAvatar::Image, *n.user->avatar};
    if (icon == QStringLiteral("churchLogo") && n.church && !blank(n.church->logo))
        return {NotificationAvatar::Image, *n.church->logo};
    // Must come before the general test below, which would otherwise take "system" for an icon
    // name.
    if (icon == QStringLiteral("system")) return {NotificationAvatar::Logo, {}};
    if (!icon.trimmed().isEmpty()) return {NotificationAvatar::Icon, icon};
    return {NotificationAvatar::Icon, QStringLiteral("EvaIcons.bellOutline")};
}

NotificationLinkAction notificationLinkAction(const QString& link) {
    const QString text = link.trimmed();
    if (text.isEmpty()) return NotificationLinkAction::None;
    // Strict parsing makes a malformed address invalid instead of repairing it, so it cannot be
    // opened outside.
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QStringLiteral("http") || scheme == QStringLiteral("https")) && !url.host().isEmpty())
        return NotificationLinkAction::OpenOutside;
    // Other schemes end here because they lack the leading slash. "//host/page" has one but names
    // another host, so it is refused as an in-app path.
    if (!text.startsWith(QLatin1Char('/')) || text.startsWith(QStringLiteral("//"))) return NotificationLinkAction::None;
    // Query and fragment are cut off before the path is compared: "/u/1?tab=2#top" becomes "/u/1".
    const QString path = text.section(QLatin1Char('?'), 0, 0).section(QLatin1Char('#'), 0, 0);
    // Dropping one final slash makes "/redirect/" match the exclusion below like "/redirect"; the
    // length test keeps "/" itself from becoming empty.
    const QString trimmedPath = path.size() > 1 && path.endsWith(QLatin1Char('/')) ? path.chopped(1) : path;
    if (trimmedPath == QStringLiteral("/auth/user/logout") || trimmedPath == QStringLiteral("/redirect"))
        return NotificationLinkAction::None;
    // The route lookup gets the path with its final slash, if any; the shortened form serves only
    // the exclusions.
    return NavigatorKey::instance()->hasRoute(path) ? NotificationLinkAction::Navigate : NotificationLinkAction::None;
}

}  // namespace velmar::member
