/*
 * Checks the rules the kit's controls share: window classes, grid and line counts, masking,
 * scaffold layout, button colours and tooltip placement, and then the toast, notification and
 * dialog state. Many checks pair a _data slot with the slot of the same name, which QTest runs
 * once per row. Size rules take plain numbers, while scaffold and colour rules exchange
 * QVariantMaps, where a misspelt key still builds and reads as an invalid value. KitState and
 * UiFeedback come from instance() and outlive a single test, so the UiFeedback tests start with
 * resetForTests().
 */
#include "core/commons/theme/theme.h"
#include "core/shared/presenter/input_mask.h"
#include "core/shared/presenter/kit_rules.h"
#include "core/shared/presenter/kit_state.h"
#include "core/shared/presenter/menu_item_destination.h"
#include "core/shared/presenter/ui_feedback.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>

using namespace velmar::presenter;

class TstKitRules : public QObject {
    Q_OBJECT
private slots:
    void windowClasses_data() {
        QTest::addColumn<qreal>("w");
        QTest::addColumn<qreal>("h");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<bool>("scrollbar");
        QTest::addColumn<bool>("watch");
        // The limits are tried on both sides: 580 itself is already wide, while a dialog needs
        // more than 500 and a scrollbar more than 600.
        QTest::newRow("580 is wide") << 580.0 << 800.0 << true << true << false << false;
        QTest::newRow("579.9 is narrow") << 579.9 << 800.0 << false << true << false << false;
        QTest::newRow("500 opens a sheet") << 500.0 << 900.0 << false << false << false << false;
        QTest::newRow("501 opens a dialog") << 501.0 << 900.0 << false << true << false << false;
        QTest::newRow("600 has no scrollbar") << 600.0 << 900.0 << true << true << false << false;
        QTest::newRow("601 has a scrollbar") << 601.0 << 900.0 << true << true << true << false;
        // A watch is small and nearly square: 495 a side still counts and 496 does not, and width
        // / height must lie strictly between 0.9 and 1.1.
        QTest::newRow("400x400 is a watch") << 400.0 << 400.0 << false << false << false << true;
        QTest::newRow("400x300 is not (ratio 1.33)") << 400.0 << 300.0 << false << false << false << false;
        QTest::newRow("495x495 is a watch") << 495.0 << 495.0 << false << false << false << true;
        QTest::newRow("496x496 is too big") << 496.0 << 496.0 << false << false << false << false;
        // 360 / 400 sits on the lower ratio and 440 / 400 on the upper one, so these rows fail if
        // either comparison starts to include its limit.
        QTest::newRow("ratio 0.9 excluded") << 360.0 << 400.0 << false << false << false << false;
        QTest::newRow("ratio 1.1 excluded") << 440.0 << 400.0 << false << false << false << false;
    }
    void windowClasses() {
        QFETCH(qreal, w);
        QFETCH(qreal, h);
        QFETCH(bool, wide);
        QFETCH(bool, dialog);
        QFETCH(bool, scrollbar);
        QFETCH(bool, watch);
        QCOMPARE(rules::isWide(w), wide);
        QCOMPARE(rules::opensDialog(w), dialog);
        // Both flags are on, so the width alone decides here; the flags have their own test below.
        QCOMPARE(rules::showsScrollbar(w, true, true), scrollbar);
        QCOMPARE(rules::isWatch(w, h), watch);
        // The same size now goes through the shared state. Both setters run before widthClass() is
        // read, because the watch class depends on width and height together.
        auto* state = KitState::instance();
        state->setWindowWidth(w);
        state->setWindowHeight(h);
        // Watch is asked first: 400x400 would read as narrow if the width alone were looked at.
        QCOMPARE(state->widthClass(), watch ? QStringLiteral("watch") : wide ? QStringLiteral("wide") : QStringLiteral("narrow"));
    }

    // A width of 1000 is well past the 600 limit, so a false result can come only from the one
    // flag that is off in each call.
    void scrollbarNeedsVerticalScrollableView() {
        QVERIFY(!rules::showsScrollbar(1000, false, true));
        QVERIFY(!rules::showsScrollbar(1000, true, false));
    }

