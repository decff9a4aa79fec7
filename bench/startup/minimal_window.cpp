// The baseline: one Qt Quick Controls window (Material, like Velmar) with one label, closed
// right after its first frame is on screen.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        import QtQuick.Controls.Material
        ApplicationWindow {
            width: 1280; height: 800; visible: true; title: "Velmar"
            Label { anchors.centerIn: parent; text: "Velmar" }
        })");
    if (engine.rootObjects().isEmpty()) return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [window] { QTimer::singleShot(0, window, &QWindow::close); },
        Qt::SingleShotConnection);
    return app.exec();
}
