#pragma once

#include "core/features/_notification/domain/entities/notification_entity.h"
#include "core/features/people/domain/entities/people.h"

#include <QString>

namespace velmar::member {

// `lead` followed by the value, or "" when the value is blank, so a joining word ("em ", " para ",
// "de ", "Feito na ") never ends a line.
QString ledValue(const QString& lead, const QString& value);

// The visibility a chip label stands for: "Público" is public, every other label private.
bool convertFilterToVisibility(const QString& label);

// The label of a link's status or role code ("accepted" → "Ativo", "visitor" → "Visitante");
// any other text as it is.
QString convertRoleUser(const QString& code);

// The status line of a church link, as its row and its details show it.
QString connectionStatusLine(const People& link);
// A pending link with a security code of at least 6 characters is the member's own request,
// waiting for the church; without one it is the church's invitation.
bool connectionAwaitsChurch(const People& link);
// Logos of 6 characters or fewer are no address.
bool connectionShowsLogo(const Church& church);

// What a notification's avatar draws: a network image, the product logo or an icon by name.
struct NotificationAvatar {
    enum Kind { Image, Logo, Icon };
    Kind kind = Icon;
    QString source;  // the image's address or the icon's name
    bool operator==(const NotificationAvatar&) const = default;
};
NotificationAvatar notificationAvatar(const NotificationEntity& notification);

// What a tap on a notification's link does: web addresses open outside, in-app paths only when
// a route takes them (never signing out or the redirect page); anything else does nothing.
enum class NotificationLinkAction { None, OpenOutside, Navigate };
NotificationLinkAction notificationLinkAction(const QString& link);

}  // namespace velmar::member
