/*
 * Drives the church home feature through its plain rules and its controllers and checks what they
 * hand to the view. A test puts a church, dashboard sections or preferences into process-wide
 * stores, or sets a gateway reply, then builds a controller and reads its properties back. Screens
 * that load go through serveSections() and load(): the reply reaches the settings store and the
 * screen's decisions follow from it. Because stores, preferences and selected widgets outlive a
 * test, init() resets shared state first. Table-driven tests take their rows from the matching
 * _data() method.
 */
#include "tests/support/sample_service.h"
#include "tests/support/test_support.h"

#include "dashboard/features/church/home/church_analytics.h"
#include "dashboard/features/church/home/church_home_page_controller.h"
#include "dashboard/features/church/home/church_home_rules.h"
#include "dashboard/features/church/home/church_home_screen_controller.h"
#include "dashboard/features/church/home/church_profile_score.h"
#include "dashboard/features/church/home/church_side_pane.h"
#include "dashboard/features/church/home/confetti_burst.h"
#include "dashboard/features/church/home/module_menu_search.h"
#include "core/shared/utils/json_readers.h"

#include "dashboard/services/favorites_service.h"
#include "dashboard/settings/routers/router.h"

#include <QSignalSpy>

using namespace velmar;
using namespace velmar::church_home;
using test::GatewayReply;
using test::PlatformFakes;

namespace {
// A church with the first `met` of the eight profile items filled in.
Church churchMeeting(int met) {
    // Items are added in a fixed order and each step keeps the earlier ones, so churchMeeting(3)
    // has description, logo and color but no category. Tests count on that order: 5 leaves
    // visibility, recipientId and the video unset. With 0 none of the eight is filled, and values
    // above 8 add nothing more.
    Church c(QStringLiteral("c1"), QStringLiteral("esperanca"), QStringLiteral("Igreja Esperança"), std::nullopt);
    if (met > 0) c.description = QStringLiteral("Uma família que caminha junto.");
    if (met > 1) c.logo = QStringLiteral("https://cdn.example.org/logo.png");
    if (met > 2) c.color = QStringLiteral("#1E5AA8");
    if (met > 3) c.category = QStringLiteral("baptist");
    if (met > 4) c.characteristics = {QStringLiteral("kids")};
    if (met > 5) c.visibility = true;
    if (met > 6) c.recipientId = QStringLiteral("re_1");
    if (met > 7) c.institutionalVideo = QStringLiteral("https://videos.example.org/v.mp4");
    return c;
}

// The id is "m-" plus the title, so a test can name a module without looking it up: "Notícias"
// becomes "m-Notícias". Titles have to differ within a test that opens modules by id.
Json module(const char* title, const char* url, Json extra = Json::object()) {
    Json m = {{"_id", std::string("m-") + title}, {"title", title}, {"url", url}};
    // Merged last, so a key in extra is added to the three base keys or replaces one of them. With
    // the default empty object the module has no slug, description or key points, which the menu
    // search cases need.
    m.update(extra);
    return m;
}

// The modules have to arrive as a JSON array, even when there is one or none. Callers use
// Json::array() for this, because bare braces around string-led pairs would become an object.
Json section(const char* title, Json modules, const char* widget = "LGM01") {
    // The braces hold pairs that begin with a string, which the JSON library turns into one object
    // with these keys.
    return {{"_id", std::string("s-") + title}, {"title", title}, {"icon", "Icons.apps"}, {"widget", widget},
            {"screen", "dashboard_church_home_page"}, {"index", 1}, {"module", modules}};
}

// Turns JSON sections into the variant maps that the settings store and the menu search take.
// Tests that need no load put the result straight into the store and skip the gateway.
QVariantList sectionMaps(const Json& list) {
    QVariantList out;
    for (const Json& s : list) out.append(json::toVariant(s));
    return out;
}

// Flattens each section to "title:module,module", so a whole search result compares as one list of
// strings and a mismatch is readable. A section without modules still gives an entry, such as
// "Vazia:".
QStringList titlesOf(const QVariantList& sections) {
    QStringList out;
    for (const QVariant& s : sections) {
        QStringList modules;
        for (const QVariant& m : s.toMap().value("module").toList()) modules.append(m.toMap().value("title").toString());
        out.append(s.toMap().value("title").toString() + ":" + modules.join(","));
    }
    return out;
}
}  // namespace

// Qt Test runs the private slots as tests, with init() ahead of each data row. The helpers
// signIn(), serveSections() and load() stay outside the slots section, because as private slots
// without arguments they could be run as tests themselves.
class TestChurchHome : public QObject, private test::UsesSampleService {
    Q_OBJECT

