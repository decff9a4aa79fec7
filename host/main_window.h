#pragma once

#include <QPointer>
#include <QQuickWindow>

namespace velmar::embedding {
class ViewController;
}

namespace velmar::host {

// The main window. It holds the embedded application view controller from awakeFromNib on.
class MainWindow : public QQuickWindow {
    Q_OBJECT
public:
    // Passes the frame and the window flags unchanged to the window and does nothing else.
    MainWindow(const QRect& contentRect, Qt::WindowFlags styleMask);
    ~MainWindow() override;

    // Installs the embedded view keeping the frame, then registers the native plug-ins.
    void awakeFromNib();

    embedding::ViewController* contentViewController() const { return m_controller; }
    void setContentViewController(embedding::ViewController* controller);

private:
    embedding::ViewController* m_controller = nullptr;
};

}  // namespace velmar::host
