/*
 * Keeps one process-wide table of codecs and uses it to name a record, to write it as JSON and to
 * build the redirect link that carries both target and record. Lookup by name goes through the
 * hash, while lookup by meta type walks the table.
 */
#include "core/shared/navigation/record_types.h"

#include <QUrl>

namespace velmar::navigation {

RecordTypes& RecordTypes::instance() {
    static RecordTypes types;
    return types;
}

void RecordTypes::add(Codec codec) {
    // The key is copied out first so that it does not refer into the codec being moved. A second
    // codec under the same name replaces the first.
    const QString name = codec.name;
    m_byName.insert(name, std::move(codec));
}

void RecordTypes::clear() {
    m_byName.clear();
}

const RecordTypes::Codec* RecordTypes::byName(const QString& name) const {
    const auto it = m_byName.constFind(name);
    // The pointer leads into the table, so it must not be kept across add or clear.
    return it == m_byName.constEnd() ? nullptr : &it.value();
}

const RecordTypes::Codec* RecordTypes::byMetaType(QMetaType type) const {
    for (const Codec& codec : m_byName)
        if (codec.metaType == type) return &codec;
    return nullptr;
}

QString RecordTypes::nameOf(const QVariant& record) const {
    if (!record.isValid()) return {};
    if (const Codec* codec = byMetaType(record.metaType())) return codec->name;
    QString name = QString::fromLatin1(record.metaType().name());
    const qsizetype colons = name.lastIndexOf(QLatin1String("::"));
    // Skips both colons: "velmar::News" becomes "News".
    return colons >= 0 ? name.mid(colons + 2) : name;
}

std::optional<QString> RecordTypes::toJson(const QVariant& record) const {
    const Codec* codec = record.isValid() ? byMetaType(record.metaType()) : nullptr;
    if (!codec) return std::nullopt;
    try {
        return codec->toJson(record);
    } catch (...) {
        return std::nullopt;
    }
}

QString redirectLocation(const QString& target, const std::optional<QString>& recordJson) {
    // A target "/news/1?x=2" becomes "/redirect?r=/news/1%3Fx%3D2", so its own query stays inside
    // r.
    QString location = QStringLiteral("/redirect?r=") +
                       QString::fromLatin1(QUrl::toPercentEncoding(target, "/:@!$'()*,;"));
    if (recordJson)
        location += QStringLiteral("&extra=") +
                    QString::fromLatin1(recordJson->toUtf8().toBase64(QByteArray::Base64UrlEncoding));
    return location;
}

}  // namespace velmar::navigation
