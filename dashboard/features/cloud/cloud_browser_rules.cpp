/*
 * Holds the rules shared by the cloud pages: a file's raw type, size and id become texts, icons
 * and destinations, and the labels of the filters panel become the codes sent with a list request.
 * The functions keep no state of their own; fileDestination alone reads a shared store, for the
 * current church. The media type table serves both directions, from label to code in
 * prepareFilters and from code to label in detailsTypeLabel. Only openOutside leaves the program,
 * and it checks the address first.
 */
#include "dashboard/features/cloud/cloud_browser_rules.h"

#include "core/shared/domain/failure.h"
#include "core/shared/stores/church_sm_store.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <QLocale>
#include <QUrl>

#include <array>
#include <utility>

namespace velmar::cloud {

namespace detail_cloud_browser_rules {
using Pair = std::pair<const char*, const char*>;
// (label, code) of the media types the browser filters by.
constexpr std::array<Pair, 7> kMediaTypes{{{"Imagem", "IMAGE"},
                                           {"Vídeo", "VIDEO"},
                                           {"Áudio", "AUDIO"},
                                           {"Documento", "DOCUMENT"},
                                           {"Vetorial", "VECTOR"},
                                           {"Arquivo", "ARCHIVE"},
                                           {"Modelo 3D", "MODEL3D"}}};
// These labels must match sortFieldLabels() in the header letter for letter: codeOf compares the
// whole text, and prepareFilters sends a label it cannot find as it stands.
constexpr std::array<Pair, 3> kSortFields{{{"Nome", "displayName"},
                                           {"Data de Modificação", "updatedDate"},
                                           {"Tamanho", "sizeInBytes"}}};

template <size_t N>
std::optional<QString> codeOf(const std::array<Pair, N>& table, const QString& label) {
    // The labels carry accents and are decoded as UTF-8, or "Vídeo" would not match; the codes are
    // plain ASCII.
    for (const auto& [l, code] : table)
        if (label == QString::fromUtf8(l)) return QString::fromLatin1(code);
    return std::nullopt;
}

QString oneDecimal(double value) { return QLocale::c().toString(value, 'f', 1); }

// Lower case without diacritical marks ("Ç" -> "c").
QString plainLower(const QString& text) {
    // Decomposing splits an accented letter into its base letter and a combining mark, so once the
    // marks are dropped "Ação" is left as "acao".
    const QString decomposed = text.toLower().normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing) out.append(c);
    return out;
}
}  // namespace detail_cloud_browser_rules

QString formatFileSize(qint64 bytes) {
    using detail_cloud_browser_rules::oneDecimal;
    constexpr qint64 kKb = 1024, kMb = kKb * 1024, kGb = kMb * 1024;
    // The unit is picked on the whole byte count and the division is done in double, so 1536 bytes
    // give "1.5 KB" rather than a truncated 1.
    if (bytes < kKb) return QString::number(bytes) + QStringLiteral(" B");
    if (bytes < kMb) return oneDecimal(double(bytes) / kKb) + QStringLiteral(" KB");
    if (bytes < kGb) return oneDecimal(double(bytes) / kMb) + QStringLiteral(" MB");
    return oneDecimal(double(bytes) / kGb) + QStringLiteral(" GB");
}

