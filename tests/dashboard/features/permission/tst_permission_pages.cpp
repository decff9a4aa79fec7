/*
 * Qt Test cases that drive the permission controllers directly, without any view, while a sample
 * service answers their requests. The first cases check pure rules on small hand-made values: how
 * one right affects the others, how edits are grouped for saving, and which text a save shows. The
 * later ones follow a controller from load through edits or picking to a save or a navigation.
 * Replies come back through the event loop, so results are polled with the QTRY macros. The
 * router, error sink and church store are process-wide singletons, which is why init() puts them
 * back to a known state before a case runs.
 */
#include "tests/support/test_support.h"

#include "tests/support/sample_service.h"
#include "core/shared/presenter/kit_state.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_sm_store.h"
#include "dashboard/features/permission/permission_editing_pages.h"
#include "dashboard/features/permission/permission_pickers.h"
#include "dashboard/features/permission/permissions_home_page_controller.h"
#include "dashboard/settings/routers/router.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace velmar;
using namespace velmar::permission;
using velmar::test::GatewayReply;
using velmar::test::GatewayRequest;

namespace {
// Each position is compared with '1', so "1010" gives true, false, true, false: read and update.
// All four positions are read without a length check, so the string must have at least four
// characters.
PermissionData permissionRights(const char* flags) {
    return {flags[0] == '1', flags[1] == '1', flags[2] == '1', flags[3] == '1'};
}
PermissionResource permissionModule(const char* id, const char* flags) {
    return {QString::fromLatin1(id), QString::fromLatin1(id), QString(), permissionRights(flags)};
}
// The module id is always "mod", so two people built here differ just by their own id and their
// rights.
PermissionPeople permissionPerson(const char* id, const char* flags) {
    return {QString::fromLatin1(id), QString::fromLatin1(id), permissionModule("mod", flags)};
}
PermissionItem permissionModuleRow() {
    Module m;
    m.title = QStringLiteral("Eventos");
    m.id = QStringLiteral("mod-events");
    return PermissionItem::ofModule(m);
}
// Collects ids, not display names, and keeps the list order, so a comparison checks both
// membership and sequence.
QStringList permissionNames(const QList<PermissionPeople>& list) {
    QStringList out;
    for (const auto& p : list) out << p.id;
    return out;
}
}  // namespace

