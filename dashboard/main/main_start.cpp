/*
 * Brings the application up and supplies the session functions the router works with. start runs
 * its stages in a fixed order: stores, start-up values, the optional preload, listeners, cloud
 * project, then the root view. Most stages have their own catch, so one that fails is logged and
 * the next still runs. Main::preload sets the locale, crash reporting and saved settings, then
 * restores the stored user and decides whether the first page may open without the splash. The
 * platform is reached through named method channels, and the settings, church and user stores
 * carry the state between the parts.
 */
#include "dashboard/main/main_start.h"

#include "dashboard/main/service_locator.h"

#include "core/features/user/data/user_db.h"
#include "core/features/apis/api.h"
#include "core/main/factories/http/make_http_adapter.h"
#include "core/features/apis/church_api.h"
#include "core/features/apis/module_section_api.h"
#include "core/shared/domain/failure.h"
#include "core/shared/configs/globals.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/jwt_decoder.h"
#include "core/shared/utils/valid.h"
#include "dashboard/settings/routers/router.h"
#include "embedding/method_channel.h"
#include "embedding/startup_trace.h"
#include "plugins/plugin_names.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>

namespace velmar::shell {

namespace {
namespace names = plugins::names;
using embedding::channel;

void logLine(const char* line) { qWarning("%s", line); }


// The method name and arguments are taken by value so that the coroutine's frame keeps them alive
// until the channel answers.
QCoro::Task<QVariant> call(const char* channelName, QString method, QVariantMap args = {}) {
    auto task = channel(QLatin1String(channelName))->invokeMethod(method, args);
    QVariant value = co_await std::move(task);
    co_return value;
}

// The answer may be empty when nothing is stored, so callers test it with present() before reading
// it.
QCoro::Task<QVariant> readPreference(QString key, QString type) {
    QVariantMap args{{QStringLiteral("key"), key}, {QStringLiteral("type"), type}};
    auto task = call(names::kPreferences, QStringLiteral("get"), args);
    QVariant value = co_await std::move(task);
    co_return value;
}

// A stored value of the wrong type is a failure of the reading, as the store would report it.
bool requireBool(const QVariant& value) {
    if (value.typeId() != QMetaType::Bool) throw std::runtime_error("preference of the wrong type");
    return value.toBool();
}
// Tells a missing preference from a stored false or 0, which both count as present.
bool present(const QVariant& value) { return value.isValid() && !value.isNull(); }

// Where the start page "/" leads a signed-in user.
QString signedInRoute() {
    // Matches "/" in the route table and reads the target from that route's arguments, so the
    // table stays the one place that names it. The result is empty when there is no match or no
    // such argument.
    const routers::RouteMatch first = routers::matchRoute(QStringLiteral("/"));
    return first.route ? first.route->arguments.value(QStringLiteral("signedInRoute")).toString() : QString();
}

// Uncaught toolkit errors (critical and fatal messages) go to the crash-reporting service.
QtMessageHandler previousHandler = nullptr;
// Set while a report is being posted. A critical message logged by the posting itself, on the same
// thread, would otherwise enter the handler again and again; being per thread, it does not hold
// back reports from other threads.
thread_local bool reporting = false;
void crashReportingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // The earlier handler runs first and for every message type, so normal log output is kept
    // whether or not a report follows.
    if (previousHandler) previousHandler(type, context, message);
    if ((type != QtCriticalMsg && type != QtFatalMsg) || reporting || !QCoreApplication::instance()) return;
    reporting = true;
    const QString text = message;
    // Messages can come from any thread, so the channel call is queued to run on the application
    // object's thread.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [text] {
            // The text is a parameter, not a capture: this temporary lambda is gone once the
            // expression ends, while the coroutine's frame keeps its own copy of a parameter. A
            // capture would dangle after the first suspension.
            [](QString m) -> QCoro::Task<void> {
                try {
                    QVariantMap args{{QStringLiteral("message"), m}, {QStringLiteral("fatal"), true}};
                    auto task = call(names::kCrashReporting, QStringLiteral("recordError"), args);
                    co_await std::move(task);
                } catch (...) {
                    // The service itself failing has nowhere else to go.
                }
            }(text);
        },
        Qt::QueuedConnection);
    reporting = false;
}

// Runs one listener call to its end; its failure is logged, never lost.
void runUserWriteBack() {
    // Nobody awaits this coroutine, so an exception not caught inside it would go unseen. The
    // lambda captures nothing because it does not outlive the statement.
    [](void) -> QCoro::Task<void> {
        try {
            auto task = Main::updateUserListener();
            co_await std::move(task);
        } catch (const std::exception& e) {
            qWarning("velmar: could not write the user back: %s", e.what());
        }
    }();
}
}  // namespace

