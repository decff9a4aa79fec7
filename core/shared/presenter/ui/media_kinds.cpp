/*
 * Holds what each media kind accepts and derives the picker extensions, hint text and MIME parts
 * from it. allowedTypes is the single source for extensions and types, so a new format is added
 * there; the size limit and the label have their own switches. In each switch Image breaks out to
 * the final return, which makes it the default.
 */
#include "core/shared/presenter/ui/media_kinds.h"

namespace velmar::media {

MediaKind kindFromName(const QString& name) {
    if (name == u"audio") return MediaKind::Audio;
    if (name == u"video") return MediaKind::Video;
    // Any other name, the empty one included, counts as an image.
    return MediaKind::Image;
}

// The tables are static, so the returned reference stays valid. Keys must be lower case, because
// getMediaType lower-cases the extension before comparing.
const std::vector<std::pair<QString, QString>>& allowedTypes(MediaKind kind) {
    static const std::vector<std::pair<QString, QString>> image{
        {QStringLiteral("jpeg"), QStringLiteral("image/jpeg")},
        {QStringLiteral("jpg"), QStringLiteral("image/jpeg")},
        {QStringLiteral("png"), QStringLiteral("image/png")},
        {QStringLiteral("webp"), QStringLiteral("image/webp")}};
    static const std::vector<std::pair<QString, QString>> audio{
        {QStringLiteral("mp3"), QStringLiteral("audio/mpeg")},
        {QStringLiteral("wav"), QStringLiteral("audio/wav")},
        {QStringLiteral("flac"), QStringLiteral("audio/flac")},
        {QStringLiteral("aac"), QStringLiteral("audio/aac")},
        {QStringLiteral("m4a"), QStringLiteral("audio/mp4")}};
    static const std::vector<std::pair<QString, QString>> video{
        {QStringLiteral("mp4"), QStringLiteral("video/mp4")},
        {QStringLiteral("mpeg"), QStringLiteral("video/mpeg")},
        {QStringLiteral("mov"), QStringLiteral("video/quicktime")},
        {QStringLiteral("mkv"), QStringLiteral("video/x-matroska")},
        {QStringLiteral("webm"), QStringLiteral("video/webm")},
        {QStringLiteral("avi"), QStringLiteral("video/x-msvideo")}};
    switch (kind) {
    case MediaKind::Audio: return audio;
    case MediaKind::Video: return video;
    case MediaKind::Image: break;
    }
    return image;
}

QStringList allowedExtensions(MediaKind kind) {
    QStringList out;
    for (const auto& [ext, type] : allowedTypes(kind)) out.append(ext);
    return out;
}

int sizeLimitMb(MediaKind kind) {
    switch (kind) {
    case MediaKind::Audio: return 50;
    case MediaKind::Video: return 100;
    case MediaKind::Image: break;
    }
    return 10;
}

static QString noun(MediaKind kind) {
    switch (kind) {
    case MediaKind::Audio: return QStringLiteral("Áudios");
    case MediaKind::Video: return QStringLiteral("Vídeos");
    case MediaKind::Image: break;
    }
    return QStringLiteral("Imagens");
}

// Audio gives "Áudios de até 50MB".
QString sizeText(MediaKind kind) {
    return noun(kind) + QStringLiteral(" de até ") + QString::number(sizeLimitMb(kind)) + QStringLiteral("MB");
}

QString extensionOf(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // The case is kept: "Foto.JPG" gives "JPG", which getMediaType still matches.
    return dot < 0 ? fileName : fileName.mid(dot + 1);
}

std::pair<QString, QString> getMediaType(MediaKind kind, const QString& extension) {
    const QString key = extension.toLower();
    for (const auto& [ext, type] : allowedTypes(kind)) {
        if (ext == key) {
            const qsizetype slash = type.indexOf(u'/');
            // For "image/jpeg" the slash is at 5, so left(5) gives "image" and mid(6) gives
            // "jpeg".
            return {type.left(slash), type.mid(slash + 1)};
        }
    }
    // Also reached by an extension of another kind, such as "mp3" looked up as Image.
    return {QStringLiteral("application"), QStringLiteral("octet-stream")};
}

}  // namespace velmar::media
