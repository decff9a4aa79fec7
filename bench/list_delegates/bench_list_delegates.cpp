// Scrolls a 10,000-row record list, in a plain ListView and in the DataTable, from top to bottom
// and reports how many row delegates existed at most and how many were ever created.
// Run: QT_QPA_PLATFORM=offscreen build/bin/bench_list_delegates
#include "core/shared/presenter/state/record_list_model.h"
#include "dashboard/features/finance/transactions_finance_home_controller.h"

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

// Measures how far the list views reuse row delegates, and how fast a wide table shows its first
// page. run flings a plain ListView and then a DataTable over the same model, drawing a frame at
// each step and counting the content item's children. runLedgerFirstPage then times one DataTable
// over transaction rows, from compiling its QML to its first frame. Each view is deleted before
// the next is made, as they share one window. The plugins imported here are static, so they must
// be named for the engine to find their QML modules.
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_StatePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_ThemePlugin)

namespace {
// Sizes both models, and is also what run prints as the row count.
constexpr int kRows = 10000;

// Every delegate adds one to the view's counter when it completes, so created is a running total
// that also counts rows destroyed since.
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

// The delegates belong to DataTable, so they cannot count themselves here. created holds the
// highest number of children seen under contentItem instead: a peak, not a total.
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

// ledger: the transaction table's ten columns over the rows the transactions list builds.
const char* kLedgerTable = R"(
import QtQuick
import Velmar.Presenter.Components
DataTable {
    width: 1280; height: 600
    columns: [{title: 'Tipo', role: 'iconName', width: 60}, {title: 'Status', role: 'statusLabel', width: 150},
              {title: 'Valor', role: 'signedAmount', width: 140}, {title: 'Conta', role: 'accountName', width: 170},
              {title: 'Categoria', role: 'categoryName', width: 170}, {title: 'É recorrente?', role: 'installment', width: 120},
              {title: 'Descrição', role: 'descriptionText', width: 240}, {title: 'Vencimento', role: 'dueDateText', width: 120},
              {title: 'Competência', role: 'competenceDateText', width: 120}, {title: 'Pagamento em', role: 'paymentDateText', width: 130}]
})";

// Time from creating the table to its first rendered frame, and the row delegates it built.
void runLedgerFirstPage(QQmlEngine& engine, QQuickWindow& window, velmar::presenter::RecordListModel& rows) {
    // Started before the component is made, so compiling the QML is part of the first page's time.
    QElapsedTimer clock;
    clock.start();
    QQmlComponent component(&engine);
    component.setData(kLedgerTable, QUrl(QStringLiteral("qrc:/bench_ledger.qml")));
    auto* view = qobject_cast<QQuickItem*>(component.create());
    if (!view) {
        std::fprintf(stderr, "ledger: %s\n", qPrintable(component.errorString()));
        return;
    }
    view->setParentItem(window.contentItem());
    // Set after the table is in the window, so filling it with rows falls within the timed part.
    view->setProperty("model", QVariant::fromValue(&rows));
    QCoreApplication::processEvents();
    window.grabWindow();
    const qint64 ms = clock.elapsed();
    // Null if the view has no such property; the delegate count is then printed as -1.
    QQuickItem* content = view->property("contentItem").value<QQuickItem*>();
    // The budgets are only printed beside the results; going over one does not change the exit
    // code.
    std::printf("%-10s rows=%d first page=%lld ms (budget 100) delegates=%d (budget 30)\n", "Ledger", rows.count(), ms,
                content ? static_cast<int>(content->childItems().size()) : -1);
    delete view;
}

// Makes the view from qml, gives it the root context's rows model and flings it from top to
// bottom. countsCreations only picks the wording for created: a total for the plain list, a peak
// for the table.
void run(QQmlEngine& engine, QQuickWindow& window, const char* label, const char* qml, bool countsCreations) {
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/bench.qml")));
    auto* view = qobject_cast<QQuickItem*>(component.create());
    if (!view) {
        std::fprintf(stderr, "%s: %s\n", label, qPrintable(component.errorString()));
        return;
    }
    view->setParentItem(window.contentItem());
    // Needs the rows context property to be set before the call.
    view->setProperty("model", QVariant::fromValue(engine.rootContext()->contextProperty(QStringLiteral("rows"))));
    // Gives the view time to lay out its first rows, so that contentHeight is meaningful when read
    // below.
    QTest::qWait(50);
    QQuickItem* content = view->property("contentItem").value<QQuickItem*>();
    int most = 0;
    QElapsedTimer clock;
    clock.start();
    // Read once. The plain list's 10,000 rows of 48 px make 480,000 px, which at 1,800 px a step
    // is 267 frames.
    const double total = view->property("contentHeight").toDouble();
    int frames = 0;
    for (double y = 0; y < total; y += 600 * 3, ++frames) {  // three screens a frame: a fast fling
        view->setProperty("contentY", y);
        QCoreApplication::processEvents();
        window.grabWindow();  // one rendered frame
        // Counts every child of the content item, so anything else the view keeps there is
        // included.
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
    // Declared before the engine and so destroyed after it; the context property below does not
    // take ownership.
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

    velmar::presenter::RecordListModel ledger;
    QVariantList transactions;
    transactions.reserve(kRows);
    for (int i = 0; i < kRows; ++i) {
        // Only the type and the amount vary in a way the table shows: row 3 is an expense of 1003,
        // row 4 an income of 1004.
        const auto t = velmar::TransactionFinanceEntity::fromMap(velmar::Json{
            {"_id", "tx-" + std::to_string(i)}, {"type", i % 2 ? "expense" : "income"}, {"status", "paid"}, {"amount", 1000 + i},
            {"dueDate", "2026-12-10T03:00:00.000Z"}, {"competenceDate", "2026-12-01T03:00:00.000Z"},
            {"account", {{"_id", "acc-1"}, {"nickname", "Conta principal"}}}, {"category", {{"_id", "cat-1"}, {"name", "Dízimos"}}}});
        // Pairs the entity with the row that transactionRow derives from it, so the roles named in
        // the ledger's columns are filled by the application's own code.
        transactions.append(QVariant::fromValue(velmar::presenter::ListRecord{QVariant::fromValue(t), velmar::finance::transactionRow(t)}));
    }
    ledger.setRecords(transactions);
    // Matches the ledger table's own size. Its columns add up to 1,420 px, so they are wider than
    // the window.
    window.resize(1280, 600);
    runLedgerFirstPage(engine, window, ledger);
    return 0;
}