    void signIn() {
        // Tests that call load() sign in first, so the store has a current user when the request
        // is made.
        User u;
        u.id = "u1";
        u.name = "Ana Souza";
        UserSMStore::instance()->setCurrentUser(u);
    }
    void serveSections(const Json& sections) {
        // The sections travel under "items" inside the gateway envelope. A later call replaces the
        // answer for this route, which lets a test change what the next load returns.
        m_gw.reply("GET", "module_section/v1/dashboard", GatewayReply::envelope({{"items", sections}}));
    }
    // Starts a home screen and waits for its first load.
    void load(ChurchHomeScreenController& screen) {
        // Attached before start(), so a signal sent while start() is still running is counted too.
        QSignalSpy loaded(&screen, &ChurchHomeScreenController::sectionsChanged);
        screen.start();
        // A load ends with new sections or with an error text, and waiting for one alone would
        // time out on the other. On a timeout the macro marks the test as failed and returns from
        // this helper, not from the test that called it.
        QTRY_VERIFY(loaded.count() > 0 || !screen.errorText().isEmpty());
    }

private slots:
    void initTestCase() { m_service.start(test::SampleService::Replies::SetByTest); }
    void init() {
        // Preferences and selected widgets belong to the whole process. Pins left by one row would
        // turn up as favourites in the next, and analyticsRows starts by expecting that no widget
        // is selected.
        m_service.reset();
        m_platform.preferences.clear();
        selectedWidgets().clear();
    }

    // Each item is worth 100 / 8 = 12.5 points. The rows sit around the tier limits: 50 is still
    // low, 62.5 is the middle tier and 75 already the top one. The shown text drops the fraction
    // and does not round, so 62.5 gives "62" and 87.5 gives "87". The card goes away once all
    // eight items are met.
    void scoreAndTier_data() {
        QTest::addColumn<int>("met");
        QTest::addColumn<double>("score");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("tier");
        QTest::addColumn<bool>("card");
        QTest::newRow("none") << 0 << 0.0 << "0" << "Score baixo" << true;
        QTest::newRow("four") << 4 << 50.0 << "50" << "Score baixo" << true;
        QTest::newRow("five") << 5 << 62.5 << "62" << "Score bom" << true;
        QTest::newRow("six") << 6 << 75.0 << "75" << "Score ótimo" << true;
        QTest::newRow("seven") << 7 << 87.5 << "87" << "Score ótimo" << true;
        QTest::newRow("all") << 8 << 100.0 << "100" << "Score ótimo" << false;
    }
    void scoreAndTier() {
        QFETCH(double, score);
        const double expected = score;
        QFETCH(QString, shown);
        QFETCH(QString, tier);
        QFETCH(bool, card);
        QFETCH(int, met);
        // One section, even without modules, is enough for the card to be allowed. Without it
        // showCard() would be false on every row, whatever the score.
        SettingsSMStore::instance()->setSectionsDashboard(sectionMaps(Json::array({section("Acesso", Json::array())})));
        ChurchSMStore::instance()->setCurrentChurch(churchMeeting(met));
        // Built after both stores are filled, so it has to read what they already hold and cannot
        // lean on a change signal.
        ChurchProfileScore state;
        QCOMPARE(state.score(), expected);
        QCOMPARE(state.scoreText(), shown);
        QCOMPARE(state.tier(), tier);
        QCOMPARE(state.showCard(), card);
        int done = 0;
        // Each true adds one, so the sum is the number of rows shown as done. It equals met
        // because churchMeeting() fills in no blank texts; with those, counted and done would
        // differ.
        for (const QVariant& row : state.criteria()) done += row.toMap().value("done").toBool();
        QCOMPARE(done, met);
    }

    // Blank texts count in the score (length one or more) but their rows show as missing.
    void blankTextsCountButShowMissing() {
        // Starting from no items makes the two texts below the whole score: 2 of 8 gives 25.
        Church c = churchMeeting(0);
        c.description = QStringLiteral("   ");
        c.logo = QStringLiteral("null");
        QCOMPARE(calculateProgress(c), 25.0);
        const QList<ProfileCriterion> rows = profileCriteria(c);
        // Row 0 is the description and row 1 the logo. Being counted asks for some length, being
        // done asks for usable text, and the word "null" is treated as missing just like the three
        // spaces.
        QVERIFY(rows.at(0).counted && !rows.at(0).done);
        QVERIFY(rows.at(1).counted && !rows.at(1).done);
        // The free function leaves the :churchId placeholder in the route. ChurchProfileScore
        // fills it in, as the next test shows with "/igreja/c1/profile/edit".
        QCOMPARE(rows.at(6).route, QStringLiteral("/igreja/:churchId/financial/tax-details"));
        QCOMPARE(calculateProgress(std::nullopt), 0.0);
    }

