/*
 * Checks the text of request URLs built from a path or full address plus JSON parameters.
 * makeApiUrl puts the gateway host and function prefix in front, makeApiUrlExternal keeps the
 * given address, and both append origin=app followed by the parameters. encodeUriComponent is
 * tested on its own with a table of characters. The gateway host comes from an environment
 * variable set once before the tests, and the start-up values are reset before each row because
 * urls() changes one of them.
 */
#include "tests/support/test_support.h"

#include "core/main/factories/http/make_api_url.h"
#include "core/shared/configs/globals.h"

using namespace velmar;

class TestApiUrl : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qputenv("VELMAR_GATEWAY_HOST", "api.example.org"); }
    void init() { resetStartupValues(); }

    void urls_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("params");  // JSON object text
        QTest::addColumn<bool>("dev");
        QTest::addColumn<QString>("expected");
        const QString base = "https://api.example.org/_functions/";
        QTest::newRow("no parameters") << "news/v1/find" << "{}" << false << base + "news/v1/find?origin=app";
        QTest::newRow("space encoded") << "news/v1/find" << R"({"id":"a b"})" << false
                                       << base + "news/v1/find?origin=app&id=a%20b";
        // The brackets of an index are written literally, though encodeUriComponent would turn
        // them into %5B and %5D. Only the values pass through the encoding.
        QTest::newRow("list indexed") << "x/v1/list" << R"({"types":["x","y"]})" << false
                                      << base + "x/v1/list?origin=app&types[0]=x&types[1]=y";
        // An empty list drops its key altogether, unlike null, which is sent as the text "null".
        QTest::newRow("empty list adds nothing") << "x/v1/list" << R"({"types":[],"skip":0})" << false
                                                 << base + "x/v1/list?origin=app&skip=0";
        QTest::newRow("null is the text null") << "x/v1/list" << R"({"name":null})" << false
                                               << base + "x/v1/list?origin=app&name=null";
        // Parameters keep the order of the JSON text; sorting by name would put "rate" first.
        QTest::newRow("scalars in order") << "x/v1/list" << R"({"skip":30,"visibility":false,"rate":1.5})" << false
                                          << base + "x/v1/list?origin=app&skip=30&visibility=false&rate=1.5";
        QTest::newRow("map as its JSON text") << "x/v1/f" << R"({"f":{"a":1}})" << false
                                              << base + "x/v1/f?origin=app&f=%7B%22a%22%3A1%7D";
        // The value stays one parameter because its separators are encoded: & becomes %26, =
        // becomes %3D and # becomes %23. Left raw, it would add a second origin and cut the rest
        // off as a fragment.
        QTest::newRow("query cannot be rewritten") << "x/v1/f" << R"({"q":"a&origin=evil#x"})" << false
                                                   << base + "x/v1/f?origin=app&q=a%26origin%3Devil%23x";
        QTest::newRow("list elements encoded") << "x/v1/f" << R"({"t":["a b",null]})" << false
                                               << base + "x/v1/f?origin=app&t[0]=a%20b&t[1]=null";
        // The flag changes the path prefix from _functions to _functions-dev; the host stays the
        // same.
        QTest::newRow("development gateway") << "news/v1/find" << "{}" << true
                                             << "https://api.example.org/_functions-dev/news/v1/find?origin=app";
    }
    void urls() {
        QFETCH(QString, path);
        QFETCH(QString, params);
        QFETCH(bool, dev);
        QFETCH(QString, expected);
        startup().devGateway = dev;
        QCOMPARE(makeApiUrl(path, Json::parse(params.toStdString())), expected);
    }

    // URI-component encoding: unreserved characters stay, every other UTF-8 byte is %XX.
    void encodingTable_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("letters digits") << "AZaz09" << "AZaz09";
        QTest::newRow("marks kept") << "-_.!~*'()" << "-_.!~*'()";
        QTest::newRow("space") << " " << "%20";
        // A raw plus is read as a space by servers that decode queries as form data, so it has to
        // be escaped.
        QTest::newRow("plus") << "+" << "%2B";
        QTest::newRow("reserved") << ":/?#[]@" << "%3A%2F%3F%23%5B%5D%40";
        QTest::newRow("sub-delims") << "$&,;=" << "%24%26%2C%3B%3D";
        QTest::newRow("percent") << "%" << "%25";
        QTest::newRow("quote backslash") << "\"\\" << "%22%5C";
        QTest::newRow("braces pipe caret backtick") << "{}|^`" << "%7B%7D%7C%5E%60";
        QTest::newRow("angle brackets") << "<>" << "%3C%3E";
        // Escapes are per UTF-8 byte, not per character: ç gives C3 A7 and ã gives C3 A3, while
        // the plain o stays.
        QTest::newRow("accented") << QString::fromUtf8("ção") << "%C3%A7%C3%A3o";
        QTest::newRow("emoji") << QString::fromUtf8("\xF0\x9F\x99\x8F") << "%F0%9F%99%8F";
        QTest::newRow("control") << "\n\t" << "%0A%09";
    }
    void encodingTable() {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromLatin1(encodeUriComponent(input.toUtf8())), expected);
    }

    void externalUrls_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("params");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "https://up.example.net/u" << R"({"mediaType":"image","filename":"a.png"})"
                               << "https://up.example.net/u?origin=app&mediaType=image&filename=a.png";
        // An address that already has a query is continued with & instead of a second ?. Its
        // existing part is not encoded again, so %3D does not turn into %253D, which would change
        // the signed text.
        QTest::newRow("signed query kept first")
            << "https://up.example.net/u?sig=abc%3D&exp=9" << R"({"filename":"f"})"
            << "https://up.example.net/u?sig=abc%3D&exp=9&origin=app&filename=f";
        // The name holds both a separator and a fragment mark. Encoded, they stay inside filename,
        // and the sig of the address remains the single one.
        QTest::newRow("file name cannot add keys")
            << "https://up.example.net/u?sig=1" << R"({"filename":"x.png&sig=2#frag","isPrivate":false})"
            << "https://up.example.net/u?sig=1&origin=app&filename=x.png%26sig%3D2%23frag&isPrivate=false";
        QTest::newRow("null folder") << "https://up.example.net/u" << R"({"folderId":null})"
                                     << "https://up.example.net/u?origin=app&folderId=null";
    }
    void externalUrls() {
        QFETCH(QString, url);
        QFETCH(QString, params);
        QFETCH(QString, expected);
        // The start-up flag plays no part here: the expected address begins with the url column
        // unchanged.
        QCOMPARE(makeApiUrlExternal(url, Json::parse(params.toStdString())), expected);
    }
};

VELMAR_TEST_MAIN(TestApiUrl)
#include "tst_api_url.moc"
