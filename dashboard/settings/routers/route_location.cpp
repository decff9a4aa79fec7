/*
 * Turns requested text into a canonical location and compares paths with route patterns one
 * segment at a time. Location::parse yields the kind of path matchPattern expects, with no query,
 * fragment or trailing slash. matchPattern hands back decoded parameters, and fillPlaceholders
 * encodes such values again when it puts them into a pattern.
 */
#include "dashboard/settings/routers/route_location.h"

#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace velmar::routers {

namespace {
QStringList segmentsOf(const QString& path) {
    // "/" has no segments; "/a/b" has two. An empty segment in the middle ("/a//b") stays,
    // and matches nothing.
    QStringList parts = path.split(QLatin1Char('/'));
    // Drops the empty part before the leading slash, so "a/b" and "/a/b" split alike.
    if (!parts.isEmpty() && parts.first().isEmpty()) parts.removeFirst();
    // "/" splits into two empty parts; the one still left would count as a segment.
    if (parts.size() == 1 && parts.first().isEmpty()) parts.clear();
    return parts;
}
}  // namespace

QString Location::text() const {
    return queryText.isEmpty() ? path : path + QLatin1Char('?') + queryText;
}

std::optional<Location> Location::parse(const QString& text) {
    QString rest = text.trimmed();
    const qsizetype hash = rest.indexOf(QLatin1Char('#'));
    // The fragment goes first, so the "?" in "/a#b?c" does not start a query.
    if (hash >= 0) rest.truncate(hash);
    Location location;
    const qsizetype mark = rest.indexOf(QLatin1Char('?'));
    location.path = mark >= 0 ? rest.left(mark) : rest;
    location.queryText = mark >= 0 ? rest.mid(mark + 1) : QString();
    if (location.path.isEmpty()) location.path = QStringLiteral("/");
    // A text starting with "//" names a host in URL syntax, not a path.
    if (!location.path.startsWith(QLatin1Char('/')) || location.path.startsWith(QLatin1String("//")))
        return std::nullopt;
    while (location.path.size() > 1 && location.path.endsWith(QLatin1Char('/'))) location.path.chop(1);
    // Plus signs stay plus signs: standard base64 in a query must survive.
    const QUrlQuery query(location.queryText);
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
        // The first value of a repeated key wins: "a=1&a=2" gives "1".
        if (!location.query.contains(key)) location.query.insert(key, value);
    }
    return location;
}

std::optional<PathParams> matchPattern(const QString& pattern, const QString& path) {
    const QStringList want = segmentsOf(pattern);
    const QStringList have = segmentsOf(path);
    if (want.size() != have.size()) return std::nullopt;
    PathParams params;
    for (qsizetype i = 0; i < want.size(); ++i) {
        // Tested before the placeholder case, so a parameter is not matched by an empty segment.
        if (have[i].isEmpty()) return std::nullopt;
        if (want[i].startsWith(QLatin1Char(':'))) {
            // Decoding after the split keeps "a%2Fb" one segment with the value "a/b".
            params.insert(want[i].mid(1), QUrl::fromPercentEncoding(have[i].toUtf8()));
        } else if (want[i] != have[i]) {
            return std::nullopt;
        }
    }
    return params;
}

QStringList patternParameters(const QString& pattern) {
    QStringList names;
    for (const QString& segment : segmentsOf(pattern))
        if (segment.startsWith(QLatin1Char(':'))) names << segment.mid(1);
    return names;
}

QString fillPlaceholders(const QString& text, const PathParams& params) {
    QStringList parts = text.split(QLatin1Char('/'));
    for (QString& part : parts) {
        if (part.startsWith(QLatin1Char(':'))) {
            // A name without a value keeps its ":name" text.
            const auto it = params.constFind(part.mid(1));
            // Values come decoded; put back, they must stay one path segment.
            if (it != params.constEnd())
                part = QString::fromUtf8(QUrl::toPercentEncoding(it.value(), ":@!$&'()*+,;="));
        }
    }
    return parts.join(QLatin1Char('/'));
}

}  // namespace velmar::routers
