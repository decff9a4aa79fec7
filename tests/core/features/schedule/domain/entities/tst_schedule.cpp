/*
 * Checks the programme record from JSON to fields and back, and the Portuguese phrase built from
 * its recurrence. The table-driven slots parse the JSON text of a row, read a Schedule and compare
 * the result with the other columns of that row. The remaining slots cover defaults, truncation,
 * equality and inputs that must throw. Phrase cases go through the same reader, so a change in how
 * numbers or missing keys are read can also change the phrases.
 */
#include "tests/support/test_support.h"

#include "core/features/schedule/domain/entities/schedule.h"

using namespace velmar;

// The programme record (fallback keys, truncated numbers, the round trip) and its recurrence phrase.
class TestSchedule : public QObject {
    Q_OBJECT
private slots:
    void keys_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("id");  // "none" when absent
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("createdAt");
        QTest::newRow("only _id") << R"({"_id": "a1", "_owner": "u"})" << "a1" << "u" << "";
        // The plain keys beat the underscored ones when both are sent, so "b2" and "u" are
        // ignored.
        QTest::newRow("id and owner win") << R"({"id": "a1", "_id": "b2", "owner": "o", "_owner": "u"})" << "a1" << "o" << "";
        // The winner depends on the key and not on its place in the text: "_createdDate" is
        // written first here, yet "_createdAt" supplies the value "b".
        QTest::newRow("_createdDate last") << R"({"_createdDate": "c", "_createdAt": "b"})" << "none" << "" << "b";
        QTest::newRow("_createdDate alone") << R"({"_createdDate": "c"})" << "none" << "" << "c";
    }
    void keys() {
        QFETCH(QString, json);
        const Schedule s = Schedule::fromMap(Json::parse(json.toStdString()));
        // value_or turns a missing id into "none", which keeps it apart from an id sent as empty
        // text.
        QTEST(s.id.value_or(QStringLiteral("none")), "id");
        QTEST(s.owner, "owner");
        QTEST(s.createdAt, "createdAt");
    }

    void defaultsTruncationAndTheRoundTrip() {
        const Schedule s = Schedule::fromMap(Json::parse(R"({"_id": "s1", "title": "Culto", "dayOfWeek": 2.9,
                                                             "weekOfMonth": -2, "frequency": "monthly"})"));
        QCOMPARE(s.visibility, false);  // a draft
        QCOMPARE(s.interval, 0);
        // The fraction of 2.9 is cut off, not rounded, so the day is 2 and not 3.
        QCOMPARE(s.dayOfWeek, std::optional<qint64>(2));  // Monday
        QVERIFY(!s.location && !s.cover && !s.dayOfMonth);
        // The exact text fixes key order and the two kinds of gap: a missing text is written as
        // "", a missing optional as null. The "_id" that was read comes out as "id".
        QCOMPARE(QString::fromStdString(s.toMap().dump()),
                 R"({"title":"Culto","description":"","location":null,"cover":null,"startTime":"","endTime":"",)"
                 R"("church":"","visibility":false,"dayOfWeek":2,"dayOfMonth":null,"weekOfMonth":-2,)"
                 R"("frequency":"monthly","interval":0,"id":"s1","owner":"","createdAt":"","updatedAt":""})");
        const Schedule back = Schedule::fromMap(Json::parse(s.toJson().toStdString()));
        QCOMPARE(back, s);
        QCOMPARE(back.weekOfMonth, std::optional<qint64>(-2));
        // Only updatedAt differs between the two, so this shows that the timestamp takes part in
        // equality.
        Schedule later = s;
        later.updatedAt = QStringLiteral("2026-12-16");
        QVERIFY(!(later == s));
        QVERIFY(s.toString().startsWith(QStringLiteral("Schedule(title: Culto, description: , location: null, ")));
    }

    void wrongKindFails() {
        QVERIFY_THROWS_EXCEPTION(std::exception, Schedule::fromMap(Json::parse(R"({"title": 5})")));
        // Numbers may be truncated, but text is not parsed: "2" is refused where 2.9 was accepted.
        QVERIFY_THROWS_EXCEPTION(std::exception, Schedule::fromMap(Json::parse(R"({"dayOfWeek": "2"})")));
        QVERIFY_THROWS_EXCEPTION(std::exception, Schedule::fromMap(Json::parse(R"({"visibility": "true"})")));
    }

    void recurrencePhrase_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("phrase");
        // A daily programme ignores any weekday sent with it.
        QTest::newRow("daily") << R"({"frequency": "daily", "dayOfWeek": 3})" << "Programação diária";
        QTest::newRow("weekly sunday") << R"({"frequency": "weekly", "dayOfWeek": 1})" << "Todo domingo";
        QTest::newRow("weekly saturday") << R"({"frequency": "weekly", "dayOfWeek": 7})" << "Todo sábado";
        QTest::newRow("weekly tuesday") << R"({"frequency": "weekly", "dayOfWeek": 3})" << "Toda terça-feira";
        QTest::newRow("weekly without day") << R"({"frequency": "weekly"})" << "Toda ";
        QTest::newRow("biweekly") << R"({"frequency": "biweekly", "dayOfWeek": 6})" << "A cada 15 dias, todo sexta-feira";
        // The day of the month is tried before the week and weekday, so 31 decides the phrase
        // although week 1 and day 2 are also present.
        QTest::newRow("day of month wins") << R"({"frequency": "monthly", "dayOfMonth": 31, "weekOfMonth": 1, "dayOfWeek": 2})"
                                          << "Todo dia 31 do mês";
        QTest::newRow("day 5") << R"({"frequency": "monthly", "dayOfMonth": 5})" << "Todo dia 5 do mês";
        QTest::newRow("first monday") << R"({"frequency": "monthly", "weekOfMonth": 1, "dayOfWeek": 2})"
                                      << "Toda primeira segunda-feira do mês";
        QTest::newRow("last saturday") << R"({"frequency": "monthly", "weekOfMonth": -1, "dayOfWeek": 7})"
                                       << "Toda última sábado do mês";
        // Negative weeks count from the end of the month: -1 gives "última" and -2 gives
        // "penúltima".
        QTest::newRow("second to last friday") << R"({"frequency": "monthly", "weekOfMonth": -2, "dayOfWeek": 6})"
                                               << "Toda penúltima sexta-feira do mês";
        // Week 5 gets no ordinal word and is printed as the number followed by "ª".
        QTest::newRow("fifth monday") << R"({"frequency": "monthly", "weekOfMonth": 5, "dayOfWeek": 2})"
                                      << "Toda 5ª segunda-feira do mês";
        // A week of the month needs a weekday beside it. Without one, and with no day of the
        // month, the phrase is the same as for an unknown frequency.
        QTest::newRow("week without day") << R"({"frequency": "monthly", "weekOfMonth": 2})" << "Frequência não especificada";
        QTest::newRow("unknown") << R"({"frequency": "quarterly", "dayOfWeek": 2})" << "Frequência não especificada";
        QTest::newRow("empty") << R"({})" << "Frequência não especificada";
    }
    void recurrencePhrase() {
        QFETCH(QString, json);
        QTEST(scheduleFrequencyDescription(Schedule::fromMap(Json::parse(json.toStdString()))), "phrase");
    }
};

VELMAR_TEST_MAIN(TestSchedule)
#include "tst_schedule.moc"
