#pragma once

#include "core/shared/domain/record_support.h"
#include "core/features/church/domain/entities/church.h"
#include "core/features/user/domain/entities/user.h"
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
    static auto fieldList() {
        return record::fieldsOf(
            "Module",
            record::field("title", &Module::title),
            record::field("description", &Module::description),
            record::field("tag", &Module::tag),
            record::field("type", &Module::type),
            record::field("url", &Module::url),
            record::field("complementary", &Module::complementary),
            record::field("createdDate", &Module::createdDate),
            record::field("updatedDate", &Module::updatedDate),
            record::field("index", &Module::index),
            record::field("icon", &Module::icon),
            record::field("id", &Module::id),
            record::field("owner", &Module::owner),
            record::field("componentType", &Module::componentType),
            record::field("availability", &Module::availability),
            record::field("slug", &Module::slug),
            record::field("overview", &Module::overview),
            record::field("keyPoints", &Module::keyPoints),
            record::field("minVersion", &Module::minVersion),
            record::field("maxVersion", &Module::maxVersion),
            record::field("usecase", &Module::usecase));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const Module& other) const { return record::equal(*this, other); }

    struct Changes {
        std::optional<QString> title, description, tag, url, icon, id, owner;
    };
    Module copyWith(const Changes& changes) const;

    // Whether a client speaking `apiVersion` may open it; a module with only maxVersion is not checked.
    bool acceptsVersion(qint64 apiVersion) const;
    // `url` with the module's, the church's and the user's markers filled (the current ones,
    // as the caller holds them); none without a url. Values are percent-encoded, since they
    // land inside a link.
    std::optional<QString> parseUrl(const std::optional<Church>& church, const std::optional<User>& user) const;
    // Every occurrence of `marker` replaced by `value`; `text` unchanged for no value.
    static QString replaceMarkers(const QString& text, const QString& marker, const std::optional<QString>& value);
};

inline size_t qHash(const Module& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
