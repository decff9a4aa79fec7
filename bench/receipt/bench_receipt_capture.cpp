// A payment receipt (title, date, fourteen label/value rows, the payer block) laid out 360 wide
// beside the window and captured at pixel ratio 4 into a private file: the time from asking
// to the written file, over several runs, and the drawing and the PNG writing apart.
// Run: QT_QPA_PLATFORM=offscreen build/bin/bench_receipt_capture
#include "core/shared/presenter/components/item_capture.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QQuickItemGrabResult>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>

// Measures how long a QML item takes to become a PNG. Each pass builds a fresh receipt, parents it
// into one shown window, has ItemCapture save it and waits for its signal, then grabs the same
// item again to time the drawing alone. The first pass's image outlives the loop and is encoded
// once into memory, giving the encoding cost without the disk. Window, engine and ItemCapture are
// shared by the passes, while the receipt is destroyed at the end of each.
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_ThemePlugin)

namespace {
// At x -10360 and 360 wide, the right edge lies at -10000, far left of the window's visible area.
// The column's 328 plus 16 on either side makes the 360, and the height adds the same two margins
// to whatever the texts need.
const char* kReceipt = R"(
import QtQuick
import QtQuick.Layouts
Rectangle {
    x: -10360
    width: 360
    height: column.implicitHeight + 32
    color: '#fff8f2'
    ColumnLayout {
        id: column
        x: 16; y: 16
        width: 328
        spacing: 12
        Text { Layout.alignment: Qt.AlignHCenter; text: 'Comprovante de Pagamento'; font.bold: true; font.pixelSize: 20 }
        Text { Layout.alignment: Qt.AlignHCenter; text: '15/12/2026 às 19:42'; color: '#6b5e4f' }
        Repeater {
            model: ['Evento', 'Ingresso', 'Quantidade', 'Valor unitário', 'Taxa', 'Desconto', 'Valor total',
                    'Forma de pagamento', 'Parcelas', 'Cartão', 'Status', 'Comprado em', 'ID da transação', 'Identificador']
            RowLayout {
                required property string modelData
                required property int index
                Layout.fillWidth: true
                Text { text: modelData; font.bold: true }
                Text { Layout.fillWidth: true; horizontalAlignment: Text.AlignRight; elide: Text.ElideLeft
                       text: index % 2 ? 'R$ 1.234,56' : 'Conferência de Jovens 2026 — lote ' + index; color: '#83776a' }
            }
        }
        Rectangle { Layout.fillWidth: true; height: 1; color: '#d5c4b0' }
        Repeater {
            model: ['Nome', 'Documento', 'E-mail', 'Telefone']
            ColumnLayout {
                required property string modelData
                spacing: 0
                Text { text: modelData; font.pixelSize: 12; color: '#6b5e4f' }
                Text { text: 'Ana Souza de Oliveira'; font.bold: true }
            }
        }
    }
})";
}  // namespace

int main(int argc, char** argv) {
    // Has to come before the first QQuickWindow exists, as the scene graph's backend is fixed from
    // then on.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQuickWindow window;
    window.resize(1280, 800);
    window.show();
    // Grabbing an item needs a visible window; waiting here also keeps the window's own start out
    // of the figures.
    QTest::qWaitForWindowExposed(&window);

    QList<double> runs, drawn;
    QImage image;
    velmar::presenter::ItemCapture capture;
    for (int run = 0; run < 8; ++run) {
        // Started before the component is made, so each run includes compiling the QML and
        // creating its items, not just the capture.
        QElapsedTimer clock;
        clock.start();
        QQmlComponent component(&engine);
        component.setData(kReceipt, QUrl(QStringLiteral("qrc:/receipt.qml")));
        std::unique_ptr<QObject> made(component.create());
        auto* receipt = qobject_cast<QQuickItem*>(made.get());
        if (!receipt) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return 1;
        }
        // This sets the visual parent only, which puts the item in the window's scene; the
        // unique_ptr still owns it and deletes it when the pass ends.
        receipt->setParentItem(window.contentItem());
        QSignalSpy done(&capture, &velmar::presenter::ItemCapture::captured);
        QSignalSpy failed(&capture, &velmar::presenter::ItemCapture::failed);
        // Four pixels per logical unit: the 360 width becomes 1440, and the height follows the
        // layout.
        capture.capture(receipt, QSize(int(receipt->width() * 4), int(receipt->height() * 4)));
        // The wait runs the event loop, which the asynchronous capture needs to finish, and gives
        // up after five seconds.
        if (!done.wait(5000) || !failed.isEmpty()) {
            std::fprintf(stderr, "capture failed\n");
            return 1;
        }
        runs.append(clock.nsecsElapsed() / 1e6);
        capture.releaseAll();

        // The drawing alone, without the file.
        QElapsedTimer drawing;
        drawing.start();
        // The item is already laid out by now, so this leaves out the QML and layout work counted
        // above.
        QSharedPointer<QQuickItemGrabResult> grab = receipt->grabToImage(QSize(int(receipt->width() * 4), int(receipt->height() * 4)));
        QSignalSpy ready(grab.data(), &QQuickItemGrabResult::ready);
        ready.wait(5000);
        drawn.append(drawing.nsecsElapsed() / 1e6);
        if (run == 0) image = grab->image();
    }
    std::sort(runs.begin(), runs.end());
    // With eight sorted runs, index 4 is the fifth fastest, the upper of the two middle values;
    // the last is the slowest.
    std::printf("receipt 360 wide at ratio 4, laid out, drawn and written: median %.1f ms, worst %.1f ms (%lld runs)\n",
                runs[runs.size() / 2], runs.back(), static_cast<long long>(runs.size()));
    std::sort(drawn.begin(), drawn.end());
    std::printf("drawing alone (%dx%d): median %.1f ms\n", image.width(), image.height(), drawn[drawn.size() / 2]);
    {
        QElapsedTimer writing;
        writing.start();
        QByteArray bytes;
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        image.save(&out, "PNG");
        std::printf("PNG writing alone: %.1f ms, %lld KiB\n", writing.nsecsElapsed() / 1e6, static_cast<long long>(bytes.size() / 1024));
    }
    return 0;
}
