/*
 * Feeds hand-made route events to the navigator observer and checks the history it keeps and the
 * church colour it leaves in the settings store. The observer, the stores and the navigator key
 * are shared instances, so init() brings them to a known state before each test. The theme is
 * faked through callbacks, so a test changes the colour on show by assigning to m_primary.
 */
#include "tests/support/test_support.h"

#include "core/shared/configs/globals.h"
#include "core/shared/configs/my_navigator_observer.h"

using namespace velmar;

namespace {
constexpr Argb kAmber = 0xFFFFC107;
// The church text #1565C0 from init(), with full alpha.
constexpr Argb kChurch = 0xFF1565C0;
constexpr Argb kUser = 0xFF2E7D32;
// A stand-in scheme: a seed's primary is the seed itself (dark: inverted), enough to tell seeds apart.
Argb primaryFor(Argb seed, bool dark) { return dark ? (seed ^ 0x00FFFFFFu) : seed; }
}  // namespace

class TestNavigatorObserver : public QObject {
    Q_OBJECT
private slots:
    void init() {
        SettingsSMStore::instance()->reset();
        SettingsSMStore::instance()->setDynamicColor(true);
        ChurchSMStore::instance()->reset();
        NavigatorKey::instance()->reset();
        NavigatorKey::instance()->setHasContext(true);
        m_primary = kAmber;
        m_dark = false;
        NavigatorKey::instance()->setThemeAccess(
            {[this] { return m_primary; }, [this] { return m_dark; }, primaryFor});
        MyNavigatorObserver::instance()->reset();
        churchSM()->setCurrent(ChurchIdentity{"c1", "central", "Central", QStringLiteral("#1565C0")});
    }

    // Four events leave two entries: the push and the replace. The replacing route is the first
    // argument, so it is the one recorded second.
    void historyGrowsOnPushAndReplaceOnly() {
        auto* o = MyNavigatorObserver::instance();
        o->didPush({"/home", {}}, std::nullopt);
        o->didReplace({"/igreja/:churchId", QVariant("c1")}, RouteRef{"/home", {}});
        o->didPop({"/igreja/:churchId", {}}, RouteRef{"/home", {}});
        o->didRemove({"/home", {}}, std::nullopt);
        QCOMPARE(o->navigationHistory().size(), 2);
        QCOMPARE(o->navigationHistory().at(1).route.name, "/igreja/:churchId");
        QVERIFY(o->navigationHistory().at(0).timestamp.isValid());
    }

    // The theme shows amber, which differs from the church's blue, so the observer has a colour to
    // set.
    void churchRouteTakesTheChurchColour() {
        MyNavigatorObserver::instance()->didPush({"/igreja/:churchId/albums", {}}, std::nullopt);
        QCOMPARE(settingsSM()->churchColor(), kChurch);
    }

    void dynamicColourOffChangesNothing() {
        settingsSM()->setDynamicColor(false);
        MyNavigatorObserver::instance()->didPush({"/igreja/:churchId", {}}, std::nullopt);
        QVERIFY(!settingsSM()->churchColor());
    }

    // The current church is still #1565C0, so a needless update would show up as 0xFF1565C0 in
    // place of 0xFF000001.
    void alreadyInTheChurchColourChangesNothing() {
        settingsSM()->setChurchColor(0xFF000001);  // the theme already shows this seed
        m_primary = 0xFF000001;
        MyNavigatorObserver::instance()->didPush({"/app/finance", {}}, std::nullopt);
        QCOMPARE(settingsSM()->churchColor(), Argb(0xFF000001));
    }

    void blankOrShortChurchColourIsIgnored_data() {
        QTest::addColumn<QString>("color");
        QTest::newRow("blank") << "   ";
        QTest::newRow("two characters") << "#1";
        QTest::newRow("null text") << "null";
    }
    // init() leaves no church colour, so any value found at the end would come from the text under
    // test.
    void blankOrShortChurchColourIsIgnored() {
        QFETCH(QString, color);
        churchSM()->setCurrent(ChurchIdentity{"c1", "central", "Central", color});
        MyNavigatorObserver::instance()->didPush({"/u/:userId", {}}, std::nullopt);
        QVERIFY(!settingsSM()->churchColor());
    }

    // The second argument is the route that shows again after the pop. It is home, and the theme
    // still has the church's colour, so the church colour must go.
    void popToHomeClearsTheChurchColour() {
        settingsSM()->setColor(kUser);
        settingsSM()->setChurchColor(kChurch);
        m_primary = kChurch;
        MyNavigatorObserver::instance()->didPop({"/igreja/:churchId", {}}, RouteRef{"/home", {}});
        QVERIFY(!settingsSM()->churchColor());
    }

    // What counts is the colour on show, not the stored one: the primary already equals
    // primaryFor(kUser, false), so the stored church colour stays. With m_dark true the expected
    // primary would be 0xFFD182CD and the two would no longer match.
    void homeInTheUserColourKeepsIt() {
        settingsSM()->setColor(kUser);
        settingsSM()->setChurchColor(kChurch);
        m_primary = kUser;
        m_dark = false;
        MyNavigatorObserver::instance()->didPush({"/home", {}}, std::nullopt);
        QCOMPARE(settingsSM()->churchColor(), kChurch);
    }

private:
    // The callbacks given in init() read these two at each call, so assigning them before an event
    // is enough.
    Argb m_primary = kAmber;
    bool m_dark = false;
};

VELMAR_TEST_MAIN(TestNavigatorObserver)
#include "tst_navigator_observer.moc"
