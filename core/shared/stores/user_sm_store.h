#pragma once

#include "core/features/user/domain/entities/user.h"

#include <QObject>
#include <QVariantMap>

#include <optional>

namespace velmar {

// The signed-in user, process-wide. Setting an equal user notifies nothing.
class UserSMStore : public QObject {
    Q_OBJECT
    // The signed-in user's fields without its tokens; empty when nobody is signed in.
    Q_PROPERTY(QVariantMap current READ currentMap NOTIFY currentChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY currentChanged)
    Q_PROPERTY(QVariantMap userSelected READ userSelectedMap CONSTANT)
public:
    static UserSMStore* instance();

    const std::optional<User>& current() const { return m_current; }
    void setCurrentUser(const std::optional<User>& user);
    bool signedIn() const { return m_current.has_value(); }
    QVariantMap currentMap() const;
    const std::optional<User>& userSelected() const { return m_userSelected; }
    QVariantMap userSelectedMap() const { return {}; }

    // One line per observable (debugging only; tokens print as the record hides them).
    QString toString() const;
    // Tests: back to no user.
    void reset();

signals:
    void currentChanged();

private:
    explicit UserSMStore(QObject* parent = nullptr) : QObject(parent) {}
    std::optional<User> m_userSelected;
    std::optional<User> m_current;
};

}  // namespace velmar
