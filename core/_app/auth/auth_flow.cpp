/*
 * Holds the steps the sign-in pages share: deciding where to go afterwards, leaving the flow and
 * recording the session. A redirect travels in the query, and both redirectOf and redirectSuffix
 * pass it through acceptedRedirect, so it is checked again whenever it is read. The login page
 * runs storeSession before leaveSignInFlow, so the next page opens with a current user.
 */
#include "core/_app/auth/auth_flow.h"

#include "core/features/user/data/user_db.h"
#include "core/shared/configs/globals.h"
#include "core/shared/presenter/ui_feedback.h"
#include "embedding/method_channel.h"
#include "core/shared/configs/globals.h"

#include <QUrl>

namespace velmar::auth {

std::optional<QString> acceptedRedirect(const QString& value) {
    const QString v = value.trimmed();
    if (!v.startsWith(QLatin1Char('/')) || v.startsWith(QStringLiteral("//")) || v.contains(QLatin1Char('\\')))
        return std::nullopt;
    const QUrl url(v, QUrl::StrictMode);
    if (!url.isValid() || !url.scheme().isEmpty() || !url.host().isEmpty()) return std::nullopt;
    // Only the path is looked up, but the whole trimmed value is returned: with a route for
    // "/events", "/events?id=3" keeps its query.
    if (!navigatorKey()->hasRoute(url.path())) return std::nullopt;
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
    // The encoding keeps the redirect's own query apart from the outer one: "/events?id=3" becomes
    // "?redirectUrl=%2Fevents%3Fid%3D3".
    return QStringLiteral("?redirectUrl=") + QString::fromLatin1(QUrl::toPercentEncoding(*redirect));
}

void push(const QString& location, const QVariant& record) {
    navigatorKey()->push(location, record);
}

QCoro::Task<void> leaveSignInFlow(std::optional<QString> redirect, QString target) {
    if (!redirect) {
        navigatorKey()->replaceAll(target);
        co_return;
    }
    auto going = navigatorKey()->goTo(target);
    // The target has to be in place before the push, so that the redirect lies on top of it.
    co_await std::move(going);
    navigatorKey()->push(*redirect);
}

QCoro::Task<void> storeSession(User user) {
    userSM()->setCurrentUser(user);
    try {
        auto writing = UserDB::insert(user);
        co_await std::move(writing);
    } catch (const embedding::ChannelError& e) {
        // Codes with this prefix end in a normal return, so the caller goes on as after a success.
        // The others clear the current user and are rethrown.
        if (!e.code().startsWith(QLatin1String("secure_store_"))) {
            userSM()->setCurrentUser(std::nullopt);
            throw;
        }
        // Without a usable secure store the session lives in memory for this run only; the
        // tokens are never written anywhere else.
        qInfo("velmar: session kept for this run only (%s)", qPrintable(e.code()));
        presenter::UiFeedback::instance()->showDialog(QString::fromUtf8(kSessionNotRememberedTitle),
                                                      QString::fromUtf8(kSessionNotRememberedText),
                                                      QStringLiteral("Fechar"));
    } catch (...) {
        // A session that could not be stored is no session: the next start would not know it.
        userSM()->setCurrentUser(std::nullopt);
        throw;
    }
}

}  // namespace velmar::auth
