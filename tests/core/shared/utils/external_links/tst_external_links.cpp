/*
 * Checks the WhatsApp and map links as exact strings. Both builders take their base address from
 * an environment variable when it is set and put the caller's values into it percent-encoded, so
 * that text from a form cannot change the link's structure. Each row sets the variable it needs,
 * and cleanup() removes it.
 */
#include "tests/support/test_support.h"

#include "core/shared/utils/external_links.h"

using namespace velmar;

class TstExternalLinks : public QObject {
    Q_OBJECT
private slots:
    // Runs after each data row. A variable left behind would change the base address of the next
    // row that counts on the default.
    void cleanup() {
        qunsetenv("VELMAR_WHATSAPP_SEND_URL");
        qunsetenv("VELMAR_MAPS_URL");
    }

    void whatsapp_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("link");
        // The phone is cut down to its digits, so "+55 (11) 99999-9999" becomes 5511999999999.
        QTest::newRow("default address") << "" << "+55 (11) 99999-9999" << "Encerrar conta"
                                         << "https://api.whatsapp.com/send?phone=5511999999999&text=Encerrar%20conta";
        // The slash after send is dropped before the query. In the text, & becomes %26, # becomes
        // %23 and + becomes %2B; left as they are, they would end the value, start a fragment or
        // read as a space.
        QTest::newRow("query syntax in the text stays text")
            << "https://chat.example.org/send/" << "5511" << "Olá, Ana & Rui. Somos da Igreja #1 + amigos?"
            << "https://chat.example.org/send?phone=5511&text=Ol%C3%A1%2C%20Ana%20%26%20Rui.%20Somos%20da%20Igreja%20%231%20%2B%20amigos%3F";
        QTest::newRow("no digits") << "" << "sem telefone" << "x" << "";
        QTest::newRow("not a web address") << "javascript:alert(1)" << "5511" << "x" << "";
        QTest::newRow("file address") << "file:///etc/passwd" << "5511" << "x" << "";
    }
    void whatsapp() {
        QFETCH(QString, setting);
        QFETCH(QString, phone);
        QFETCH(QString, text);
        QFETCH(QString, link);
        if (!setting.isEmpty()) qputenv("VELMAR_WHATSAPP_SEND_URL", setting.toUtf8());
        QCOMPARE(links::whatsapp(phone, text), link);
    }

    void maps_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("byPoint");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("link");
        // The blank in front of the longitude is trimmed, not encoded.
        QTest::newRow("point") << "" << true << "-23.5505" << " -46.6333" << "https://www.google.com/maps/@-23.5505,-46.6333,18.29z";
        // The slash in 10/2 is sent as %2F, so the address stays one path segment.
        QTest::newRow("address text") << "https://mapas.example.org/" << false << "Rua A, 10/2 - São Paulo?x#y" << ""
                                      << "https://mapas.example.org/maps/place/Rua%20A%2C%2010%2F2%20-%20S%C3%A3o%20Paulo%3Fx%23y";
        QTest::newRow("point values cannot add a path") << "" << true << "1/../../x" << "2" << "https://www.google.com/maps/@1%2F..%2F..%2Fx,2,18.29z";
        QTest::newRow("not a web address") << "ftp://maps.example.org" << false << "Rua A" << "" << "";
    }
    void maps() {
        QFETCH(QString, setting);
        QFETCH(bool, byPoint);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, link);
        if (!setting.isEmpty()) qputenv("VELMAR_MAPS_URL", setting.toUtf8());
        // The address form takes one value, so b matters just for points.
        QCOMPARE(byPoint ? links::mapAt(a, b) : links::mapOf(a), link);
    }
};

VELMAR_TEST_MAIN(TstExternalLinks)
#include "tst_external_links.moc"
