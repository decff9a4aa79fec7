/*
 * Stores, reads and removes the single local user across two stores: the record as JSON text in
 * the preferences and the two tokens in the secure store. Writes and removals pass through
 * userDbInTurn, which chains them so that each waits for the one asked for before it; reads go
 * straight to the stores. update and remove also change the in-memory current user, and do so
 * before they wait for storage.
 */
#include "core/features/user/data/user_db.h"

#include "core/shared/stores/user_sm_store.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <QCoro/QCoroSignal>
#include <QLoggingCategory>

#include <functional>
#include <memory>

namespace velmar {

namespace {
Q_LOGGING_CATEGORY(lcUserDb, "velmar.userdb")

namespace names = plugins::names;
using embedding::channel;

const QString kUserKey = QStringLiteral("user");
const QString kAccessKey = QStringLiteral("accessToken");
const QString kRefreshKey = QStringLiteral("refreshToken");

// Takes its arguments by value because a coroutine may outlive the caller's expressions; the
// copies live in its frame across the wait.
QCoro::Task<void> writeToken(QString key, std::optional<QString> token) {
    auto* secure = channel(QLatin1String(names::kSecureStore));
    QVariantMap args;
    args.insert(QStringLiteral("key"), key);
    if (token) args.insert(QStringLiteral("value"), *token);
    // No token means delete rather than write, so storing a user without tokens also clears those
    // of an earlier session.
    const QString method = token ? QStringLiteral("write") : QStringLiteral("delete");
    auto call = secure->invokeMethod(method, args);
    co_await std::move(call);
}

QCoro::Task<std::optional<QString>> readToken(QString key) {
    auto* secure = channel(QLatin1String(names::kSecureStore));
    QVariantMap args;
    args.insert(QStringLiteral("key"), key);
    auto call = secure->invokeMethod(QStringLiteral("read"), args);
    const QVariant value = co_await std::move(call);
    // A missing entry becomes nullopt instead of an empty string, so callers can tell "no token"
    // from a token with empty text.
    if (!value.isValid() || value.isNull()) co_return std::nullopt;
    co_return value.toString();
}

// The tokens go first: when the secure store refuses them, no half-stored user is left behind.
QCoro::Task<void> store(User user) {
    auto access = writeToken(kAccessKey, user.accessToken);
    co_await std::move(access);
    auto refresh = writeToken(kRefreshKey, user.refreshToken);
    co_await std::move(refresh);
    Json map = user.toMap();
    // Keeps the tokens out of the preferences text, since toMap may include them; get() joins them
    // to the record again.
    map.erase("accessToken");
    map.erase("refreshToken");
    QVariantMap args;
    args.insert(QStringLiteral("key"), kUserKey);
    args.insert(QStringLiteral("value"), json::toQString(map.dump()));
    auto set = channel(QLatin1String(names::kPreferences))->invokeMethod(QStringLiteral("set"), args);
    co_await std::move(set);
}

QString describe(const std::exception& e) { return QString::fromUtf8(e.what()); }

QCoro::Task<void> removeStoredUser();

// One write or removal of the stored user; the next one starts when this one has finished.
class UserStoreTurn : public QObject {
    Q_OBJECT
public:
    // The signal has no memory: code that starts waiting after it was sent would never wake, so
    // the flag is tested first. finish() therefore sets it before emitting.
    bool done = false;
    void finish() {
        done = true;
        emit finished();
    }
signals:
    void finished();
};

// The tail of the queue: the turn asked for most recently, or null when none is pending.
std::shared_ptr<UserStoreTurn>& userDbLastTurn() {
    static std::shared_ptr<UserStoreTurn> last;
    return last;
}

// Runs the writes and removals in the order they were asked for, so a write that started
// before a sign-out cannot land after its removals.
QCoro::Task<void> userDbInTurn(std::function<QCoro::Task<void>()> work) {
    // Taking the old tail and putting this turn in its place happens before the first wait, so the
    // queue follows the order of the calls. With write A, removal B and write C, C waits for B,
    // which waits for A. Holding the shared pointer keeps the awaited object alive.
    const std::shared_ptr<UserStoreTurn> previous = userDbLastTurn();
    const auto mine = std::make_shared<UserStoreTurn>();
    userDbLastTurn() = mine;
    if (previous && !previous->done) co_await qCoro(previous.get(), &UserStoreTurn::finished);
    // A failure is held back until the turn has been finished; leaving early would keep every
    // later turn waiting for a signal that never comes.
    std::exception_ptr failure;
    try {
        auto task = work();
        co_await std::move(task);
    } catch (...) {
        failure = std::current_exception();
    }
    mine->finish();
    // Clears the tail only when nobody has queued behind this turn; otherwise it would drop a
    // later turn that new calls must wait for.
    if (userDbLastTurn() == mine) userDbLastTurn().reset();
    if (failure) std::rethrow_exception(failure);
}
}  // namespace

namespace {
// The stored record's text, as the preferences store holds it (null when there is none).
QCoro::Task<QVariant> readStoredRecord() {
    QVariantMap args;
    args.insert(QStringLiteral("key"), kUserKey);
    args.insert(QStringLiteral("type"), QStringLiteral("string"));
    auto call = channel(QLatin1String(names::kPreferences))->invokeMethod(QStringLiteral("get"), args);
    QVariant stored = co_await std::move(call);
    co_return stored;
}
}  // namespace

QCoro::Task<bool> UserDB::hasStoredUser() {
    auto read = readStoredRecord();
    const QVariant stored = co_await std::move(read);
    // Judges the text without parsing it, so true does not promise that get() can turn it into a
    // user.
    co_return stored.typeId() == QMetaType::QString && !stored.toString().isEmpty();
}

QCoro::Task<std::optional<User>> UserDB::get() {
    auto read = readStoredRecord();
    const QVariant stored = co_await std::move(read);
    if (!stored.isValid() || stored.isNull() || stored.typeId() != QMetaType::QString) co_return std::nullopt;
    std::optional<User> user;
    try {
        // Both the parsing and the conversion can throw; either failure counts as having no stored
        // user, and the tokens are then not read.
        const Json map = Json::parse(stored.toString().toStdString());
        user = User::fromMap(map);
    } catch (const std::exception&) {
        qCInfo(lcUserDb) << "stored user unreadable; starting signed out";
        co_return std::nullopt;
    }
    auto readAccess = readToken(kAccessKey);
    const std::optional<QString> access = co_await std::move(readAccess);
    auto readRefresh = readToken(kRefreshKey);
    const std::optional<QString> refresh = co_await std::move(readRefresh);
    co_return user->withTokens(access, refresh);
}

QCoro::Task<void> UserDB::insert(User user) {
    // The lambda holds its own copy of the user, because the work may start only after earlier
    // turns have ended. The current user is left as it is.
    auto call = userDbInTurn([user]() { return store(user); });
    co_await std::move(call);
}

QCoro::Task<void> UserDB::update(User user) {
    // Comes before the wait, so the rest of the program sees the new user even while storage is
    // queued, and keeps it if storing fails.
    UserSMStore::instance()->setCurrentUser(user);
    try {
        auto call = userDbInTurn([user]() { return store(user); });
        co_await std::move(call);
    } catch (const std::exception& e) {
        qCWarning(lcUserDb) << "could not store the user:" << describe(e);
    }
}

QCoro::Task<void> UserDB::remove() {
    UserSMStore::instance()->setCurrentUser(std::nullopt);
    auto call = userDbInTurn(&removeStoredUser);
    co_await std::move(call);
}

namespace {
QCoro::Task<void> removeStoredUser() {
    // The preferences and the tokens have separate try blocks, so a failure in the first does not
    // stop the attempt to remove the session tokens. Standard exceptions end here as warnings and
    // do not reach the caller of remove().
    try {
        auto* prefs = channel(QLatin1String(names::kPreferences));
        QVariantMap args;
        args.insert(QStringLiteral("key"), kUserKey);
        auto removal = prefs->invokeMethod(QStringLiteral("remove"), args);
        co_await std::move(removal);
        auto clearing = prefs->invokeMethod(QStringLiteral("clear"));
        co_await std::move(clearing);
    } catch (const std::exception& e) {
        qCWarning(lcUserDb) << "could not clear the preferences:" << describe(e);
    }
    try {
        auto access = writeToken(kAccessKey, std::nullopt);
        co_await std::move(access);
        auto refresh = writeToken(kRefreshKey, std::nullopt);
        co_await std::move(refresh);
    } catch (const std::exception& e) {
        qCWarning(lcUserDb) << "could not remove the session tokens:" << describe(e);
    }
}
}  // namespace

}  // namespace velmar

#include "user_db.moc"
