#pragma once

#include <QString>
#include <QUrl>

namespace velmar::media {

// What the video field makes of an address before any request.
struct VideoLink {
    enum class Kind {
        Direct,   // not a YouTube link: checked by its content type
        YouTube,  // a YouTube link with a video id: checked through oEmbed
        Refused,  // a live link, or a YouTube link without an id: invalid without a request
    };
    Kind kind = Kind::Direct;
    QString videoId;
};

// YouTube watch links ("youtube.com/watch") and short links ("youtu.be/"); a link naming
// "live" anywhere is refused. The id is the "v" parameter of a watch link, else the last
// "/" piece up to any "?".
VideoLink parseVideoLink(const QString& address);

// The oEmbed request (at the video-check address of the deployment settings) for the
// canonical watch address of an id, in JSON form.
QUrl youTubeOEmbedUrl(const QString& videoId);

// A content type that begins with one of the media types (prefix match, case-insensitive).
bool contentTypeMatches(const QString& contentType, const QStringList& mediaTypes);

}  // namespace velmar::media
