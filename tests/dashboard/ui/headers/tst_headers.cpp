/*
 * Checks how the header matches a location to a dashboard module, fills markers in addresses,
 * builds and opens the module menu, and decides what its chips and profile buttons show. Small
 * builders make modules, sections and a church in memory. Some tests hand these straight to free
 * functions; others put them in the shared stores, which the header objects read when asked. The
 * stores outlive a single test, so the globals are reset before each one. In the state tests a
 * store or the location is changed first and the header queried afterwards.
 */
#include "tests/support/test_support.h"

#include "tests/support/platform_fakes.h"
#include "dashboard/ui/headers/header_church_widget_state.h"
#include "dashboard/ui/headers/header_user_state.h"
#include "core/shared/utils/json_readers.h"

#include <QSignalSpy>

using namespace velmar;
using namespace velmar::headers;

namespace {
// Keeps a missing address (nullopt) apart from an empty one, because the search treats them
// differently: the first is passed over, the second matches nearly everywhere. An empty icon
// leaves the module's default icon in place.
Module headerModule(const QString& title, const std::optional<QString>& url, const QString& icon = {}) {
    Module m;
    m.title = title;
    m.url = url;
    if (!icon.isEmpty()) m.icon = icon;
    return m;
}

// The id stays optional because the menu compares section ids to decide where dividers go.
ModuleSection headerSection(const std::optional<QString>& id, const QString& title, QList<Module> modules) {
    ModuleSection s;
    s.id = id;
    s.title = title;
    s.module = std::move(modules);
    return s;
}

// Finance holds two modules whose addresses both start ".../finance/reports".
QList<ModuleSection> headerDashboardSections() {
    // The module without an address comes first, so finding "Financeiro" also shows that such a
    // module is passed over. Both marker spellings, #churchId and :churchId, occur in the list.
    return {headerSection("s1", "Gestão", {headerModule("Sem endereço", std::nullopt),
                                     headerModule("Financeiro", "/igreja/#churchId/manager/finance"),
                                     headerModule("Relatórios", "/igreja/:churchId/manager/finance/reports")}),
            headerSection("s2", "Pessoas", {headerModule("Membros", "/igreja/:churchId/manager/peoples")})};
}

// Gives the sections the form setSectionsDashboard() takes, a list of maps, so the header has to
// read them back from toMap() output instead of receiving Module objects.
QVariantList stored(const QList<ModuleSection>& sections) {
    QVariantList out;
    for (const ModuleSection& s : sections) out.append(json::toVariant(s.toMap()));
    return out;
}

// The id "c1" is what the markers in the sample addresses turn into. Visibility and logo are
// parameters because the chips test depends on both.
Church church(bool visible, const std::optional<QString>& logo) {
    Church c(QStringLiteral("c1"), QStringLiteral("esperanca"), QStringLiteral("Igreja Esperança"), std::nullopt);
    c.visibility = visible;
    c.logo = logo;
    c.linkUrl = QStringLiteral("https://igrejas.example.org/esperanca");
    return c;
}
}  // namespace

