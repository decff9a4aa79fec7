/*
 * Sorts typed video addresses, builds the request that checks a YouTube video and compares content
 * types. Nothing here touches the network: the caller sends the requests and passes the answer's
 * content type back in.
 */
#include "core/shared/presenter/ui/video_link.h"

#include "core/shared/configs/deployment_settings.h"

#include <QStringList>
#include <QUrlQuery>

namespace velmar::media {

namespace {
// The host names and paths that mark YouTube links.
constexpr auto kWatchPath = "youtube.com/watch";
constexpr auto kShortHost = "youtu.be/";
constexpr auto kWatchBase = "https://www.youtube.com/watch?v=";
}  // namespace

VideoLink parseVideoLink(const QString& address) {
    const bool watch = address.contains(QLatin1String(kWatchPath));
    const bool shortLink = address.contains(QLatin1String(kShortHost));
    // The default value is Direct, leaving the address to the content type check.
    if (!watch && !shortLink) return {};
    if (address.contains(QLatin1String("live"))) return {VideoLink::Kind::Refused, {}};
    QString id;
    if (watch) {
        // Without a "?" the id stays empty and is refused below.
        const qsizetype q = address.indexOf(u'?');
        if (q >= 0) id = QUrlQuery(address.mid(q + 1)).queryItemValue(QStringLiteral("v"), QUrl::FullyDecoded);
    } else {
        // For "youtu.be/abc?t=5" the last piece is "abc?t=5", cut to "abc".
        QString last = address.section(u'/', -1);
        const qsizetype q = last.indexOf(u'?');
        if (q >= 0) last.truncate(q);
        id = last;
    }
    if (id.trimmed().isEmpty()) return {VideoLink::Kind::Refused, {}};
    return {VideoLink::Kind::YouTube, id};
}

QUrl youTubeOEmbedUrl(const QString& videoId) {
    QUrl url{DeploymentSettings::videoCheckUrl()};
    QUrlQuery query;
    // Encoded beforehand so that the inner "?" and "=" stay part of this one value.
    query.addQueryItem(QStringLiteral("url"),
                       QString::fromLatin1(QUrl::toPercentEncoding(QLatin1String(kWatchBase) + videoId)));
    query.addQueryItem(QStringLiteral("format"), QStringLiteral("json"));
    url.setQuery(query);
    return url;
}

bool contentTypeMatches(const QString& contentType, const QStringList& mediaTypes) {
    const QString value = contentType.trimmed().toLower();
    if (value.isEmpty()) return false;
    for (const QString& type : mediaTypes)
        if (value.startsWith(type.toLower())) return true;
    return false;
}

}  // namespace velmar::media
