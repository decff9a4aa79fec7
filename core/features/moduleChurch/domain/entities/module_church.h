#pragma once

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
    std::optional<QString> id;
    QString owner;
    QString createdAt;
    QString updatedAt;

    // "module" is required.
    static ModuleChurch fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    QString toString() const;
    bool operator==(const ModuleChurch&) const = default;

    struct Changes {
        std::optional<QString> title, description, icon;
    };
    ModuleChurch copyWith(const Changes& changes) const;
};

size_t qHash(const ModuleChurch& record, size_t seed = 0);

}  // namespace velmar
