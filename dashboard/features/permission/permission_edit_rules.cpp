/*
 * Holds the rules behind the two permission editors as free functions without state. A chip press
 * is turned into a consistent set of rights, and the edited list is compared with the one first
 * loaded to sort its records into four groups. Those groups feed both the review counts and the
 * body of the save. The two classify functions test their cases in a different order, and that
 * order decides where a record without rights ends up.
 */
#include "dashboard/features/permission/permission_edit_rules.h"

#include "core/shared/utils/valid.h"

namespace velmar::permission {

// Keeps READ true whenever another right is. From no rights, selecting Update gives READ and
// UPDATE; clearing Read after that leaves none. Clearing Update instead would leave READ alone.
void applyChip(PermissionData& rights, PermissionRight right, bool selected) {
    switch (right) {
    case PermissionRight::Read:
        if (!selected) rights.ADD = rights.UPDATE = rights.DELETE = false;
        rights.READ = selected;
        return;
    case PermissionRight::Create:
        if (selected) rights.READ = true;
        rights.ADD = selected;
        return;
    case PermissionRight::Update:
        if (selected) rights.READ = true;
        rights.UPDATE = selected;
        return;
    case PermissionRight::Delete:
        if (selected) rights.READ = true;
        rights.DELETE = selected;
        return;
    }
}

bool hasRight(const PermissionData& rights, PermissionRight right) {
    switch (right) {
    case PermissionRight::Read: return rights.READ;
    case PermissionRight::Create: return rights.ADD;
    case PermissionRight::Update: return rights.UPDATE;
    case PermissionRight::Delete: return rights.DELETE;
    }
    return false;
}

SaveDataByPeople<PermissionResource> classifyByUser(const QList<PermissionResource>& working,
                                                    const QList<PermissionResource>& snapshot) {
    SaveDataByPeople<PermissionResource> out;
    for (const PermissionResource& r : working) {
        const PermissionResource* before = nullptr;
        for (const PermissionResource& s : snapshot) {
            // An empty id cannot tell records apart, so the name is compared instead. The first
            // match wins.
            if (r.id.isEmpty() ? s.name == r.name : s.id == r.id) {
                before = &s;
                break;
            }
        }
        // A match with neither id nor name identifies nothing, so the working record counts as
        // added.
        if (before && before->id.isEmpty() && before->name.isEmpty()) before = nullptr;
        // The order matters. Read before and none now is removed, but none before and none now is
        // caught earlier as unchanged. A module just picked stays added even with its chips all
        // cleared.
        if (!before) out.added << r;
        else if (before->permission == r.permission) out.unchanged << r;
        else if (r.permission.none()) out.removed << r;
        else out.changed << r;
    }
    return out;
}

SaveDataByPeople<PermissionPeople> classifyByModule(const QList<PermissionPeople>& working,
                                                    const QList<PermissionPeople>& snapshot) {
    SaveDataByPeople<PermissionPeople> out;
    for (const PermissionPeople& p : working) {
        const PermissionPeople* before = nullptr;
        for (const PermissionPeople& s : snapshot) {
            if (s.id == p.id) {
                before = &s;
                break;
            }
        }
        if (before && before->id.isEmpty()) before = nullptr;
        // Here the test for no rights comes before the comparison, so a person with none before
        // and none now is removed, where classifyByUser() would say unchanged.
        if (!before) out.added << p;
        else if (p.permission.permission.none()) out.removed << p;
        else if (before->permission.permission == p.permission.permission) out.unchanged << p;
        else out.changed << p;
    }
    return out;
}

Json entriesByUser(const SaveDataByPeople<PermissionResource>& data) {
    Json out = Json::array();
    // Unchanged and removed records are sent as well, so the body covers the whole working list; a
    // removed one goes out with its rights all off.
    for (const PermissionResource& r : data.inSaveOrder())
        out.push_back(Json{{"moduleId", json::write(r.id)}, {"permissions", r.permission.toUpdateMap()}});
    return out;
}

Json entriesByModule(const SaveDataByPeople<PermissionPeople>& data) {
    Json out = Json::array();
    for (const PermissionPeople& p : data.inSaveOrder())
        out.push_back(Json{{"userId", json::write(p.id)}, {"permissions", p.permission.permission.toUpdateMap()}});
    return out;
}

QString savedMessage(const std::optional<QString>& msg) {
    if (msg && Valid::text(*msg)) return *msg;
    return QStringLiteral("Permissões salvas");
}

}  // namespace velmar::permission
