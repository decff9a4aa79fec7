/*
 * Checks the JSON helpers in two directions: records turned into QVariant trees and back, and
 * whole numbers read from replies that may hold decimals, nulls or other types. The number table
 * folds three outcomes, a value, nothing and an exception, into one text column so that a single
 * comparison covers them.
 */
#include "core/shared/utils/json_readers.h"
#include "tests/support/test_support.h"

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
        // This is 2^53 + 1, which a double cannot hold: a detour through double would end in 992
        // instead of 993.
        QCOMPARE(map.value("big").toLongLong(), 9007199254740993LL);
        // isNull is also true for a key that is not there; the comparison of the whole record at
        // the end proves that the null entry survived.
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
        // A null QString still has the string type, so it gives an empty JSON string, while an
        // invalid variant gives null.
        QTest::newRow("empty text stays text") << QVariant(QString()) << R"("")";
    }
    void fromQml() {
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(json::fromVariant(value).dump()), expected);
    }

    // Counts and statistics may come as decimals: cut toward zero, never rounded, never wrapped.
    void truncatedInt_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("expected");  // "none", "fails" or the number
        QTest::newRow("integer") << R"({"n": 42})" << "42";
        QTest::newRow("decimal cut down") << R"({"n": 1999.9})" << "1999";
        QTest::newRow("negative cut toward zero") << R"({"n": -20.9})" << "-20";
        QTest::newRow("exponent") << R"({"n": 1.5e3})" << "1500";
        QTest::newRow("largest integer") << R"({"n": 9223372036854775807})" << "9223372036854775807";
        // This is 2^64 - 1. Wrapped into qint64 it would become -1, a plausible value, so the
        // reader has to throw.
        QTest::newRow("past qint64") << R"({"n": 18446744073709551615})" << "fails";
        QTest::newRow("decimal too large") << R"({"n": 1e300})" << "fails";
        QTest::newRow("text") << R"({"n": "12"})" << "fails";
        QTest::newRow("boolean") << R"({"n": true})" << "fails";
        QTest::newRow("null") << R"({"n": null})" << "none";
        QTest::newRow("missing") << R"({})" << "none";
        // A null under the first key does not end the search: the reader goes on to "m" and cuts
        // 3.99 to 3.
        QTest::newRow("second key") << R"({"n": null, "m": 3.99})" << "3";
    }
    void truncatedInt() {
        QFETCH(QString, reply);
        QFETCH(QString, expected);
        const Json map = Json::parse(reply.toStdString());
        QString got;
        try {
            const std::optional<qint64> n = json::readOptTruncatedInt(map, {"n", "m"});
            got = n ? QString::number(*n) : QStringLiteral("none");
            // The reader with a default must agree with the optional one and give -1 where that
            // finds nothing. It is not reached when the first reader throws; if it alone threw,
            // the row would end as "fails" and not match.
            QCOMPARE(json::readTruncatedInt(map, {"n", "m"}, -1), n.value_or(-1));
        } catch (const std::exception&) {
            got = QStringLiteral("fails");
        }
        QCOMPARE(got, expected);
    }
};

VELMAR_TEST_MAIN(TestJsonVariant)
#include "tst_json_variant.moc"
