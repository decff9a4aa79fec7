/*
 * Turns publishing records into the maps that list rows and cards display. Each rowOf starts from
 * the record's own map and inserts the display keys over it, so an inserted key replaces a record
 * key of the same name. The page fetch and result templates in the header pick the overload by
 * record type, so a new record type needs its own rowOf before they compile.
 */
#include "dashboard/features/publishing/publishing_rows.h"

#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/valid.h"

namespace velmar::publishing {

namespace detail_publishing_rows {
QVariantMap mapOf(const Json& map) { return json::toVariant(map).toMap(); }
// An absent address and one that Valid::text refuses both count as no image.
bool shows(const std::optional<QString>& address) { return address && Valid::text(*address); }
}  // namespace detail_publishing_rows

namespace dr = detail_publishing_rows;

QString updatedLine(const QString& updatedAt) {
    return QStringLiteral("Atualizado em ") + QzFormat::convertDate(updatedAt, QStringLiteral("dd/MM/yyyy - HH:mm"));
}

QVariantMap rowOf(const News& news) {
    QVariantMap row = dr::mapOf(news.toMap());
    row.insert(QStringLiteral("hasImage"), dr::shows(news.image));
    row.insert(QStringLiteral("secondLine"), news.content);
    row.insert(QStringLiteral("updatedText"), updatedLine(news.updatedAt));
    return row;
}

QVariantMap rowOf(const BannerHighlight& banner) {
    QVariantMap row = dr::mapOf(banner.toMap());
    row.insert(QStringLiteral("hasImage"), Valid::text(banner.image));
    row.insert(QStringLiteral("secondLine"), banner.link.value_or(QString()));
    // The fallback text replaces only an absent link; a link that is present but empty stays
    // empty.
    row.insert(QStringLiteral("cardLine"), banner.link.value_or(QStringLiteral("Nenhum link definido.")));
    return row;
}

QVariantMap rowOf(const Billboard& billboard) {
    QVariantMap row = dr::mapOf(billboard.toMap());
    row.insert(QStringLiteral("hasImage"), false);
    row.insert(QStringLiteral("secondLine"), billboard.description);
    row.insert(QStringLiteral("updatedText"), updatedLine(billboard.updatedAt));
    return row;
}

QVariantMap rowOf(const Download& download) {
    QVariantMap row = dr::mapOf(download.toMap());
    row.insert(QStringLiteral("hasImage"), dr::shows(download.cover));
    // The cover goes under the "image" key, with an empty string in place of an absent one.
    row.insert(QStringLiteral("image"), download.cover.value_or(QString()));
    row.insert(QStringLiteral("secondLine"), download.description);
    row.insert(QStringLiteral("cardLine"), download.description.trimmed());
    return row;
}

}  // namespace velmar::publishing