qint64 sizeOf(const QString& sizeInBytes) {
    bool ok = false;
    const qint64 n = sizeInBytes.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

QString translateMimeType(const QString& mediaType) {
    const QString upper = mediaType.toUpper();
    static const QHash<QString, QString> texts{{"DOCUMENT", "DOCUMENTO"}, {"IMAGE", "IMAGEM"},  {"VIDEO", "VÍDEO"},
                                               {"AUDIO", "ÁUDIO"},        {"VECTOR", "VETOR"},  {"ARCHIVE", "ARQUIVO"},
                                               {"MODEL3D", "MODELO 3D"}};
    // An unknown type falls back to its own upper-case text, and an empty one stays empty, which
    // fileKindLine relies on.
    return texts.value(upper, upper);
}

QString fileKindLine(const QString& mediaType, const QString& sizeInBytes) {
    const QString type = translateMimeType(mediaType);
    const QString size = formatFileSize(sizeOf(sizeInBytes));
    // Only an empty media type drops the separator. An unknown one such as "font" still comes
    // first, as "FONT • 1.5 KB".
    return type.isEmpty() ? size : type + QStringLiteral(" • ") + size;
}

QString iconForMediaType(const QString& mediaType) {
    static const QHash<QString, QString> icons{{"IMAGE", "imageOutline"},     {"VIDEO", "videoOutline"},
                                               {"AUDIO", "musicOutline"},     {"DOCUMENT", "fileTextOutline"},
                                               {"ARCHIVE", "archiveOutline"}, {"VECTOR", "brushOutline"}};
    return icons.value(mediaType.toUpper(), QStringLiteral("fileOutline"));
}

bool advancedSearch(const QString& name, const QString& query) {
    using detail_cloud_browser_rules::plainLower;
    const QStringList nameWords = plainLower(name).split(QLatin1Char(' '));
    const QStringList queryWords = plainLower(query).split(QLatin1Char(' '));
    // The order of the words does not matter: "2024 ata" finds "Ata de 2024". Splitting keeps
    // empty parts, and an empty part lies inside any word, so an empty query passes every name and
    // a double space does no harm.
    for (const QString& q : queryWords) {
        bool found = false;
        for (const QString& w : nameWords)
            if (w.contains(q)) {
                found = true;
                break;
            }
        if (!found) return false;
    }
    return true;
}

QStringList mediaTypeLabels() {
    QStringList out;
    // Read from the table, so a type added there gets its label in the panel and its code in
    // prepareFilters together.
    for (const auto& [label, code] : detail_cloud_browser_rules::kMediaTypes) out << QString::fromUtf8(label);
    return out;
}

CloudFileFilters prepareFilters(const FilterSelection& s) {
    using namespace detail_cloud_browser_rules;
    CloudFileFilters f;
    // With no type chosen the field keeps its default instead of being set to an empty list.
    if (!s.mediaTypes.isEmpty()) {
        QStringList codes;
        for (const QString& label : s.mediaTypes) codes << codeOf(kMediaTypes, label).value_or(label);
        f.mediaTypes = codes;
    }
    if (s.sortField) {
        f.sortField = codeOf(kSortFields, *s.sortField).value_or(*s.sortField);
        // Any order other than "Crescente" becomes DESC, so this text has to stay the same as in
        // sortOrderLabels().
        if (s.sortOrder) f.sortOrder = *s.sortOrder == QLatin1String("Crescente") ? QStringLiteral("ASC") : QStringLiteral("DESC");
    }
    // A shorter search stays out of the request, though the page may still test its loaded rows
    // against it.
    if (s.search.size() >= 3) f.searchQuery = s.search;
    return f;
}

bool foldersAscending(const CloudFileFilters& filters) { return filters.sortOrder == QStringLiteral("ASC"); }

bool hasActiveFilters(const FilterSelection& selected, const FilterSelection& applied) {
    // A selected sort order does not count by itself, since prepareFilters sends no order without
    // a field.
    if (!selected.mediaTypes.isEmpty() || selected.sortField || selected.search.size() >= 3) return true;
    // From here on the tests catch a filter that was applied and then taken out of the panel.
    // After applying "Nome" and going back to no field, applied.sortField still holds "Nome", so
    // the result stays true until the removal is applied as well.
    if (!applied.search.isEmpty() && applied.search != selected.search) return true;
    if (!applied.mediaTypes.isEmpty() && applied.mediaTypes != selected.mediaTypes) return true;
    if (applied.sortField && applied.sortField != selected.sortField) return true;
    return applied.sortOrder && applied.sortOrder != selected.sortOrder;
}

QString notWebAddressText() { return QStringLiteral("O endereço recebido não é um link da web."); }

QCoro::Task<void> openOutside(QString address) {
    const QUrl url(address);
    const bool web = url.isValid() && !url.host().isEmpty() &&
                     (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
    if (!web) throw Failure(notWebAddressText());
    auto opening = embedding::channel(QString::fromLatin1(plugins::names::kLinkOpener))
                       ->invokeMethod(QStringLiteral("launch"), QVariantMap{{QStringLiteral("url"), address}});
    co_await std::move(opening);
}

QVariantMap fileDestination(const CloudFile& file, bool details) {
    // Each id is encoded as one path segment: a slash inside it becomes %2F and cannot split the
    // route.
    const auto segment = [](const QString& id) { return QString::fromLatin1(QUrl::toPercentEncoding(id)); };
    const QString location = QStringLiteral("/igreja/") + segment(ChurchSMStore::instance()->currentId()) +
                             QStringLiteral("/cloud/files/") + segment(file.id) +
                             (details ? QString() : QStringLiteral("/view"));
    return {{QStringLiteral("location"), location}, {QStringLiteral("record"), QVariant::fromValue(file)}};
}

QString detailsTypeLabel(const QString& mediaType) {
    for (const auto& [label, code] : detail_cloud_browser_rules::kMediaTypes)
        if (mediaType == QLatin1String(code)) return QString::fromUtf8(label);
    return QStringLiteral("Desconhecido");
}

}  // namespace velmar::cloud