    // One object has to follow the stores without being rebuilt. The card needs sections and a
    // score below 100, so it appears when the sections arrive and disappears when the church
    // reaches all eight items.
    void scoreFollowsTheStores() {
        ChurchSMStore::instance()->setCurrentChurch(churchMeeting(2));
        ChurchProfileScore score;
        // No dashboard sections: the user may not manage the church, so no card.
        QVERIFY(!score.showCard());
        // Attached after the first church was set, so it counts the two later store changes alone:
        // the sections, then the church with eight items.
        QSignalSpy changed(&score, &ChurchProfileScore::changed);
        SettingsSMStore::instance()->setSectionsDashboard(sectionMaps(Json::array({section("Acesso", Json::array())})));
        QVERIFY(score.showCard());
        ChurchSMStore::instance()->setCurrentChurch(churchMeeting(8));
        QVERIFY(!score.showCard());
        QCOMPARE(changed.count(), 2);
        QCOMPARE(score.criteria().first().toMap().value("route").toString(), QStringLiteral("/igreja/c1/profile/edit"));
        Church dated = churchMeeting(8);
        // An unreadable date leaves the label with nothing after its trailing space, not an error
        // text or a made-up date.
        dated.updatedAt = QStringLiteral("not a date");
        ChurchSMStore::instance()->setCurrentChurch(dated);
        QCOMPARE(score.lastUpdateText(), QStringLiteral("Última atualização em "));
    }

    // The pane needs both the preference and more than one church. Each refusing row breaks one
    // condition and keeps the other met, so a pane that ignored either would be caught.
    void sidePaneShowsOnlyForSeveralChurches_data() {
        QTest::addColumn<bool>("preference");
        QTest::addColumn<int>("churches");
        QTest::addColumn<bool>("shown");
        QTest::newRow("preference off") << false << 3 << false;
        QTest::newRow("one church") << true << 1 << false;
        QTest::newRow("three churches") << true << 3 << true;
    }
    void sidePaneShowsOnlyForSeveralChurches() {
        QFETCH(bool, preference);
        QFETCH(bool, shown);
        QFETCH(int, churches);
        SettingsSMStore* settings = SettingsSMStore::instance();
        settings->setShowOtherChurches(preference);
        QVariantList list;
        const QStringList names{"A", "Igreja Batista", "Comunidade Luz"};
        // The churches get the ids c1, c2 and c3 in list order. names has three entries, so the
        // churches column must not go above 3.
        for (int i = 0; i < churches; ++i) {
            Church c(QStringLiteral("c%1").arg(i + 1), QStringLiteral("u%1").arg(i), names.at(i), std::nullopt);
            if (i == 2) c.logo = QStringLiteral("https://cdn.example.org/luz.png");
            if (i == 1) c.logo = QStringLiteral("  ");
            list.append(json::toVariant(c.toMap()));
        }
        settings->setChurches(list);
        // It has the id of the second list entry but a different name, which shows whose record
        // the pane draws: "Igreja Batista" would come from the list, "Igreja Batista Renovada"
        // from the church store.
        Church current(QStringLiteral("c2"), QStringLiteral("u1"), QStringLiteral("Igreja Batista Renovada"), std::nullopt);
        ChurchSMStore::instance()->setCurrentChurch(current);
        ChurchSidePane pane;
        QCOMPARE(pane.shown(), shown);
        // A hidden pane hands out no entries either. The checks after this block index three rows,
        // so they fit the shown case alone.
        if (!pane.shown()) {
            QVERIFY(pane.entries().isEmpty());
            return;
        }
        const QVariantList entries = pane.entries();
        QCOMPARE(entries.size(), 3);
        // Initials are the first two characters of the name, not one letter per word. "A" has just
        // one to give, and "Igreja Batista Renovada" becomes "Ig" further down.
        QCOMPARE(entries.at(0).toMap().value("initials").toString(), QStringLiteral("A"));
        QVERIFY(!entries.at(0).toMap().value("selected").toBool());
        // The current church comes from the church store's (newer) record and carries the marker.
        QCOMPARE(entries.at(1).toMap().value("name").toString(), QStringLiteral("Igreja Batista Renovada"));
        QCOMPARE(entries.at(1).toMap().value("initials").toString(), QStringLiteral("Ig"));
        QVERIFY(entries.at(1).toMap().value("selected").toBool());
        QCOMPARE(entries.at(1).toMap().value("logo").toString(), QString());
        QCOMPARE(entries.at(2).toMap().value("logo").toString(), QStringLiteral("https://cdn.example.org/luz.png"));
    }

