/*
 * Greets the current user, refreshing when the store's user changes, and leaves for the root
 * route.
 */
#include "core/_app/auth/register/register_welcome_page_controller.h"

#include "core/shared/configs/globals.h"

namespace velmar::auth {

RegisterWelcomePageController::RegisterWelcomePageController(QObject* parent) : QObject(parent) {
    connect(userSM(), &UserSMStore::currentChanged, this, &RegisterWelcomePageController::greetingChanged);
}

// Cuts at the first space: "Ana Maria" gives "Ana", and a name without spaces is returned whole.
QString RegisterWelcomePageController::firstName(const QString& name) {
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    return blank < 0 ? name : name.left(blank);
}

QString RegisterWelcomePageController::greeting() const {
    const auto& user = userSM()->current();
    // A name made only of spaces counts as no name.
    if (!user || user->name.trimmed().isEmpty()) return QStringLiteral("Olá!");
    return QStringLiteral("Olá, ") + firstName(user->name) + QLatin1Char('!');
}

void RegisterWelcomePageController::begin() { navigatorKey()->replaceAll(QStringLiteral("/")); }

}  // namespace velmar::auth

#include "moc_register_welcome_page_controller.cpp"
