#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariantMap>

#include <functional>

namespace velmar::shell {

// The program's start-up, in its fixed order. Each guarded step that fails writes its one line
// to the development log and start-up goes on with the next step.
class Main {
public:
    using Preload = std::function<QCoro::Task<void>()>;
    // Shows the root view; throws when it cannot.
    using RunRoot = std::function<void()>;

    static QCoro::Task<void> start(RunRoot root, Preload preload);

    // Locale, cloud project, crash reporting, then getTheme; a failure ends it (the caller logs).
    static QCoro::Task<void> preload();
    // Display settings from the preferences into the settings store, then the stored user into
    // the user store when none is current. Never fails.
    static QCoro::Task<void> getTheme();
    // Writes the current user back when it has a real id.
    static QCoro::Task<void> updateUserListener();
    // The cloud project's options as the cloud_core channel takes them.
    static QVariantMap cloudOptions();

    // Log lines of the guarded steps.
    static constexpr const char* kStoresLine = "error initializing state management";
    static constexpr const char* kPreloadLine = "error starting preload";
    static constexpr const char* kListenerLine = "error listening for user changes";
    static constexpr const char* kCloudLine = "error initializing firebase";
    static constexpr const char* kSystemLine = "error initializing system";
};

// Ends the session on this machine: user and church store emptied, the tab index reset, the
// stored user, every preference and the session tokens removed.
QCoro::Task<void> signOut();

// Connects the router to the stores, the church fetch and the loading overlay.
void installRouterServices();

// With a user stored, has the router compile the first page's ("/") signed-in route while the
// start page draws its first frame and decides where to go. A signed-out start prepares
// nothing: its first frame would wait for the compile. Runs to its end on its own; a session
// that then cannot be restored costs only the compile.
void prepareSignedInDestination();

}  // namespace velmar::shell
