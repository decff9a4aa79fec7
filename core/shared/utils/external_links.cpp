#include "core/shared/utils/external_links.h"

#include "core/shared/configs/deployment_settings.h"
#include "core/shared/utils/valid.h"

#include <QUrl>
#include <QUrlQuery>

namespace velmar::links {

namespace detail_external_links {
// The setting without its trailing "/", or empty when it is not a web address.
QString webBase(const QString& setting) {
    QString base = setting.trimmed();
    while (base.endsWith(u'/')) base.chop(1);
    return Valid::isValidUrl(base) ? base : QString();
}

QString digitsOnly(const QString& text) {
    QString out;
    for (QChar c : text)
        if (c.isDigit() && c.unicode() < 128) out += c;
    return out;
}

// One path segment: "/", "?" and "#" in a value must not change where the link goes.
QString segment(const QString& value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); }

QString mapLink(const QString& path) {
    const QString base = webBase(DeploymentSettings::mapsUrl());
    if (base.isEmpty()) return {};
    return QUrl(base + path, QUrl::StrictMode).toString(QUrl::FullyEncoded);
}
}  // namespace detail_external_links

QString whatsapp(const QString& phone, const QString& text) {
    const QString base = detail_external_links::webBase(DeploymentSettings::whatsappSendUrl());
    const QString digits = detail_external_links::digitsOnly(phone);
    if (base.isEmpty() || digits.isEmpty()) return {};
    QUrl url(base);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("phone"), digits);
    // "+" and "&" in the text are data, not query syntax.
    query.addQueryItem(QStringLiteral("text"), QString::fromLatin1(QUrl::toPercentEncoding(text)));
    url.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return url.toString(QUrl::FullyEncoded);
}

QString mapAt(const QString& latitude, const QString& longitude) {
    using detail_external_links::segment;
    return detail_external_links::mapLink(QStringLiteral("/maps/@") + segment(latitude.trimmed()) + u',' +
                                          segment(longitude.trimmed()) + QStringLiteral(",18.29z"));
}

QString mapOf(const QString& addressText) {
    return detail_external_links::mapLink(QStringLiteral("/maps/place/") + detail_external_links::segment(addressText));
}

}  // namespace velmar::links
