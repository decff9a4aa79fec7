// The baseline: one Qt Quick Controls window (Material, like Velmar) with one label, closed
// right after its first frame is on screen. VELMAR_SHOWN_MARK=file receives that frame's
// moment (steady clock, nanoseconds), as Velmar writes it.
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <chrono>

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
        window, &QQuickWindow::frameSwapped, window,
        [window] {
            QFile mark(qEnvironmentVariable("VELMAR_SHOWN_MARK"));
            if (!mark.fileName().isEmpty() && mark.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                mark.write(QByteArray::number(qint64(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count())));
            }
            // VELMAR_STARTUP_SMAPS=file: what is resident at that frame, as Velmar writes it.
            QFile map(qEnvironmentVariable("VELMAR_STARTUP_SMAPS"));
            QFile self(QStringLiteral("/proc/self/smaps"));
            if (!map.fileName().isEmpty() && self.open(QIODevice::ReadOnly) && map.open(QIODevice::WriteOnly))
                map.write(self.readAll());
            QTimer::singleShot(0, window, &QWindow::close);
        },
        Qt::SingleShotConnection);
    return app.exec();
}