    void modalWidth() {
        // The figures fit half the window with a floor of 470: 800 / 2 = 400 is raised to 470,
        // while 1200 / 2 = 600 stands.
        QCOMPARE(rules::modalWidth(501), 470.0);
        QCOMPARE(rules::modalWidth(800), 470.0);
        QCOMPARE(rules::modalWidth(1200), 600.0);
    }

    void columns_data() {
        QTest::addColumn<QList<qreal>>("breakpoints");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("columns");
        const QList<qreal> four{460, 880, 1200, 1600};
        // The count is one plus the breakpoints passed, so an empty list gives a single column
        // however wide the view is.
        QTest::newRow("none") << QList<qreal>{} << 5000.0 << 1;
        QTest::newRow("below the first") << four << 300.0 << 1;
        // A breakpoint counts when it is strictly below the width: at 880 just 460 is passed,
        // giving 2; at 881 both 460 and 880 are, giving 3.
        QTest::newRow("equal to a breakpoint adds nothing") << four << 880.0 << 2;
        QTest::newRow("just above") << four << 881.0 << 3;
        QTest::newRow("above all") << four << 2000.0 << 5;
        QTest::newRow("1080 of 500/1079/1080") << QList<qreal>{500, 1079, 1080} << 1080.0 << 3;
        QTest::newRow("1081 of 500/1079/1080") << QList<qreal>{500, 1079, 1080} << 1081.0 << 4;
        // The list is walked in order, not searched as a whole: 100 is below 500, 900 ends the
        // walk, and the 200 after it is not counted. Counting all smaller values would give 3, so
        // callers should pass rising breakpoints.
        QTest::newRow("walk stops at first not below") << QList<qreal>{100, 900, 200} << 500.0 << 2;
    }
    void columns() {
        QFETCH(QList<qreal>, breakpoints);
        QFETCH(qreal, width);
        QFETCH(int, columns);
        QCOMPARE(rules::columnCount(width, breakpoints), columns);
    }

