/*
 * Tests the message check from two sides: plain strings go straight to its classifying,
 * list-reading and name-matching functions, while real warnings are raised by a small QML object
 * inside a running test. The last three tests rely on the check being active around them and
 * differ in what they set up first: an expected failure, an ignored message or a capture. That
 * set-up must come before the warning, which is judged while the object is being created.
 */
#include "tests/support/qml_warnings.h"
#include "tests/support/test_support.h"

#include <QQmlComponent>
#include <QQmlEngine>

using namespace velmar::test;

// The QML warning check every test runs under: what counts as a QML message, the known-list
// lines, and that a warning fails the test unless the test expects it.
class TestQmlWarnings : public QObject {
    Q_OBJECT

    QQmlEngine m_engine;

    // Prints a warning from QML, as a page's binding or script would.
    void warnFromQml(const QByteArray& text) {
        QQmlComponent c(&m_engine);
        // The text is pasted into a JavaScript string literal, so it must hold no double quote,
        // backslash or line break. console.warn logs under the category qml, so the message is
        // recognised whatever its text says.
        c.setData("import QtQml\nQtObject { Component.onCompleted: console.warn(\"" + text + "\") }",
                  QUrl(QStringLiteral("qrc:/Probe/Warns.qml")));
        std::unique_ptr<QObject> o(c.create());
        QVERIFY2(o, qPrintable(c.errorString()));
    }

private slots:
    void recognisesQmlMessages_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("category");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("qml");
        QTest::newRow("binding loop") << int(QtWarningMsg) << QByteArray("default") << QByteArray("qrc:/A/B.qml")
                                      << "qrc:/A/B.qml:3:5: QML Item: Binding loop detected for property \"width\"" << true;
        // With no file and a neutral category, only the leading place in the text can decide:
        // "qrc:/A/B.qml:12: " fits the pattern.
        QTest::newRow("place only in the text") << int(QtWarningMsg) << QByteArray("default") << QByteArray()
                                                << "qrc:/A/B.qml:12: TypeError: x is not a function" << true;
        QTest::newRow("no file") << int(QtWarningMsg) << QByteArray("default") << QByteArray()
                                 << "<Unknown File>: Unable to assign [undefined] to int" << true;
        QTest::newRow("console.warn") << int(QtWarningMsg) << QByteArray("qml") << QByteArray() << "hello" << true;
        QTest::newRow("engine category") << int(QtCriticalMsg) << QByteArray("qt.qml.gc") << QByteArray() << "x" << true;
        QTest::newRow("console.log") << int(QtDebugMsg) << QByteArray("qml") << QByteArray() << "hello" << false;
        QTest::newRow("C++ warning") << int(QtWarningMsg) << QByteArray("velmar.cache.images") << QByteArray("image_cache.cpp")
                                     << "GET /ibe/logo.png failed (0)" << false;
        // The place pattern is anchored to the start of the text, so an address further in does
        // not count.
        QTest::newRow("address in the text") << int(QtWarningMsg) << QByteArray("default") << QByteArray()
                                             << "could not open qrc:/A/B.qml" << false;
    }
    void recognisesQmlMessages() {
        QFETCH(int, type);
        QFETCH(QByteArray, category);
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        QFETCH(bool, qml);
        QCOMPARE(qml_warnings::isQmlMessage(QtMsgType(type), category.constData(), file.isEmpty() ? nullptr : file.constData(),
                                            message),
                 qml);
    }

    void readsTheKnownList() {
        QStringList errors;
        const auto list = qml_warnings::parseKnown(QStringLiteral("# a comment\n\n"
                                                                  "T::f | lint | QML (A|B): loop\n"
                                                                  "only two | fields\n"
                                                                  "T | dasha | (unclosed\n"),
                                                   &errors);
        QCOMPARE(list.size(), size_t(1));
        QCOMPARE(list[0].owner, QStringLiteral("lint"));
        QVERIFY(list[0].pattern.match(QStringLiteral("x.qml:1:1: QML B: loop")).hasMatch());
        QCOMPARE(errors.size(), 2);
        QVERIFY(errors[0].startsWith(QStringLiteral("line 4")));
        QVERIFY(errors[1].startsWith(QStringLiteral("line 5")));
    }

    void knownLinesNameTheirTest_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("running");
        QTest::addColumn<bool>("matches");
        QTest::newRow("object") << "T" << "T::f" << true;
        QTest::newRow("function") << "T::f" << "T::f:row" << true;
        QTest::newRow("row") << "T::f:/a/b" << "T::f:/a/b" << true;
        // A name fits when it is equal or goes on with a colon; T::f:/a/b followed by /c does
        // neither.
        QTest::newRow("longer row") << "T::f:/a/b" << "T::f:/a/b/c" << false;
        QTest::newRow("other function") << "T::f" << "T::fg" << false;
        QTest::newRow("other object") << "T" << "Tx::f" << false;
    }
    void knownLinesNameTheirTest() {
        QFETCH(QString, entry);
        QFETCH(QString, running);
        QFETCH(bool, matches);
        const qml_warnings::Known k{entry, QStringLiteral("lint"), QRegularExpression(QStringLiteral("loop"))};
        QCOMPARE(k.matches(running, QStringLiteral("a loop")), matches);
        QVERIFY(!k.matches(running, QStringLiteral("something else")));
    }

    void aQmlWarningFailsTheTest() {
        // The check's failure is the expected one; without it the QVERIFY below would pass
        // while a failure is expected, and fail the test.
        QEXPECT_FAIL("", "the warning fails the test", Continue);
        // The warning uses up the expectation during create(), so the helper's own check that
        // follows can pass normally.
        warnFromQml("a page warns");
        QVERIFY(true);
    }

    void aWarningTheTestExpectsPasses() {
        // Qt Test drops the ignored message before its loggers see it, so the check is not
        // reached; were the message not to arrive, the ignore itself would fail the test.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("expected by the test")));
        warnFromQml("expected by the test");
    }

    void aCaptureCollectsInsteadOfFailing() {
        qml_warnings::Capture capture;
        warnFromQml("collected");
        const QStringList got = capture.take();
        QCOMPARE(got.size(), 1);
        QVERIFY(got.first().contains(QStringLiteral("collected")));
        // take() empties the collection, so a second call finds nothing unless another warning
        // came in between.
        QVERIFY(capture.take().isEmpty());
    }
};

VELMAR_TEST_MAIN(TestQmlWarnings)
#include "tst_qml_warnings.moc"
