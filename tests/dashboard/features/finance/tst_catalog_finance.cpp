/*
 * Checks the category and cost-centre lists together with the forms that create, edit and delete
 * their records. A scripted gateway serves the data, and a recording navigator logs each push or
 * pop and hands back queued answers as page results. The list controllers apply those results to
 * the rows they already hold: an edited record replaces its row, a new one goes first and a
 * deleted one leaves. The form controllers are tested from the other side, by the request they
 * send and the result they pop with. Answers and signal spies must be in place before the action
 * that uses them.
 */
#include "tests/support/test_support.h"

#include "tests/dashboard/features/finance/finance_test_setup.h"

#include "dashboard/features/finance/catalog_finance_controllers.h"
#include "core/shared/presenter/state/error_sink.h"
#include "tests/support/recording_navigator.h"
#include "tests/support/sample_service.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace velmar;
using namespace velmar::finance;
using velmar::test::GatewayReply;
using velmar::test::GatewayRequest;

namespace {
// The colour is left empty, which the form tests rely on to see the fallback colour.
Json catalogCategory(int n, const std::string& type, bool system = false) {
    return Json{{"_id", "cat-" + std::to_string(n)}, {"name", "Categoria " + std::to_string(n)}, {"type", type},
                {"icon", "Icons.savings_outlined"}, {"color", ""}, {"system", system}};
}
// The kind cycles with the index: 0 gives "INCOME", 1 "expense" and 2 "other". Nine items
// therefore hold three of each, with cat-1, cat-4 and cat-7 as the expenses, and cat-1 is the
// single system category. The row positions used in the tests below follow from this.
GatewayReply catalogCategoryPage(const GatewayRequest& r, int total, int totalPages) {
    const int skip = std::stoi(r.param("skip"));
    const int limit = std::stoi(r.param("limit"));
    Json items = Json::array();
    for (int i = skip; i < std::min(total, skip + limit); ++i)
        items.push_back(catalogCategory(i, i % 3 == 0 ? "INCOME" : (i % 3 == 1 ? "expense" : "other"), i == 1));
    return GatewayReply::envelope(Json{{"items", items}, {"totalCount", total}, {"totalPages", totalPages}});
}
Json catalogCostCenter(int n) {
    return Json{{"_id", "cc-" + std::to_string(n)}, {"title", "Centro " + std::to_string(n)}, {"church", "ibe-001"}};
}
}  // namespace

// Categories and cost centres: their lists (paging, chips, edits in place) and their forms.
class TestCatalogFinance : public test::FinanceTestCase {
    Q_OBJECT
private slots:
    void categoriesPageBy75_data() {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("totalPages");
        QTest::addColumn<bool>("more");
        // Both cases start with a full page of 75; the page total alone decides whether another is
        // offered.
        QTest::newRow("75 in one page") << 75 << 1 << false;
        QTest::newRow("75 of two pages") << 150 << 2 << true;
    }
    void categoriesPageBy75() {
        QFETCH(int, total);
        QFETCH(int, totalPages);
        QFETCH(bool, more);
        m_gw.on("GET", "finance/v1/category/list",
                [=](const GatewayRequest& r) { return catalogCategoryPage(r, total, totalPages); });
        CategoriesFinanceHomeController c;
        QAbstractItemModelTester tester(c.shown());
        c.initState();
        QTRY_VERIFY(c.list()->loaded());
        QCOMPARE(c.list()->canLoadMore(), more);
        // The kind goes out as the text "null": one list is fetched for all kinds, and the chips
        // narrow it locally.
        QCOMPARE(m_gw.lastRequest().param("type"), std::string("null"));
        QCOMPARE(m_gw.lastRequest().param("limit"), std::string("75"));
        if (!more) return;
        // Asks for the second page, which adds items 75 to 149 to the rows already there.
        c.list()->fetchMore();
        QTRY_COMPARE(c.list()->model()->count(), 150);
        QCOMPARE(m_gw.lastRequest().param("skip"), std::string("75"));
        QVERIFY(!c.list()->canLoadMore());  // the second page ends it, full as it is
    }

