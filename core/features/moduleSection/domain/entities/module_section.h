/*
 * Defines the section record that ShownSections keeps for a page. It owns its modules by value, so
 * a copy of a section stays complete after the page's list is replaced.
 */
#pragma once

#include "core/shared/domain/record_support.h"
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
    // Held as a plain number, so toMap writes a number even when the reply had no index.
    qint64 index = 0;
    // Despite the singular name this is a list, matching the "module" key of the JSON.
    QList<Module> module;
    std::optional<QString> id;
    QString owner;
    QString createdAt;
    QString updatedAt;

    static ModuleSection fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    // The rows pair a name with a member, and the comparison, text and hash below list no fields
    // of their own; add a new field here too.
    static auto fieldList() {
        return record::fieldsOf(
            "ModuleSection",
            record::field("title", &ModuleSection::title),
            record::field("description", &ModuleSection::description),
            record::field("icon", &ModuleSection::icon),
            record::field("widget", &ModuleSection::widget),
            record::field("screen", &ModuleSection::screen),
            record::field("index", &ModuleSection::index),
            record::field("module", &ModuleSection::module),
            record::field("id", &ModuleSection::id),
            record::field("owner", &ModuleSection::owner),
            record::field("createdAt", &ModuleSection::createdAt),
            record::field("updatedAt", &ModuleSection::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const ModuleSection& other) const { return record::equal(*this, other); }

    // Each member is none unless the caller sets it. An index of 0 is therefore a real change,
    // because presence is tested and not the value.
    struct Changes {
        std::optional<QString> title, description, icon, widget, screen;
        std::optional<qint64> index;
        std::optional<QList<Module>> module;
    };
    ModuleSection copyWith(const Changes& changes) const;
};

// Must agree with operator==: two sections that compare equal need the same hash for a given seed.
inline size_t qHash(const ModuleSection& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
