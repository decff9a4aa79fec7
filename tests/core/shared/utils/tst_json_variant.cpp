#include "core/shared/utils/json_readers.h"
#include "support/test_support.h"

using velmar::Json;
namespace json = velmar::json;

// Records cross to QML and back through one converter pair; what QML hands back must read as
// the record did.
class TestJsonVariant : public QObject {
    Q_OBJECT
private slots:
    void kindsSurviveTheTrip() {
        const Json record = Json::parse(R"({"id":"c1","count":3,"fee":2.5,"big":9007199254740993,"on":true,)"
                                        R"("none":null,"tags":["a","b"],"nested":{"x":[1,{"y":null}]}})");
        const QVariant shown = json::toVariant(record);
        const QVariantMap map = shown.toMap();
        QCOMPARE(map.value("id").typeId(), QMetaType::QString);
        QCOMPARE(map.value("count").typeId(), QMetaType::LongLong);
        QCOMPARE(map.value("fee").toDouble(), 2.5);
        QCOMPARE(map.value("big").toLongLong(), 9007199254740993LL);
        QVERIFY(map.value("none").isNull());
        QCOMPARE(map.value("tags").toList().size(), 2);
        // A QVariantMap keeps its keys sorted: compare the values, not the key order.
        QVERIFY(nlohmann::json::parse(json::fromVariant(shown).dump()) == nlohmann::json::parse(record.dump()));
    }

    // QML numbers are doubles: a whole one comes back as the integer the service sent.
    void fromQml_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("whole double") << QVariant(24.0) << "24";
        QTest::newRow("fraction") << QVariant(0.5) << "0.5";
        QTest::newRow("not a number") << QVariant(qQNaN()) << "null";
        QTest::newRow("invalid") << QVariant() << "null";
        QTest::newRow("null") << QVariant::fromValue(nullptr) << "null";
        QTest::newRow("text list") << QVariant(QStringList{"a"}) << R"(["a"])";
        QTest::newRow("hash") << QVariant(QVariantHash{{"k", 1}}) << R"({"k":1})";
        QTest::newRow("empty text stays text") << QVariant(QString()) << R"("")";
    }
    void fromQml() {
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(json::fromVariant(value).dump()), expected);
    }
};

VELMAR_TEST_MAIN(TestJsonVariant)
#include "tst_json_variant.moc"