    void chipsStartOnIncomeAndARefreshShowsAll() {
        m_gw.on("GET", "finance/v1/category/list", [](const GatewayRequest& r) { return catalogCategoryPage(r, 9, 1); });
        CategoriesFinanceHomeController c;
        c.initState();
        QTRY_VERIFY(c.list()->loaded());
        QCOMPARE(c.selectedFilter(), QStringLiteral("Receitas"));
        QCOMPARE(c.shown()->count(), 3);  // "INCOME" in capitals counts
        c.setSelectedFilter("Despesas");
        QCOMPARE(c.shown()->count(), 3);
        // The chip falls back to "Todas" within the call itself, before the reply, so the next
        // check needs no polling.
        c.refresh();
        QCOMPARE(c.selectedFilter(), QStringLiteral("Todas"));
        // One request from initState and one from refresh: changing the chip in between sent none.
        QTRY_COMPARE(m_gw.requestsTo("finance/v1/category/list").size(), size_t(2));
        QCOMPARE(c.shown()->count(), 9);  // the other kind only here
        // The text follows the chosen chip and is available even while rows are shown.
        QCOMPARE(c.emptyText(), QStringLiteral("Ainda não há categorias financeiras. Cadastre uma para começar."));
        QCOMPARE(categoriesEmptyText("Despesas"),
                 QStringLiteral("Ainda não há categorias de saídas. Cadastre uma para começar."));
    }

    void aSystemCategoryOpensNothingAndAnEditStaysInPlace() {
        m_gw.on("GET", "finance/v1/category/list", [](const GatewayRequest& r) { return catalogCategoryPage(r, 9, 1); });
        CategoriesFinanceHomeController c;
        c.initState();
        QTRY_VERIFY(c.list()->loaded());
        c.setSelectedFilter("Despesas");
        test::RecordingNavigator nav;
        c.openShown(0);  // cat-1, a system one
        // A push that must not happen cannot be polled for, so the event loop runs briefly before
        // the log is checked.
        QTest::qWait(20);
        QVERIFY(nav.calls.isEmpty());
        // Keeps the id cat-4 and changes the name alone, as the edit form would return it. Under
        // "Despesas" that record is shown row 1, yet it sits at row 4 of the full list, so the
        // controller has to map one position to the other.
        Json renamed = catalogCategory(4, "expense");
        renamed["name"] = "Água";
        nav.answers << QVariant::fromValue(CategoryFinanceEntity::fromMap(renamed));
        c.openShown(1);
        QTRY_COMPARE(nav.calls, QStringList{"push /igreja/ibe-001/manager/finance/category/detalhes/cat-4/edit"});
        // The navigator also logs the record handed to the route, so the form opens with the
        // entity and not just the id in its path.
        QCOMPARE(nav.records.first().value<CategoryFinanceEntity>().id, QStringLiteral("cat-4"));
        // Still at row 4: the edit replaces the row and does not move it.
        QTRY_COMPARE(c.list()->model()->get(4).value("name").toString(), QStringLiteral("Água"));
        // The edited row keeps its typed record: it opens the form again.
        c.openShown(1);
        QTRY_COMPARE(nav.calls.size(), 2);
        QCOMPARE(nav.records.last().value<CategoryFinanceEntity>().name, QStringLiteral("Água"));
        // A new income category goes first, out of sight under "Despesas".
        nav.answers << QVariant::fromValue(CategoryFinanceEntity::fromMap(catalogCategory(99, "income")));
        // The queued entity comes back as the result of the "new" page, and the controller puts it
        // at row 0 of the full list, taking it from 9 rows to 10.
        c.create();
        QTRY_COMPARE(c.list()->model()->count(), 10);
        QCOMPARE(nav.calls.last(), QStringLiteral("push /igreja/ibe-001/manager/finance/category/new"));
        QCOMPARE(c.list()->model()->get(0).value("id").toString(), QStringLiteral("cat-99"));
        QCOMPARE(c.shown()->count(), 3);
    }

