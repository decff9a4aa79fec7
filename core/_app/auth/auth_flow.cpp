#include "auth_flow.h"

#include "core/features/user/data/user_db.h"
#include "core/shared/configs/globals.h"
#include "core/shared/presenter/ui_feedback.h"
#include "router.h"

#include <QUrl>

namespace velmar::auth {

std::optional<QString> acceptedRedirect(const QString& value) {
    const QString v = value.trimmed();
    if (!v.startsWith(QLatin1Char('/')) || v.startsWith(QStringLiteral("//")) || v.contains(QLatin1Char('\\')))
        return std::nullopt;
    const QUrl url(v, QUrl::StrictMode);
    if (!url.isValid() || !url.scheme().isEmpty() || !url.host().isEmpty()) return std::nullopt;
    if (!routers::matchRoute(url.path()).route) return std::nullopt;
    return v;
}

std::optional<QString> redirectOf(const QVariantMap& query) {
    const QVariant value = query.value(QStringLiteral("redirectUrl"));
    if (!value.isValid()) return std::nullopt;
    return acceptedRedirect(value.toString());
}

QString redirectSuffix(const QVariantMap& query) {
    const std::optional<QString> redirect = redirectOf(query);
    if (!redirect) return {};
    return QStringLiteral("?redirectUrl=") + QString::fromLatin1(QUrl::toPercentEncoding(*redirect));
}

void push(const QString& location, const QVariant& record) {
    routers::Router::instance()->push(location, record);
}

void leaveSignInFlow(const std::optional<QString>& redirect, const QString& target) {
    routers::Router* router = routers::Router::instance();
    if (!redirect) {
        router->go(target);
        return;
    }
    const QString next = *redirect;
    [](QPointer<routers::Router> r, QString first, QString then) -> QCoro::Task<void> {
        auto going = r->goTo(first);
        co_await std::move(going);
        if (r) r->push(then);
    }(router, target, next);
}

QCoro::Task<void> storeSession(User user) {
    userSM()->setCurrentUser(user);
    try {
        auto writing = UserDB::insert(user);
        co_await std::move(writing);
    } catch (...) {
        // A session that could not be stored is no session: the next start would not know it.
        userSM()->setCurrentUser(std::nullopt);
        throw;
    }
}

void showErrorDialog(const QString& message, const QString& title) {
    presenter::UiFeedback::instance()->showDialog(title, message, QStringLiteral("Fechar"));
}

}  // namespace velmar::auth
