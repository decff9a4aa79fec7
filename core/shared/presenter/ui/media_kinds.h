#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace velmar::media {

enum class MediaKind { Image, Audio, Video };

// "image", "audio" or "video"; anything else is an image.
MediaKind kindFromName(const QString& name);

// The accepted extensions, in order, with the media type sent for each.
const std::vector<std::pair<QString, QString>>& allowedTypes(MediaKind kind);
QStringList allowedExtensions(MediaKind kind);

// The size shown to the user in megabytes (10, 50, 100) and its notice ("Imagens de até
// 10MB"). Display only: the service decides what it accepts.
int sizeLimitMb(MediaKind kind);
QString sizeText(MediaKind kind);

// The part of the name after its last "." (the whole name when it has none).
QString extensionOf(const QString& fileName);

// The extension's media type split at "/" (looked up lower-cased); unknown extensions give
// "application" and "octet-stream".
std::pair<QString, QString> getMediaType(MediaKind kind, const QString& extension);

}  // namespace velmar::media
