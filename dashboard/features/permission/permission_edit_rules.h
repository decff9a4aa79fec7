#pragma once

#include "core/features/permission/domain/entities/permission_records.h"

#include <QList>
#include <QString>

#include <optional>

namespace velmar::permission {

// The four chips of a permission card.
enum class PermissionRight { Read, Create, Update, Delete };

// Applies a chip: no right stays without "Ver", and clearing "Ver" clears the others.
void applyChip(PermissionData& rights, PermissionRight right, bool selected);
bool hasRight(const PermissionData& rights, PermissionRight right);

// The review bar's test: same length and equal records at each index.
template <typename T>
bool listEquals(const QList<T>& a, const QList<T>& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!(a.at(i) == b.at(i))) return false;
    return true;
}

// What the review sheet counts and the save sends: every working record in one of four lists,
// each in working order.
template <typename T>
struct SaveDataByPeople {
    QList<T> added, changed, removed, unchanged;

    // The order of a save body: added, changed, removed, unchanged.
    QList<T> inSaveOrder() const { return added + changed + removed + unchanged; }
};

// The person's modules: a counterpart by id (by name for an empty id); a record equal in rights
// is unchanged even when it has none.
SaveDataByPeople<PermissionResource> classifyByUser(const QList<PermissionResource>& working,
                                                    const QList<PermissionResource>& snapshot);
// The module's people: a counterpart by id only; a person left without rights is removed, even
// one who had none when loaded.
SaveDataByPeople<PermissionPeople> classifyByModule(const QList<PermissionPeople>& working,
                                                    const QList<PermissionPeople>& snapshot);

// The "modules" and "users" lists of the two update bodies.
Json entriesByUser(const SaveDataByPeople<PermissionResource>& data);
Json entriesByModule(const SaveDataByPeople<PermissionPeople>& data);

// The toast after a save: the service's text when it has one, else "Permissões salvas".
QString savedMessage(const std::optional<QString>& msg);

}  // namespace velmar::permission
