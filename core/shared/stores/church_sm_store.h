#pragma once

#include "core/features/church/domain/entities/church_identity.h"
#include "core/shared/configs/navigator_key.h"

#include <QObject>
#include <QVariantMap>

#include <optional>

namespace velmar {

// The church whose area is open, process-wide. Setting an equal church notifies nothing.
class ChurchSMStore : public QObject {
    Q_OBJECT
    // {id, username, name, color} of the open church; empty while none is open.
    Q_PROPERTY(QVariantMap current READ currentMap NOTIFY currentChanged)
    Q_PROPERTY(bool hasChurch READ hasChurch NOTIFY currentChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex CONSTANT)
public:
    static ChurchSMStore* instance();

    const std::optional<ChurchIdentity>& current() const { return m_current; }
    // The open church's id; "" while none is open.
    QString currentId() const { return m_current ? m_current->id : QString(); }
    void setCurrent(const std::optional<ChurchIdentity>& church);
    void setCurrentChurch(const std::optional<ChurchIdentity>& church) { setCurrent(church); }
    bool hasChurch() const { return m_current.has_value(); }
    QVariantMap currentMap() const;
    const std::optional<Argb>& color() const { return m_color; }
    int selectedIndex() const { return 0; }

    QString toString() const;
    void reset();

signals:
    void currentChanged();

private:
    explicit ChurchSMStore(QObject* parent = nullptr) : QObject(parent) {}
    std::optional<ChurchIdentity> m_current;
    std::optional<Argb> m_color;
};

}  // namespace velmar
