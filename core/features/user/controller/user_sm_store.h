#pragma once

#include "core/features/user/domain/entities/user.h"

#include <QObject>

#include <optional>

namespace velmar {

// The signed-in user, process-wide. Setting an equal user notifies nothing.
class UserSMStore : public QObject {
    Q_OBJECT
public:
    static UserSMStore* instance();

    const std::optional<User>& current() const { return m_current; }
    void setCurrentUser(const std::optional<User>& user);
    // Tests: back to no user.
    void reset();

signals:
    void currentChanged();

private:
    explicit UserSMStore(QObject* parent = nullptr) : QObject(parent) {}
    std::optional<User> m_current;
};

}  // namespace velmar