    // The sections are emptied before the other church becomes current, so no module of the
    // previous church shows while the new page loads.
    void choosingAChurchEmptiesTheSectionsFirst() {
        SettingsSMStore* settings = SettingsSMStore::instance();
        settings->setShowOtherChurches(true);
        settings->setChurches({json::toVariant(churchMeeting(1).toMap()),
                               json::toVariant(Church("c9", "nove", "Nove", std::nullopt).toMap())});
        settings->setSectionsDashboard(sectionMaps(Json::array({section("Acesso", Json::array())})));
        ChurchSMStore::instance()->setCurrentChurch(churchMeeting(1));
        ChurchSidePane pane;
        // The value -1 means that the church store has not signalled yet. A signal records the
        // number of sections at that moment, so 0 proves they were already gone when the church
        // changed.
        int sectionsWhenSwitched = -1;
        // The pane is the context object, so the connection ends with it. The store lives on after
        // the test, while the lambda refers to local variables.
        connect(ChurchSMStore::instance(), &ChurchSMStore::currentChanged, &pane,
                [&] { sectionsWhenSwitched = int(settings->sectionsDashboard().size()); });
        // A tap names the entry's row and church; a row showing another church is refused.
        QVERIFY(pane.choose(1, "c1").toMap().isEmpty());
        // Row 1 holds c9, so asking for c1 there is refused before the current church is touched.
        QCOMPARE(sectionsWhenSwitched, -1);
        // When row and church agree, choose() switches the church and tells the caller where to
        // go: a location with the new id filled in, and the Church itself as the record.
        const QVariantMap navigation = pane.choose(1, "c9").toMap();
        QCOMPARE(sectionsWhenSwitched, 0);
        QCOMPARE(ChurchSMStore::instance()->current()->id, QStringLiteral("c9"));
        QCOMPARE(navigation.value("location").toString(), QStringLiteral("/igreja/c9"));
        QCOMPARE(navigation.value("record").value<Church>().name, QStringLiteral("Nove"));
        // A row past the end of the list is refused with an empty map, even though c9 is a known
        // church.
        QVERIFY(pane.choose(5, "c9").toMap().isEmpty());
    }

