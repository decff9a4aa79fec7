// Two timings of the finance pages, each against its budget:
//  - a report with 500 entries in every list: the four chart series and the ranked lists
//    recomputed, as every rebuild of the page does (budget 5 ms);
//  - 10,000 loaded audit rows in the data table: time to the first rendered page and the
//    delegates alive (budget 100 ms, 30 delegates).
// Run: QT_QPA_PLATFORM=offscreen build-ci/bin/bench_finance
#include "dashboard/features/finance/audit_rules.h"
#include "dashboard/features/finance/reports_finance_home_state.h"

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

// Pulls in the static plug-ins of the QML modules; without the reference the linker may leave them
// out, and an import of them would fail.
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_StatePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_ThemePlugin)

using namespace velmar;
using namespace velmar::finance;

namespace {
constexpr int kEntries = 500;
constexpr int kAuditRows = 10000;

ReportFinanceEntity benchReport() {
    ReportFinanceEntity r;
    for (int i = 0; i < kEntries; ++i) {
        // The products wrap at the modulus, so the amounts jump about instead of rising with i:
        // income is 95028 at i = 12 and 2947 at i = 13. Entry 1 has 7919 against 14729, a total of
        // -6810, so negative totals occur too.
        const qint64 income = (i * 7919) % 100000;
        const qint64 expense = (i * 104729) % 90000;
        const QString name = QStringLiteral("Item %1").arg(i);
        // Filled by position: the total (income less expense) comes ahead of its two parts, so
        // reordered members could still compile and mix up the amounts.
        r.categories.append({QString::number(i), name, income - expense, income, expense, i % 40});
        r.costCenters.append({QString::number(i), name, income - expense, income, expense, i % 30});
        r.accounts.append({QString::number(i), name, income - expense, income, expense, i % 20, i % 5, i % 3, 1000});
        ReportFinancePaymentMethodEntity m;
        m.name = i % 2 ? QStringLiteral("pix") : QStringLiteral("cash");
        m.totalAmount = income - expense;
        m.income = income;
        m.expense = expense;
        m.transactionCount = i % 10;
        r.paymentMethods.append(m);
        // Padded to two digits, so i = 0 gives 2026-12-01. The days repeat every 28 entries, so
        // timelineOrder() gets 500 entries with repeated, unordered dates.
        r.timeline.append({QStringLiteral("2026-12-%1T03:00:00.000Z").arg(1 + i % 28, 2, 10, QLatin1Char('0')), income, expense, 1});
    }
    return r;
}

void benchReportRebuild() {
    // Entries are converted before the clock starts, so only the series, legends, ranking and
    // timeline order are timed.
    const ReportFinanceEntity report = benchReport();
    QList<ReportEntry> lists[4];
    for (const auto& e : report.categories) lists[0].append(reportEntryOf(e));
    for (const auto& e : report.costCenters) lists[1].append(reportEntryOf(e));
    for (const auto& e : report.accounts) lists[2].append(reportEntryOf(e));
    for (const auto& e : report.paymentMethods) lists[3].append(reportEntryOf(e));
    constexpr int kRounds = 200;
    QElapsedTimer clock;
    clock.start();
    // The result sizes add up here and are printed at the end; without a use of the results the
    // compiler could drop the work.
    qsizetype sink = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Over six rounds every view from 0 to 2 meets both values of the flag, since 2 and 3
        // share no factor; 200 rounds are 33 such cycles and two rounds more.
        const auto view = static_cast<ReportChartView>(round % 3);
        for (auto& list : lists) {
            const QList<ReportSlice> slices = reportSlices(list, view, round % 2 == 0);
            for (const ReportSlice& s : slices) sink += legendText(s, round % 2 == 0).size();
            sink += rankedByTotal(list).size();
        }
        sink += timelineOrder(report.timeline).size();
    }
    const double ms = double(clock.nsecsElapsed()) / 1e6 / kRounds;
    std::printf("report rebuild: entries per list=%d mean=%.3f ms budget=5 ms %s (%lld)\n", kEntries, ms,
                ms <= 5.0 ? "ok" : "OVER", static_cast<long long>(sink));
}

const char* kAuditTable = R"(
import QtQuick
import Velmar.Presenter.Components
DataTable {
    width: 1200; height: 700
    columns: [
        { title: "Tipo", role: "iconName", width: 60 }, { title: "Status", role: "statusLabel", width: 150 },
        { title: "Valor", role: "signedAmount", width: 140 }, { title: "Conta", role: "accountName", width: 170 },
        { title: "Categoria", role: "categoryName", width: 170 }, { title: "É recorrente?", role: "installment", width: 120 },
        { title: "Descrição", role: "descriptionText", width: 240 }, { title: "Vencimento", role: "dueDateText", width: 120 },
        { title: "Competência", role: "competenceDateText", width: 120 }, { title: "Pagamento em", role: "paymentDateText", width: 130 }
    ]
})";

void benchAuditTable() {
    // Declared ahead of the engine and the window, so it is destroyed after them and outlives what
    // they show of it.
    presenter::RecordListModel model;
    QVariantList rows;
    rows.reserve(kAuditRows);
    for (int i = 0; i < kAuditRows; ++i) {
        const Json map{{"_id", "tx-" + std::to_string(i)}, {"type", i % 2 ? "income" : "expense"},
                       {"status", i % 3 ? "paid" : "open"}, {"amount", 1000 + i}, {"transactionAmount", 1000 + i},
                       {"dueDate", "2026-12-10T03:00:00.000Z"}, {"description", "Lançamento " + std::to_string(i)},
                       {"account", {{"nickname", "Conta principal"}}}, {"category", {{"name", "Dízimos"}}}};
        const auto t = TransactionFinanceEntity::fromMap(map);
        rows.append(QVariant::fromValue(presenter::ListRecord{QVariant::fromValue(t), auditRow(t)}));
    }
    model.setRecords(rows);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQuickWindow window;
    window.resize(1200, 700);
    window.show();
    // The table's QML is compiled once before the clock starts: the budget is for showing rows.
    QQmlComponent component(&engine);
    // The address names no file to load; it is the base for relative URLs and the name shown in
    // errors.
    component.setData(kAuditTable, QUrl(QStringLiteral("qrc:/bench_audit.qml")));
    delete component.create();
    QElapsedTimer clock;
    clock.start();
    auto* table = qobject_cast<QQuickItem*>(component.create());
    if (!table) {
        std::fprintf(stderr, "audit table: %s\n", qPrintable(component.errorString()));
        return;
    }
    table->setParentItem(window.contentItem());
    // Set within the timing: the table is created without rows, and giving it the model is what
    // makes them appear.
    table->setProperty("model", QVariant::fromValue(&model));
    QCoreApplication::processEvents();
    // Renders a frame and returns its image, so the clock is read only after the first page has
    // been drawn.
    window.grabWindow();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    const auto* content = table->property("contentItem").value<QQuickItem*>();
    const int alive = content ? int(content->childItems().size()) : -1;
    std::printf("audit table: rows=%d first page=%.1f ms (budget 100) delegates alive=%d (budget 30) %s\n", kAuditRows, ms,
                alive, ms <= 100 && alive <= 30 ? "ok" : "OVER");
    // setParentItem() gives only a visual parent, not an owner, so the table is deleted here,
    // while window, engine and model still exist.
    delete table;
}
}  // namespace

int main(int argc, char** argv) {
    // Must come before the first window is made; the software renderer needs no GPU, which suits
    // the offscreen platform.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    benchReportRebuild();
    benchAuditTable();
    return 0;
}
