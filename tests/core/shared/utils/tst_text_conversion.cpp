/*
 * Checks the text helpers: telling plain text, HTML and Markdown apart, cleaning text down to one
 * line, filling placeholders and upper-casing an edit. Classifying and cleaning run from tables,
 * while the other two slots build their values in place. Type names are compared as text through
 * toString, so a renamed type fails here too.
 */
#include "core/shared/utils/text/clean_text.h"
#include "core/shared/utils/text_conversion.h"
#include "tests/support/test_support.h"

using namespace velmar;

class TestTextConversion : public QObject {
    Q_OBJECT
private slots:
    void classify_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("html and markdown") << QString::fromUtf8("<p>Olá **mundo**</p>") << "TextType.htmlAndMarkdown";
        QTest::newRow("heading") << QString::fromUtf8("# Título") << "TextType.markdown";
        QTest::newRow("heading on a later line") << QString::fromUtf8("texto\n### Seção") << "TextType.markdown";
        // A heading needs one to six hashes and then a space; "#tag" lacks the space and seven
        // hashes are too many.
        QTest::newRow("hash without space") << "#tag" << "TextType.pure";
        QTest::newRow("seven hashes") << "####### a" << "TextType.pure";
        QTest::newRow("list item") << "- item" << "TextType.markdown";
        QTest::newRow("italic") << "um *destaque* aqui" << "TextType.markdown";
        QTest::newRow("code") << "rode `make`" << "TextType.markdown";
        QTest::newRow("link") << "[site](https://a.b)" << "TextType.markdown";
        // A pair of angle brackets is enough for HTML, even in what reads like a comparison.
        QTest::newRow("angle brackets") << "a < b > c" << "TextType.html";
        QTest::newRow("tag") << "<b>forte</b>" << "TextType.html";
        QTest::newRow("plain") << "Bom dia, igreja!" << "TextType.pure";
        QTest::newRow("empty") << "" << "TextType.pure";
    }
    void classify() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(toString(classifyText(text)), expected);
    }

    void clean_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Tags and line breaks between the words shrink to one space, and removing the emoji
        // leaves no space at the end.
        QTest::newRow("html with emoji") << QString::fromUtf8("<p>Olá</p>\n\n<p>mundo 😀</p>") << QString::fromUtf8("Olá mundo");
        // The entity is decoded, and the break turns into a space so that B and C do not run
        // together.
        QTest::newRow("entities and breaks") << "<div>A &amp; B<br>C</div>" << "A & B C";
        // Only the white space is reduced here; Markdown marks are kept as ordinary characters.
        QTest::newRow("markdown stays text") << "**forte**\n\n- item" << "**forte** - item";
        QTest::newRow("plain runs") << "  um\r\n\r\ndois\t\ttrês  " << QString::fromUtf8("um dois três");
        QTest::newRow("only emoji") << QString::fromUtf8("🚀🙂") << "";
        QTest::newRow("emoji outside ranges kept") << QString::fromUtf8("ok ✓") << QString::fromUtf8("ok ✓");
    }
    void clean() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(cleanText(text), expected);
    }

    void placeholders() {
        const QString text = QStringLiteral("Olá {nome}, {nome}! Saldo {{valor}}");
        QCOMPARE(convertStringAlls(text, {}), text);
        // Keys are matched as written, braces included, and each occurrence is replaced. A value
        // may be a number, which is written as text.
        const Placeholders values{{QStringLiteral("{nome}"), QStringLiteral("Ana")}, {QStringLiteral("{{valor}}"), 10}};
        QCOMPARE(convertStringAlls(text, values), QStringLiteral("Olá Ana, Ana! Saldo 10"));
        // Earlier replacements feed later keys, in the given order.
        const Placeholders chained{{QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("b"), QStringLiteral("c")}};
        // The first pair turns "ab" into "bb" and the second makes that "cc"; replacing in a
        // single pass would give "bc".
        QCOMPARE(convertString(QStringLiteral("ab"), chained), QStringLiteral("cc"));
        QCOMPARE(convertString(QStringLiteral("x"), {{QString(), QStringLiteral("y")}}), QStringLiteral("x"));
    }

    void upperCase() {
        UpperCaseTextFormatter f;
        // The cursor stands at 5, and the range from 0 to 5 is still being composed.
        const TextEditingValue next{QStringLiteral("ana ç"), 5, 5, 0, 5};
        const TextEditingValue got = f.formatEditUpdate({}, next);
        QCOMPARE(got.text, QStringLiteral("ANA Ç"));
        QCOMPARE(got.selectionBase, 5);
        QCOMPARE(got.selectionExtent, 5);
        // The composing range is cleared to -1 instead of being carried over, while the cursor
        // stays where it was.
        QCOMPARE(got.composingBase, -1);
        QCOMPARE(got.composingExtent, -1);
    }
};

VELMAR_TEST_MAIN(TestTextConversion)
#include "tst_text_conversion.moc"