    void costCentresRemoveTheDeletedOneOnly() {
        m_gw.on("GET", "finance/v1/costCenter/list", [](const GatewayRequest&) {
            Json items = Json::array();
            for (int i = 0; i < 30; ++i) items.push_back(catalogCostCenter(i));
            return GatewayReply::envelope(Json{{"items", items}, {"totalCount", 30}, {"totalPages", 1}});
        });
        CostCenterFinanceHomeController c;
        QAbstractItemModelTester tester(c.list()->model());
        c.initState();
        QTRY_VERIFY(c.list()->loaded());
        QVERIFY(!c.list()->canLoadMore());
        test::RecordingNavigator nav;
        // One answer for each open below; true is the result that reports a deletion.
        nav.answers << QVariant(true) << QVariant(true);
        c.open(29);
        // Waits for the removal to land, so that the next open works on the shortened list.
        QTRY_COMPARE(c.list()->model()->count(), 29);
        c.open(10);
        QTRY_COMPARE(c.list()->model()->count(), 28);
        QCOMPARE(nav.calls.first(), QStringLiteral("push /igreja/ibe-001/manager/finance/cost-center/detalhes/cc-29/edit"));
        QCOMPARE(nav.records.first().value<CostCenterFinanceEntity>().id, QStringLiteral("cc-29"));
        // With cc-10 gone, cc-11 moves up into row 10. The last row, 27, holds cc-28 because cc-29
        // went first, which shows that neither removal took a neighbour.
        QCOMPARE(c.list()->model()->get(10).value("id").toString(), QStringLiteral("cc-11"));
        QCOMPARE(c.list()->model()->get(27).value("id").toString(), QStringLiteral("cc-28"));
    }

