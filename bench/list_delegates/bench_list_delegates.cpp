// Scrolls a 10,000-row record list, in a plain ListView and in the DataTable, from top to bottom
// and reports how many row delegates existed at most and how many were ever created.
// Run: QT_QPA_PLATFORM=offscreen build/bin/bench_list_delegates
#include "core/shared/presenter/state/record_list_model.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(Velmar_Presenter_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_StatePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_ThemePlugin)

namespace {
constexpr int kRows = 10000;

const char* kPlainList = R"(
import QtQuick
ListView {
    property int created: 0
    width: 400; height: 600
    delegate: Rectangle {
        required property var record
        width: 400; height: 48
        Text { text: record.name }
        Component.onCompleted: ListView.view.created++
    }
})";

const char* kTable = R"(
import QtQuick
import Velmar.Presenter.Components
DataTable {
    property int created: 0
    width: 400; height: 600
    columns: [{title: 'Nome', role: 'name', width: 220}, {title: 'Cidade', role: 'city', width: 220}]
    Connections {
        target: contentItem
        function onChildrenChanged() { created = Math.max(created, contentItem.children.length) }
    }
})";

void run(QQmlEngine& engine, QQuickWindow& window, const char* label, const char* qml, bool countsCreations) {
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/bench.qml")));
    auto* view = qobject_cast<QQuickItem*>(component.create());
    if (!view) {
        std::fprintf(stderr, "%s: %s\n", label, qPrintable(component.errorString()));
        return;
    }
    view->setParentItem(window.contentItem());
    view->setProperty("model", QVariant::fromValue(engine.rootContext()->contextProperty(QStringLiteral("rows"))));
    QTest::qWait(50);
    QQuickItem* content = view->property("contentItem").value<QQuickItem*>();
    int most = 0;
    QElapsedTimer clock;
    clock.start();
    const double total = view->property("contentHeight").toDouble();
    int frames = 0;
    for (double y = 0; y < total; y += 600 * 3, ++frames) {  // three screens a frame: a fast fling
        view->setProperty("contentY", y);
        QCoreApplication::processEvents();
        window.grabWindow();  // one rendered frame
        most = std::max(most, static_cast<int>(content->childItems().size()));
    }
    const double ms = clock.elapsed();
    std::printf("%-10s rows=%d frames=%d most delegates alive=%d %s=%d mean frame=%.2f ms\n", label, kRows, frames, most,
                countsCreations ? "created" : "most children", view->property("created").toInt(), ms / frames);
    delete view;
}
}  // namespace

int main(int argc, char** argv) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    velmar::presenter::RecordListModel model;
    QVariantList rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i)
        rows.append(QVariantMap{{"id", QString::number(i)}, {"name", QStringLiteral("Pessoa número %1").arg(i)}, {"city", QStringLiteral("Campinas")}});
    model.setRecords(rows);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.rootContext()->setContextProperty(QStringLiteral("rows"), &model);
    QQuickWindow window;
    window.resize(400, 600);
    window.show();
    run(engine, window, "ListView", kPlainList, true);
    run(engine, window, "DataTable", kTable, false);
    return 0;
}
