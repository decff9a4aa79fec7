#include "host/termination_signals.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QWindow>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace velmar::host {

namespace {
int g_wake[2] = {-1, -1};  // written by the handler, read on the event loop

extern "C" void onTerminationSignal(int signal) {
    // Only what is safe in a handler: one write; the second signal gets the default action.
    std::signal(signal, SIG_DFL);
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_wake[1], &byte, 1);
}

void closeEverything() {
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->isVisible()) window->close();
    QCoreApplication::quit();
}
}  // namespace

void quitOnTerminationSignals() {
    if (g_wake[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_wake) != 0) return;
    auto* notifier = new QSocketNotifier(g_wake[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(g_wake[0], &byte, 1);
        notifier->setEnabled(false);
        closeEverything();
    });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

}  // namespace velmar::host