    // An empty title means that the form is accepted. Names need three characters, counted without
    // trimming, so three spaces pass. A description may be empty, but once given it also needs
    // three: "ab" fails and "abc" passes.
    void formChecksInOrder_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("title");
        QTest::newRow("two letters") << "ab" << "" << "Nome inválido";
        QTest::newRow("three spaces") << "   " << "" << "";
        QTest::newRow("short description") << "Luz" << "ab" << "Descrição inválida";
        QTest::newRow("fine") << "Luz" << "abc" << "";
    }
    void formChecksInOrder() {
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, title);
        // Both validators run on the same rows, so a rule changed for one form has to be changed
        // for the other or the table split. The result converts to false when nothing is wrong;
        // otherwise its first member is the dialog title.
        const auto problem = categoryProblem({.name = name, .description = description});
        QCOMPARE(problem ? problem->first : QString(), title);
        const auto costCenter = nameAndDescriptionProblem(name, description, "m");
        QCOMPARE(costCenter ? costCenter->first : QString(), title);
    }

    void categoryBodies() {
        // An untouched form already carries an icon, a colour and a kind, while its description is
        // left out of the body rather than sent as empty text.
        const CategoryForm fresh;
        const FinanceApi::NewCategory created = newCategoryOf(fresh, "ibe-001");
        QCOMPARE(created.icon, QStringLiteral("Icons.savings_outlined"));
        QCOMPARE(created.color, QStringLiteral("#673AB7"));
        QCOMPARE(created.type, QStringLiteral("income"));
        QVERIFY(!created.description.has_value());

        Json stored = catalogCategory(3, "expense", true);
        stored["description"] = "Conta de luz";
        const CategoryFinanceEntity record = CategoryFinanceEntity::fromMap(stored);
        CategoryForm edit = categoryFormOf(record);
        // This fallback is also what editedCategory sends below, so saving a record stored without
        // a colour gives it one even if the user never picked any.
        QCOMPARE(edit.color, QStringLiteral("#FF9800"));  // an empty colour reads as orange
        edit.description.clear();
        const CategoryFinanceEntity sent = editedCategory(edit, record);
        // An optional holding an empty string is different from no value: the first erases the
        // stored text. With nothing stored and nothing typed, the last check expects no value at
        // all.
        QCOMPARE(sent.description, std::optional<QString>(QString()));  // cleared, not the old text
        QCOMPARE(sent.color, QStringLiteral("#FF9800"));
        QCOMPARE(sent.type, QStringLiteral("expense"));
        QVERIFY(sent.system);
        QCOMPARE(editedDescription("", std::nullopt), std::optional<QString>());
    }

    void systemCategoryKeepsNameButTakesIconAndKindIsFixed() {
        // Echoes the request body as the saved record, so the reply matches whatever the form
        // sent.
        m_gw.on("PUT", "finance/v1/category/update", [](const GatewayRequest& r) { return GatewayReply::envelope(r.json()); });
        CategoryFinanceCrudPageController c;
        c.setRecord(QVariant::fromValue(CategoryFinanceEntity::fromMap(catalogCategory(1, "expense", true))));
        c.initState();
        // For a system category the setters for name and kind have no effect, while icon and
        // colour still change.
        c.setName("Outro nome");
        c.setKind("income");
        // A picker closed without a choice yields an invalid variant; the real choice after it
        // must still be taken.
        c.chooseIcon(QVariant());
        c.chooseIcon(QStringLiteral("Icons.bolt"));
        c.setColor("#4caf50");
        QCOMPARE(c.name(), QStringLiteral("Categoria 1"));
        QCOMPARE(c.kind(), QStringLiteral("expense"));
        test::RecordingNavigator nav;
        c.save();
        QTRY_COMPARE(nav.calls, QStringList{"pop"});
        // The valid result matters to the list page, which updates its row from the record it gets
        // back.
        QVERIFY(nav.records.first().isValid());
        const Json sent = m_gw.lastRequest().json();
        QVERIFY(sent["icon"] == "Icons.bolt");
        // Typed in lower case above: the colour is sent in capitals.
        QVERIFY(sent["color"] == "#4CAF50");
        QVERIFY(sent["name"] == "Categoria 1");
    }

    void costCentreDeleteFalseIsAFailureAndClosesWithNothing() {
        // The envelope itself reports success and carries false as its data, so the controller has
        // to look at the value and not just at the reply's status.
        m_gw.reply("DELETE", "finance/v1/costCenter/delete", GatewayReply::envelope(false));
        CostCenterFinanceCrudPageController c;
        c.setRecord(QVariant::fromValue(CostCenterFinanceEntity::fromMap(catalogCostCenter(2))));
        c.initState();
        test::RecordingNavigator nav;
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        c.remove();
        QTRY_COMPARE(dialogs.count(), 1);
        // No pop has been made while the error dialog is still open.
        QVERIFY(nav.calls.isEmpty());
        // The id travels as a request parameter, not in a body.
        QCOMPARE(m_gw.lastRequest().param("id"), std::string("cc-2"));
    }

    void costCentreSaveRefusesAShortNameThenSends() {
        m_gw.reply("POST", "finance/v1/costCenter/insert", m_fixtures.reply("finance/v1/costCenter/insert", {}, "POST"));
        CostCenterFinanceCrudPageController c;
        c.initState();
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        test::RecordingNavigator nav;
        c.setName("ab");
        c.save();
        // No polling here: the short name is refused inside save(), before any request, as the
        // zero request count confirms.
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.first().at(1).toString(), QStringLiteral("O nome o centro de custo deve ter pelo menos 3 caracteres."));
        QCOMPARE(m_gw.requestCount(), size_t(0));
        c.setName("Jovens");
        // The same controller can save again after a refusal.
        c.save();
        QTRY_COMPARE(nav.calls, QStringList{"pop"});
        QVERIFY(nav.records.first().isValid());
        const Json sent = m_gw.lastRequest().json();
        // The form's name is sent as "title", and the church id is added without the form setting
        // it. A description never filled in goes out as null.
        QVERIFY(sent["title"] == "Jovens");
        QVERIFY(sent["church"] == "ibe-001");
        QVERIFY(sent["description"].is_null());
    }
};

VELMAR_TEST_MAIN(TestCatalogFinance)
#include "tst_catalog_finance.moc"
