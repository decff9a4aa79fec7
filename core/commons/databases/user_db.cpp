/*
 * Keeps the signed-in user across starts, split over two platform channels: the profile as JSON in
 * the preferences, the two session tokens in the secure store. get() joins both parts again.
 * update() and remove() first change the current user in UserSMStore and then the stored copy,
 * logging storage errors; insert() leaves UserSMStore alone and lets such errors reach its caller.
 */
#include "core/commons/databases/user_db.h"

#include "core/features/user/controller/user_sm_store.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <QLoggingCategory>

namespace velmar {

namespace {
Q_LOGGING_CATEGORY(lcUserDb, "velmar.userdb")

namespace names = plugins::names;
using embedding::channel;

const QString kUserKey = QStringLiteral("user");
const QString kAccessKey = QStringLiteral("accessToken");
const QString kRefreshKey = QStringLiteral("refreshToken");

// No token means a delete, so a user without one does not keep the token of an earlier write. An
// empty string that is present is still written.
QCoro::Task<void> writeToken(QString key, std::optional<QString> token) {
    auto* secure = channel(QLatin1String(names::kSecureStore));
    QVariantMap args;
    args.insert(QStringLiteral("key"), key);
    if (token) args.insert(QStringLiteral("value"), *token);
    co_await secure->invokeMethod(token ? QStringLiteral("write") : QStringLiteral("delete"), args);
}

QCoro::Task<std::optional<QString>> readToken(QString key) {
    auto* secure = channel(QLatin1String(names::kSecureStore));
    QVariantMap args;
    args.insert(QStringLiteral("key"), key);
    const QVariant value = co_await secure->invokeMethod(QStringLiteral("read"), args);
    if (!value.isValid() || value.isNull()) co_return std::nullopt;
    co_return value.toString();
}

QCoro::Task<void> store(User user) {
    // The tokens are taken out of the map before it is serialised, so they do not end up in the
    // preferences.
    Json map = user.toMap();
    map.erase("accessToken");
    map.erase("refreshToken");
    QVariantMap args;
    args.insert(QStringLiteral("key"), kUserKey);
    args.insert(QStringLiteral("value"), json::toQString(map.dump()));
    co_await channel(QLatin1String(names::kPreferences))->invokeMethod(QStringLiteral("set"), args);
    co_await writeToken(kAccessKey, user.accessToken);
    co_await writeToken(kRefreshKey, user.refreshToken);
}

QString describe(const std::exception& e) { return QString::fromUtf8(e.what()); }
}  // namespace

QCoro::Task<std::optional<User>> UserDB::get() {
    QVariantMap args;
    args.insert(QStringLiteral("key"), kUserKey);
    args.insert(QStringLiteral("type"), QStringLiteral("string"));
    const QVariant stored =
        co_await channel(QLatin1String(names::kPreferences))->invokeMethod(QStringLiteral("get"), args);
    // Nothing stored, or a value that is not a string, counts as signed out.
    if (!stored.isValid() || stored.isNull() || stored.typeId() != QMetaType::QString) co_return std::nullopt;
    std::optional<User> user;
    // Only parsing is guarded: unreadable JSON gives a signed-out start, while an exception from a
    // channel call goes to the caller.
    try {
        const Json map = Json::parse(stored.toString().toStdString());
        user = User::fromMap(map);
    } catch (const std::exception&) {
        qCInfo(lcUserDb) << "stored user unreadable; starting signed out";
        co_return std::nullopt;
    }
    // The tokens are read only once the profile is usable. A missing one is passed on as nullopt.
    const std::optional<QString> access = co_await readToken(kAccessKey);
    const std::optional<QString> refresh = co_await readToken(kRefreshKey);
    co_return user->withTokens(access, refresh);
}

QCoro::Task<void> UserDB::insert(User user) { co_await store(std::move(user)); }

QCoro::Task<void> UserDB::update(User user) {
    // The state in memory changes before the first write, so the running program sees the new user
    // even if storing fails.
    UserSMStore::instance()->setCurrentUser(user);
    try {
        co_await store(std::move(user));
    } catch (const std::exception& e) {
        qCWarning(lcUserDb) << "could not store the user:" << describe(e);
    }
}

QCoro::Task<void> UserDB::remove() {
    UserSMStore::instance()->setCurrentUser(std::nullopt);
    try {
        auto* prefs = channel(QLatin1String(names::kPreferences));
        QVariantMap args;
        args.insert(QStringLiteral("key"), kUserKey);
        co_await prefs->invokeMethod(QStringLiteral("remove"), args);
        co_await prefs->invokeMethod(QStringLiteral("clear"));
    } catch (const std::exception& e) {
        qCWarning(lcUserDb) << "could not clear the preferences:" << describe(e);
    }
    // A separate try block, so that a failure in the preferences does not keep the tokens from
    // being deleted.
    try {
        co_await writeToken(kAccessKey, std::nullopt);
        co_await writeToken(kRefreshKey, std::nullopt);
    } catch (const std::exception& e) {
        qCWarning(lcUserDb) << "could not remove the session tokens:" << describe(e);
    }
}

}  // namespace velmar
