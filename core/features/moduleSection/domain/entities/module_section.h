#pragma once

#include "core/features/module/domain/entities/module.h"

namespace velmar {

// One section of a home dashboard: the layout module that draws it (`widget`, a component
// code) and the modules it shows, in the reply's order.
struct ModuleSection {
    std::optional<QString> title;
    std::optional<QString> description;
    std::optional<QString> icon;
    QString widget;
    QString screen;
    qint64 index = 0;
    QList<Module> module;
    std::optional<QString> id;
    QString owner;
    QString createdAt;
    QString updatedAt;

    static ModuleSection fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    QString toString() const;
    bool operator==(const ModuleSection&) const = default;

    struct Changes {
        std::optional<QString> title, description, icon, widget, screen;
        std::optional<qint64> index;
        std::optional<QList<Module>> module;
    };
    ModuleSection copyWith(const Changes& changes) const;
};

size_t qHash(const ModuleSection& section, size_t seed = 0);

}  // namespace velmar
