#pragma once

#include "core/shared/stores/settings_sm_store.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/user_sm_store.h"
#include "core/shared/configs/deployment_settings.h"
#include "core/shared/configs/navigator_key.h"

#include <QObject>
#include <QString>

#include <optional>

namespace velmar {

// Process-wide start-up values. Main.start gives them their values; only the developer page
// changes devGateway and apiVersion afterwards, and every request reads the current ones.
struct StartupValues {
    QString appVersion = QStringLiteral("1.0.0");
    int appBuild = 42;
    QString logoutRoute = QStringLiteral("/auth/user/logout");
    bool devGateway = false;
    int apiVersion = 5;
    int baseApiVersion = 5;
    QString appOrigin = QStringLiteral("dashboard");
    std::optional<DeploymentSettings::CloudProjectOptions> cloudProjectOptions;
};

StartupValues& startup();
// Tests: the values as after start-up.
void resetStartupValues();

inline NavigatorKey* navigatorKey() { return NavigatorKey::instance(); }
inline UserSMStore* userSM() { return UserSMStore::instance(); }
inline ChurchSMStore* churchSM() { return ChurchSMStore::instance(); }
inline SettingsSMStore* settingsSM() { return SettingsSMStore::instance(); }

// The value notifier of the signed-in user: every change is written back by its listener.
class CheckUserNotifier : public QObject {
    Q_OBJECT
public:
    // Starts with the user store's current user at the first use.
    static CheckUserNotifier* instance();

    const std::optional<User>& value() const { return m_value; }
    // Notifies only when the value changes.
    void setValue(const std::optional<User>& user);
    void reset();

signals:
    void valueChanged(const std::optional<velmar::User>& user);

private:
    explicit CheckUserNotifier(QObject* parent = nullptr) : QObject(parent) {}
    std::optional<User> m_value;
};

inline CheckUserNotifier* checkUserNotifier() { return CheckUserNotifier::instance(); }

}  // namespace velmar
