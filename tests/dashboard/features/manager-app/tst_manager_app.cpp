/*
 * Drives the module store, module detail, installed list and app settings page states against the
 * sample service, with handlers on `m_gw` supplying the replies. Before each test `init` resets
 * the flow to the onboarding route, clears the global redirect and selects church `ibe-001`, which
 * is why that id appears in the expected requests and paths. Page states get their data from a
 * list call or from `setRecord`, and `popWithResult` plays the part of an opened page handing back
 * its result. Replies arrive through the event loop, so effects are awaited with the QTRY macros,
 * while a fixed 50 ms wait precedes checks that nothing happened.
 */
#include "tests/core/_app/auth/auth_test_fixture.h"

#include "dashboard/features/manager-app/app_detail_page_state.h"
#include "dashboard/features/manager-app/apps_installed_page_state.h"
#include "core/shared/presenter/kit_state.h"
#include "core/shared/stores/church_sm_store.h"
#include "dashboard/features/manager-app/manager_app_installed_page_state.h"
#include "dashboard/features/manager-app/manager_app_rules.h"
#include "dashboard/features/manager-app/manager_apps_home_page_state.h"

#include <QAbstractItemModelTester>

using namespace velmar;
using namespace velmar::manager_app;
using velmar::test::GatewayReply;

namespace {
// The order and the gaps matter: tests take record 0 as the available module and record 1 as the
// one in maintenance, and `m-grp` has no availability at all. "Grupos" opens two titles, so a
// search for it must keep two records.
Json storeSampleModules() {
    return Json::parse(R"([
        {"_id": "m-min", "title": "Ministério", "description": "Equipes e escalas", "slug": "ministerios", "availability": "available"},
        {"_id": "m-cel", "title": "Grupos", "description": "Células da igreja", "overview": "Encontros nas casas", "availability": "maintenance"},
        {"_id": "m-grp", "title": "Grupos de estudo", "description": "Estudos bíblicos"},
        {"_id": "m-fin", "title": "Finanças", "description": "Entradas e saídas", "availability": "comingSoon"}
    ])");
}

// Keeps the order of `shown()`, so comparisons check order as well as content. A module without an
// id would show up as an empty string instead of being skipped.
QStringList storeShownIds(const ManagerAppsHomePageState& store) {
    QStringList ids;
    for (const Module& m : store.shown()) ids << m.id.value_or(QString());
    return ids;
}

// The installed copy `mc-1` takes the given title and icon, while the module nested in it stays
// `m-min`, "Ministério", `Icons.groups`. A test therefore chooses whether the copy starts out
// equal to its module or different from it.
ModuleChurch installedSample(const QString& title, const QString& icon, const QString& type = "members") {
    return ModuleChurch::fromMap(Json{{"_id", "mc-1"}, {"title", title.toStdString()}, {"description", "Escalas"},
                                      {"icon", icon.toStdString()}, {"church", "ibe-001"},
                                      {"module", Json{{"_id", "m-min"}, {"title", "Ministério"}, {"description", "Escalas"},
                                                      {"icon", "Icons.groups"}, {"type", Json::array({type.toStdString()})}}}});
}
}  // namespace

