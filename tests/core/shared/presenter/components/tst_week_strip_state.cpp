/*
 * Checks the week strip's state without any view: which seven days it shows, how it steps, and
 * what it accepts as a pick. One table-driven test sets a day, steps some weeks and compares
 * everything the strip reports; the other follows a sequence of picks on a single strip. Two
 * separate things are watched throughout, the picked day and the shown week: stepping changes only
 * the week, while picking or setting a day changes both.
 */
#include "tests/support/test_support.h"

#include "core/shared/presenter/components/week_strip_state.h"

#include <QSignalSpy>

using velmar::presenter::WeekStripState;

namespace {
// Reads the first entry of days(), so it relies on the strip never being empty; shownWeek() checks
// that there are seven.
QDate weekStripSunday(const WeekStripState& strip) {
    return QDate::fromString(strip.days().first().toMap().value("iso").toString(), Qt::ISODate);
}

int weekStripSelectable(const WeekStripState& strip) {
    int n = 0;
    for (const QVariant& d : strip.days()) n += d.toMap().value("selectable").toBool() ? 1 : 0;
    return n;
}
}  // namespace

// The strip beside the date picker: the week shown for a day, whole-week steps inside 1900..2100,
// and picks that stay inside the range.
class TstWeekStripState : public QObject {
    Q_OBJECT
private slots:
    void shownWeek_data() {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("steps");  // > 0: next(), < 0: previous()
        QTest::addColumn<QDate>("sunday");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("selectable");
        QTest::addColumn<bool>("back");
        QTest::addColumn<bool>("forward");
        QTest::newRow("a Wednesday") << QDate(2026, 12, 16) << 0 << QDate(2026, 12, 13) << "dezembro de 2026" << 7 << true << true;
        QTest::newRow("a Sunday starts its own week") << QDate(2026, 12, 13) << 0 << QDate(2026, 12, 13) << "dezembro de 2026" << 7 << true << true;
        QTest::newRow("a Saturday ends it") << QDate(2026, 12, 19) << 0 << QDate(2026, 12, 13) << "dezembro de 2026" << 7 << true << true;
        // The title goes by the Sunday here: the week from 29 November has five days in December
        // and is still called November. The first week of the range is the exception, as its
        // Sunday falls in 1899 and the title says January 1900.
        QTest::newRow("into a week that starts in the old month") << QDate(2026, 11, 25) << 1 << QDate(2026, 11, 29) << "novembro de 2026" << 7 << true << true;
        QTest::newRow("into the new month") << QDate(2026, 11, 25) << 2 << QDate(2026, 12, 6) << "dezembro de 2026" << 7 << true << true;
        QTest::newRow("into the new year") << QDate(2026, 12, 30) << 1 << QDate(2027, 1, 3) << "janeiro de 2027" << 7 << true << true;
        QTest::newRow("back into the old year") << QDate(2027, 1, 2) << -1 << QDate(2026, 12, 20) << "dezembro de 2026" << 7 << true << true;
        // The starting week begins on 25 February and contains the 29th, so the next Sunday is 3
        // March; in a common year it would be the 4th.
        QTest::newRow("leap February into March") << QDate(2024, 2, 26) << 1 << QDate(2024, 3, 3) << "março de 2024" << 7 << true << true;
        // 1900-01-01 is a Monday: its week starts on a Sunday outside the range.
        QTest::newRow("the first week") << QDate(1900, 1, 3) << 0 << QDate(1899, 12, 31) << "janeiro de 1900" << 6 << false << true;
        // The first step goes from the week of 7 January to that of 31 December 1899, and the
        // other two have no effect. Six days are selectable, 1 to 6 January.
        QTest::newRow("no step before the first week") << QDate(1900, 1, 10) << -3 << QDate(1899, 12, 31) << "janeiro de 1900" << 6 << false << true;
        // 2100-12-31 is a Friday: its week ends on a Saturday outside the range.
        QTest::newRow("the last week") << QDate(2100, 12, 31) << 0 << QDate(2100, 12, 26) << "dezembro de 2100" << 6 << true << false;
        // One step reaches the last week and the remaining three change nothing. Here 26 to 31
        // December are selectable and 1 January 2101 is not.
        QTest::newRow("no step after the last week") << QDate(2100, 12, 20) << 4 << QDate(2100, 12, 26) << "dezembro de 2100" << 6 << true << false;
    }
    void shownWeek() {
        QFETCH(QDate, day);
        QFETCH(int, steps);
        QFETCH(QDate, sunday);
        QFETCH(QString, title);
        QFETCH(int, selectable);
        QFETCH(bool, back);
        QFETCH(bool, forward);
        WeekStripState strip;
        strip.setSelectedDate(day);
        // The sign chooses the direction and the size the number of single steps, so a row can
        // keep pushing against the end of the range.
        for (int i = 0; i < std::abs(steps); ++i) steps > 0 ? strip.next() : strip.previous();
        const QVariantList days = strip.days();
        QCOMPARE(days.size(), 7);
        QCOMPARE(weekStripSunday(strip), sunday);
        QCOMPARE(days.first().toMap().value("weekDay").toString(), QStringLiteral("Dom"));
        QCOMPARE(days.last().toMap().value("weekDay").toString(), QStringLiteral("Sáb"));
        QCOMPARE(strip.title(), title);
        QCOMPARE(weekStripSelectable(strip), selectable);
        QCOMPARE(strip.canGoBack(), back);
        QCOMPARE(strip.canGoForward(), forward);
        // Stepping moves the week only; the picked day stays.
        QCOMPARE(strip.selectedDate(), day);
    }

    void picksStayInsideTheRange() {
        WeekStripState strip;
        strip.setSelectedDate(QDate(1900, 1, 3));
        // Attached after the first date is set, so the counts below concern choose() alone.
        QSignalSpy picked(&strip, &WeekStripState::picked);
        QVERIFY(!strip.choose(QStringLiteral("1899-12-31")));  // shown, not selectable
        QVERIFY(!strip.choose(QStringLiteral("2101-01-01")));
        QVERIFY(!strip.choose(QStringLiteral("2026-02-30")));  // no such day
        // A refused pick must leave no trace: no signal, and the day set before stays picked.
        QCOMPARE(picked.count(), 0);
        QCOMPARE(strip.selectedDate(), QDate(1900, 1, 3));

        QVERIFY(strip.choose(QStringLiteral("1900-01-01")));
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.first().first().toString(), QStringLiteral("1900-01-01"));
        QStringList selected;
        for (const QVariant& d : strip.days())
            if (d.toMap().value("selected").toBool()) selected << d.toMap().value("iso").toString();
        // Comparing the whole list shows that the old day lost its mark, not just that the new one
        // gained it.
        QCOMPARE(selected, QStringList{QStringLiteral("1900-01-01")});

        // Picking a day of another week shows that week; setting the picked day again after a
        // step brings its week back.
        QVERIFY(strip.choose(QStringLiteral("2100-12-31")));
        QCOMPARE(weekStripSunday(strip), QDate(2100, 12, 26));
        strip.previous();
        QCOMPARE(weekStripSunday(strip), QDate(2100, 12, 19));
        // The date equals the one already picked, so a setter that returned early on an unchanged
        // value would leave the strip on the week of the 19th.
        strip.setSelectedDate(QDate(2100, 12, 31));
        QCOMPARE(weekStripSunday(strip), QDate(2100, 12, 26));
    }
};

VELMAR_TEST_MAIN(TstWeekStripState)
#include "tst_week_strip_state.moc"
