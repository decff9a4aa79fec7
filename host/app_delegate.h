#pragma once

#include <QObject>

class QWindow;

namespace velmar::host {

// The application's delegate: quits when the last window closes and keeps the window's
// restorable state (size and place) between runs.
class AppDelegate : public QObject {
    Q_OBJECT
public:
    explicit AppDelegate(QObject* parent = nullptr);

    bool applicationShouldTerminateAfterLastWindowClosed() const { return true; }
    bool applicationSupportsSecureRestorableState() const { return true; }

    // Applies the saved frame to the window (when there is one) and saves it again on exit.
    void manageRestorableState(QWindow* window);
};

}  // namespace velmar::host