    void cellsInReach_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("columns");
        QTest::addColumn<qreal>("viewTop");
        QTest::addColumn<qreal>("viewHeight");
        QTest::addColumn<bool>("inReach");
        // Rows of 100 with 20 between: row r spans [120 r, 120 r + 100].
        QTest::newRow("first cell, view at the top") << 0 << 2 << 0.0 << 500.0 << true;
        // Index 9 in 2 columns is row 4, spanning 480 to 580. It starts before the view's bottom
        // at 500, so a partly visible row is in reach.
        QTest::newRow("last row starting inside the view") << 9 << 2 << 0.0 << 500.0 << true;
        // Index 10 is row 5, whose top is 5 * 120 = 600. Touching the view's bottom edge is not
        // enough.
        QTest::newRow("row starting at the view's bottom") << 10 << 2 << 0.0 << 600.0 << false;
        QTest::newRow("far below") << 23 << 2 << 0.0 << 500.0 << false;
        QTest::newRow("scrolled past") << 0 << 2 << 300.0 << 500.0 << false;
        // Index 23 is row 11, spanning 1320 to 1420, inside a view of 1300 to 1800; with the view
        // at the top, as two rows above, it is out.
        QTest::newRow("scrolled to it") << 23 << 2 << 1300.0 << 500.0 << true;
        // A negative height means the view is not known yet, which differs from a height of 0: the
        // first reaches any cell, the second none.
        QTest::newRow("no view yet: everything") << 23 << 2 << 0.0 << -1.0 << true;
        // Zero columns must not divide the index by zero. Taken as one column, index 4 is row 4 at
        // 480, still above the bottom at 500.
        QTest::newRow("no columns counts as one") << 4 << 0 << 0.0 << 500.0 << true;
        QTest::newRow("empty view reaches nothing") << 0 << 1 << 0.0 << 0.0 << false;
    }
    void cellsInReach() {
        QFETCH(int, index);
        QFETCH(int, columns);
        QFETCH(qreal, viewTop);
        QFETCH(qreal, viewHeight);
        QFETCH(bool, inReach);
        QCOMPARE(rules::cellInReach(index, columns, 100, 20, viewTop, viewHeight), inReach);
    }

    void itemWidthFillsTheRow() {
        // Three columns have two gaps between them, so 2 * 20 comes off before dividing: 960 / 3 =
        // 320. A single column has no gap and keeps the full 300.
        QCOMPARE(rules::itemWidth(1000, 3, 20), (1000.0 - 40) / 3);
        QCOMPARE(rules::itemWidth(300, 1, 20), 300.0);
    }

    void masking_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("hidden");
        // The mask is four bullets whatever the value's length, so the hidden text does not tell
        // how large an amount is.
        QTest::newRow("whole text") << "{{100}}" << "100" << "••••";
        QTest::newRow("single braces") << "{100}" << "{100}" << "{100}";
        QTest::newRow("amount in a sentence") << "Saldo {{R$ 1.250,00}}" << "Saldo R$ 1.250,00" << "Saldo ••••";
        // Each pair of markers is closed by its own braces; a match reaching to the last pair
        // would swallow the \" a \" between the values.
        QTest::newRow("two values") << "De {{R$ 1,00}} a {{R$ 20,00}} hoje"
                                    << "De R$ 1,00 a R$ 20,00 hoje" << "De •••• a •••• hoje";
        // Without its partner a marker is ordinary text and stays visible, in the shown and the
        // hidden form alike.
        QTest::newRow("opening only") << "{{100" << "{{100" << "{{100";
        QTest::newRow("closing only") << "100}}" << "100}}" << "100}}";
        QTest::newRow("double asterisks stay") << "Total **{{5}}** e **nota**" << "Total **5** e **nota**"
                                               << "Total **••••* e **nota**";
        // Hiding takes one asterisk standing right after the value along with it, while showing
        // keeps it. In the row above, two follow and one is left.
        QTest::newRow("asterisk after a hidden value") << "{{5}}* taxa" << "5* taxa" << "•••• taxa";
        QTest::newRow("no markers") << "R$ 10,00" << "R$ 10,00" << "R$ 10,00";
        // An empty value still hides as four bullets; shown, it leaves the two spaces around it.
        QTest::newRow("empty value") << "a {{}} b" << "a  b" << "a •••• b";
    }
    void masking() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(QString, hidden);
        QCOMPARE(rules::maskValues(text, false), shown);
        QCOMPARE(rules::maskValues(text, true), hidden);
    }

    void lineLimits_data() {
        QTest::addColumn<int>("minLines");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        // A maximum of 0 means none was given, and the upper limit then equals the lower one.
        QTest::newRow("neither") << 1 << 0 << 1 << 1;
        QTest::newRow("min 3 only: fixed at 3") << 3 << 0 << 3 << 3;
        QTest::newRow("min 3 max 5 grows to 5") << 3 << 5 << 3 << 5;
        // The upper limit never drops under the lower: a maximum of 2 with a minimum of 3 gives 3
        // and 3.
        QTest::newRow("max below min") << 3 << 2 << 3 << 3;
    }
    void lineLimits() {
        QFETCH(int, minLines);
        QFETCH(int, maxLines);
        QFETCH(int, low);
        QFETCH(int, high);
        const auto [a, b] = rules::lineLimits(minLines, maxLines);
        QCOMPARE(a, low);
        QCOMPARE(b, high);
    }

    void scrollTargets_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("down");
        QTest::addColumn<qreal>("target");
        QTest::addColumn<int>("duration");
        // All rows start from offset 250 in a view 700 high whose end is at 4000. A line step
        // moves 100, so 350 down and 150 up, in 200 ms; the longer moves take 300.
        QTest::newRow("arrow down") << int(ScrollStep::Line) << true << 350.0 << 200;
        QTest::newRow("arrow up") << int(ScrollStep::Line) << false << 150.0 << 200;
        QTest::newRow("page down uses the window height") << int(ScrollStep::Page) << true << 950.0 << 300;
        // 250 - 700 = -450 comes back as it is. The rule does not hold the target within the
        // content, so whoever scrolls to it has to.
        QTest::newRow("page up") << int(ScrollStep::Page) << false << -450.0 << 300;
        QTest::newRow("home") << int(ScrollStep::Home) << false << 0.0 << 300;
        QTest::newRow("end ignores the direction") << int(ScrollStep::End) << false << 4000.0 << 300;
    }
    void scrollTargets() {
        QFETCH(int, step);
        QFETCH(bool, down);
        QFETCH(qreal, target);
        QFETCH(int, duration);
        const ScrollMove m = rules::scrollMove(ScrollStep(step), down, 250, 700, 4000);
        QCOMPARE(m.target, target);
        QCOMPARE(m.durationMs, duration);
    }

    void scaffold_data() {
        QTest::addColumn<QString>("menuType");
        QTest::addColumn<QString>("border");
        QTest::addColumn<bool>("bottomBar");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("selectable");
        QTest::addColumn<qreal>("w");
        QTest::addColumn<qreal>("h");
        QTest::addColumn<qreal>("borderRadius");  // < 0: not given
        QTest::addColumn<QString>("expected");    // side,chips,nav,frame,occupied,inset,radius
        // Six destinations still fit the narrow bottom navigation; the seventh, in the next row,
        // turns it into chips. Both fill the bottom slot.
        QTest::newRow("dynamic narrow 6: bottom nav") << "dynamic" << "automatic" << false << 6 << true << 400.0 << 800.0 << -1.0 << "0,none,standard,0,1,0,0";
        QTest::newRow("dynamic narrow 7: chips at the bottom") << "dynamic" << "automatic" << false << 7 << true << 400.0 << 800.0 << -1.0 << "0,bottom,none,0,1,0,0";
        // A single destination needs no menu, but the wide page keeps its frame. In the rows with
        // a frame, it comes with an inset of 8 and a radius of 16.
        QTest::newRow("dynamic wide 1: no menu, framed") << "dynamic" << "automatic" << false << 1 << true << 800.0 << 800.0 << -1.0 << "0,none,none,1,0,8,16";
        QTest::newRow("dynamic wide 3: side bar") << "dynamic" << "automatic" << false << 3 << true << 580.0 << 800.0 << -1.0 << "1,none,none,1,0,8,16";
        // The page's own bottom bar takes the slot: the menu goes, and so does the frame, even
        // though the border is asked for with \"show\".
        QTest::newRow("page bottom bar wins") << "dynamic" << "show" << true << 4 << true << 900.0 << 800.0 << -1.0 << "0,none,none,0,1,0,0";
        QTest::newRow("no destinations narrow: empty strip") << "dynamic" << "automatic" << false << 0 << false << 400.0 << 800.0 << -1.0 << "0,none,empty,0,1,0,0";
        QTest::newRow("no destinations wide: nothing") << "dynamic" << "automatic" << false << 0 << false << 900.0 << 800.0 << -1.0 << "0,none,none,0,0,0,0";
        // The given 16 is dropped because the empty strip occupies the bottom slot. In the next
        // row the slot is free, so the given 12 is used even without a frame.
        QTest::newRow("radius with occupied slot is square") << "dynamic" << "automatic" << false << 0 << false << 400.0 << 800.0 << 16.0 << "0,none,empty,0,1,0,0";
        QTest::newRow("radius with empty slot") << "dynamic" << "automatic" << false << 0 << false << 900.0 << 800.0 << 12.0 << "0,none,none,0,0,0,12";
        // 400x400 passes the watch test and gets its own navigation; 400x300 in the next row has
        // the same width but a ratio of 1.33, so it gets the standard one.
        QTest::newRow("watch 400x400") << "dynamic" << "automatic" << false << 4 << true << 400.0 << 400.0 << -1.0 << "0,none,watch,0,1,0,0";
        QTest::newRow("400x300 standard") << "dynamic" << "automatic" << false << 4 << true << 400.0 << 300.0 << -1.0 << "0,none,standard,0,1,0,0";
        QTest::newRow("no selection: static bar") << "dynamic" << "automatic" << false << 4 << false << 400.0 << 800.0 << -1.0 << "0,none,static,0,1,0,0";
        // sideBar does not fall back to another menu when the window is narrow, unlike the dynamic
        // types, which change their kind with the width.
        QTest::newRow("sideBar narrow: no menu") << "sideBar" << "automatic" << false << 4 << true << 400.0 << 800.0 << -1.0 << "0,none,none,0,0,0,0";
        QTest::newRow("topBar wide: chips on top, side frame") << "topBar" << "automatic" << false << 4 << true << 900.0 << 800.0 << -1.0 << "0,top,none,1,0,8,16";
        QTest::newRow("bottomBar wide: bottom nav") << "bottomBar" << "automatic" << false << 4 << true << 900.0 << 800.0 << -1.0 << "0,none,standard,1,1,8,16";
        QTest::newRow("dynamicTopBar narrow") << "dynamicTopBar" << "automatic" << false << 3 << true << 400.0 << 800.0 << -1.0 << "0,top,none,0,0,0,0";
        QTest::newRow("dynamicBottomBar wide: side bar") << "dynamicBottomBar" << "automatic" << false << 3 << true << 900.0 << 800.0 << -1.0 << "1,none,none,1,0,8,16";
        // Hiding the border takes away frame, inset and radius together but leaves the side bar;
        // showing it, in the next row, adds all three to a narrow window.
        QTest::newRow("hidden border") << "dynamic" << "hidden" << false << 3 << true << 900.0 << 800.0 << -1.0 << "1,none,none,0,0,0,0";
        QTest::newRow("shown border narrow") << "dynamic" << "show" << false << 3 << true << 400.0 << 800.0 << -1.0 << "0,none,standard,1,1,8,16";
    }
    void scaffold() {
        QFETCH(QString, menuType);
        QFETCH(QString, border);
        QFETCH(bool, bottomBar);
        QFETCH(int, count);
        QFETCH(bool, selectable);
        QFETCH(qreal, w);
        QFETCH(qreal, h);
        QFETCH(qreal, borderRadius);
        QFETCH(QString, expected);
        KitRules kit;
        QVariantMap in{{"menuType", menuType}, {"border", border}, {"bottomBarGiven", bottomBar},
                       {"destinationCount", count}, {"selectable", selectable}, {"width", w}, {"height", h}};
        // The key is left out when no radius is given, because 0 would be a given radius and not a
        // missing one.
        if (borderRadius >= 0) in["borderRadius"] = borderRadius;
        const QVariantMap p = kit.scaffoldPlan(in);
        // The seven results are joined into one string, in the order noted at the column, so a
        // failing row prints the whole plan and not just its first difference.
        const QString got = QStringList{p["sideBar"].toBool() ? "1" : "0", p["chips"].toString(), p["bottomNav"].toString(),
                                        p["frame"].toBool() ? "1" : "0", p["bottomSlotOccupied"].toBool() ? "1" : "0",
                                        QString::number(p["inset"].toInt()), QString::number(p["radius"].toReal())}
                                .join(',');
        QCOMPARE(got, expected);
    }

    void buttonColours() {
        KitRules kit;
        const auto* t = velmar::Theme::instance();
        // Colours are compared as #AARRGGBB names: the alpha part tells transparent from opaque
        // black, and a failure prints readable values.
        auto colours = [&](QVariantMap in) {
            const QVariantMap c = kit.buttonColors(in);
            return QStringList{c["text"].value<QColor>().name(QColor::HexArgb), c["fill"].value<QColor>().name(QColor::HexArgb),
                               c["outline"].value<QColor>().name(QColor::HexArgb)};
        };
        auto names = [](QColor a, QColor b, QColor c) {
            return QStringList{a.name(QColor::HexArgb), b.name(QColor::HexArgb), c.name(QColor::HexArgb)};
        };
        const QColor red(Qt::red);
        // An empty map gives the primary look, so primary counts as on unless it is switched off.
        QCOMPARE(colours({}), names(t->onPrimary(), t->primary(), t->primary()));
        QCOMPARE(colours({{"primary", false}}), names(t->primary(), t->surface(), t->surface()));
        // Primary wins over secondary; the secondary colours appear in the next check, once
        // primary is off.
        QCOMPARE(colours({{"secondary", true}}), names(t->onPrimary(), t->primary(), t->primary()));
        QCOMPARE(colours({{"primary", false}, {"secondary", true}}),
                 names(t->onSecondaryContainer(), t->secondaryContainer(), t->secondaryContainer()));
        // For an outlined button the given background colours the outline and the fill turns
        // transparent. This needs primary off: the next check keeps the red fill.
        QCOMPARE(colours({{"primary", false}, {"outlined", true}, {"backgroundColor", red}}),
                 names(t->primary(), QColor(Qt::transparent), red));
        QCOMPARE(colours({{"outlined", true}, {"backgroundColor", red}}), names(t->onPrimary(), red, red));
        // Disabled outranks the colours the caller gives: neither red shows up in the result.
        QCOMPARE(colours({{"enabled", false}, {"backgroundColor", red}, {"foregroundColor", red}}),
                 names(t->onSurfaceVariant(), t->surfaceContainerHighest(), t->surfaceContainerHighest()));
    }

    // The shared tooltip stands above its control while the window has room there, else below;
    // it never covers the control.
    void toolTipPlacement_data() {
        QTest::addColumn<qreal>("top");
        QTest::addColumn<qreal>("windowHeight");
        QTest::addColumn<qreal>("y");
        // The result is relative to the control's top. With a control 40 high and a tip 30 high,
        // the figures fit a gap of 6: above is -(30 + 6) = -36, below is 40 + 6 = 46.
        QTest::newRow("room above") << 300.0 << 800.0 << -36.0;
        QTest::newRow("at the top: below") << 0.0 << 800.0 << 46.0;
        QTest::newRow("just too little room above") << 29.0 << 800.0 << 46.0;
        // Above would start at 5 - 36 = -31 and below would end at 5 + 46 + 30 = 81, past the
        // window's 60. With neither side free, above is the answer.
        QTest::newRow("no room anywhere: above, the window pushes it in") << 5.0 << 60.0 << -36.0;
    }
    void toolTipPlacement() {
        QFETCH(qreal, top);
        QFETCH(qreal, windowHeight);
        QFETCH(qreal, y);
        QCOMPARE(KitRules().toolTipY(top, 40, 30, windowHeight), y);
    }

    void masks_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("cep") << "##.###-###" << "01310100" << "01.310-100";
        // A literal is written when a digit follows it: the dot appears with the 3, and no dash is
        // shown ahead of time.
        QTest::newRow("partial stops before literals") << "##.###-###" << "013" << "01.3";
        // Literals already in the text are not taken as input; the digits 12345678 are laid out
        // anew, so applying a mask twice changes nothing.
        QTest::newRow("retyped over a mask") << "###.###.###-##" << "123.456.78" << "123.456.78";
        QTest::newRow("letters dropped") << "(##) #####-####" << "a11b987654321" << "(11) 98765-4321";
        QTest::newRow("extra digits dropped") << "##" << "12345" << "12";
        // An empty pattern means no mask at all, so even letters pass through.
        QTest::newRow("no pattern") << "" << "abc" << "abc";
    }
    void masks() {
        QFETCH(QString, pattern);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QCOMPARE(mask::apply(pattern, typed), shown);
    }

    void fillVariables() {
        KitRules kit;
        // The key holds the braces itself; the name alone would not be the text to replace.
        QCOMPARE(kit.fillVariables("Olá, {nome}", {{"{nome}", "Ana"}}), QStringLiteral("Olá, Ana"));
        QCOMPARE(kit.fillVariables("sem nada", {}), QStringLiteral("sem nada"));
    }

    // Label, icon and page decide equality and hash; path, selection and badge do not.
    void destinationEquality() {
        // The engine is declared first so that it is destroyed last, after the component and the
        // destinations that point to it.
        QQmlEngine engine;
        QQmlComponent page(&engine);
        // A local address: any other scheme makes the loader go to the network behind our back.
        page.setData("import QtQuick; Item {}", QUrl::fromLocalFile(QDir::tempPath() + "/page.qml"));
        MenuItemDestination a, b, c;
        for (auto* d : {&a, &b, &c}) {
            d->setLabel("Detalhes");
            d->setIcon("info");
            d->setWidget(&page);
        }
        // b now differs from a in path, selection and selected icon, and must still be equal; c
        // differs in its label alone.
        b.setPath("/x");
        b.setSelected(true);
        b.setSelectedIcon("info-filled");
        c.setLabel("Imagens");
        QVERIFY(a.equals(&b));
        // Equal items must hash alike, or a QHash or QSet would look for them in the wrong bucket.
        QCOMPARE(qHash(a), qHash(b));
        QVERIFY(!a.equals(&c));
        QVERIFY(!a.equals(nullptr));
        // The start and the end are checked apart, leaving the text printed for the widget open.
        QVERIFY(b.toString().startsWith("MenuItemDestination(label: Detalhes, icon: info, widget: "));
        QVERIFY(b.toString().endsWith(", path: /x, indicator: null, selected: true)"));
    }

    // A missing value, blanks and the word \"null\" count as nothing to show.
    void shownText() {
        KitRules kit;
        QVERIFY(!kit.isShownText(QVariant()));
        QVERIFY(!kit.isShownText("   "));
        QVERIFY(!kit.isShownText("null"));
        QVERIFY(kit.isShownText("Nome"));
    }

    // Toasts last 3 s, notifications 17 s; one removal closes every loading overlay.
    void feedbackTimings() {
        auto* ui = UiFeedback::instance();
        ui->resetForTests();
        ui->showToast("Salvo");
        QCOMPARE(ui->toasts().size(), 1);
        // The toast must still be there after 2.7 s and be gone within 0.8 s more, which brackets
        // the 3 s with some slack for a slow machine.
        QTest::qWait(2700);
        QCOMPARE(ui->toasts().size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(ui->toasts().size(), 0, 800);

        ui->showLoading();
        ui->showLoading();
        QCOMPARE(ui->loadingCount(), 2);
        ui->hideLoading();
        QCOMPARE(ui->loadingCount(), 0);
    }

    void notificationTap() {
        auto* ui = UiFeedback::instance();
        ui->resetForTests();
        int taps = 0;
        // The returned id is what a tap is addressed by. The callback captures taps by reference,
        // so it must run while this test is still on the stack.
        const int tapped = ui->showNotification("Título", "Corpo", [&] { ++taps; });
        ui->showToast("outro");
        ui->tapNotification(tapped);
        QCOMPARE(taps, 1);
        QCOMPARE(ui->toasts().size(), 1);  // a tap operation leaves the other toasts alone

        // This one has no callback, so tapping it takes the general path: it also clears the toast
        // left over from the first half.
        const int plain = ui->showNotification("Título", "Corpo");
        ui->showLoading();
        ui->tapNotification(plain);
        QCOMPARE(ui->toasts().size(), 0);
        QCOMPARE(ui->notifications().size(), 0);
        QCOMPARE(ui->loadingCount(), 1);  // tapping closes toasts and notifications, not overlays

        // The spy records from here on, so it has to exist before showDialog() emits.
        QSignalSpy dialogs(ui, &UiFeedback::dialogRequested);
        ui->showDialog("Ocorreu um erro", "Falhou");
        QCOMPARE(dialogs.size(), 1);
        // No button text was passed, so the signal's third argument carries the default label.
        QCOMPARE(dialogs.at(0).at(2).toString(), QStringLiteral("Fechar"));
        // An overlay is still counted at this point; the reset keeps it from staying in the shared
        // instance.
        ui->resetForTests();
    }
};

VELMAR_TEST_MAIN(TstKitRules)
#include "tst_kit_rules.moc"
