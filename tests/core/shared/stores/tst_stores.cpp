/*
 * Checks when the shared user, church and settings stores notify, and what they derive from the
 * values they hold. Setters compare the new value with the held one and stay silent when it is
 * equal, except for the church list. The settings store also works out the seed colour and the
 * font scale from its other values. The stores are global, so init() resets them before each test
 * and data row; the tests on defaults depend on it.
 */
#include "tests/support/platform_fakes.h"
#include "tests/support/test_support.h"

#include <QSignalSpy>

using namespace velmar;

class TestStores : public QObject {
    Q_OBJECT

    static User user(const QString& id, const QString& name) {
        User u;
        u.id = id;
        u.name = name;
        // A recognisable token, so qmlViewsAndTextForm() can search the text form for it.
        u.accessToken = QStringLiteral("secret-token");
        return u;
    }

private slots:
    void init() { test::PlatformFakes::resetGlobals(); }

    void equalWritesNotifyNobody() {
        QSignalSpy userSpy(userSM(), &UserSMStore::currentChanged);
        userSM()->setCurrentUser(user("u1", "Ana"));
        // A separately built User, so the store must compare contents and not objects.
        userSM()->setCurrentUser(user("u1", "Ana"));  // field by field the same
        QCOMPARE(userSpy.size(), 1);
        userSM()->setCurrentUser(user("u1", "Ana Maria"));
        QCOMPARE(userSpy.size(), 2);

        QSignalSpy church(churchSM(), &ChurchSMStore::currentChanged);
        churchSM()->setCurrentChurch(ChurchIdentity{"c1", "central", "Central", {}});
        churchSM()->setCurrentChurch(ChurchIdentity{"c1", "central", "Central", {}});
        QCOMPARE(church.size(), 1);

        SettingsSMStore* s = settingsSM();
        // This signal covers all the settings, while colorChanged below covers one. Three settings
        // are written twice each, so changed fires 3 times and colorChanged once.
        QSignalSpy any(s, &SettingsSMStore::changed);
        QSignalSpy color(s, &SettingsSMStore::colorChanged);
        s->setColor(0xFF2196F3);
        s->setColor(0xFF2196F3);
        s->setFontSizeOption(FontSizeOption::large);
        s->setFontSizeOption(FontSizeOption::large);
        s->setThemeMode(SettingsSMStore::ThemeMode::dark);
        s->setThemeMode(SettingsSMStore::ThemeMode::dark);
        QCOMPARE(color.size(), 1);
        QCOMPARE(any.size(), 3);
    }

    // Lists compare by identity: the same churches again still notify.
    void listAssignmentsAlwaysNotify() {
        QSignalSpy churches(settingsSM(), &SettingsSMStore::churchesChanged);
        // The two writes pass the very same list, so nothing but the call itself can cause the
        // second signal.
        const QVariantList list{QVariantMap{{"id", "c1"}}};
        settingsSM()->setChurches(list);
        settingsSM()->setChurches(list);
        QCOMPARE(churches.size(), 2);
    }

