/*
 * Keeps the selected destination of the home shell in step with who is signed in. Selections,
 * including the return to the start tab, pass through onItemChanged, which checks the range.
 */
#include "dashboard/features/home/home_page_state.h"

#include "core/shared/configs/deployment_settings.h"
#include "core/shared/configs/globals.h"

namespace velmar::home {

bool showsAdminTab(const std::optional<User>& user, const QString& operatorEmail) {
    if (!user || !user->email || operatorEmail.isEmpty()) return false;
    return *user->email == operatorEmail;
}

HomePageState::HomePageState(QObject* parent) : QObject(parent) {
    connect(userSM(), &UserSMStore::currentChanged, this, [this] {
        emit showsAdminChanged();
        // Losing the admin entry while it is selected would leave an index the shell no longer
        // lists.
        if (m_index == kAdminIndex && !showsAdmin()) onItemChanged(0);
    });
}

bool HomePageState::showsAdmin() const {
    return showsAdminTab(userSM()->current(), DeploymentSettings::operatorEmail());
}

void HomePageState::onItemChanged(int index) {
    // Index 5 is accepted only while the admin entry shows: the count is then 6, otherwise 5.
    const int count = showsAdmin() ? kAdminIndex + 1 : kAdminIndex;
    if (index < 0 || index >= count || index == m_index) return;
    m_index = index;
    emit selectedIndexChanged();
}

bool HomePageState::requestBack() {
    if (m_index == 0) return true;
    onItemChanged(0);
    return false;
}

}  // namespace velmar::home

#include "moc_home_page_state.cpp"