// The church header: which module the location is in, the marker rules, the menu and what its
// chips and buttons show.
class TestHeaders : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and also before each data row.
    void init() { test::PlatformFakes::resetGlobals(); }

    void currentModuleIsTheFirstMatch_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("churchId");  // "" for no church
        QTest::addColumn<QString>("expected");  // "" for no module
        // Once the marker is filled, both "/igreja/c1/manager/finance" and
        // "/igreja/c1/manager/finance/reports" fit this location. List order decides, not the
        // longer address.
        QTest::newRow("first of two matches") << "/igreja/c1/manager/finance/reports" << "c1" << "Financeiro";
        QTest::newRow("second section") << "/igreja/c1/manager/peoples/detalhes/p9" << "c1" << "Membros";
        QTest::newRow("root") << "/" << "c1" << "";
        QTest::newRow("home") << "/home" << "c1" << "";
        QTest::newRow("church root") << "/igreja/c1" << "c1" << "";
        QTest::newRow("another church") << "/igreja/c2/manager/finance" << "c1" << "";
        // With no id to put in, the address still reads "/igreja/#churchId/manager/finance", which
        // does not fit a location containing "c1".
        QTest::newRow("no church: markers stay") << "/igreja/c1/manager/finance" << "" << "";
    }
    void currentModuleIsTheFirstMatch() {
        QFETCH(QString, path);
        QFETCH(QString, churchId);
        QFETCH(QString, expected);
        const std::optional<QString> id = churchId.isEmpty() ? std::nullopt : std::optional(churchId);
        const std::optional<Module> found = findCurrentModule(path, headerDashboardSections(), id);
        // QString treats null and empty as equal, so a row expecting "" passes when no module was
        // found.
        QCOMPARE(found ? found->title : QString(), expected);
    }

    // The QString() passed as the address is a present but empty value, not nullopt. "/home" gives
    // no module even then, so the home is excluded regardless of what the addresses are.
    void emptyAddressMatchesEverythingButTheHome() {
        const QList<ModuleSection> sections{headerSection("s", "S", {headerModule("Tudo", QString())})};
        QCOMPARE(findCurrentModule("/igreja/c1/x", sections, QString("c1"))->title, QString("Tudo"));
        QVERIFY(!findCurrentModule("/home", sections, QString("c1")));
    }

    void markers() {
        QCOMPARE(parseUrl("/igreja/#churchId/a/:churchId", QString("c1")), QString("/igreja/c1/a/c1"));
        QCOMPARE(parseUrl("/igreja/:churchId/a", std::nullopt), QString("/igreja/:churchId/a"));
        // Both occurrences are replaced, giving "a1b1". An invalid QVariant leaves the marker
        // standing: the result is "a#x", not "a".
        QCOMPARE(HeaderChurchWidgetState::replaceMarkers("a#xb#x", "#x", "1"), QString("a1b1"));
        QCOMPARE(HeaderChurchWidgetState::replaceMarkers("a#x", "#x", QVariant()), QString("a#x"));
    }

    void menuStartsWithTheHomeAndSeparatesSections() {
        const QVariantList entries = moduleMenuEntries(headerDashboardSections());
        QStringList kinds;
        for (const QVariant& e : entries) kinds << e.toMap().value("kind").toString();
        // The home has a title and divider of its own. Section s1 follows with three modules, the
        // one without an address included, and s2 ends the list with no divider after it.
        QCOMPARE(kinds, (QStringList{"title", "home", "divider", "title", "module", "module", "module", "divider",
                                     "title", "module"}));
        QCOMPARE(entries[1].toMap().value("title").toString(), QString("Início"));
        QCOMPARE(entries[1].toMap().value("icon").toString(), QString("EvaIcons.homeOutline"));
        // Row 5 is "Financeiro": title, home, divider, section title and "Sem endereço" take rows
        // 0 to 4. The entry keeps the marker in its address; it is filled in only when the module
        // is opened.
        QCOMPARE(entries[5].toMap().value("module").toMap().value("url").toString(),
                 QString("/igreja/#churchId/manager/finance"));

        // Sections without ids compare equal to a last section without one: no dividers.
        const QVariantList noIds = moduleMenuEntries({headerSection(std::nullopt, "A", {headerModule("m", "/a")}),
                                                      headerSection(std::nullopt, "B", {})});
        QStringList noIdKinds;
        for (const QVariant& e : noIds) noIdKinds << e.toMap().value("kind").toString();
        // The one divider left is the one after the home. Section "B" has no modules but still
        // gets its title.
        QCOMPARE(noIdKinds, (QStringList{"title", "home", "divider", "title", "module", "title"}));
    }

    // A menu entry is named by its row and module id; the module opened is the record the menu
    // was built with, and a row that no longer holds that module opens nothing.
    void aMenuEntryOpensTheModuleOfItsRow() {
        churchSM()->setCurrent(church(false, std::nullopt));
        Module finance = headerModule("Financeiro", "/igreja/#churchId/manager/finance");
        finance.id = "f1";
        Module people = headerModule("Membros", "/igreja/:churchId/manager/peoples");
        people.id = "p1";
        settingsSM()->setSectionsDashboard(stored({headerSection("s1", "Gestão", {finance, people})}));
        HeaderChurchWidgetState header;
        const QVariantList entries = header.menuEntries();
        QCOMPARE(entries.size(), 6);  // title, home, divider, title, two modules
        QSignalSpy navigations(NavigatorKey::instance(), &NavigatorKey::navigate);

        // Row 4 holds "f1", so "p1" does not belong there. Row 6 is one past the last index, and
        // row 3 is a section title, which opens nothing even for an empty id.
        QVERIFY(!header.chooseMenuEntry(4, "p1"));
        QVERIFY(!header.chooseMenuEntry(6, "p1"));
        QVERIFY(!header.chooseMenuEntry(3, ""));
        QVERIFY(header.chooseMenuEntry(5, "p1"));
        // Waits through the event loop, so the check holds whether navigate is emitted at once or
        // later. A count of one also shows that the three refused calls sent nothing.
        QTRY_COMPARE(navigations.count(), 1);
        QCOMPARE(navigations.at(0).at(0).toString(), QString("/igreja/c1/manager/peoples"));

        // Opened again over other sections, the same row means another module.
        settingsSM()->setSectionsDashboard(stored({headerSection("s1", "Gestão", {finance})}));
        // Called for its effect: it rebuilds the rows that chooseMenuEntry() looks in. They are
        // now title, home, divider, title and "f1", so row 5 is gone and row 4 is the last.
        header.menuEntries();
        QVERIFY(!header.chooseMenuEntry(5, "p1"));
        QVERIFY(header.chooseMenuEntry(4, "f1"));
        QTRY_COMPARE(navigations.count(), 2);
        QCOMPARE(navigations.at(1).at(0).toString(), QString("/igreja/c1/manager/finance"));
    }

    void chipsFollowTheLocationAndTheChurch() {
        // The church and sections are in place before setLocation(), which searches for the module
        // at that moment and needs the church id to fill the markers.
        churchSM()->setCurrent(church(false, std::nullopt));
        settingsSM()->setSectionsDashboard(stored(headerDashboardSections()));
        HeaderChurchWidgetState header;

        header.setLocation("/igreja/c1");
        QVERIFY(header.atChurchRoot());
        QVERIFY(!header.showsModuleChip());
        QCOMPARE(header.churchChipTooltip(), QString("Recarregar tela"));

        header.setLocation("/igreja/c1/manager/peoples");
        QVERIFY(header.showsModuleChip());
        QCOMPARE(header.moduleTitle(), QString("Membros"));
        QCOMPARE(header.churchChipTooltip(), QString("Voltar para o dashboard"));

        QVERIFY(!header.showsPublicPage());
        QCOMPARE(header.churchLogo(), QString());
        // Replacing the church is enough: visibility and logo are read from the store, with no new
        // setLocation() call.
        churchSM()->setCurrent(church(true, QString("https://cdn.example.org/logo.png")));
        QVERIFY(header.showsPublicPage());
        QCOMPARE(header.publicPageTooltip(), QString("Acessar Igreja Esperança"));
        QCOMPARE(header.churchLogo(), QString("https://cdn.example.org/logo.png"));

        // A change of sections alone does not search again.
        settingsSM()->setSectionsDashboard({});
        QCOMPARE(header.moduleTitle(), QString("Membros"));
        header.findCurrentModuleAndSection();
        QVERIFY(!header.showsModuleChip());
    }

    void profileButtonsFollowTheUser() {
        HeaderUserState user;
        User u;
        u.name = "Ana";
        // This is the text "null", not a missing value; the header reads it as no avatar.
        u.avatar = "null";
        userSM()->setCurrentUser(u);
        QVERIFY(!user.hasUserId());
        QCOMPARE(user.avatar(), QString());
        QCOMPARE(user.homeProfileTarget(), QString("/auth/user/onboarding"));

        // The same HeaderUserState object must follow the second setCurrentUser(). With an id
        // present, the target changes from onboarding to the profile address built from that id.
        u.id = "u1";
        u.avatar = "https://cdn.example.org/ana.png";
        userSM()->setCurrentUser(u);
        QVERIFY(user.hasUserId());
        QCOMPARE(user.avatar(), QString("https://cdn.example.org/ana.png"));
        QCOMPARE(user.homeProfileTarget(), QString("/u/u1/profile/my"));
        QCOMPARE(user.profileTarget(), QString("/u/u1/profile/my"));
    }
};

VELMAR_TEST_MAIN(TestHeaders)
#include "tst_headers.moc"
