/*
 * Checks that rich text and pasted markup come out of the sanitiser harmless but still readable,
 * and that the chart arithmetic gives usable axes, slices and labels. The markup tests pass each
 * source through toSafeHtml() and look at the resulting string; some also load it into a document
 * or show it in a window, with a local server counting requests. A separate test proves that this
 * server does see fetches, so the zero counts carry weight. Most slots are data-driven: the _data
 * function fills the rows and its namesake runs once for each. The chart tests call ChartMath
 * directly and need no window.
 */
#include "tests/support/test_support.h"

#include "core/shared/presenter/components/chart_math.h"
#include "core/shared/presenter/components/rich_text.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"
#include "tests/support/gateway/test_gateway.h"

#include <QBuffer>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

using namespace velmar::presenter;

namespace {
// Shows html in a window and lets it paint and settle, so any fetch it starts has time to arrive.
void showFor(QQuickItem* item, int ms = 300) {
    // The window lives only for this call while the item belongs to the caller, so the item is
    // lent to the window and taken back at the end.
    QQuickWindow window;
    window.resize(400, 300);
    item->setParentItem(window.contentItem());
    item->setWidth(400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Grabbing forces a render, and it is layout and painting that make a document ask for its
    // resources. The second grab, after the wait, paints again with whatever has arrived, so a
    // fetch triggered by a later pass is started as well.
    window.grabWindow();
    QTest::qWait(ms);
    window.grabWindow();
    item->setParentItem(nullptr);
}
}  // namespace

class TstRichTextAndCharts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The backend has to be chosen before the first QQuickWindow exists, so it is set here and
        // not in the tests that open windows. The software renderer lets them paint without a GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        QVERIFY(m_files.isValid());
    }

    // %1 is the origin of a local server that counts what reaches it.
    void nothingTheMarkupNamesIsFetched_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("markdown");
        // The sources keep their %1 marker here, because each run starts its own server and the
        // port is known only then. Rows are HTML unless they pass true as the last argument.
        const auto row = [](const char* name, const char* source, bool markdown = false) {
            QTest::newRow(name) << QString::fromUtf8(source) << markdown;
        };
        row("table background", "<table background=\"%1/t.png\"><tr><td>a</td></tr></table>");
        row("cell background", "<table><tr><td background=\"%1/c.png\">a</td></tr></table>");
        row("body background", "<body background=\"%1/b.png\"><p>a</p></body>");
        row("style background-image", "<p style=\"background-image:url(%1/s.png)\">a</p>");
        row("style background shorthand", "<div style=\"background: #fff url('%1/d.png')\">a</div>");
        // In CSS a backslash followed by hex digits stands for a character: \72 is "r", and the
        // "l" after it is no hex digit and ends the escape, so the value reads url(...). A plain
        // search for "url(" in the source would miss it.
        row("escaped url in style", "<p style=\"background-image:u\\72l(%1/e.png)\">a</p>");
        row("style sheet url", "<style>p { background-image: url(%1/y.png) }</style><p>a</p>");
        row("import", "<style>@import url(%1/i.css);</style><p>a</p>");
        row("link", "<p>a</p><link rel=\"stylesheet\" href=\"%1/l.css\">");
        row("object", "<object data=\"%1/o.svg\"></object><p>a</p>");
        row("svg xlink", "<svg><image xlink:href=\"%1/x.png\"/></svg><p>a</p>");
        row("img", "<p>a <img src=\"%1/i.png\"></p>");
        row("markdown image", "a ![x](%1/mi.png)", true);
        // The blank line before the tag makes Markdown treat what follows as a raw HTML block, so
        // this row reaches the same table attribute as the first one by another road.
        row("markdown raw table", "texto\n\n<table background=\"%1/mt.png\"><tr><td>a</td></tr></table>\n", true);
        row("markdown raw style", "**a** <span style=\"background-image:url(%1/ms.png)\">b</span>", true);
        row("markdown raw link", "a\n\n<link rel=\"stylesheet\" href=\"%1/ml.css\">\n", true);
    }
    void nothingTheMarkupNamesIsFetched() {
        QFETCH(QString, source);
        QFETCH(bool, markdown);
        // A fresh server for each row starts the count at zero, so a request caused by one row
        // can't be blamed on another.
        velmar::test::TestGateway server;
        const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(server.port());
        source = source.arg(origin);

        // Two checks belong together here: the server's address must be gone from the markup, and
        // the letter "a" that every source carries must survive. Without the second, a sanitiser
        // that returned nothing would pass.
        const QString html = richtext::toSafeHtml(source, markdown);
        QVERIFY2(!html.contains(QLatin1String("127.0.0.1")), qPrintable(html));
        QVERIFY2(richtext::toPlain(html, false).contains(QLatin1Char('a')), qPrintable(html));

        // What the view shows, and (for HTML) the raw markup handed straight to its document.
        RichTextItem shown;
        shown.setText(html);
        showFor(&shown);
        if (!markdown) {
            RichTextItem raw;
            raw.setText(source);
            showFor(&raw);
        }
        // Read only after the windows above have painted and waited, so requests that arrive late
        // are counted too.
        QCOMPARE(server.requestCount(), size_t(0));
    }

    // The counting server does see what an open document fetches, so a zero above means something.
    void anOpenTextItemWouldFetch() {
        // This uses a plain QML Text with the same table background as the first row of the test
        // above. If the server stopped counting, or Qt stopped fetching such backgrounds, this
        // test would fail instead of leaving the zero counts above meaningless.
        velmar::test::TestGateway server;
        QQmlEngine engine;
        QQmlComponent c(&engine);
        c.setData("import QtQuick\nText { textFormat: Text.RichText }", QUrl());
        std::unique_ptr<QObject> o(c.create());
        auto* text = qobject_cast<QQuickItem*>(o.get());
        QVERIFY(text);
        text->setProperty("text", QStringLiteral("<table background=\"http://127.0.0.1:%1/t.png\"><tr><td>a</td></tr></table>")
                                      .arg(server.port()));
        QQuickWindow window;
        text->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The fetch is asynchronous, so the count is polled until it rises; a single check right
        // after the window is exposed could come too early.
        QTRY_VERIFY(server.requestCount() > 0);
        text->setParentItem(nullptr);
    }

    // Inline pictures are raster pictures of a sane size, read as the format they declare: an
    // SVG names files of its own (the view would read them from the disk), and a huge picture
    // would be decoded on the window's thread.
    void inlinePicturesOnly_data() {
        QTest::addColumn<QString>("source");
        // The two columns are separate because there are two barriers. The markup is judged by the
        // type the data URL declares, while the document looks at the bytes, so a picture may be
        // kept in the markup and still not be drawn.
        QTest::addColumn<bool>("kept");   // the safe markup keeps the picture
        QTest::addColumn<bool>("drawn");  // the view's document decodes it
        QImage red(40, 40, QImage::Format_RGB32);
        red.fill(Qt::red);
        const QString redFile = m_files.filePath(QStringLiteral("red.png"));
        QVERIFY(red.save(redFile));
        // The SVG points at a PNG that really exists in the temporary folder. A path to a missing
        // file would draw nothing in any case and prove nothing.
        const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                               "width='40' height='40'><image width='40' height='40' xlink:href='" + redFile.toUtf8() +
                               "'/></svg>";
        const QString svg64 = QString::fromLatin1(svg.toBase64());
        const auto png = [](QSize size) {
            // One bit per pixel keeps the big picture cheap to build: a row of 4100 pixels takes
            // 516 bytes with padding, so 4100 rows need about 2.1 MB, and the uniform content
            // compresses to a small PNG.
            QImage image(size, QImage::Format_Mono);
            image.fill(0);
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            return QString::fromLatin1(bytes.toBase64());
        };
        QTest::newRow("svg naming a file") << "data:image/svg+xml;base64," + svg64 << false << false;
        QTest::newRow("plain svg naming a file") << "data:image/svg+xml," + QString::fromUtf8(QUrl::toPercentEncoding(QString::fromUtf8(svg)))
                                                 << false << false;
        // Declared as PNG, so the markup keeps it; the bytes are SVG, so reading them as the
        // declared format yields no image. Guessing the format from the content would let the SVG
        // in.
        QTest::newRow("svg labelled png") << "data:image/png;base64," + svg64 << true << false;
        QTest::newRow("png of 4100 x 4100") << "data:image/png;base64," + png({4100, 4100}) << true << false;
        QTest::newRow("png") << "data:image/png;base64," + png({40, 40}) << true << true;
    }
    void inlinePicturesOnly() {
        QFETCH(QString, source);
        QFETCH(bool, kept);
        QFETCH(bool, drawn);
        const QString html = richtext::toSafeHtml(QStringLiteral("<p>a <img src=\"%1\"></p>").arg(source), false);
        QCOMPARE(html.contains(QLatin1String("<img")), kept);
        // The document is asked for the source itself and not for what the sanitiser left, so its
        // own refusal is tested even in rows where the markup has already lost the picture.
        richtext::ClosedTextDocument doc;
        QCOMPARE(doc.resource(QTextDocument::ImageResource, QUrl(source)).value<QImage>().isNull(), !drawn);
    }

    // The counterpart of the removal tests: formatting, links and inline pictures that do no harm
    // must come through. Only a fragment is searched for, since the markup around it may be
    // written differently from the source.
    void allowListKeepsTheLook_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("kept");
        QTest::newRow("colour") << "<p><span style=\"color:#ff0000\">a</span></p>" << "color:#ff0000";
        QTest::newRow("background colour") << "<p><span style=\"background-color:rgba(1,2,3,0.5)\">a</span></p>" << "background-color";
        QTest::newRow("cell span") << "<table><tr><td colspan=\"2\">a</td></tr></table>" << "colspan=\"2\"";
        QTest::newRow("inline image") << "<p>a <img src=\"data:image/png;base64,iVBORw0KGgo=\"></p>" << "src=\"data:image/png";
        QTest::newRow("link") << "<p><a href=\"https://velmar.example/a\">a</a></p>" << "href=\"https://velmar.example/a\"";
        QTest::newRow("task") << "<ul><li class=\"unchecked\">a</li></ul>" << "class=\"unchecked\"";
    }
    void allowListKeepsTheLook() {
        QFETCH(QString, source);
        QFETCH(QString, kept);
        const QString html = richtext::toSafeHtml(source, false);
        QVERIFY2(html.contains(kept), qPrintable(html));
    }

    // The sizes a page gives reach the document, rounded to whole pixels.
    void styleSizesApply_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("markdown");
        QTest::addColumn<QString>("size");
        QTest::newRow("body") << "<p>a</p>" << false << "font-size:18px";
        QTest::newRow("heading") << "# T" << true << "font-size:26px";
    }
    void styleSizesApply() {
        QFETCH(QString, source);
        QFETCH(bool, markdown);
        QFETCH(QString, size);
        richtext::Style style;
        // Fractional on purpose, to show rounding in both directions: 18.4 becomes 18px and 25.6
        // becomes 26px. The single heading size serves the level-one heading of the "# T" row.
        style.bodySize = 18.4;
        style.headingSizes = {25.6};
        const QString html = richtext::toSafeHtml(source, markdown, style);
        QVERIFY2(html.contains(size), qPrintable(html));
        // Only some sizes are set in this style, and no text may end up with a size of zero.
        QVERIFY2(!html.contains("font-size:0px"), qPrintable(html));
    }

    // A list's bullet or number is drawn in its block's character format: at the body size it
    // grows with the text, instead of staying small, high and against the text.
    void listMarkersTakeTheBodySize_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("markdown");
        QTest::newRow("html bullets") << "<p>Resposta:</p><ul><li>um</li><li>dois</li></ul>" << false;
        QTest::newRow("html numbers") << "<ol><li>um</li><li><b>dois</b></li></ol>" << false;
        QTest::newRow("markdown") << "Resposta:\n\n- um\n- dois\n" << true;
    }
    void listMarkersTakeTheBodySize() {
        QFETCH(QString, source);
        QFETCH(bool, markdown);
        richtext::Style style;
        style.bodySize = 24;
        QTextDocument shown;
        shown.setHtml(richtext::toSafeHtml(source, markdown, style));
        int items = 0;
        for (QTextBlock b = shown.begin(); b.isValid(); b = b.next()) {
            // Paragraphs outside a list, such as "Resposta:", have no textList() and are passed
            // over.
            if (!b.textList()) continue;
            ++items;
            // The block's format governs the marker and the first fragment's format governs the
            // text beside it. Both must be 24 pixels, also where the item begins with bold text,
            // as "dois" does in the numbered row.
            QCOMPARE(b.charFormat().font().pixelSize(), 24);
            QCOMPARE(b.begin().fragment().charFormat().font().pixelSize(), 24);
        }
        // Every row has two items; without this count the loop would pass when no list was
        // recognised at all.
        QCOMPARE(items, 2);
    }

    void remoteImagesAreDropped_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("markdown");
        QTest::newRow("markdown image") << "Olá ![foto](https://rastreio.exemplo/p.png) mundo" << true;
        QTest::newRow("html img") << "<p>Olá <img src=\"http://rastreio.exemplo/p.gif\"> mundo</p>" << false;
        QTest::newRow("local file img") << "<p>Olá <img src=\"file:///etc/passwd\"> mundo</p>" << false;
    }
    void remoteImagesAreDropped() {
        QFETCH(QString, source);
        QFETCH(bool, markdown);
        const QString html = richtext::toSafeHtml(source, markdown);
        QVERIFY2(!html.contains(QLatin1String("<img")), qPrintable(html));
        // Removing the picture can leave the spaces on both sides of it next to each other;
        // simplified() folds them into one, so the comparison is about the words alone.
        QCOMPARE(richtext::toPlain(html, false).simplified(), QStringLiteral("Olá mundo"));
    }

    void markdownKeepsFormattingAndLinks() {
        const QString html = richtext::toSafeHtml(QStringLiteral("# Título\n\n**forte** e [site](https://velmar.example/a)"), true);
        // Bold is looked for as a style property because the generated markup expresses it that
        // way, not as the tag or asterisks of the source.
        QVERIFY(html.contains(QLatin1String("font-weight")));
        QVERIFY(html.contains(QLatin1String("href=\"https://velmar.example/a\"")));
        QCOMPARE(richtext::toPlain(QStringLiteral("**forte**"), true), QStringLiteral("forte"));
    }

    // The mailto and tel flags are the caller's consent to those schemes. The rows for javascript,
    // file, custom and relative links set both to true, so their refusal can't be put down to a
    // missing flag.
    void linkRule_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("mailto");
        QTest::addColumn<bool>("tel");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << "https://velmar.example/x?a=1" << false << false << true;
        QTest::newRow("http") << "http://velmar.example" << false << false << true;
        QTest::newRow("javascript") << "javascript:alert(1)" << true << true << false;
        QTest::newRow("file") << "file:///etc/passwd" << true << true << false;
        QTest::newRow("custom scheme") << "intent://x" << true << true << false;
        QTest::newRow("mailto not meant") << "mailto:a@b.org" << false << false << false;
        QTest::newRow("mailto meant") << "mailto:a@b.org" << true << false << true;
        QTest::newRow("tel meant") << "tel:+5511999990000" << false << true << true;
        QTest::newRow("relative") << "/pessoas/1" << true << true << false;
    }
    void linkRule() {
        QFETCH(QString, link);
        QFETCH(bool, mailto);
        QFETCH(bool, tel);
        QFETCH(bool, opens);
        QCOMPARE(richtext::isOpenable(QUrl(link), mailto, tel), opens);
    }

    void openLinkGoesThroughTheLinkOpener() {
        auto* channel = velmar::embedding::channel(QString::fromLatin1(velmar::plugins::names::kLinkOpener));
        QStringList launched;
        // The handler stands in for the platform side and records each call as "method url", which
        // lets one list comparison check the method, the address and the number of calls.
        channel->setMethodCallHandler([&](QString method, QVariant args) -> QCoro::Task<QVariant> {
            launched << method + QLatin1Char(' ') + args.toMap().value("url").toString();
            co_return true;
        });
        RichTextDocument doc;
        QVERIFY(!doc.openLink(QStringLiteral("javascript:alert(1)")));
        QVERIFY(doc.openLink(QStringLiteral("https://velmar.example/a b")));
        // The call arrives asynchronously, hence the polling. The list must hold exactly one
        // entry, so the javascript link left no call behind, and the space in the address has
        // become %20.
        QTRY_COMPARE(launched, QStringList{QStringLiteral("launch https://velmar.example/a%20b")});
        // The handler captures the local list by reference, so it is removed before the list goes
        // out of scope.
        velmar::embedding::ChannelHub::resetHandlers();
    }

    void scales_data() {
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        // With no spread in the data the axis falls back to 0..1, which keeps later divisions by
        // its length away from zero.
        QTest::newRow("all zero still has an axis") << QVariantList{0, 0, 0} << 0.0 << 1.0;
        QTest::newRow("no data") << QVariantList{} << 0.0 << 1.0;
        // Positive data keeps zero as the lower end even though the smallest value is 120.5, and
        // the top is rounded up from 980 to 1000. In the next row both ends move outwards: -30 to
        // -40 and 70 to 80.
        QTest::newRow("money") << QVariantList{120.5, 980, 455} << 0.0 << 1000.0;
        QTest::newRow("negative") << QVariantList{-30, 70} << -40.0 << 80.0;
    }
    void scales() {
        QFETCH(QVariantList, values);
        QFETCH(double, min);
        QFETCH(double, max);
        ChartMath math;
        const QVariantMap s = math.scale(values);
        QCOMPARE(s.value("min").toDouble(), min);
        QCOMPARE(s.value("max").toDouble(), max);
        QVERIFY(s.value("step").toDouble() > 0);
        QVERIFY(s.value("ticks").toList().size() >= 2);
    }

    void slicesAndGauge() {
        ChartMath math;
        QVERIFY(math.slices({0, 0}).isEmpty());
        // A negative value counts as nothing, so the total is 1 + 3 = 4. The first slice sweeps
        // 360 * 1/4 = 90 degrees, the second starts there and holds 75 percent, and the third
        // keeps its place with no sweep, so indexes still match the input.
        const QVariantList s = math.slices({1, 3, -2});
        QCOMPARE(s.size(), 3);
        QCOMPARE(s.at(0).toMap().value("sweep").toDouble(), 90.0);
        QCOMPARE(s.at(1).toMap().value("start").toDouble(), 90.0);
        QCOMPARE(s.at(1).toMap().value("percent").toDouble(), 75.0);
        QCOMPARE(s.at(2).toMap().value("sweep").toDouble(), 0.0);
        // Each inner list is one series, and values at the same position are stacked: 1 + 3 and 2
        // + 9. The axis must therefore reach past 11, not just past the largest single value, 9.
        QCOMPARE(math.stackedScale({QVariantList{1, 2}, QVariantList{3, 9}}).value("max").toDouble(), 15.0);  // sums 4, 11
        // A gauge whose maximum is zero reads as empty instead of dividing by it, and 150 of 100
        // is held at full.
        QCOMPARE(math.gaugeFraction(5, 0), 0.0);
        QCOMPARE(math.gaugeFraction(150, 100), 1.0);
        // Labels follow Brazilian usage, with a point between thousands and a comma before
        // decimals; 25000 is shortened to 25,0 thousand.
        QCOMPARE(math.tickLabel(1500), QStringLiteral("1.500"));
        QCOMPARE(math.tickLabel(25000), QStringLiteral("25,0 mil"));
    }

private:
    QTemporaryDir m_files;
};

VELMAR_TEST_MAIN(TstRichTextAndCharts)
#include "tst_rich_text_and_charts.moc"
