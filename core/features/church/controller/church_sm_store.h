/*
 * Declares a lazily created QObject singleton that owns an optional church identity; listeners
 * read current() again when currentChanged fires.
 */
#pragma once

#include "core/features/church/domain/entities/church_identity.h"

#include <QObject>

#include <optional>

namespace velmar {

// The church whose area is open, process-wide.
class ChurchSMStore : public QObject {
    Q_OBJECT
public:
    static ChurchSMStore* instance();

    // Unset until setCurrent first receives a church, and again after reset().
    const std::optional<ChurchIdentity>& current() const { return m_current; }
    void setCurrent(const std::optional<ChurchIdentity>& church);
    void reset();

signals:
    void currentChanged();

private:
    explicit ChurchSMStore(QObject* parent = nullptr) : QObject(parent) {}
    std::optional<ChurchIdentity> m_current;
};

}  // namespace velmar