// Used by both start and preload, so the two initializeApp calls pass the same options.
QVariantMap Main::cloudOptions() {
    const DeploymentSettings::CloudProjectOptions o = DeploymentSettings::cloudProjectOptions();
    return {{QStringLiteral("apiKey"), o.apiKey},
            {QStringLiteral("appId"), o.appId},
            {QStringLiteral("messagingSenderId"), o.messagingSenderId},
            {QStringLiteral("projectId"), o.projectId},
            {QStringLiteral("storageBucket"), o.storageBucket},
            {QStringLiteral("bundleId"), o.bundleId}};
}

// The callables may be empty: without preload the stage is skipped, and without root no view is
// built. The root comes last so that the view finds the restored settings and start location
// already in place.
QCoro::Task<void> Main::start(RunRoot root, Preload preload) {
    // Step 2: the stores, registered in the service locator.
    try {
        ServiceLocator::registerSingleton(SettingsSMStore::instance());
        ServiceLocator::registerSingleton(ChurchSMStore::instance());
        ServiceLocator::registerSingleton(UserSMStore::instance());
    } catch (...) {
        logLine(kStoresLine);
    }
    // Step 3: start-up values (unguarded); the router's location follows pushes already.
    resetStartupValues();

    try {
        if (preload) {
            auto task = preload();
            co_await std::move(task);
        }
    } catch (...) {
        logLine(kPreloadLine);
    }
    embedding::startupMark("preload done");

    try {
        // Once per process. Only the notifier's reports are written back: the pages that change
        // the user write it through UserDB themselves, so no change is written twice.
        static bool listening = false;
        // Each start would otherwise add another connection to the notifier, and one reported
        // change would be written to the database several times.
        if (!listening) {
            QObject::connect(checkUserNotifier(), &CheckUserNotifier::valueChanged, checkUserNotifier(),
                             [](const std::optional<User>&) { runUserWriteBack(); });
            // The HTTP adapter renews sessions through the auth facade; its failures reach the user
            // the way every other failure does.
            registerSessionRenewal();
            HttpAdapter::setFailureToast([](const QString& message, int) {
                presenter::ErrorSink::instance()->report(message, presenter::ErrorSink::Presentation::Toast);
            });
            listening = true;
        }
    } catch (...) {
        logLine(kListenerLine);
    }

    try {
        QVariantMap args{{QStringLiteral("options"), cloudOptions()}};
        // Preload asks for the same initialization, but it is optional and may fail before that
        // point. The options are recorded below only once this call has succeeded.
        auto task = call(names::kCloudCore, QStringLiteral("initializeApp"), args);
        co_await std::move(task);
        startup().cloudProjectOptions = DeploymentSettings::cloudProjectOptions();
    } catch (...) {
        logLine(kCloudLine);
    }

    embedding::startupMark("cloud project ready");
    try {
        if (root) root();
    } catch (...) {
        logLine(kSystemLine);
    }
}

// Nothing is caught here. If a channel call fails, the steps after it are skipped, getTheme
// included, and start logs the failure and carries on.
QCoro::Task<void> Main::preload() {
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
    QVariantMap init{{QStringLiteral("options"), cloudOptions()}};
    auto initTask = call(names::kCloudCore, QStringLiteral("initializeApp"), init);
    co_await std::move(initTask);
    embedding::startupMark("preload: cloud project ready");
    // Installed once only. A second installation would return crashReportingHandler itself as the
    // previous handler, and it would then call itself without end.
    if (!previousHandler) previousHandler = qInstallMessageHandler(crashReportingHandler);
    QVariantMap enable{{QStringLiteral("enabled"), true}};
    auto enableTask = call(names::kCrashReporting, QStringLiteral("setCollectionEnabled"), enable);
    co_await std::move(enableTask);
    auto theme = getTheme();
    co_await std::move(theme);
}

