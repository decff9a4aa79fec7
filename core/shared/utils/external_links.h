#pragma once

#include <QString>

namespace velmar::links {

// Links to outside services, built on the deployment's addresses. Each answers an empty text
// when the configured address is not http or https, so a bad setting never opens anything else.

// The messaging service's click-to-chat link for a phone (its digits) with a prefilled text;
// empty too when the phone has no digits.
QString whatsapp(const QString& phone, const QString& text);

// The web map at a point, zoomed on the street ("/maps/@lat,lng,18.29z").
QString mapAt(const QString& latitude, const QString& longitude);
// The web map searching an address text ("/maps/place/<text>").
QString mapOf(const QString& addressText);

}  // namespace velmar::links
