/*
 * Validates what is typed into the media forms and keeps no state between calls. A check stops at
 * the first rule broken, so the order of its tests decides which message the user sees. Some
 * limits are written out here and others are left to the shared Valid helpers, while the current
 * day comes in from the caller instead of being read from a clock.
 */
#include "dashboard/features/media/media_form_rules.h"

#include "core/shared/presenter/components/date_rules.h"
#include "core/shared/utils/valid.h"

#include <QUrl>
#include <QUrlQuery>

namespace velmar::media::form_rules {

QString titleError(const QString& title) {
    // size() counts UTF-16 units, not visible characters: "ab" followed by one emoji outside the
    // basic plane measures 4 and passes.
    const qsizetype n = title.trimmed().size();
    return n >= 4 && n <= 100 ? QString() : QStringLiteral("Título inválido. É necessário no mínimo 4 caracteres.");
}

QString descriptionError(const QString& description) {
    return Valid::content(description) ? QString()
                                       : QStringLiteral("Descrição inválida. É necessário no mínimo 6 caracteres.");
}

QString coverError(const QString& cover, const QString& message) {
    return cover.trimmed().size() >= 6 ? QString() : message;
}

QString subtitleError(const QString& subtitle) {
    return Valid::subtitle(subtitle) ? QString() : QStringLiteral("Subtítulo inválido. É necessário no mínimo 2 caracteres.");
}

QString imageUrlError(const QString& cover, const QString& message) {
    return Valid::isValidImageURL(cover) ? QString() : message;
}

QString dateError(const QString& typed, const QDate& today, const QString& emptyMessage) {
    // Blank input is answered before parsing, so it gets the caller's own message and not the
    // format one. Further down, today itself passes and tomorrow is refused.
    if (typed.trimmed().isEmpty()) return emptyMessage;
    const std::optional<QDate> day = presenter::dates::parseTyped(typed.trimmed());
    if (!day) return QStringLiteral("Data inválida. Use o formato DD/MM/AAAA.");
    if (*day > today) return QStringLiteral("Data inválida. A data não pode ser futura.");
    return {};
}

QString scriptureError(const QString& typed, const QStringList& list) {
    const QString text = typed.trimmed();
    if (text.isEmpty()) return QStringLiteral("A escritura não pode estar vazia.");
    if (text.size() < 3) return QStringLiteral("A escritura deve ter no mínimo 3 caracteres.");
    if (text.size() > 32) return QStringLiteral("A escritura deve ter no máximo 32 caracteres.");
    // `list` holds what was already added: with 9 entries a tenth is accepted, with 10 the next is
    // refused. A full list answers with the limit even when the text is also a duplicate.
    if (list.size() >= 10) return QStringLiteral("Você pode adicionar no máximo 10 escrituras.");
    // The comparison is exact and case-sensitive, so "João 3" and "joão 3" count as two
    // references.
    if (list.contains(text)) return QStringLiteral("Esta escritura já foi adicionada.");
    return {};
}

bool present(const QString& value) { return Valid::text(value); }

bool isValidYouTubeLiveLink(const QString& link) {
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    // An address typed without its scheme stops here: "youtube.com/live/x" parses as a relative
    // path with an empty scheme and host.
    if (scheme != QStringLiteral("https") && scheme != QStringLiteral("http")) return false;
    const QString host = url.host().toLower();
    const bool mainSite = host == QStringLiteral("youtube.com") || host == QStringLiteral("www.youtube.com") ||
                          host == QStringLiteral("m.youtube.com");
    const bool shortSite = host == QStringLiteral("youtu.be");
    if (!mainSite && !shortSite) return false;
    const QString path = url.path();
    // Matches "live" as a whole segment: "/live/abc" passes, "/livestream" does not. The path
    // keeps its case, so "/Live" fails as well.
    if (path == QStringLiteral("/live") || path.startsWith(QStringLiteral("/live/"))) return true;
    // The watch form counts on the main site only, so youtu.be/watch?live=1 is refused.
    return mainSite && path == QStringLiteral("/watch") &&
           QUrlQuery(url).queryItemValue(QStringLiteral("live")) == QStringLiteral("1");
}

QDate pickerOpeningDay(const QString& typed, const QDate& today) {
    return presenter::dates::openingDate(typed.trimmed(), pickerFirstDay(), today, today);
}

}  // namespace velmar::media::form_rules