// Restores the settings, then the stored session, and ends by choosing the start location. The
// settings share one try block, so their order matters: if "color" cannot be read, the theme mode
// is already set, but the dynamic colour and everything after it keep their present values.
QCoro::Task<void> Main::getTheme() {
    SettingsSMStore* settings = settingsSM();
    try {
        auto ativoTask = readPreference(QStringLiteral("ativo"), QStringLiteral("bool"));
        const QVariant ativo = co_await std::move(ativoTask);
        // Three outcomes from one stored flag: missing follows the system, true is dark and false
        // is light. Presence is tested first because requireBool throws on a missing value.
        settings->setThemeMode(!present(ativo)      ? SettingsSMStore::ThemeMode::system
                               : requireBool(ativo) ? SettingsSMStore::ThemeMode::dark
                                                    : SettingsSMStore::ThemeMode::light);

        auto colorTask = readPreference(QStringLiteral("color"), QStringLiteral("int"));
        const QVariant color = co_await std::move(colorTask);
        if (present(color)) {
            bool ok = false;
            const qlonglong value = color.toLongLong(&ok);
            // toLongLong() also parses digits held in a string and reports success, so text has to
            // be refused by its type.
            if (!ok || color.typeId() == QMetaType::QString) throw std::runtime_error("preference of the wrong type");
            // The cast keeps the low 32 bits, so a colour stored as a negative signed number comes
            // back whole: -16121 becomes 0xFFFFC107.
            settings->setColor(Argb(quint32(value)));
        } else {
            settings->setColor(kAmberArgb);
        }

        auto dynamicTask = readPreference(QStringLiteral("dynamicColor"), QStringLiteral("bool"));
        const QVariant dynamic = co_await std::move(dynamicTask);
        // A preference never stored counts as off, while one of the wrong type throws and ends the
        // settings block. The two flags below follow the same rule.
        settings->setDynamicColor(present(dynamic) && requireBool(dynamic));

        auto othersTask = readPreference(QStringLiteral("showOtherChurches"), QStringLiteral("bool"));
        const QVariant others = co_await std::move(othersTask);
        settings->setShowOtherChurches(present(others) && requireBool(others));

        auto savingTask = readPreference(QStringLiteral("dataSavingMode"), QStringLiteral("bool"));
        const QVariant saving = co_await std::move(savingTask);
        settings->setDataSavingMode(present(saving) && requireBool(saving));

        auto sizeTask = readPreference(QStringLiteral("fontSizeOption"), QStringLiteral("string"));
        const QVariant size = co_await std::move(sizeTask);
        settings->setFontSizeOption(present(size) ? fontSizeFromName(size.toString()) : FontSizeOption::normal);
    } catch (...) {
        // Keeps what was read so far.
    }
    embedding::startupMark("preload: settings read");
    // A stored session the splash would only pass through opens its first page straight: that
    // page compiles while the keyring answers, and no splash is built or drawn before it. Its
    // compile is asked for here, so the loading thread goes on to it from the root view's without
    // waiting for the UI thread in between. The splash still decides every other start (app
    // lock, expired or missing session); an expired one has compiled its page for after sign-in.
    bool locked = true;
    // The lock starts as true, so a failed read cannot open a page directly. A missing preference
    // means no lock, and only then is the stored user looked for.
    try {
        auto lockTask = readPreference(QStringLiteral("bloquear"), QStringLiteral("bool"));
        const QVariant lock = co_await std::move(lockTask);
        locked = present(lock) && requireBool(lock);
        if (!locked) {
            auto storedTask = UserDB::hasStoredUser();
            const bool stored = co_await std::move(storedTask);
            if (stored) {
                auto* router = routers::Router::instance();
                // A provisional choice that lets the page compile early. The stored user and the
                // token have not been checked yet, and the last setStartLocation below replaces it
                // either way.
                router->setStartLocation(signedInRoute());
                router->prepare(router->startLocation());
            }
        }
    } catch (const std::exception&) {
        locked = true;  // unreadable: the splash reads it again and stays locked when it must
    }
    try {
        // A user already in the store is kept; the database is read only when there is none. A
        // failure here is logged and leaves the start to the splash.
        if (!userSM()->current()) {
            auto stored = UserDB::get();
            const std::optional<User> user = co_await std::move(stored);
            if (user) userSM()->setCurrentUser(user);
        }
    } catch (const std::exception& e) {
        qInfo("velmar: stored user not restored: %s", e.what());
    }
    const std::optional<User>& user = userSM()->current();
    // Needs all three: no lock, a user and a token that has not expired. With no lock but an
    // expired token, the page was prepared above, yet the early start location is withdrawn on the
    // next line.
    const bool straight = !locked && user && !JwtDecoder::isExpired(user->accessToken.value_or(QString()));
    routers::Router::instance()->setStartLocation(straight ? signedInRoute() : QString());
    embedding::startupMark("preload: stored user read");
}

