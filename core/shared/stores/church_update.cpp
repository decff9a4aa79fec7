/*
 * Sends a church edit and spreads the reply over the stores. updateChurch waits for the API, then
 * publishUpdatedChurch sets the current church and replaces the matching entry in the settings
 * store's list.
 */
#include "core/shared/stores/church_update.h"

#include "core/features/apis/api.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/settings_sm_store.h"
#include "core/shared/utils/json_readers.h"

namespace velmar::church_update {

namespace detail_church_update {
QString storedChurchId(const QVariant& entry) {
    // The list may hold Church values or maps. In a map, "_id" counts only when "id" is absent.
    if (entry.metaType() == QMetaType::fromType<Church>()) return entry.value<Church>().id;
    const QVariantMap map = entry.toMap();
    return map.value(QStringLiteral("id"), map.value(QStringLiteral("_id"))).toString();
}
}  // namespace detail_church_update

void publishUpdatedChurch(const Church& updated) {
    ChurchSMStore::instance()->setCurrent(updated);
    SettingsSMStore* settings = SettingsSMStore::instance();
    if (!settings->showOtherChurches() || updated.id.isEmpty()) return;
    // This is a copy: the store changes, and notifies, only through setChurches below. When no
    // entry matches, the list is left alone.
    QVariantList churches = settings->churches();
    for (QVariant& entry : churches) {
        if (detail_church_update::storedChurchId(entry) != updated.id) continue;
        // Same kind of entry as the list holds, in the same place.
        entry = entry.metaType() == QMetaType::fromType<Church>() ? QVariant::fromValue(updated)
                                                                   : json::toVariant(updated.toMap());
        settings->setChurches(churches);
        return;
    }
}

QCoro::Task<Church> updateChurch(QString id, ChurchApi::UpdateValues values) {
    auto call = Api::church().update(std::move(id), std::move(values));
    Church updated = co_await std::move(call);
    publishUpdatedChurch(updated);
    co_return updated;
}

}  // namespace velmar::church_update