    // A match in a section title keeps all modules of that section, and a match in a module keeps
    // that module alone. A section left without modules is dropped, so "Vazia" shows for the empty
    // query but not when its own title is searched.
    void menuSearchNarrows_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("empty query lists everything") << ""
                                                      << QStringList{"Pessoas:Membros,Visitantes", "Conteúdo:Notícias,Agenda", "Vazia:"};
        QTest::newRow("plain lower case finds accents") << "noticias" << QStringList{"Conteúdo:Notícias"};
        QTest::newRow("capitals with accents") << "NOTÍCIAS" << QStringList{"Conteúdo:Notícias"};
        QTest::newRow("section title keeps every module") << "pesso" << QStringList{"Pessoas:Membros,Visitantes"};
        QTest::newRow("key point") << "inscricoes" << QStringList{"Conteúdo:Agenda"};
        QTest::newRow("slug") << "cadastro" << QStringList{"Pessoas:Membros"};
        QTest::newRow("description") << "quem chega" << QStringList{"Pessoas:Visitantes"};
        QTest::newRow("matching title without modules is dropped") << "vazia" << QStringList{};
        // Three of the four modules have no slug. If that absence were read as the text "null",
        // this query would find them.
        QTest::newRow("absent slug is no null text") << "null" << QStringList{};
        QTest::newRow("no match") << "financeiro" << QStringList{};
    }
    void menuSearchNarrows() {
        QFETCH(QString, query);
        QFETCH(QStringList, shown);
        // Each special text sits in one place: a slug on Membros, a description on Visitantes, key
        // points on Agenda. A row that finds a module by one of them therefore has a single cause.
        const QVariantList given = sectionMaps(Json::array({
            section("Pessoas", Json::array({module("Membros", "/igreja/:churchId/manager/peoples", {{"slug", "cadastro"}}),
                                             module("Visitantes", "/x", {{"description", "Quem chega pela primeira vez"}})})),
            section("Conteúdo", Json::array({module("Notícias", "/n"),
                                              module("Agenda", "/a", {{"keyPoints", Json::array({"Inscrições", "Datas"})}})})),
            section("Vazia", Json::array()),
        }));
        ModuleMenuSearch search;
        search.setSections(given);
        search.setQuery(query);
        QCOMPARE(titlesOf(search.shown()), shown);
        QCOMPARE(search.sections(), given);  // the given list never changes
    }

    // A section kept for some of its modules is a reduced copy drawn without its icon.
    void reducedSectionCarriesNoIcon() {
        const QVariantList given = sectionMaps(Json::array({section(
            "Conteúdo", Json::array({module("Notícias", "/n"), module("Agenda", "/a")}), "LHM02")}));
        // value(0) gives an invalid variant when nothing is found, so a failed search shows up in
        // the comparisons below and not as an access past the end.
        const QVariantMap copy = searchSections(given, QStringLiteral("agenda")).value(0).toMap();
        QCOMPARE(copy.value("widget").toString(), QStringLiteral("LHM02"));
        QCOMPARE(copy.value("title").toString(), QStringLiteral("Conteúdo"));
        QVERIFY(!copy.contains("icon") && !copy.contains("_id") && !copy.contains("description"));
        QCOMPARE(copy.value("module").toList().size(), 1);
        // Folding lowers the case and strips the accents of Á, Ç and Ã but leaves è and ñ as they
        // are, so a query has to contain those two letters itself to match them.
        QCOMPARE(foldText(QStringLiteral("ÁÇÃO è ñ")), QStringLiteral("acao è ñ"));
    }

    // The rows separate having sections from having manager links. With member modules alone the
    // menu button and the progress block show, but the church cannot be edited and the manager
    // chips are absent.
    void homeDecisionsFollowTheSections_data() {
        QTest::addColumn<bool>("withManagerLinks");
        QTest::addColumn<bool>("empty");
        QTest::newRow("manager links") << true << false;
        QTest::newRow("member modules only") << false << false;
        QTest::newRow("no sections") << false << true;
    }
    void homeDecisionsFollowTheSections() {
        QFETCH(bool, withManagerLinks);
        QFETCH(bool, empty);
        signIn();
        ChurchSMStore::instance()->setCurrentChurch(churchMeeting(2));
        Json modules = Json::array({module("Notícias", "/igreja/:churchId/news")});
        if (withManagerLinks) {
            // Together these three links bring the right to edit and the two chips that come ahead
            // of the usual pair.
            modules.push_back(module("Editar igreja", "/igreja/:churchId/profile/edit"));
            modules.push_back(module("Loja", "/igreja/:churchId/manager/apps"));
            modules.push_back(module("Permissões", "/igreja/:churchId/manager/permissions"));
        }
        serveSections(empty ? Json::array() : Json::array({section("Acesso", modules)}));
        ChurchHomeScreenController screen;
        QVERIFY(!screen.sectionsLoaded());
        QVERIFY(screen.quickLinks().size() == 2 && !screen.canEditChurch());  // nothing before the load
        load(screen);
        // The request names the current church, so that church has to be in the store before the
        // load starts.
        QCOMPARE(m_gw.requestsTo("module_section/v1/dashboard").at(0).param("church"), std::string("c1"));
        QStringList chips;
        for (const QVariant& link : screen.quickLinks()) chips.append(link.toMap().value("title").toString());
        // The titles end in a space and the comparison is exact, so the spaces here have to stay
        // in step with the chips.
        const QStringList always{"Convidar membros ", "Preciso de ajuda "};
        const QStringList expected = withManagerLinks ? QStringList{"Adicionar apps ", "Convidar colaboradores "} + always : always;
        QCOMPARE(chips, expected);
        QCOMPARE(screen.quickLinks().last().toMap().value("route").toString(), QStringLiteral("/suporte/home"));
        QCOMPARE(screen.canEditChurch(), withManagerLinks);
        QCOMPARE(screen.showMenuButton(), !empty);
        QCOMPARE(screen.showNoPermissionCard(), empty);
        QCOMPARE(screen.showProgressBlock(), !empty);
        // The loaded sections land in the shared store and not just in the screen.
        // ChurchProfileScore looks at the same store to decide on its card.
        QCOMPARE(SettingsSMStore::instance()->sectionsDashboard().size(), empty ? 0 : 1);
    }

    // The six facts decide the block, even for a church that is not visible and has no payments.
    void progressBlockIgnoresVisibilityAndPayments() {
        signIn();
        // Five items plus the video fill the six facts: description, logo, color, category,
        // characteristics and video. Visibility and recipientId stay unset, so a block that
        // counted them would still show.
        Church c = churchMeeting(5);
        c.institutionalVideo = QStringLiteral("https://videos.example.org/v.mp4");
        ChurchSMStore::instance()->setCurrentChurch(c);
        SettingsSMStore::instance()->setSectionsDashboard(sectionMaps(Json::array({section("Acesso", Json::array())})));
        ChurchHomeScreenController screen;
        QVERIFY(!screen.showProgressBlock());
        // Three of six facts give 50, where the eight-item score would give 3 / 8 = 37.5.
        QCOMPARE(homeProfileProgress(churchMeeting(3)), 50.0);
        c.logo = QStringLiteral("abcdef");
        ChurchSMStore::instance()->setCurrentChurch(c);
        QCOMPARE(screen.church().value("logo").toString(), QString());  // too short for a picture
    }

    // A pressed module is named by its id; the module opened is the record the screen holds, and
    // an id the shown sections no longer have opens nothing.
    void aPressedModuleIsTheHeldRecord() {
        signIn();
        ChurchSMStore::instance()->setCurrentChurch(churchMeeting(1));
        serveSections(Json::array({section("Acesso", Json::array({module("Notícias", "/igreja/:churchId/news"),
                                                                  module("Agenda", "/agenda")}))}));
        ChurchHomeScreenController screen;
        load(screen);
        // Attached after the load, so it counts the modules opened below. The first signal
        // argument is the location, with :churchId already replaced by c1.
        QSignalSpy navigations(NavigatorKey::instance(), &NavigatorKey::navigate);
        QVERIFY(screen.openModule("m-Notícias"));
        QTRY_COMPARE(navigations.count(), 1);
        QCOMPARE(navigations.at(0).at(0).toString(), QStringLiteral("/igreja/c1/news"));
        // Both refusals show in the return value, and the count of 2 at the end confirms that no
        // refused press navigated.
        QVERIFY(!screen.openModule("m-Nada"));
        QVERIFY(!screen.openModule(""));

        // The second reply shares no module with the first, so one load has to make m-Agenda
        // unknown and m-Cultos known.
        serveSections(Json::array({section("Outra", Json::array({module("Cultos", "/cultos")}))}));
        QSignalSpy changed(&screen, &ChurchHomeScreenController::sectionsChanged);
        screen.callApi();
        QTRY_VERIFY(changed.count() > 0);
        QVERIFY(!screen.openModule("m-Agenda"));
        QVERIFY(screen.openModule("m-Cultos"));
        QTRY_COMPARE(navigations.count(), 2);
        QCOMPARE(navigations.at(1).at(0).toString(), QStringLiteral("/cultos"));
    }

    // Takes one screen through a success, a failure and an empty success. The failure sets the
    // error text but leaves the stored sections and sectionsLoaded() as they were; the last load
    // replaces the sections with none, and the no-permission card appears.
    void failedLoadKeepsEarlierSectionsAndRetries() {
        signIn();
        ChurchSMStore::instance()->setCurrentChurch(churchMeeting(2));
        serveSections(Json::array({section("Acesso", Json::array({module("Notícias", "/n")}))}));
        ChurchHomeScreenController screen;
        load(screen);
        m_gw.reply("GET", "module_section/v1/dashboard", GatewayReply::failure("Serviço indisponível"));
        screen.callApi();
        QTRY_COMPARE(screen.errorText(), QStringLiteral("Serviço indisponível"));
        QCOMPARE(SettingsSMStore::instance()->sectionsDashboard().size(), 1);
        QVERIFY(screen.sectionsLoaded());
        serveSections(Json::array());
        screen.callApi();
        QCOMPARE(screen.errorText(), QString());  // cleared as the retry starts
        QTRY_VERIFY(screen.showNoPermissionCard());
    }

    // Ages are measured against 10:00:00 UTC, and the limit lies between 59.9 seconds and two
    // minutes. Offsets are honoured: 06:59:40-03:00 is 09:59:40 UTC, so 20 seconds old. A time in
    // the future counts as recent, while unreadable or empty text does not.
    void creationTime_data() {
        QTest::addColumn<QString>("createdAt");
        QTest::addColumn<bool>("recent");
        QTest::newRow("30 seconds ago") << "2026-12-15T09:59:30Z" << true;
        QTest::newRow("59.9 seconds ago") << "2026-12-15T09:59:00.100Z" << true;
        QTest::newRow("2 minutes ago") << "2026-12-15T09:58:00Z" << false;
        QTest::newRow("in the future") << "2026-12-15T10:05:00Z" << true;
        QTest::newRow("other offset") << "2026-12-15T06:59:40-03:00" << true;
        QTest::newRow("unreadable") << "ontem" << false;
        QTest::newRow("absent") << "" << false;
    }
    void creationTime() {
        QFETCH(QString, createdAt);
        QFETCH(bool, recent);
        // Passing the time in keeps the rows valid on whatever day the test runs.
        const QDateTime now = QDateTime::fromString(QStringLiteral("2026-12-15T10:00:00Z"), Qt::ISODate);
        QCOMPARE(isRecentlyCreated(createdAt, now), recent);
    }

    // The tour runs only right after the church was created; its "Menu" step needs sections.
    void tourAfterCreation_data() {
        QTest::addColumn<QString>("createdAt");
        QTest::addColumn<bool>("withSections");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("new church with sections") << "2026-12-15T09:59:30Z" << true
                                                  << QStringList{"churchCard", "progressCard", "addApps", "menu"};
        QTest::newRow("new church without sections") << "2026-12-15T09:59:30Z" << false
                                                     << QStringList{"churchCard", "progressCard", "addApps"};
        QTest::newRow("older church") << "2026-12-15T09:58:00Z" << true << QStringList{};
    }
    void tourAfterCreation() {
        QFETCH(QString, createdAt);
        QFETCH(bool, withSections);
        QFETCH(QStringList, steps);
        signIn();
        Church c = churchMeeting(1);
        c.createdAt = createdAt;
        ChurchSMStore::instance()->setCurrentChurch(c);
        serveSections(withSections ? Json::array({section("Acesso", Json::array({module("N", "/n")}))})
                                                 : Json::array());
        ChurchHomeScreenController screen;
        // Set before load(), because the age of the church has been judged by the time the load
        // ends. Against the real clock the sample dates would not be 30 seconds or two minutes
        // old.
        screen.setClock([] { return QDateTime::fromString(QStringLiteral("2026-12-15T10:00:00Z"), Qt::ISODate); });
        // Attached before the load and read right after it with no further wait, so celebrate has
        // to be sent by the time load() has seen the new sections.
        QSignalSpy celebrate(&screen, &ChurchHomeScreenController::celebrate);
        load(screen);
        // Without the signal the list stays empty, which is what the row for the older church
        // expects.
        QStringList targets;
        if (!celebrate.isEmpty())
            for (const QVariant& step : celebrate.first().first().toList()) targets.append(step.toMap().value("target").toString());
        QCOMPARE(targets, steps);
        if (!targets.isEmpty())
            QCOMPARE(celebrate.first().first().toList().first().toMap().value("text").toString(),
                     QStringLiteral("Este card mostra a igreja atual. Clique para editar os dados da igreja."));
    }

    // The sign of the argument is the direction: 12 hides the button and -4 brings it back. The
    // signal marks a change of state, so three scrolls give two signals.
    void menuButtonHidesWhileScrollingDown() {
        ChurchHomeScreenController screen;
        QSignalSpy changed(&screen, &ChurchHomeScreenController::menuShownChanged);
        QVERIFY(screen.menuShown());
        screen.userScrolled(12);
        QVERIFY(!screen.menuShown());
        screen.userScrolled(30);  // already hidden: no new animation
        screen.userScrolled(-4);
        QVERIFY(screen.menuShown());
        QCOMPARE(changed.count(), 2);
    }

    // The preference maps a church id to a list of page names. "retired_page" matches no known
    // feature and is dropped, so three stored names become two destinations in their stored order.
    void favouritesBecomeDestinations() {
        ChurchSMStore::instance()->setCurrentChurch(churchMeeting(0));
        m_platform.preferences.insert(services::FavoritesService::kPreferenceKey,
                                      R"({"c1":["finances_home_page","retired_page","peoples_home_page"]})");
        ChurchHomePageController page;
        // ready() tells a page that has not read its pins yet from one that has none, since
        // homeOnly() is true in both cases.
        QVERIFY(page.homeOnly() && !page.ready());
        page.load();
        QTRY_VERIFY(page.ready());
        QCOMPARE(page.favorites().size(), 2);
        QCOMPARE(page.favorites().at(0).toMap().value("label").toString(), QStringLiteral("Financeiro"));
        QCOMPARE(page.favorites().at(1).toMap().value("route").toString(), QStringLiteral("/igreja/c1/manager/peoples"));
        QVERIFY(page.favorites().at(1).toMap().value("pageUrl").toString().startsWith("qrc:/"));
        QVERIFY(!page.homeOnly());
        m_platform.preferences.clear();
        page.load();
        QTRY_VERIFY(page.homeOnly());
    }

    // A feature pinned or unpinned on a page opened from the home shows once the user is back;
    // the chosen feature stays chosen while it is still pinned.
    void favouritesAreReadAgainOnComingBack_data() {
        // Index 0 is the home and the favourites count from 1, so the chosen index 2 is Financeiro
        // at first. Two pins ahead of it move the choice to 3, and unpinning it falls back to 0.
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<int>("selected");
        QTest::newRow("one pinned before the chosen") << R"({"c1":["prayer_home_page","cloud_home_page","finances_home_page"]})"
                                                      << QStringList{"Orações", "Arquivos", "Financeiro"} << 3;
        QTest::newRow("the chosen unpinned") << R"({"c1":["cloud_home_page"]})" << QStringList{"Arquivos"} << 0;
        QTest::newRow("nothing changed") << R"({"c1":["cloud_home_page","finances_home_page"]})"
                                         << QStringList{"Arquivos", "Financeiro"} << 2;
    }
    void favouritesAreReadAgainOnComingBack() {
        QFETCH(QString, after);
        QFETCH(QStringList, labels);
        QFETCH(int, selected);
        ChurchSMStore::instance()->setCurrentChurch(churchMeeting(0));
        m_platform.preferences.insert(services::FavoritesService::kPreferenceKey, R"({"c1":["cloud_home_page","finances_home_page"]})");
        routers::Router* router = routers::Router::instance();
        // Coming back is noticed through the router, so the test needs a real stack with the home
        // at depth 1. The empty redirect keeps the address from being sent elsewhere.
        router->reset();
        router->setGlobalRedirect({});
        router->go("/igreja/c1");
        QTRY_COMPARE(router->depth(), 1);
        ChurchHomePageController page;
        page.load();
        QTRY_COMPARE(page.favorites().size(), 2);
        page.setSelectedIndex(2);
        router->push("/igreja/c1/manager/peoples");
        QTRY_COMPARE(router->depth(), 2);
        // Changed while the other page is on top, just as a pin made on that page would be.
        m_platform.preferences.insert(services::FavoritesService::kPreferenceKey, after);
        QSignalSpy changed(&page, &ChurchHomePageController::favoritesChanged);
        router->pop();
        QTRY_COMPARE(router->depth(), 1);
        // An unchanged list sends no signal to wait for, so a short pause gives the new read time
        // to finish before the checks.
        QTest::qWait(20);
        QStringList shown;
        for (const QVariant& f : page.favorites()) shown.append(f.toMap().value("label").toString());
        QCOMPARE(shown, labels);
        QCOMPARE(page.selectedIndex(), selected);
        // An expected index of 2 stands for the unchanged row, as the other two rows end at 3 and
        // 0.
        QCOMPARE(changed.count(), selected == 2 ? 0 : 1);  // an unchanged list keeps the built pages
        router->reset();
    }

    // Four widgets are selected, so each list of row sizes adds up to four. The widths fall on
    // different sides of the limits: one widget per row at 500, two at 600 and up to three at 700.
    void analyticsRows_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<QList<int>>("rowSizes");
        QTest::newRow("700 wide") << 700.0 << QList<int>{3, 1};
        QTest::newRow("600 wide") << 600.0 << QList<int>{2, 2};
        QTest::newRow("500 wide") << 500.0 << QList<int>{1, 1, 1, 1};
    }
    void analyticsRows() {
        QFETCH(double, width);
        QFETCH(QList<int>, rowSizes);
        using T = AnalyticsWidgetTypeEnum;
        ChurchAnalytics analytics;
        QVERIFY(analytics.rows(700).isEmpty());  // nothing selected: the area takes no space
        // rows() reads the shared selection when it is called, so analytics sees this list
        // although it was built earlier. totalPeople is in it twice and takes up a place each
        // time.
        selectedWidgets() = {T::totalPeople, T::ageGroupDistribution, T::genderDistribution, T::totalPeople};
        QList<int> sizes;
        for (const QVariant& row : analytics.rows(width)) sizes.append(int(row.toList().size()));
        QCOMPARE(sizes, rowSizes);
        // The weights are compared as a ratio, so their absolute values may change as long as the
        // second widget keeps twice the weight of the first.
        const QVariantList first = analytics.rows(600).first().toList();
        QCOMPARE(first.at(1).toMap().value("weight").toInt(), 2 * first.at(0).toMap().value("weight").toInt());
    }

    // A code without a text of its own still gets one: "OTHER" and "BABY" become labels for
    // unknown values. Counts carry one decimal even when whole, so 160 reads "160.0", and an empty
    // list of age groups has a maximum of 0.
    void analyticsLabels() {
        QCOMPARE(genderLabel("OTHER"), QStringLiteral("Desconhecido"));
        QCOMPARE(genderColor("OTHER"), QStringLiteral("black"));
        QCOMPARE(genderSectionTitle("FEMALE", 160), QStringLiteral("Feminino: 160.0"));
        QCOMPARE(translateAgeGroup("SENIOR"), QStringLiteral("Melhor Idade (65+)"));
        QCOMPARE(translateAgeGroup("BABY"), QStringLiteral("Faixa Etária Desconhecida"));
        QCOMPARE(ChurchAnalytics().maxY(), 110.0);
        QCOMPARE(ageGroupMaxY({}), 0.0);
    }

    // The frames are stepped by hand, so the result does not depend on how fast a timer fires.
    void confettiBurstsThenSettles() {
        ConfettiBurst burst;
        burst.setProperty("areaWidth", 400);
        burst.setProperty("areaHeight", 300);
        // play() sends out the first batch itself, so there are pieces to look at before the first
        // step().
        burst.play();
        QVERIFY(burst.running());
        const QVariantList first = burst.particles();
        QCOMPARE(first.size(), ConfettiBurst::kPerEmission);
        for (const QVariant& p : first) {
            const QVariantMap piece = p.toMap();
            QVERIFY(ConfettiBurst::colors().contains(piece.value("color").toString()));
            QCOMPARE(piece.value("x").toDouble(), 200.0);  // from the top centre
            QVERIFY(piece.value("w").toDouble() >= 20 && piece.value("w").toDouble() <= 30);
        }
        // The number of steps is capped, so a burst that failed to settle would fail the next
        // check and not loop without end.
        for (int i = 0; i < 2 * ConfettiBurst::kEmitFrames && burst.running(); ++i) burst.step();
        QVERIFY(!burst.running());
        QVERIFY(burst.particles().isEmpty());
    }
};

VELMAR_TEST_MAIN(TestChurchHome)
#include "tst_church_home.moc"
