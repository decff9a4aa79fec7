#pragma once

#include "core/features/user/domain/entities/user.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmar::home {

// Whether the shell lists "Admin": the user's e-mail equals the configured operator address,
// letter case included. Only a display choice: the service decides who may use the panel. An
// empty address matches nobody.
bool showsAdminTab(const std::optional<User>& user, const QString& operatorEmail);

// The home shell: the selected destination and the back rule.
class HomePageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Index of the selected destination; 0 when the shell is created.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    // The signed-in user is the service operator: the sixth destination shows.
    Q_PROPERTY(bool showsAdmin READ showsAdmin NOTIFY showsAdminChanged)

public:
    static constexpr int kRoadmapIndex = 4;
    static constexpr int kAdminIndex = 5;

    explicit HomePageState(QObject* parent = nullptr);

    int selectedIndex() const { return m_index; }
    bool showsAdmin() const;

    // Selects a destination; an index the shell does not list is ignored.
    Q_INVOKABLE void onItemChanged(int index);
    // A back request: true when the shell may be popped (the start tab is selected); otherwise
    // the start tab is selected and the request refused.
    Q_INVOKABLE bool requestBack();

signals:
    void selectedIndexChanged();
    void showsAdminChanged();

private:
    int m_index = 0;
};

}  // namespace velmar::home
