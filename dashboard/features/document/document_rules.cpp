/*
 * Holds the fixed rules of the document pages: which MIME types make up a kind, which dates a
 * period covers and when a tag is acceptable. The functions keep no state apart from two constant
 * tables, built on first use, and the current day is passed in. Labels serve as keys for kinds,
 * while periods have separate keys and labels. Changing a label in the kinds table therefore
 * changes what `mimeTypesOf` accepts.
 */
#include "dashboard/features/document/document_rules.h"

#include <QList>
#include <QSet>

#include <algorithm>

namespace velmar::document {

namespace detail_document_rules {
struct Kind {
    const char* label;
    QStringList mimeTypes;
};
// Each MIME type stands under one kind only, so the order of the table does not affect `kindOf`.
// Labels contain accented letters and must be read as UTF-8.
const QList<Kind>& kinds() {
    static const QList<Kind> table{
        {"PDF", {"application/pdf"}},
        {"Word", {"application/msword", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"}},
        {"Excel", {"application/vnd.ms-excel", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"}},
        {"PowerPoint",
         {"application/vnd.ms-powerpoint", "application/vnd.openxmlformats-officedocument.presentationml.presentation"}},
        {"Texto", {"text/plain"}},
        {"CSV", {"text/csv"}},
        {"JSON", {"application/json"}},
        {"RTF", {"application/rtf"}},
        {"Imagem", {"image/jpeg", "image/jpg", "image/png", "image/gif", "image/webp", "image/bmp"}},
        {"Vetor", {"image/svg+xml"}},
        {"Ícone", {"image/vnd.microsoft.icon"}},
        {"Vídeo", {"video/mp4", "video/mpeg", "video/quicktime", "video/x-matroska", "video/webm", "video/x-msvideo"}},
        {"Áudio", {"audio/mpeg", "audio/wav", "audio/flac", "audio/aac", "audio/mp4"}},
        {"Compactado", {"application/zip", "application/x-rar-compressed", "application/x-7z-compressed"}},
        {"Fonte", {"font/ttf", "font/otf", "font/woff", "font/woff2"}},
    };
    return table;
}
const QList<std::pair<const char*, const char*>>& periods() {
    static const QList<std::pair<const char*, const char*>> table{
        {"today", "Hoje"},           {"last7days", "Últimos 7 dias"}, {"last30days", "Últimos 30 dias"},
        {"last6months", "Últimos 6 meses"}, {"last1year", "Último 1 ano"}, {"custom", "Personalizado"}};
    return table;
}
QString iso(QDate date) { return date.toString(Qt::ISODate); }
}  // namespace detail_document_rules

namespace drules = detail_document_rules;

// The match is exact and case-sensitive; a type with parameters, such as "text/plain;
// charset=utf-8", falls under "Outros".
QString kindOf(const QString& mimeType) {
    for (const drules::Kind& k : drules::kinds())
        if (k.mimeTypes.contains(mimeType)) return QString::fromUtf8(k.label);
    return QStringLiteral("Outros");
}

QStringList mimeTypesOf(const QString& kind) {
    for (const drules::Kind& k : drules::kinds())
        if (QString::fromUtf8(k.label) == kind) return k.mimeTypes;
    return {};
}

QStringList kindsOffered(const QStringList& mimeTypes) {
    QSet<QString> seen;
    for (const QString& m : mimeTypes)
        if (!m.isEmpty()) seen.insert(kindOf(m));
    QStringList labels(seen.begin(), seen.end());
    std::sort(labels.begin(), labels.end());  // QString's operator< compares code units
    labels.prepend(QStringLiteral("Todos"));
    return labels;
}

QStringList periodKeys() {
    QStringList out;
    for (const auto& [key, label] : drules::periods()) out << QString::fromLatin1(key);
    return out;
}

QString periodLabel(const QString& key) {
    for (const auto& [k, label] : drules::periods())
        if (QLatin1String(k) == key) return QString::fromUtf8(label);
    return {};
}

// Months at or below zero borrow from the year: March minus 6 is -3, which becomes September of
// the year before. Counting days from the first keeps the result valid when the target month is
// shorter, by running into the next one: 31 August 2023 minus 6 months is 1 February plus 30 days,
// so 3 March 2023.
QDate monthsBefore(QDate date, int months) {
    int month = date.month() - months;
    int year = date.year();
    while (month <= 0) {
        month += 12;
        --year;
    }
    return QDate(year, month, 1).addDays(date.day() - 1);
}

// The preset periods end today: on 10 March 2024, "last7days" runs from 2024-03-03 to 2024-03-10.
// The custom period ignores today and fills only the ends that were chosen; an unknown or empty
// key fills neither.
DateRange getDateRange(const QString& period, QDate today, std::optional<QDate> customStart,
                       std::optional<QDate> customEnd) {
    const QString end = drules::iso(today);
    if (period == QLatin1String("today")) return {end, end};
    if (period == QLatin1String("last7days")) return {drules::iso(today.addDays(-7)), end};
    if (period == QLatin1String("last30days")) return {drules::iso(today.addDays(-30)), end};
    if (period == QLatin1String("last6months")) return {drules::iso(monthsBefore(today, 6)), end};
    if (period == QLatin1String("last1year")) return {drules::iso(monthsBefore(today, 12)), end};
    if (period == QLatin1String("custom")) {
        DateRange range;
        if (customStart) range.start = drules::iso(*customStart);
        if (customEnd) range.end = drules::iso(*customEnd);
        return range;
    }
    return {};
}

// Expects a candidate already trimmed, and an empty result means it may be added. The count is
// tested before repeats, so with ten tags a repeated one gets the message about the limit. Repeats
// are compared case-sensitively: "Ata" and "ata" can both be present.
QString tagProblem(const QString& candidate, const QStringList& tags) {
    if (candidate.isEmpty()) return QStringLiteral("A tag não pode estar vazia.");
    if (candidate.size() < 3) return QStringLiteral("Cada tag deve ter no mínimo 3 caracteres.");
    if (candidate.size() > 32) return QStringLiteral("Cada tag deve ter no máximo 32 caracteres.");
    if (tags.size() >= 10) return QStringLiteral("Você pode adicionar no máximo 10 tags.");
    if (tags.contains(candidate)) return QStringLiteral("Esta tag já foi adicionada.");
    return {};
}

}  // namespace velmar::document
