#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QList>
#include <QMetaType>
#include <QString>

namespace velmar {

// The four rights of one person on one module. The flags stay mutable: the editing pages switch
// them on their own working copies.
struct PermissionData {
    bool READ = false;
    bool ADD = false;
    bool UPDATE = false;
    bool DELETE = false;

    // A missing or null flag is false; a flag of another JSON type fails the read.
    static PermissionData fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    PermissionData copyWith() const { return *this; }
    // The lower-case form an update body carries.
    Json toUpdateMap() const;
    bool none() const { return !READ && !ADD && !UPDATE && !DELETE; }
    static auto fieldList() {
        return record::fieldsOf("PermissionData",
                                record::field("READ", &PermissionData::READ),
                                record::field("ADD", &PermissionData::ADD),
                                record::field("UPDATE", &PermissionData::UPDATE),
                                record::field("DELETE", &PermissionData::DELETE));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const PermissionData& other) const { return record::equal(*this, other); }
};

// One module together with one person's rights on it.
struct PermissionResource {
    QString name;
    QString id;
    QString resource;  // the service's key of the module; carried, never shown
    PermissionData permission;

    static PermissionResource fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    PermissionResource copyWith(const PermissionData& rights) const { return {name, id, resource, rights}; }
    static auto fieldList() {
        return record::fieldsOf("PermissionResource",
                                record::field("name", &PermissionResource::name),
                                record::field("id", &PermissionResource::id),
                                record::field("resource", &PermissionResource::resource),
                                record::field("permission", &PermissionResource::permission));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const PermissionResource& other) const { return record::equal(*this, other); }
};

// One person together with the rights on one module; `id` goes back as "userId".
struct PermissionPeople {
    QString name;
    QString id;
    PermissionResource permission;

    static PermissionPeople fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf("PermissionPeople",
                                record::field("name", &PermissionPeople::name),
                                record::field("id", &PermissionPeople::id),
                                record::field("permission", &PermissionPeople::permission));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const PermissionPeople& other) const { return record::equal(*this, other); }
};

inline size_t qHash(const PermissionData& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const PermissionResource& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const PermissionPeople& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar

Q_DECLARE_METATYPE(velmar::PermissionResource)
Q_DECLARE_METATYPE(velmar::PermissionPeople)
