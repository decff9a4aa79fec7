#include "support/test_support.h"

#include "core/shared/presenter/components/chart_math.h"
#include "core/shared/presenter/components/rich_text.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <QSignalSpy>

using namespace velmar::presenter;

class TstRichTextAndCharts : public QObject {
    Q_OBJECT
private slots:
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
        QCOMPARE(richtext::toPlain(html, false).simplified(), QStringLiteral("Olá mundo"));
    }

    void markdownKeepsFormattingAndLinks() {
        const QString html = richtext::toSafeHtml(QStringLiteral("# Título\n\n**forte** e [site](https://velmar.example/a)"), true);
        QVERIFY(html.contains(QLatin1String("font-weight")));
        QVERIFY(html.contains(QLatin1String("href=\"https://velmar.example/a\"")));
        QCOMPARE(richtext::toPlain(QStringLiteral("**forte**"), true), QStringLiteral("forte"));
    }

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
        channel->setMethodCallHandler([&](QString method, QVariant args) -> QCoro::Task<QVariant> {
            launched << method + QLatin1Char(' ') + args.toMap().value("url").toString();
            co_return true;
        });
        RichTextDocument doc;
        QVERIFY(!doc.openLink(QStringLiteral("javascript:alert(1)")));
        QVERIFY(doc.openLink(QStringLiteral("https://velmar.example/a b")));
        QTRY_COMPARE(launched, QStringList{QStringLiteral("launch https://velmar.example/a%20b")});
        velmar::embedding::ChannelHub::resetHandlers();
    }

    void scales_data() {
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::newRow("all zero still has an axis") << QVariantList{0, 0, 0} << 0.0 << 1.0;
        QTest::newRow("no data") << QVariantList{} << 0.0 << 1.0;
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
        const QVariantList s = math.slices({1, 3, -2});
        QCOMPARE(s.size(), 3);
        QCOMPARE(s.at(0).toMap().value("sweep").toDouble(), 90.0);
        QCOMPARE(s.at(1).toMap().value("start").toDouble(), 90.0);
        QCOMPARE(s.at(1).toMap().value("percent").toDouble(), 75.0);
        QCOMPARE(s.at(2).toMap().value("sweep").toDouble(), 0.0);
        QCOMPARE(math.stackedScale({QVariantList{1, 2}, QVariantList{3, 9}}).value("max").toDouble(), 15.0);  // sums 4, 11
        QCOMPARE(math.gaugeFraction(5, 0), 0.0);
        QCOMPARE(math.gaugeFraction(150, 100), 1.0);
        QCOMPARE(math.tickLabel(1500), QStringLiteral("1.500"));
        QCOMPARE(math.tickLabel(25000), QStringLiteral("25,0 mil"));
    }
};

VELMAR_TEST_MAIN(TstRichTextAndCharts)
#include "tst_rich_text_and_charts.moc"
