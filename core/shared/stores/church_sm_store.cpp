/*
 * Holds the open church and tells listeners when it changes. Setting and clearing both pass
 * through setCurrent, the one place that writes the value and emits.
 */
#include "core/shared/stores/church_sm_store.h"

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

QVariantMap ChurchSMStore::currentMap() const {
    if (!m_current) return {};
    // A church without a color keeps the "color" key, with an invalid value.
    return {{QStringLiteral("id"), m_current->id},
            {QStringLiteral("username"), m_current->username},
            {QStringLiteral("name"), m_current->name},
            {QStringLiteral("color"), m_current->color ? QVariant(*m_current->color) : QVariant()}};
}

QString ChurchSMStore::toString() const {
    // All three values go in with one arg call, so a name that contains "%1" is not substituted
    // again.
    const QString church = m_current ? QStringLiteral("Church(id: %1, username: %2, name: %3)")
                                           .arg(m_current->id, m_current->username, m_current->name)
                                     : QStringLiteral("null");
    return QStringLiteral("current: ") + church + QStringLiteral("\ncolor: null\nselectedIndex: 0\n    ");
}

void ChurchSMStore::reset() { setCurrent(std::nullopt); }

}  // namespace velmar

#include "moc_church_sm_store.cpp"
