/*
 * Marks and unmarks favourites through the service and checks both what it reads back and the
 * exact JSON text it leaves in one preference. That text maps each church's key to an ordered list
 * of ids, so every test starts from fresh preferences.
 */
#include "tests/support/platform_fakes.h"
#include "tests/support/test_support.h"

#include "dashboard/services/favorites_service.h"

using namespace velmar;
using services::FavoritesService;
using test::PlatformFakes;

class TestFavorites : public QObject {
    Q_OBJECT

    PlatformFakes fakes;

    QStringList favorites(const QString& church) { return test::await(FavoritesService::getFavorites(church)); }
    void toggle(const QString& church, const QString& id) { test::await(FavoritesService::toggleFavorite(church, id)); }
    // Reads the raw text past the service, so a fault shared by its reading and writing cannot
    // hide.
    QString stored() const { return fakes.preferences.value(FavoritesService::kPreferenceKey).toString(); }

private slots:
    void init() {
        PlatformFakes::resetGlobals();
        fakes.installFresh();
    }

    void marksKeepTheirOrderPerChurch() {
        QVERIFY(favorites("c1").isEmpty());
        QVERIFY(!test::await(FavoritesService::isFavorite("c1", "finances_home_page")));
        toggle("c1", "finances_home_page");
        QCOMPARE(stored(), QStringLiteral(R"({"c1":["finances_home_page"]})"));
        toggle("c1", "peoples_home_page");
        // A new mark goes to the end of the list, so the order is that of marking.
        QCOMPARE(favorites("c1"), QStringList({"finances_home_page", "peoples_home_page"}));
        QVERIFY(test::await(FavoritesService::isFavorite("c1", "peoples_home_page")));
        QCOMPARE(FavoritesService::labelOf(favorites("c1").first()), QStringLiteral("Financeiro"));
        // Another church sees none of them.
        QVERIFY(favorites("c2").isEmpty());
        QVERIFY(!test::await(FavoritesService::isFavorite("c2", "peoples_home_page")));
    }

    void togglingTwiceLeavesAnEmptyList() {
        toggle("c1", "cloud_home_page");
        // The second toggle removes the id but keeps the church's key, giving {"c1":[]} rather
        // than {}.
        toggle("c1", "cloud_home_page");
        QVERIFY(favorites("c1").isEmpty());
        QCOMPARE(stored(), QStringLiteral(R"({"c1":[]})"));
    }

    // Without an open church the key is the text "null".
    void churchKeyFollowsTheOpenChurch() {
        // The key is never empty, so marks made with no church open have an entry of their own.
        QCOMPARE(FavoritesService::currentChurchKey(), QStringLiteral("null"));
        churchSM()->setCurrentChurch(ChurchIdentity{"c7", "sete", "Sete", {}});
        QCOMPARE(FavoritesService::currentChurchKey(), QStringLiteral("c7"));
    }

    void unreadablePreferenceFailsAndIsLeftAlone_data() {
        // Each row breaks at a deeper level: the text, the outermost value, the church's entry,
        // and an element of its list.
        QTest::addColumn<QString>("text");
        QTest::newRow("not JSON") << "{oops";
        QTest::newRow("an array") << "[1,2]";
        QTest::newRow("value not a list") << R"({"c1":"x"})";
        QTest::newRow("list of numbers") << R"({"c1":[1]})";
    }
    void unreadablePreferenceFailsAndIsLeftAlone() {
        QFETCH(QString, text);
        fakes.preferences.insert(FavoritesService::kPreferenceKey, text);
        QVERIFY(!test::failureOf(FavoritesService::getFavorites("c1")).isEmpty());
        // Toggling has to read the old text before it writes. The failed read must end it there,
        // or a new list would replace data that could not be understood.
        QVERIFY(!test::failureOf(FavoritesService::toggleFavorite("c1", "x")).isEmpty());
        QCOMPARE(stored(), text);
    }
};

VELMAR_TEST_MAIN(TestFavorites)
#include "tst_favorites.moc"
