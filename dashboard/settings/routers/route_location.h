#pragma once

#include <QMap>
#include <QString>

#include <optional>

namespace velmar::routers {

using PathParams = QMap<QString, QString>;
using QueryParams = QMap<QString, QString>;

// A location the router was asked to open, in its canonical form: the path without trailing
// slashes ("/" for an empty path), the query kept as written and also decoded key by key.
struct Location {
    QString path;
    QString queryText;
    QueryParams query;

    // The canonical text: path, then "?" and the query when there is one.
    QString text() const;

    // Nothing for a text that is not an absolute path ("home", "https://x/home").
    static std::optional<Location> parse(const QString& text);
};

// Matches a path against a route pattern ("/igreja/:churchId/news"): the same number of
// segments, literal segments equal, each ":name" segment any one non-empty segment. Gives the
// parameters, percent-decoded.
std::optional<PathParams> matchPattern(const QString& pattern, const QString& path);

// The names of a pattern's parameters, in order.
QStringList patternParameters(const QString& pattern);

// Replaces ":name" segments of a pattern or location by the values of `params`, where given.
QString fillPlaceholders(const QString& text, const PathParams& params);

}  // namespace velmar::routers