// Qt Test runs the private slots as test functions, apart from the reserved initTestCase() and
// init() and the _data slot, which supplies rows to the function of the same name.
class TestPermissionPages : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    // Runs once before the first test; the service stays up for the whole class and is reset by
    // init() between cases.
    void initTestCase() { m_service.start(); }
    // Runs before every test function and before each data row, so replies registered by one case
    // do not have to be undone by hand.
    void init() {
        m_service.reset();
        presenter::ErrorSink::instance()->resetForTests();
        // The id "ibe-001" is also the church segment in the route locations the tests compare
        // against.
        ChurchSMStore::instance()->setCurrent(Church("ibe-001", "ibe", "IBE", std::nullopt));
        routers::Router::instance()->reset();
        // Cleared before go(), so that no global redirect can change the starting location.
        routers::Router::instance()->setGlobalRedirect({});
        // The permissions home is pushed on top of the manager, so a page that goes back has an
        // entry to return to.
        routers::Router::instance()->go(QStringLiteral("/igreja/ibe-001/manager"));
        routers::Router::instance()->push(QStringLiteral("/igreja/ibe-001/manager/permissions"));
    }

    // "flags" is READ ADD UPDATE DELETE; each chip change lands in the row that follows.
    void chipRules_data() {
        QTest::addColumn<QString>("before");
        // Index of the right, in the same order as the flags: 0 Ver, 1 Criar, 2 Editar, 3 Excluir.
        // chipRules() casts it to PermissionRight.
        QTest::addColumn<int>("right");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("after");
        QTest::newRow("clearing Ver clears all") << "1111" << 0 << false << "0000";
        // Any other right needs Ver, so setting the last flag on "0000" also sets the first.
        // Clearing works the other way round: losing Ver drops the rest, while losing Criar leaves
        // Ver alone.
        QTest::newRow("Excluir brings Ver") << "0000" << 3 << true << "1001";
        QTest::newRow("Criar brings Ver") << "0000" << 1 << true << "1100";
        QTest::newRow("clearing Criar keeps Ver") << "1100" << 1 << false << "1000";
        QTest::newRow("Editar on Ver") << "1000" << 2 << true << "1010";
    }
    void chipRules() {
        QFETCH(QString, before);
        QFETCH(int, right);
        QFETCH(bool, selected);
        QFETCH(QString, after);
        // The temporary byte array lives until the end of this statement, so the raw pointer stays
        // valid during the call.
        PermissionData d = permissionRights(before.toLatin1().constData());
        applyChip(d, static_cast<PermissionRight>(right), selected);
        QCOMPARE(d, permissionRights(after.toLatin1().constData()));
    }

    // A record without rights before and after: unchanged by person, removed by module.
    void classificationsDiffer() {
        // Against the working list below, "a" keeps its rights, "b" has none on either side, "c"
        // goes from 1100 to 0000, "d" gains update, and "e" is missing here, so it counts as
        // added.
        const QList<PermissionResource> snapshot{permissionModule("a", "1000"), permissionModule("b", "0000"),
                                                 permissionModule("c", "1100"), permissionModule("d", "1000")};
        const QList<PermissionResource> working{permissionModule("a", "1000"), permissionModule("b", "0000"),
                                                permissionModule("c", "0000"), permissionModule("d", "1010"),
                                                permissionModule("e", "1000")};
        const auto byUser = classifyByUser(working, snapshot);
        QCOMPARE(byUser.added.size(), 1);
        QCOMPARE(byUser.changed.size(), 1);
        QCOMPARE(byUser.removed.size(), 1);
        QCOMPARE(byUser.unchanged.size(), 2);
        // Compares the exact text, which fixes the key order as well as the sequence of entries:
        // added e, changed d, removed c, then unchanged a and b. Unchanged modules are part of the
        // output too.
        QCOMPARE(entriesByUser(byUser).dump(),
                 std::string(R"([{"moduleId":"e","permissions":{"read":true,"create":false,"update":false,"delete":false}},)"
                             R"({"moduleId":"d","permissions":{"read":true,"create":false,"update":true,"delete":false}},)"
                             R"({"moduleId":"c","permissions":{"read":false,"create":false,"update":false,"delete":false}},)"
                             R"({"moduleId":"a","permissions":{"read":true,"create":false,"update":false,"delete":false}},)"
                             R"({"moduleId":"b","permissions":{"read":false,"create":false,"update":false,"delete":false}}])"));

        const QList<PermissionPeople> peopleBefore{permissionPerson("a", "1000"), permissionPerson("b", "0000")};
        const QList<PermissionPeople> peopleNow{permissionPerson("a", "1000"), permissionPerson("b", "0000"),
                                                permissionPerson("n", "1000")};
        // Same kind of input as "b" above, other outcome: by module, a person with no rights now
        // is removed even though nothing changed, so "b" leaves the unchanged group.
        const auto byModule = classifyByModule(peopleNow, peopleBefore);
        QCOMPARE(permissionNames(byModule.added), QStringList{"n"});
        QCOMPARE(permissionNames(byModule.removed), QStringList{"b"});
        QCOMPARE(permissionNames(byModule.unchanged), QStringList{"a"});
        // The extra parentheses keep the macro from splitting its arguments at the commas inside
        // the braces.
        QCOMPARE(permissionNames(byModule.inSaveOrder()), (QStringList{"n", "b", "a"}));
    }

    void savedToast() {
        QCOMPARE(savedMessage(QStringLiteral("Feito")), QStringLiteral("Feito"));
        // A message of blanks counts as no message and gets the same default text as a missing
        // one.
        QCOMPARE(savedMessage(QStringLiteral("  ")), QStringLiteral("Permissões salvas"));
        QCOMPARE(savedMessage(std::nullopt), QStringLiteral("Permissões salvas"));
    }

    void modeSwitchFetchesTheOtherList() {
        PermissionsHomePageController home;
        // The tester checks the model's consistency whenever it signals a change, and reports a
        // violation as a test failure. It is declared after the controller, so it is destroyed
        // before the model it watches.
        QAbstractItemModelTester tester(home.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        home.initState();
        QTRY_COMPARE(home.rows()->count(), 3);
        QCOMPARE(home.items().at(0).subtitle, QStringLiteral("Ver pessoas com essa autorização"));
        QCOMPARE(home.items().at(2).icon, QString());
        home.setMode(QStringLiteral("user"));
        // Checked with no event loop turn since setMode(), so the reply cannot have arrived yet:
        // the module rows must be dropped by the call itself.
        QCOMPARE(home.rows()->count(), 0);  // empty while the people load
        QTRY_COMPARE(home.rows()->count(), 3);
        QCOMPARE(home.items().at(0).subtitle, QStringLiteral("Administrador"));
        QCOMPARE(home.items().at(1).subtitle, QStringLiteral("Ver permissões da pessoa"));
        QCOMPARE(m_gw.requestsTo("permission/v1/list-users-by-church").size(), size_t(1));
        home.openRow(1, QStringLiteral("u-001"));
        QTRY_COMPARE(routers::Router::instance()->stack().last().location,
                     QStringLiteral("/igreja/ibe-001/manager/permissions/peoples/u-001"));
    }

    void addPersonOpensThePickedPerson() {
        PermissionsHomePageController home;
        home.setMode(QStringLiteral("user"));
        auto* router = routers::Router::instance();
        home.addPerson();
        // The picker has to be on top of the stack before the result is popped, otherwise the pop
        // would hit the permissions home instead.
        QTRY_COMPARE(router->stack().last().location, QStringLiteral("/igreja/ibe-001/manager/peoples/select"));
        People p = People::fromMap(m_fixtures.message("peoples/v1/list-by-church-without-permissions")["items"][0]);
        // Stands in for the picker: the chosen people travel back as a QList<People> inside a
        // QVariant, even when there is just one.
        router->popWithResult(QVariant::fromValue(QList<People>{p}));
        // The location ends with the id of the church person, while the record passed along
        // carries the id and name of the nested user.
        QTRY_COMPARE(router->stack().last().location, QStringLiteral("/igreja/ibe-001/manager/permissions/peoples/") + p.id);
        const PermissionItem row = router->stack().last().record.value<PermissionItem>();
        QCOMPARE(row.title, p.user.name);
        QCOMPARE(row.id, p.user.id);
    }

    void failedLoadClosesThePage() {
        // Registered before initState(), which starts the request.
        m_gw.reply("GET", "permission/v1/list-users-by-module", GatewayReply::failure("Sem acesso"));
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        QSignalSpy back(presenter::KitState::instance(), &presenter::KitState::backRequested);
        QSignalSpy home(presenter::KitState::instance(), &presenter::KitState::navigateRequested);
        UsersByModulePageController page;
        page.setItem(QVariant::fromValue(permissionModuleRow()));
        page.initState();
        QTRY_COMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.at(0).at(1).toString(), QStringLiteral("Sem acesso"));
        // Argument 3 of the signal identifies the dialog, and handing it back reports that dialog
        // as dismissed. The sum below is read at once, so the page must react within this call.
        // Either signal is accepted, but one in total.
        presenter::ErrorSink::instance()->dialogClosed(dialogs.at(0).at(3).toInt());
        QCOMPARE(back.size() + home.size(), 1);
    }

    void administratorLoadsNothing() {
        ModulesByUserPageController page;
        // The permission value "-1" is what makes administrator() true here.
        page.setItem(QVariant::fromValue(PermissionItem::ofUser(User::fromMap(Json{{"_id", "user-ana"}, {"permission", "-1"}}))));
        QVERIFY(page.administrator());
        page.initState();
        // A request that must not happen cannot be polled for, so the event loop runs for a moment
        // to let a stray one show up.
        QTest::qWait(100);
        QCOMPARE(m_gw.requestCount(), size_t(0));
    }

    // Chips change the working copy only; undoing by hand hides the review bar; a failed save
    // keeps the sheet and the chips; a good one leaves the page and the home.
    void editSaveFailThenSucceed() {
        m_gw.reply("GET", "permission/v1/list-users-by-module", m_fixtures.reply("permission/v1/list-users-by-module"));
        UsersByModulePageController page;
        QAbstractItemModelTester tester(page.rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        page.setItem(QVariant::fromValue(permissionModuleRow()));
        page.initState();
        QTRY_COMPARE(page.rows()->count(), 3);
        QVERIFY(!page.changed());
        // Arguments are row, right and new state. Bruno must already hold Ver: otherwise Criar
        // would bring it along, clearing Criar would leave it behind, and changed() would stay
        // true after the undo.
        page.setChip(1, 1, true);  // Bruno: "Criar"
        QVERIFY(page.changed());
        QCOMPARE(page.rows()->get(1).value("create").toBool(), true);
        page.setChip(1, 1, false);
        QVERIFY(!page.changed());
        // Right 0 is Ver, so this single chip clears all of Ana's rights.
        page.setChip(0, 0, false);  // Ana loses everything
        page.openReview();
        QCOMPARE(page.review().value("removed").toInt(), 2);  // Ana, and Carla who had none
        QCOMPARE(page.review().value("unchanged").toInt(), 1);

        page.setSheetOpen(true);
        m_gw.reply("POST", "permission/v1/update-by-module", m_fixtures.reply("permission/v1/update-by-module", "refused", "POST"));
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        page.save();
        QTRY_COMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.at(0).at(1).toString(), QStringLiteral("Você não tem permissão para alterar este módulo."));
        QVERIFY(page.sheetOpen());
        QCOMPARE(page.rows()->get(0).value("read").toBool(), false);
        // The body lists all three people, not just the edited one, in the order of inSaveOrder():
        // the two removed first, then the unchanged one.
        const Json body = m_gw.lastRequest().json();
        QCOMPARE(body["users"].size(), size_t(3));
        QCOMPARE(body["users"][0]["userId"].get<std::string>(), std::string("user-ana"));  // the removed come before the unchanged
        QCOMPARE(body["users"][2]["userId"].get<std::string>(), std::string("u-001"));
        QCOMPARE(body["moduleId"].get<std::string>(), std::string("mod-events"));

        // Replaces the refusal for the second save. The edits are still in the page, so save() is
        // called again without touching a chip.
        m_gw.reply("POST", "permission/v1/update-by-module", m_fixtures.reply("permission/v1/update-by-module", "nomsg", "POST"));
        QSignalSpy closed(&page, &PermissionEditor::closeSheet);
        QSignalSpy toasts(presenter::UiFeedback::instance(), &presenter::UiFeedback::toastsChanged);
        page.save();
        QTRY_COMPARE(closed.size(), 1);
        // The page was created directly and never pushed, so the stack holds just the entries from
        // init().
        QCOMPARE(routers::Router::instance()->depth(), 1);  // never below the last entry
        QTRY_VERIFY(toasts.size() >= 1);
        QCOMPARE(presenter::UiFeedback::instance()->toasts().value(0).toMap().value("text").toString(), QStringLiteral("Permissões salvas"));
    }

    // A module the service names only on its installation (its "module" is a bare id) joins the
    // person's cards under the name the picker showed, and is sent with its own id.
    void pickedModuleKeepsItsName() {
        ModulesByUserPageController page;
        page.setItem(QVariant::fromValue(PermissionItem::ofUser(User::fromMap(Json{{"_id", "u-001"}, {"name", "Carlos"}}))));
        page.initState();
        QTRY_VERIFY(page.rows()->count() > 0);
        // New modules are appended, so the old count is also the index of the row that the pick
        // adds.
        const int before = page.rows()->count();
        auto* router = routers::Router::instance();
        page.addFromPicker();
        QTRY_VERIFY(router->stack().last().location.endsWith(QStringLiteral("/peoples/u-001/select-modules")));
        // The route alone creates no controller here, so the picker is built by hand. The two
        // controllers are never given to each other; confirm() has to deliver the choice to the
        // waiting addFromPicker() call.
        SelectModuleChurchPageController picker;
        picker.setUserId(QStringLiteral("u-001"));
        picker.callApi();
        QTRY_COMPARE(picker.rows()->count(), 1);
        const QString shown = picker.rows()->get(0).value("title").toString();
        QCOMPARE(shown, QStringLiteral("Contribuir"));
        picker.toggle(0, QStringLiteral("0"));
        QCOMPARE(picker.rows()->get(0).value("selected").toBool(), true);
        picker.confirm();
        QTRY_COMPARE(page.rows()->count(), before + 1);
        QCOMPARE(page.rows()->get(before).value("name").toString(), shown);
        QCOMPARE(page.working().last().id, QStringLiteral("mod-give"));
    }

    void pickerKeepsTicksOverThreePages() {
        m_gw.on("GET", "peoples/v1/list-by-church-without-permissions", [this](const GatewayRequest& r) {
            // Turns the record offset into a page number: skip 0 gives page 1, 30 gives page 2, 60
            // gives page 3.
            const int page = std::stoi(r.param("skip")) / 30 + 1;
            return m_fixtures.reply("peoples/v1/list-by-church-without-permissions", "page" + std::to_string(page));
        });
        SelectUserPageController picker;
        QAbstractItemModelTester tester(picker.list()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        picker.setModuleId(QStringLiteral("mod-events"));
        picker.fetchPeoples();
        QTRY_COMPARE(picker.list()->model()->count(), 30);
        // Ticks row 2 before row 0, on purpose out of list order, and row 5 twice so that it
        // cancels out. That leaves two selected.
        picker.toggle(2, QStringLiteral("ppl-w002"));
        picker.setSelected(0, QStringLiteral("ppl-w000"), true);
        picker.toggle(5, QStringLiteral("ppl-w005"));
        picker.toggle(5, QStringLiteral("ppl-w005"));
        QCOMPARE(picker.selectedCount(), 2);
        QVERIFY(picker.list()->canLoadMore());
        picker.loadMore();
        // Waits for the page to arrive before asking for the next one, so that the next offset is
        // 60. The last page brings 4 records, and being short of 30 it ends the loading.
        QTRY_COMPARE(picker.list()->model()->count(), 60);
        picker.loadMore();
        QTRY_COMPARE(picker.list()->model()->count(), 64);
        QVERIFY(!picker.list()->canLoadMore());
        // Ticks set on the first page must survive the two appends.
        QCOMPARE(picker.list()->model()->get(2).value("selected").toBool(), true);
        QCOMPARE(picker.list()->model()->get(3).value("role").toString(), QStringLiteral("Administrador"));
        QCOMPARE(picker.list()->model()->get(4).value("role").toString(), QStringLiteral("leader"));
        QCOMPARE(m_gw.requestsTo("peoples/v1/list-by-church-without-permissions").back().param("skip"), std::string("60"));
        // The selection keeps the order of ticking, so ppl-w002 comes before ppl-w000.
        QCOMPARE(picker.selected().at(0).id, QStringLiteral("ppl-w002"));
        QCOMPARE(picker.selected().at(1).id, QStringLiteral("ppl-w000"));
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included here, after
// the class definition.
VELMAR_TEST_MAIN(TestPermissionPages)
#include "tst_permission_pages.moc"
