/*
 * Holds one shared set of display settings. The setters return early on an equal value, so
 * listeners of changed() hear only real changes, while reset() emits it even when the defaults
 * already hold.
 */
#include "core/features/_settings/controller/settings_sm_store.h"

namespace velmar {

// Built on the first call and never deleted.
SettingsSMStore* SettingsSMStore::instance() {
    static SettingsSMStore* store = new SettingsSMStore();
    return store;
}

void SettingsSMStore::setDynamicColor(bool on) {
    if (on == m_dynamicColor) return;
    m_dynamicColor = on;
    emit changed();
}

void SettingsSMStore::setColor(const std::optional<Argb>& color) {
    if (color == m_color) return;
    m_color = color;
    emit changed();
}

void SettingsSMStore::setChurchColor(const std::optional<Argb>& color) {
    if (color == m_churchColor) return;
    m_churchColor = color;
    emit changed();
}

void SettingsSMStore::reset() {
    m_dynamicColor = true;
    m_color.reset();
    m_churchColor.reset();
    emit changed();
}

}  // namespace velmar
