/*
 * Checks which SVG documents survive SvgDataImage::selfContainedSvg(), which takes base64 text and
 * answers with something empty when the picture must not be drawn. The rows pair accepted
 * documents with ones that reach outside, are malformed or aren't SVG at all, and a second test
 * feeds it text that isn't base64.
 */
#include "tests/support/test_support.h"

#include "core/shared/presenter/components/svg_data_image.h"

using velmar::presenter::SvgDataImage;

// Only a self-contained SVG document is drawn: nothing it names outside itself is fetched.
class TestSvgDataImage : public QObject {
    Q_OBJECT
private slots:
    void onlySelfContainedDocumentsAreDrawn_data() {
        QTest::addColumn<QString>("svg");
        QTest::addColumn<bool>("drawn");
        const QString open = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"10\" height=\"10\">");
        QTest::newRow("shapes") << open + "<rect width=\"5\" height=\"5\"/></svg>" << true;
        // A reference starting with # points into the same document, so banning every href would
        // be too strict.
        QTest::newRow("inner reference") << open + "<defs><rect id=\"a\" width=\"2\" height=\"2\"/></defs><use xlink:href=\"#a\"/></svg>" << true;
        QTest::newRow("inline image") << open + "<image xlink:href=\"data:image/png;base64,iVBORw0KGgo=\" width=\"1\" height=\"1\"/></svg>" << true;
        QTest::newRow("outside image") << open + "<image xlink:href=\"file:///etc/passwd\" width=\"1\" height=\"1\"/></svg>" << false;
        QTest::newRow("web image") << open + "<image href=\"https://x.example/a.png\" width=\"1\" height=\"1\"/></svg>" << false;
        QTest::newRow("outside style") << open + "<style>rect { fill: url(https://x.example/p) }</style><rect width=\"5\" height=\"5\"/></svg>" << false;
        // The entity is declared but never used, and the document is still refused: the
        // declaration alone is enough.
        QTest::newRow("doctype") << QStringLiteral("<!DOCTYPE svg [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>") + open + "</svg>" << false;
        QTest::newRow("not svg") << QStringLiteral("<html><body/></html>") << false;
        QTest::newRow("broken") << open + "<rect" << false;
    }
    void onlySelfContainedDocumentsAreDrawn() {
        QFETCH(QString, svg);
        QFETCH(bool, drawn);
        // Rows are written as readable markup and encoded here, since the function accepts only
        // the base64 form.
        const QString base64 = QString::fromLatin1(svg.toUtf8().toBase64());
        QCOMPARE(!SvgDataImage::selfContainedSvg(base64).isEmpty(), drawn);
    }

    void textThatIsNoBase64DrawsNothing() {
        QVERIFY(SvgDataImage::selfContainedSvg(QStringLiteral("não é base64!")).isEmpty());
        QVERIFY(SvgDataImage::selfContainedSvg(QString()).isEmpty());
    }
};

VELMAR_TEST_MAIN(TestSvgDataImage)
#include "tst_svg_data_image.moc"
