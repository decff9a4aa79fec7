/*
 * Checks the height of a bar that shrinks from 120 to 56 as the page scrolls, and the title's
 * inset for a given height. Each check is a pair: QTest runs the plain slot once per row of the
 * _data slot of the same name.
 */
#include "tests/support/test_support.h"

#include "core/shared/presenter/app_bar_rules.h"

using namespace velmar::presenter;

class TstCollapsingAppBar : public QObject {
    Q_OBJECT
private slots:
    void titleInsetFollowsTheBarHeight_data() {
        QTest::addColumn<qreal>("height");
        QTest::addColumn<qreal>("inset");
        QTest::newRow("expanded") << 120.0 << 42.0;
        // The inset runs straight from 42 to 90: 88 is 32 of the 64 units below 120, so 42 + 48 /
        // 2 = 66.
        QTest::newRow("half way") << 88.0 << 66.0;
        QTest::newRow("collapsed") << 56.0 << 90.0;
        QTest::newRow("quarter") << 104.0 << 54.0;
        // Heights outside the bar's range (an overscroll) keep the title inside it.
        QTest::newRow("taller than expanded") << 150.0 << 42.0;
        QTest::newRow("shorter than collapsed") << 40.0 << 90.0;
    }
    void titleInsetFollowsTheBarHeight() {
        QFETCH(qreal, height);
        QFETCH(qreal, inset);
        QCOMPARE(collapsing_bar::titleInset(height), inset);
    }

    void barHeightFollowsTheScroll_data() {
        QTest::addColumn<qreal>("scrolled");
        QTest::addColumn<qreal>("height");
        QTest::newRow("at the top") << 0.0 << 120.0;
        QTest::newRow("pulled down") << -40.0 << 120.0;
        // Scroll comes off the full height, 120 - 32 = 88, until 56 is reached.
        QTest::newRow("some way") << 32.0 << 88.0;
        QTest::newRow("just collapsed") << 64.0 << 56.0;
        QTest::newRow("far down") << 900.0 << 56.0;
    }
    void barHeightFollowsTheScroll() {
        QFETCH(qreal, scrolled);
        QFETCH(qreal, height);
        QCOMPARE(collapsing_bar::height(scrolled), height);
    }
};

VELMAR_TEST_MAIN(TstCollapsingAppBar)
#include "tst_collapsing_app_bar.moc"
