/*
 * Owns the view controller and connects it to the window and the plug-ins.
 */
#include "host/main_window.h"

#include "embedding/view_controller.h"
#include "host/register_generated_plugins.h"

namespace velmar::host {

MainWindow::MainWindow(const QRect& contentRect, Qt::WindowFlags styleMask) {
    setGeometry(contentRect);
    setFlags(styleMask);
}

// Runs before the QQuickWindow base is torn down, so the view leaves a live content item.
MainWindow::~MainWindow() { delete m_controller; }

void MainWindow::setContentViewController(embedding::ViewController* controller) {
    m_controller = controller;
    controller->attachToWindow(this);
}

void MainWindow::awakeFromNib() {
    auto* controller = new embedding::ViewController();
    const QRect frame = geometry();
    setContentViewController(controller);
    setGeometry(frame);
    // Comes after the attach, because each registrar takes the window the controller holds at that
    // moment.
    RegisterGeneratedPlugins(controller);
}

}  // namespace velmar::host

#include "moc_main_window.cpp"