// Writes the user held by the store when it runs, not the value the signal carried. Without a
// usable id there is no write, and a failure goes to runUserWriteBack, which logs it.
QCoro::Task<void> Main::updateUserListener() {
    const std::optional<User>& current = userSM()->current();
    if (!current || !Valid::text(current->id)) co_return;
    auto task = UserDB::update(*current);
    co_await std::move(task);
}

// The stores are cleared before the database removal is awaited, so the church, its list and the
// sections are gone from memory even if the removal fails.
QCoro::Task<void> signOut() {
    settingsSM()->setSelectedIndex(0);
    // What belonged to the signed-out user's session goes with it.
    churchSM()->setCurrent(std::nullopt);
    if (!settingsSM()->churches().isEmpty()) settingsSM()->setChurches({});
    if (!settingsSM()->sectionsDashboard().isEmpty()) settingsSM()->setSectionsDashboard({});
    auto removal = UserDB::remove();
    co_await std::move(removal);
}

// Returns at the first suspension and lets the compile go on by itself. Its result is not awaited,
// so failures are caught and logged inside.
void prepareSignedInDestination() {
    []() -> QCoro::Task<void> {
        try {
            auto stored = UserDB::hasStoredUser();
            if (!co_await std::move(stored)) co_return;
            // A start that opened its first page straight has nothing left to prepare.
            if (routers::Router::instance()->startLocation() != QLatin1String("/")) co_return;
            const QString next = signedInRoute();
            if (!next.isEmpty()) routers::Router::instance()->prepare(next);
            embedding::startupMark("signed-in page compile started");
        } catch (const std::exception& e) {
            qInfo("velmar: first page not prepared: %s", e.what());
        }
    }();
}

// Gives the router its access to stores and API as functions. They capture nothing and read the
// stores when called, so a later sign-in or change of church is seen without installing them
// again.
void installRouterServices() {
    auto services = std::make_shared<routers::RouterServices>();
    services->hasUser = [] { return userSM()->current().has_value(); };
    services->restoreUser = []() -> QCoro::Task<void> {
        auto stored = UserDB::get();
        const std::optional<User> user = co_await std::move(stored);
        // Sets the result even when it is empty, so with no stored user the current one is
        // cleared, unlike the restore in getTheme.
        userSM()->setCurrentUser(user);
    };
    services->userId = [] { return userSM()->current() ? userSM()->current()->id : QString(); };
    services->userUsername = [] {
        return userSM()->current() ? userSM()->current()->username.value_or(QString()) : QString();
    };
    services->churchId = [] { return churchSM()->current() ? churchSM()->current()->id : QString(); };
    services->churchUsername = [] { return churchSM()->current() ? churchSM()->current()->username : QString(); };
    services->fetchChurch = [](QString church) -> QCoro::Task<std::optional<routers::ChurchIdentity>> {
        auto task = Api::church().findByUsernameOrId(church);
        const Church found = co_await std::move(task);
        // A church without an id cannot become the current one.
        if (found.id.isEmpty()) throw DataFormatError(QStringLiteral("id"));
        // The full church travels in the record beside its id and username, so setCurrentChurch
        // can use it without a second request.
        co_return routers::ChurchIdentity{found.id, found.username, QVariant::fromValue(found)};
    };
    services->setCurrentChurch = [](const routers::ChurchIdentity& church) {
        // Prefers the carried record. If it does not convert, an identity with just the id and
        // username is made, its other two fields left at their defaults.
        if (church.record.canConvert<ChurchIdentity>()) churchSM()->setCurrent(church.record.value<ChurchIdentity>());
        else churchSM()->setCurrent(ChurchIdentity{church.id, church.username, {}, {}});
    };
    services->hasDashboardSections = [] { return !settingsSM()->sectionsDashboard().isEmpty(); };
    services->clearDashboardSections = [] { settingsSM()->setSectionsDashboard({}); };
    services->loadDashboardSections = [](QString churchId) -> QCoro::Task<void> {
        auto task = Api::moduleSection().dashboard(churchId);
        // The stored sections are replaced only after the answer arrives, so a failed request
        // leaves them as they were. An empty answer keeps hasDashboardSections false.
        const QList<ModuleSection> sections = co_await std::move(task);
        settingsSM()->setSectionsDashboard(json::toVariantList(sections));
    };
    services->showLoading = [] { presenter::UiFeedback::instance()->showLoading(); };
    services->closeAllLoading = [] { presenter::UiFeedback::instance()->hideLoading(); };
    services->signOut = [] { return signOut(); };
    routers::Router::instance()->setServices(services);
}

}  // namespace velmar::shell