// The module store: search, installation, the installed list and one module's settings.
class TestManagerApp : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() { m_service.start(); }
    void init() {
        test::resetFlow(m_service, QStringLiteral("/auth/church/onboarding"));
        // The shell's guards have tests of their own; here the store's own moves are looked at.
        routers::Router::instance()->setGlobalRedirect({});
        // The store is a singleton shared by the tests, so the church is set again each time.
        ChurchSMStore::instance()->setCurrent(Church("ibe-001", "ibe", "IBE", std::nullopt));
    }

    void search_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("accent folded") << "ministerio" << QStringList{"m-min"};
        // `m-grp` also has "Grupos" in its title but no "celula" anywhere, so it drops out.
        // `m-cel` matches with one word from the title and the other from the description, accents
        // folded.
        QTest::newRow("two words, both needed") << "grupo celula" << QStringList{"m-cel"};
        QTest::newRow("inside a word") << "cel" << QStringList{"m-cel"};
        QTest::newRow("padded") << "  FINANÇAS " << QStringList{"m-fin"};
        // Blank text leaves no condition to fail, so the four modules stay in their order.
        QTest::newRow("spaces only") << "   " << QStringList{"m-min", "m-cel", "m-grp", "m-fin"};
        QTest::newRow("overview and slug") << "casas" << QStringList{"m-cel"};
        QTest::newRow("nothing") << "radio" << QStringList{};
    }
    // Tests the two rule functions alone, with no page or gateway. The text is split once and the
    // same terms are held against each module.
    void search() {
        QFETCH(QString, text);
        QFETCH(QStringList, ids);
        QStringList found;
        const QStringList terms = searchTerms(text);
        for (const Json& m : storeSampleModules()) {
            const Module module = Module::fromMap(m);
            if (moduleMatches(module, terms)) found << *module.id;
        }
        QCOMPARE(found, ids);
    }

    // A missing availability and an unknown one share the red dot, but their badges differ: the
    // missing one has an empty label, while an unknown value such as "beta" is shown as it came.
    void availability() {
        QCOMPARE(availabilityDotColor(QString("available")), QStringLiteral("green"));
        QCOMPARE(availabilityDotColor(QString("maintenance")), QStringLiteral("orange"));
        QCOMPARE(availabilityDotColor(QString("other")), QStringLiteral("red"));
        QCOMPARE(availabilityDotColor(std::nullopt), QStringLiteral("red"));
        const QVariantMap maintenance = availabilityBadge(QString("maintenance"));
        QCOMPARE(maintenance.value("label").toString(), QStringLiteral("Em manutenção"));
        QCOMPARE(maintenance.value("labelColor").toString(), QStringLiteral("black"));
        QCOMPARE(availabilityBadge(std::nullopt).value("label").toString(), QString());
        QCOMPARE(availabilityBadge(QString("beta")).value("label").toString(), QStringLiteral("beta"));
        // The type names turn into sentences joined by " / " in the order of the list; no list
        // gives an empty line.
        QCOMPARE(availabilityLine(QStringList{"members", "dashboard"}),
                 QStringLiteral("Disponível para os membros / Disponível no painel de gestão"));
        QCOMPARE(availabilityLine(std::nullopt), QString());
    }

    // An installation during a search leaves the full list without that module only.
    void storeSearchesAndTakesAnInstallation() {
        m_gw.on("GET", "moduleChurch/v1/not-installed",
                [](const test::GatewayRequest&) { return GatewayReply::envelope(storeSampleModules()); });
        ManagerAppsHomePageState store;
        // Checks the model's row signals and indexes on each change and reports an inconsistency
        // as a test failure. It is declared after the store so that it is destroyed first.
        QAbstractItemModelTester tester(store.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        store.setSearchText("grupo");  // before the load: nothing to filter yet
        store.initState();
        QTRY_VERIFY(store.loaded());
        QCOMPARE(m_gw.requestsTo("moduleChurch/v1/not-installed").at(0).param("church"), std::string("ibe-001"));
        // The text typed before the load is applied once the records are in: two of the four
        // modules contain "grupo".
        QTRY_COMPARE(store.model()->count(), 2);
        QCOMPARE(storeShownIds(store), (QStringList{"m-cel", "m-grp"}));

        QSignalSpy installed(&store, &ManagerAppsHomePageState::installed);
        // The index counts rows of the filtered list: `m-grp` is row 1 here, although it is third
        // among the loaded modules.
        store.openModule(1, "m-grp");
        QTRY_COMPARE(test::topLocation(), QStringLiteral("/igreja/ibe-001/manager/apps/m-grp"));
        // The record handed back wraps module `m-min`, yet `m-grp` is the one that leaves the list
        // below. The store thus drops the module that was opened, not the one named in the result.
        routers::Router::instance()->popWithResult(QVariant::fromValue(installedSample("Grupos de estudo", "Icons.groups")));
        QTRY_COMPARE(installed.count(), 1);
        QCOMPARE(installed.at(0).at(0).toString(), QStringLiteral("Grupos de estudo"));
        QCOMPARE(store.model()->count(), 1);
        store.clearSearch();
        QCOMPARE(storeShownIds(store), (QStringList{"m-min", "m-cel", "m-fin"}));

        // Closing the module's page without installing changes nothing.
        store.openModule(0, "m-min");
        QTRY_COMPARE(test::topLocation(), QStringLiteral("/igreja/ibe-001/manager/apps/m-min"));
        routers::Router::instance()->pop();
        // Gives a mistaken signal time to arrive before the counts are compared with their earlier
        // values.
        QTest::qWait(50);
        QCOMPARE(installed.count(), 1);
        QCOMPARE(store.model()->count(), 3);
    }

    // The gateway answers each install with a failure, so a request from the maintenance module
    // would show up as a call and the available one takes the error path.
    void detailInstallsOnlyWhatIsAvailable() {
        m_gw.on("POST", "moduleChurch/v1/install", [](const test::GatewayRequest&) { return GatewayReply::failure("Limite de aplicativos"); });
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        AppDetailPageState page;
        page.setRecord(QVariant::fromValue(Module::fromMap(storeSampleModules().at(1))));
        QVERIFY(!page.installable());
        // Called although `installable()` is false: the refusal has to sit in `install()` itself,
        // not just in a disabled button.
        page.install();
        QTest::qWait(50);
        QVERIFY(m_gw.requestsTo("moduleChurch/v1/install").empty());

        page.setRecord(QVariant::fromValue(Module::fromMap(storeSampleModules().at(0))));
        QVERIFY(page.installable());
        page.install();
        QTRY_COMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.at(0).at(1).toString(), QStringLiteral("Limite de aplicativos"));
        const Json body = Json::parse(m_gw.requestsTo("moduleChurch/v1/install").at(0).body);
        QCOMPARE(body.dump(), Json::parse(R"({"church": "ibe-001", "module": "m-min"})").dump());
        // After a failure the loading counter is back at zero and the page is free again, so the
        // install can be tried once more.
        QCOMPARE(presenter::UiFeedback::instance()->loadingCount(), 0);
        QVERIFY(!page.busy());
    }

    // Two kinds of result come back from the settings page: a record replaces its row, and `true`
    // removes it. The single list request at the end proves that both changes are made locally,
    // without a reload.
    void installedListFollowsTheSettingsPage() {
        m_gw.on("GET", "moduleChurch/v1/installed", [this](const test::GatewayRequest&) { return m_fixtures.reply("moduleChurch/v1/installed"); });
        AppsInstalledPageState page;
        QAbstractItemModelTester tester(page.list()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        page.callApi();
        QTRY_VERIFY(page.loaded());
        QCOMPARE(page.list()->model()->count(), 4);

        page.openRow(0, "mc-0");
        QTRY_COMPARE(test::topLocation(), QStringLiteral("/igreja/ibe-001/manager/apps/mc-0/edit"));
        const ModuleChurch renamed = ModuleChurch::fromMap(
            Json::parse(R"({"_id": "mc-0", "title": "Notícias da Esperança", "module": "mod-news"})"));
        routers::Router::instance()->popWithResult(QVariant::fromValue(renamed));
        QTRY_COMPARE(page.list()->model()->get(0).value("title").toString(), QStringLiteral("Notícias da Esperança"));

        page.openRow(0, "mc-0");
        QTRY_COMPARE(test::topLocation(), QStringLiteral("/igreja/ibe-001/manager/apps/mc-0/edit"));
        routers::Router::instance()->popWithResult(true);
        QTRY_COMPARE(page.list()->model()->count(), 3);
        QCOMPARE(m_gw.requestsTo("moduleChurch/v1/installed").size(), size_t(1));
    }

    // What counts as customised is the title, compared with the module's own; the icon is left out
    // of that decision, yet `restoreDefaults` puts both back.
    void settingsCustomiseAndRestore() {
        ManagerAppInstalledPageState page;
        page.setRecord(QVariant::fromValue(installedSample("Ministério", "Icons.groups")));
        QVERIFY(!page.customised());
        QVERIFY(!page.opensInPanel());
        QCOMPARE(page.availabilityText(), QStringLiteral("Disponível para os membros"));
        page.setSelectedIcon("Icons.star");
        QVERIFY(!page.customised());  // an icon alone does not count
        page.setTitle("Ministérios da Esperança com um nome bem longo");
        QVERIFY(page.customised());
        // The title has 46 characters and is cut to 32, which ends just after "um ". The trailing
        // space counts, so the cut text is not trimmed.
        QCOMPARE(page.title().size(), 32);
        page.restoreDefaults();
        QVERIFY(!page.customised());
        QCOMPARE(page.title(), QStringLiteral("Ministério"));
        QCOMPARE(page.selectedIcon(), QStringLiteral("Icons.groups"));
    }

    // The update handler echoes the request body as the saved record. Both refusals open their
    // dialog within the call to `save()`, hence the plain comparisons of the dialog count.
    void settingsSaveRefusesBlankAndSendsTheCopy() {
        m_gw.on("PUT", "moduleChurch/v1/update", [](const test::GatewayRequest& r) { return GatewayReply::envelope(Json::parse(r.body)); });
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        ManagerAppInstalledPageState page;
        page.setRecord(QVariant::fromValue(installedSample("Escalas", "")));
        page.save();  // an icon never chosen
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), QStringLiteral("Verifique todas as informações"));
        page.setSelectedIcon("Icons.groups");
        page.setTitle("   ");
        page.save();
        QCOMPARE(dialogs.count(), 2);
        QTest::qWait(50);
        QVERIFY(m_gw.requestsTo("moduleChurch/v1/update").empty());

        // The page state was built by hand, so its route has to be pushed first. The successful
        // save then has something to close, which shows as the return to the onboarding route.
        routers::Router::instance()->push("/igreja/ibe-001/manager/apps/mc-1/edit",
                                          QVariant::fromValue(installedSample("Escalas", "")));
        QTRY_COMPARE(test::topLocation(), QStringLiteral("/igreja/ibe-001/manager/apps/mc-1/edit"));
        page.setTitle("Escalas da igreja");
        page.save();
        QTRY_COMPARE(m_gw.requestsTo("moduleChurch/v1/update").size(), size_t(1));
        const Json body = Json::parse(m_gw.requestsTo("moduleChurch/v1/update").at(0).body);
        QCOMPARE(body["title"].dump(), std::string(R"("Escalas da igreja")"));
        // The icon was chosen before the refused save, so a refusal keeps the edits already made.
        QCOMPARE(body["icon"].dump(), std::string(R"("Icons.groups")"));
        QCOMPARE(body["id"].dump(), std::string(R"("mc-1")"));
        QCOMPARE(body["module"]["id"].dump(), std::string(R"("m-min")"));
        QTRY_COMPARE(test::topLocation(), QStringLiteral("/auth/church/onboarding"));
    }

    // The page leaves only after the error dialog is closed. It may go back or navigate elsewhere,
    // so the two signals are added up and exactly one is expected.
    void failedUninstallClosesThePage() {
        m_gw.on("DELETE", "moduleChurch/v1/remove", [](const test::GatewayRequest&) { return GatewayReply::failure("Sem permissão"); });
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        QSignalSpy back(presenter::KitState::instance(), &presenter::KitState::backRequested);
        QSignalSpy home(presenter::KitState::instance(), &presenter::KitState::navigateRequested);
        ManagerAppInstalledPageState page;
        page.setRecord(QVariant::fromValue(installedSample("Escalas", "Icons.groups")));
        page.removeApp();
        QTRY_COMPARE(dialogs.count(), 1);
        QCOMPARE(m_gw.requestsTo("moduleChurch/v1/remove").at(0).param("id"), std::string("mc-1"));
        // The dialog's id is the fourth argument of the signal, and the sink needs it to know
        // which dialog was closed.
        presenter::ErrorSink::instance()->dialogClosed(dialogs.at(0).at(3).toInt());
        QCOMPARE(back.count() + home.count(), 1);
    }
};

// The moc include has to stay below the class, because a `Q_OBJECT` class defined in a .cpp file
// needs its generated code in the same translation unit.
VELMAR_TEST_MAIN(TestManagerApp)
#include "tst_manager_app.moc"