    void seedColour_data() {
        QTest::addColumn<bool>("dynamicColor");
        QTest::addColumn<quint32>("color");       // 0: none
        QTest::addColumn<quint32>("churchColor");  // 0: none
        QTest::addColumn<quint32>("seed");
        QTest::newRow("nothing set: amber") << false << 0u << 0u << 0xFFFFC107u;
        QTest::newRow("user colour") << false << 0xFF2196F3u << 0u << 0xFF2196F3u;
        QTest::newRow("church colour ignored while off") << false << 0xFF2196F3u << 0xFF4CAF50u << 0xFF2196F3u;
        // The church colour wins only while dynamicColor is on. Otherwise, or when there is none,
        // the user's colour is used, and amber comes last.
        QTest::newRow("church colour while on") << true << 0xFF2196F3u << 0xFF4CAF50u << 0xFF4CAF50u;
        QTest::newRow("on without a church colour") << true << 0xFF2196F3u << 0u << 0xFF2196F3u;
        QTest::newRow("on, nothing set") << true << 0u << 0u << 0xFFFFC107u;
    }
    void seedColour() {
        QFETCH(bool, dynamicColor);
        QFETCH(quint32, color);
        QFETCH(quint32, churchColor);
        QFETCH(quint32, seed);
        SettingsSMStore* s = settingsSM();
        s->setDynamicColor(dynamicColor);
        // A table cell cannot be left out, so 0 becomes nullopt here; passing it on as it is would
        // set a fully transparent black.
        s->setColor(color ? std::optional<Argb>(color) : std::nullopt);
        s->setChurchColor(churchColor ? std::optional<Argb>(churchColor) : std::nullopt);
        QCOMPARE(s->seedColor(), seed);
        // QML reads the seed as text through the property, which must agree with the number from
        // the getter.
        QCOMPARE(s->property("seedColor").toString(), argbText(seed));
    }

    // Clearing the church colour while it seeds the theme moves the seed back.
    void clearingTheChurchColourMovesTheSeed() {
        SettingsSMStore* s = settingsSM();
        s->setDynamicColor(true);
        s->setChurchColor(0xFF4CAF50);
        // The spy starts after the setup, so the one signal it counts comes from the clearing and
        // not from the first two setters.
        QSignalSpy seed(s, &SettingsSMStore::seedChanged);
        s->setChurchColor(std::nullopt);
        QCOMPARE(seed.size(), 1);
        // dynamicColor is still on, but with neither a church colour nor a user colour the seed
        // falls back to amber.
        QCOMPARE(s->seedColor(), kAmberArgb);
    }

    void fontSizeOptions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("text");
        QTest::newRow("small") << "small" << 0.85 << "FontSizeOption.small";
        QTest::newRow("normal") << "normal" << 1.0 << "FontSizeOption.normal";
        QTest::newRow("large") << "large" << 1.15 << "FontSizeOption.large";
        QTest::newRow("extraLarge") << "extraLarge" << 1.3 << "FontSizeOption.extraLarge";
        QTest::newRow("unknown name") << "huge" << 1.0 << "FontSizeOption.normal";
        // Names match by exact case, so "Large" counts as unknown and gives normal with scale 1.0,
        // not large with 1.15.
        QTest::newRow("wrong case") << "Large" << 1.0 << "FontSizeOption.normal";
    }
    void fontSizeOptions() {
        QFETCH(QString, name);
        QFETCH(double, scale);
        QFETCH(QString, text);
        settingsSM()->setFontSizeOption(fontSizeFromName(name));
        QCOMPARE(settingsSM()->fontScale(), scale);
        QCOMPARE(fontSizeText(settingsSM()->fontSizeOption()), text);
    }

    // What QML reads: the user without tokens; the text form ends as the debugging form does.
    void qmlViewsAndTextForm() {
        userSM()->setCurrentUser(user("u1", "Ana"));
        const QVariantMap shown = userSM()->property("current").toMap();
        QCOMPARE(shown.value("id").toString(), QStringLiteral("u1"));
        // The key itself must be missing from the map; a blank value would not pass.
        QVERIFY(!shown.contains("accessToken"));
        QVERIFY(!userSM()->toString().contains("secret-token"));
        QVERIFY(userSM()->toString().endsWith("\n    "));

        const QString settings = settingsSM()->toString();
        // These are the defaults after the reset, so the test must not write a setting first. An
        // unset colour is written as null.
        QVERIFY(settings.startsWith("themeMode: ThemeMode.system\ncolor: null\n"));
        // The line breaks on both sides make this match a whole line, not a part of a longer one.
        QVERIFY(settings.contains("\nfontSizeOption: FontSizeOption.normal\n"));
        QVERIFY(settings.endsWith("selectedIndex: 0\n    "));
    }
};

VELMAR_TEST_MAIN(TestStores)
#include "tst_stores.moc"
