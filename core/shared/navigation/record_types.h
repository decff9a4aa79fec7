#pragma once

#include <nlohmann/json.hpp>

#include <QHash>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace velmar::navigation {

// The record types that can travel through a link: each domain registers the records its
// details routes carry, so the router can tell a record's type by the name the route table
// uses, write a loaded record as JSON and rebuild it from the redirect location
// (redirectLocation).
//   RecordTypes::instance().registerType<News>("News");
class RecordTypes {
public:
    using Json = nlohmann::ordered_json;
    struct Codec {
        QString name;
        QMetaType metaType;
        std::function<QVariant(const Json&)> fromMap;     // throws when the map is not a record
        std::function<QString(const QVariant&)> toJson;  // throws when it cannot
    };

    static RecordTypes& instance();

    template <typename T>
    void registerType(const QString& name) {
        add({name, QMetaType::fromType<T>(),
             [](const Json& map) { return QVariant::fromValue(T::fromMap(map)); },
             [](const QVariant& value) { return value.value<T>().toJson(); }});
    }
    void add(Codec codec);
    void clear();

    const Codec* byName(const QString& name) const;
    const Codec* byMetaType(QMetaType type) const;

    // The registered name of the record's type, else its C++ class name without namespace;
    // "" for no record.
    QString nameOf(const QVariant& record) const;

    // The record's JSON text; nothing when its type is not registered or writing fails.
    std::optional<QString> toJson(const QVariant& record) const;

private:
    QHash<QString, Codec> m_byName;
};

// "/redirect?r=<target>" and, with a record, "&extra=" and the record's JSON text in base64url
// (padded). The target keeps its slashes and colons; characters that would end the query
// value (& = + # % ?) are percent-encoded.
QString redirectLocation(const QString& target, const std::optional<QString>& recordJson = std::nullopt);

}  // namespace velmar::navigation
