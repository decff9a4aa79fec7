/*
 * Holds the record of a module as one church presents it, with the catalogue module embedded by
 * value. title, description and icon here are separate from those inside `module`, and neither set
 * is filled from the other.
 */
#pragma once

#include "core/shared/domain/record_support.h"
#include "core/features/module/domain/entities/module.h"

namespace velmar {

// A module installed in a church: the church's own presentation of a catalogue module.
struct ModuleChurch {
    QString title;
    QString description;
    Module module;  // a bare id in the reply gives a module holding only that id
    QString church;
    QString icon;
    std::optional<QString> displayType;
    std::optional<QStringList> optionsDisplayType;
    std::optional<qint64> index;
    // Identifies this installation and is distinct from module.id, which names the catalogue
    // module.
    std::optional<QString> id;
    QString owner;
    QString createdAt;
    QString updatedAt;

    // "module" is required.
    static ModuleChurch fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    // toString, operator== and qHash name no fields themselves, so a new field needs a row here as
    // well as its lines in fromMap and toMap.
    static auto fieldList() {
        return record::fieldsOf(
            "ModuleChurch",
            record::field("title", &ModuleChurch::title),
            record::field("description", &ModuleChurch::description),
            record::field("module", &ModuleChurch::module),
            record::field("church", &ModuleChurch::church),
            record::field("icon", &ModuleChurch::icon),
            record::field("displayType", &ModuleChurch::displayType),
            record::field("optionsDisplayType", &ModuleChurch::optionsDisplayType),
            record::field("index", &ModuleChurch::index),
            record::field("id", &ModuleChurch::id),
            record::field("owner", &ModuleChurch::owner),
            record::field("createdAt", &ModuleChurch::createdAt),
            record::field("updatedAt", &ModuleChurch::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const ModuleChurch& other) const { return record::equal(*this, other); }

    // None keeps the current value, while an empty text is a real change and clears the field.
    struct Changes {
        std::optional<QString> title, description, icon;
    };
    ModuleChurch copyWith(const Changes& changes) const;
};

// Records that compare equal must hash alike for QHash and QSet to find them, so this and
// operator== should keep relying on the same record helpers.
inline size_t qHash(const ModuleChurch& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
