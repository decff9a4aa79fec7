/*
 * Checks the calendar rules behind the date pickers without building any QML. The free functions
 * in `dates` are tested for parsing, month pages, week strips and clamping to a range;
 * DatePickerState is then driven as a user would drive it, by opening, choosing, paging and
 * stepping with the arrows. Most tests read their cases from a matching _data method. Each test
 * makes its own pickers, so nothing carries over between tests, but inside one the order of calls
 * matters because each call builds on the state left by the one before.
 */
#include "tests/support/test_support.h"

#include "core/shared/presenter/components/date_picker_state.h"
#include "core/shared/presenter/components/date_rules.h"

#include <QSignalSpy>

using namespace velmar::presenter;
namespace dates = velmar::presenter::dates;

class TstDatePickers : public QObject {
    Q_OBJECT
private slots:
    void typedDates_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("expected");  // invalid: refused
        QTest::newRow("ordinary, day first") << "05/03/2024" << QDate(2024, 3, 5);
        QTest::newRow("leap day in a leap year") << "29/02/2024" << QDate(2024, 2, 29);
        QTest::newRow("leap day in a common year") << "29/02/2023" << QDate();
        // A century year is a leap year only when 400 divides it: 1900 fails, while 2000 in the
        // next row passes.
        QTest::newRow("century not leap") << "29/02/1900" << QDate();
        QTest::newRow("400 years leap") << "29/02/2000" << QDate(2000, 2, 29);
        QTest::newRow("31 February is not rolled into March") << "31/02/2024" << QDate();
        QTest::newRow("31 April") << "31/04/2024" << QDate();
        QTest::newRow("31 December") << "31/12/2024" << QDate(2024, 12, 31);
        QTest::newRow("month 13") << "01/13/2024" << QDate();
        QTest::newRow("day zero") << "00/01/2024" << QDate();
        QTest::newRow("not a date") << "ontem" << QDate();
        // A year of two digits is refused rather than completed. Otherwise someone on the way to
        // typing 12/05/2024 would already have a valid date at 12/05/20.
        QTest::newRow("half typed") << "12/05/20" << QDate();
    }
    void typedDates() {
        QFETCH(QString, typed);
        QFETCH(QDate, expected);
        const auto parsed = dates::parseTyped(typed);
        // A refused text gives an empty optional, which value_or turns into an invalid QDate, the
        // same value the refused rows expect.
        QCOMPARE(parsed.value_or(QDate()), expected);
        // The picker's own check must agree with the parser, so a text cannot pass one and fail
        // the other.
        QCOMPARE(DatePickerState::isValidDate(typed), expected.isValid());
    }

    void monthEnds_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("days");
        QTest::newRow("feb leap") << 2024 << 2 << 29;
        QTest::newRow("feb common") << 2025 << 2 << 28;
        QTest::newRow("april") << 2025 << 4 << 30;
        QTest::newRow("july") << 2025 << 7 << 31;
        // Month 0 has to yield 0 days. The test stops there for this row, since there is no page
        // to look at.
        QTest::newRow("no month 0") << 2025 << 0 << 0;
    }
    void monthEnds() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, days);
        QCOMPARE(dates::daysInMonth(year, month), days);
        if (days == 0) return;
        const QList<dates::DayCell> page = dates::monthPage(year, month, {}, {});
        // Always six weeks of seven days. Five would not do: a month of 31 days that opens on a
        // Saturday needs 6 + 31 = 37 cells.
        QCOMPARE(page.size(), 42);
        QCOMPARE(page.first().date.dayOfWeek(), 7);  // weeks open on Sunday
        int inMonth = 0;
        // Each cell of the month adds 1. For February 2024 that is 29 of the 42, the other 13
        // belonging to the months either side.
        for (const auto& c : page) inMonth += c.inMonth;
        QCOMPARE(inMonth, days);
    }

    // The week strip's week: Sunday first, days outside the range shown but not selectable.
    void weekOfStartsOnSunday() {
        const QList<dates::DayCell> week = dates::weekOf(QDate(2026, 12, 16), {}, {});  // a Wednesday
        QCOMPARE(week.size(), 7);
        // QDate numbers Wednesday 3 and Sunday 7, so the strip goes back three days from the 16th
        // to the 13th.
        QCOMPARE(week.first().date, QDate(2026, 12, 13));
        QCOMPARE(week.last().date, QDate(2026, 12, 19));
        // 1 January 1900 was a Monday, so its week opens on 31 December 1899, one day before the
        // minimum. That cell stays in the strip to keep seven days but cannot be chosen. The next
        // cell is the minimum itself and can be, so the bound is inclusive.
        const QList<dates::DayCell> first = dates::weekOf(QDate(1900, 1, 1), QDate(1900, 1, 1), QDate(2100, 12, 31));
        QCOMPARE(first.first().date, QDate(1899, 12, 31));
        QVERIFY(!first.first().selectable);
        QVERIFY(first.at(1).selectable);
        // An invalid date has no week, and the result is an empty list rather than seven invalid
        // cells.
        QVERIFY(dates::weekOf(QDate(), {}, {}).isEmpty());
    }

    void openingDateTakesTheNearestBound_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("inside") << "10/06/2024" << QDate(2024, 6, 10);
        // The rows assume the range set in the test, 1 March to 30 September 2024. A real date
        // outside it moves to the nearer end, while text that is no date takes the fallback of 2
        // May.
        QTest::newRow("before the range") << "01/01/2020" << QDate(2024, 3, 1);
        QTest::newRow("after the range") << "01/01/2030" << QDate(2024, 9, 30);
        QTest::newRow("nonexistent day: the fallback") << "31/06/2024" << QDate(2024, 5, 2);
        QTest::newRow("empty: the fallback") << "" << QDate(2024, 5, 2);
    }
    void openingDateTakesTheNearestBound() {
        QFETCH(QString, typed);
        QFETCH(QDate, expected);
        const QDate min(2024, 3, 1), max(2024, 9, 30);
        QCOMPARE(dates::openingDate(typed, min, max, QDate(2024, 5, 2)), expected);

        DatePickerState picker;
        picker.setMinimumDate(min);
        picker.setMaximumDate(max);
        // Chosen before opening, so that the picker has an earlier choice to fall back on when the
        // text is no date, matching the fallback passed to openingDate above.
        picker.choose(QDate(2024, 5, 2));
        picker.openAt(typed);
        QCOMPARE(picker.visibleYear(), expected.year());
        QCOMPARE(picker.visibleMonth(), expected.month());
        // A day outside the range is never chosen for the user; the earlier choice stays.
        const bool typedInside = dates::parseTyped(typed) && dates::inRange(*dates::parseTyped(typed), min, max);
        // The month shown and the day chosen can differ. For 01/01/2020 the picker shows March
        // 2024, the month of the lower bound, but 2 May stays chosen.
        QCOMPARE(picker.selectedDate(), typedInside ? expected : QDate(2024, 5, 2));
    }

    void onlyDaysInRangeCanBeChosen() {
        DatePickerState picker;
        picker.setMinimumDate(QDate(2024, 2, 10));
        picker.setMaximumDate(QDate(2024, 3, 5));
        picker.showMonth(2024, 2);
        QVERIFY(!picker.choose(QDate(2024, 2, 9)));
        QVERIFY(!picker.choose(QDate()));
        QVERIFY(picker.choose(QDate(2024, 2, 29)));
        QCOMPARE(picker.selectedText(), QStringLiteral("29/02/2024"));
        int selectable = 0;
        for (const QVariant& cell : picker.days()) selectable += cell.toMap().value("selectable").toBool();
        // The count also shows that 1 to 5 March, though inside the range, are not selectable from
        // the February page.
        QCOMPARE(selectable, 20);  // 10..29 February
        // February holds the minimum, so there is nothing earlier to page to. After one step
        // forward, March holds the maximum and paging ends on that side too.
        QVERIFY(!picker.canGoBack());
        picker.next();
        QCOMPARE(picker.visibleMonth(), 3);
        QVERIFY(!picker.canGoForward());
        picker.next();
        QCOMPARE(picker.visibleMonth(), 3);  // the range ends here
        QCOMPARE(picker.title(), QStringLiteral("março de 2024"));
        QCOMPARE(picker.weekDayNames().size(), 7);
    }

    // An empty field's calendar: the first arrow walks from today, where the calendar opened,
    // and stays on today when the step leaves the range; in another month it starts on the
    // month's first day.
    void firstArrowWalksFromToday_data() {
        QTest::addColumn<QDate>("min");
        QTest::addColumn<QDate>("max");
        QTest::addColumn<int>("monthsAhead");
        QTest::addColumn<int>("days");
        QTest::addColumn<QDate>("expected");
        const QDate today = QDate::currentDate();
        // Goes to the first of the month before adding one. From 31 January, adding a month
        // directly would land on the last day of February instead of the first.
        const QDate nextMonth = QDate(today.year(), today.month(), 1).addMonths(1);
        QTest::newRow("end date, right") << today << today.addYears(10) << 0 << 1 << today.addDays(1);
        QTest::newRow("end date, left stays on today") << today << today.addYears(10) << 0 << -1 << today;
        QTest::newRow("birth date, left") << QDate(1920, 1, 1) << today << 0 << -1 << today.addDays(-1);
        QTest::newRow("birth date, right stays on today") << QDate(1920, 1, 1) << today << 0 << 1 << today;
        QTest::newRow("no bounds, a week down") << QDate() << QDate() << 0 << 7 << today.addDays(7);
        // Paging ahead leaves today behind, so the first arrow lands on the 1st itself and not on
        // the 2nd.
        QTest::newRow("next month shown") << today << today.addYears(10) << 1 << 1 << nextMonth;
    }
    void firstArrowWalksFromToday() {
        QFETCH(QDate, min);
        QFETCH(QDate, max);
        QFETCH(int, monthsAhead);
        QFETCH(int, days);
        QFETCH(QDate, expected);
        DatePickerState picker;
        picker.setMinimumDate(min);
        picker.setMaximumDate(max);
        picker.openAt(QString());
        for (int i = 0; i < monthsAhead; ++i) picker.next();
        // True is expected even in the rows that stay on today: nothing was chosen before, so the
        // step still chooses something.
        QVERIFY(picker.step(days));
        // In this mode an arrow changes the chosen date directly. In range mode, tested below, it
        // only moves a cursor.
        QCOMPARE(picker.selectedDate(), expected);
    }

    void rangeAndMonthModes() {
        DatePickerState range;
        range.setMode(DatePickerState::Mode::Range);
        QVERIFY(range.choose(QDate(2024, 5, 10)));
        QVERIFY(range.choose(QDate(2024, 5, 3)));  // before the start: starts again there
        QCOMPARE(range.rangeStart(), QDate(2024, 5, 3));
        QVERIFY(!range.rangeEnd().isValid());
        QVERIFY(range.choose(QDate(2024, 5, 20)));
        QCOMPARE(range.selectedText(), QStringLiteral("03/05/2024 - 20/05/2024"));

        // Reopened on a period: it shows chosen; one reaching past the bounds opens unchosen.
        range.setMinimumDate(QDate(2020, 1, 1));
        range.setMaximumDate(QDate(2100, 1, 1));
        range.openRange(QDate(2024, 11, 1), QDate(2024, 12, 15));
        QCOMPARE(range.selectedText(), QStringLiteral("01/11/2024 - 15/12/2024"));
        QCOMPARE(range.visibleMonth(), 11);
        // The period starts a month before the minimum of 1 January 2020. Neither end is kept, and
        // the calendar opens on the month of that bound.
        range.openRange(QDate(2019, 12, 1), QDate(2020, 2, 1));
        QVERIFY(!range.rangeStart().isValid() && !range.rangeEnd().isValid());
        QCOMPARE(range.visibleYear(), 2020);
        QCOMPARE(range.visibleMonth(), 1);

        // The arrows walk a cursor that changes nothing until chosen, stops at a bound, and is
        // dropped when another month is shown (it would be chosen unseen).
        range.openRange(QDate(2024, 11, 1), QDate(2024, 12, 15));
        QVERIFY(range.step(1));
        // The cursor sets out from the end of the period: 15 December plus one day. The calendar,
        // opened on November, turns to December with it.
        QCOMPARE(range.cursorDate(), QDate(2024, 12, 16));
        QCOMPARE(range.selectedText(), QStringLiteral("01/11/2024 - 15/12/2024"));
        QCOMPARE(range.visibleMonth(), 12);
        QVERIFY(range.chooseCursor());
        // The period was already complete, so choosing the cursor begins a new one with only a
        // start.
        QCOMPARE(range.selectedText(), QStringLiteral("16/12/2024"));
        QVERIFY(!range.cursorDate().isValid());
        QVERIFY(!range.chooseCursor());
        range.setMaximumDate(QDate(2024, 12, 20));
        // No cursor is left, so the walk sets out from the new start: 16 + 4 = 20 December,
        // exactly the new maximum. One more day is refused and the cursor stays where it is.
        QVERIFY(range.step(4));
        QVERIFY(!range.step(1));
        QCOMPARE(range.cursorDate(), QDate(2024, 12, 20));
        range.previous();
        QVERIFY(!range.cursorDate().isValid());
        QVERIFY(!range.chooseCursor());

        DatePickerState month;
        month.setMode(DatePickerState::Mode::MonthYear);
        // A month can be chosen when at least one of its days is in range. November 2023 has the
        // 15th to the 30th, October has none, and month 13 does not exist.
        month.setMinimumDate(QDate(2023, 11, 15));
        month.setMaximumDate(QDate(2024, 2, 1));
        QVERIFY(!month.chooseMonth(2023, 10));
        QVERIFY(month.chooseMonth(2023, 11));  // partly inside
        QVERIFY(!month.chooseMonth(2024, 3));
        QVERIFY(!month.chooseMonth(2024, 13));
        QCOMPARE(month.selectedText(), QStringLiteral("11/2023"));
    }

    void times_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("valid");
        QTest::newRow("midnight") << "00:00" << true;
        QTest::newRow("last minute") << "23:59" << true;
        QTest::newRow("hour 24") << "24:00" << false;
        QTest::newRow("minute 60") << "10:60" << false;
        QTest::newRow("no colon") << "1030" << false;
    }
    // The last two checks do not depend on the row. Hours and minutes are padded to two digits,
    // and an hour that does not exist gives an empty text instead of "24:00".
    void times() {
        QFETCH(QString, typed);
        QFETCH(bool, valid);
        QCOMPARE(DatePickerState::isValidTime(typed), valid);
        QCOMPARE(DatePickerState::timeText(7, 5), QStringLiteral("07:05"));
        QVERIFY(DatePickerState::timeText(24, 0).isEmpty());
    }
};

VELMAR_TEST_MAIN(TstDatePickers)
#include "tst_date_pickers.moc"
