#pragma once

#include "core/shared/utils/json_readers.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmar {

// A catalogue feature of the service: what the layout modules draw and what opens when the
// user chooses it (its `url`, with markers filled by parseUrl).
struct Module {
    QString title;
    QString description;
    std::optional<QString> tag;
    std::optional<QStringList> type;
    std::optional<QString> url;
    std::optional<QList<Module>> complementary;
    std::optional<QString> createdDate;
    std::optional<QString> updatedDate;
    std::optional<qint64> index;
    std::optional<QString> icon;
    std::optional<QString> id;
    QString owner;
    std::optional<QString> componentType;
    std::optional<QString> availability;
    std::optional<QString> slug;
    std::optional<QString> overview;
    std::optional<QStringList> keyPoints;
    std::optional<qint64> minVersion;
    std::optional<qint64> maxVersion;
    std::optional<QString> usecase;

    // Throws DataFormatError when a present value has the wrong JSON kind.
    static Module fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    QString toString() const;
    bool operator==(const Module&) const = default;

    struct Changes {
        std::optional<QString> title, description, tag, url, icon, id, owner;
    };
    Module copyWith(const Changes& changes) const;

    // Whether a client speaking `apiVersion` may open it; a module with only maxVersion is not checked.
    bool acceptsVersion(qint64 apiVersion) const;
    // `url` with the module's, the current church's and the signed-in user's markers filled;
    // none without a url. Values are percent-encoded, since they land inside a link.
    std::optional<QString> parseUrl() const;
    // Every occurrence of `marker` replaced by `value`; `text` unchanged for no value.
    static QString replaceMarkers(const QString& text, const QString& marker, const std::optional<QString>& value);
};

size_t qHash(const Module& module, size_t seed = 0);

}  // namespace velmar
