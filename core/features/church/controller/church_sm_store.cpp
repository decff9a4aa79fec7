/*
 * Holds one process-wide optional church and signals only when a different value replaces it;
 * clearing takes the same path.
 */
#include "core/features/church/controller/church_sm_store.h"

namespace velmar {

ChurchSMStore* ChurchSMStore::instance() {
    static ChurchSMStore* store = new ChurchSMStore();
    return store;
}

void ChurchSMStore::setCurrent(const std::optional<ChurchIdentity>& church) {
    if (church == m_current) return;
    m_current = church;
    emit currentChanged();
}

void ChurchSMStore::reset() { setCurrent(std::nullopt); }

}  // namespace velmar
