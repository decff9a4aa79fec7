/*
 * Calls the people controllers and their rule functions directly and checks what comes out of
 * them: requests at a test gateway, toasts, error dialogs and moves on the route stack. init()
 * opens the people list before each case, so a page pushed on top of it makes the router depth 2,
 * and later depth checks build on that. The network cases set a reply, call the controller, wait
 * with QTRY_ macros for an effect the user would see, and then read the last request. Router,
 * toasts, dialogs, loading count and current church are shared state outside the controllers, so
 * the order of steps inside a case matters.
 */
#include "tests/support/test_support.h"

#include "tests/dashboard/features/people/people_page_test.h"
#include "tests/support/sample_service.h"
#include "dashboard/features/people/commemorative_dates_page_controller.h"
#include "core/shared/configs/globals.h"
#include "core/shared/presenter/kit_state.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/presenter/ui_feedback.h"
#include "dashboard/features/people/form_editor.h"
#include "dashboard/features/people/people_import_pages.h"
#include "dashboard/features/people/people_record_sheet.h"
#include "dashboard/settings/routers/router.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QUrlQuery>

using namespace velmar;
using namespace velmar::people;
using velmar::test::GatewayReply;

namespace {
// Bottom entry of the route stack in these cases; the other routes are built by appending to it,
// such as "/form" or "/import".
const QString kRecordsPeoplePath = test::PeoplePageTest::kPeopleListPath;

// Toast texts in the order UiFeedback holds them. Callers take last() as the newest toast, and
// last() needs a list that is not empty.
QStringList recordsPagesToasts() {
    QStringList out;
    for (const QVariant& t : presenter::UiFeedback::instance()->toasts()) out << t.toMap().value("text").toString();
    return out;
}

// Stack locations from the bottom up, so one comparison covers both the depth and the page on top.
QStringList recordsPagesLocations() {
    QStringList out;
    for (const auto& e : routers::Router::instance()->stack()) out << e.location;
    return out;
}

// Copies the named fields out of the mandatory and optional catalogues, in the order of the
// arguments. A name found in neither list adds nothing and raises no error, so a typing mistake
// here shows up as a shorter section.
FormSectionModel recordsSection(const QString& title, std::initializer_list<const char*> variables) {
    FormSectionModel s{title, QStringLiteral("d"), {}};
    for (const char* v : variables)
        for (const auto* list : {&mandatoryFields(), &optionalFields()})
            for (const FormFieldModel& f : *list)
                if (f.variable == QLatin1String(v)) s.fields << f;
    return s;
}

QStringList recordsTitles(const QList<FormSectionModel>& sections) {
    QStringList out;
    for (const auto& s : sections) out << s.title;
    return out;
}

// A person linked to a church, with values the formatting checks rely on: a lower-case first
// letter in the name and a document number of bare digits. Gender, tags and registration number
// are left out so that the handling of absent values can be checked.
People recordsLink(Json extra = Json::object()) {
    Json p{{"_id", "ppl-5"}, {"status", "accepted"}, {"role", "visitor"}, {"approvalCode", "918273"},
           {"user", {{"_id", "u-5"}, {"name", "ana Souza"}, {"documentNumber", "52998224725"}, {"documentType", "cpf"},
                     {"phone", "+5511988887777"}, {"maritalStatus", "married"}, {"birthday", "1990-05-10T12:00:00Z"}}},
           {"church", {{"_id", "ibe-001"}, {"name", "IBE"}}}, {"_createdDate", "2026-03-01T12:00:00Z"}};
    // Keys in extra replace whole top-level values. Passing "user" would drop the name, document
    // and phone above instead of merging with them.
    for (auto it = extra.begin(); it != extra.end(); ++it) p[it.key()] = it.value();
    return People::fromMap(p);
}

// Returns the first row with this label, whichever section holds it. An empty map means the row
// does not exist, which differs from a row whose value is "-".
QVariantMap recordsSheetRow(const QVariantList& sections, const QString& label) {
    for (const QVariant& s : sections)
        for (const QVariant& r : s.toMap().value("rows").toList())
            if (r.toMap().value("label") == label) return r.toMap();
    return {};
}

// One page of a people list. recordsPeoplePage(30, 3, "p1-") yields ids "p1-0" to "p1-29" with
// totalPages 3 and totalCount 90. A different prefix per page keeps the ids apart once the pages
// are joined.
Json recordsPeoplePage(int count, int totalPages, const std::string& prefix) {
    Json items = Json::array();
    for (int i = 0; i < count; ++i)
        items.push_back({{"_id", prefix + std::to_string(i)}, {"status", "accepted"}, {"role", "member"},
                         {"user", {{"_id", "u" + std::to_string(i)}, {"name", prefix}}}, {"church", "ibe-001"}});
    return {{"items", items}, {"totalPages", totalPages}, {"totalCount", count * totalPages}};
}
}  // namespace

// The form editor, the import and its results, the record sheet, the addresses, the card and
// the commemorations against the test gateway.
class TestPeopleRecordsPages : public QObject, private test::PeoplePageTest {
    Q_OBJECT
private slots:
    // Runs once for the whole class, while init() runs again before each test function and each
    // data row.
    void initTestCase() { m_service.start(test::SampleService::Replies::Sample); }
    void init() {
        // When this check fails Qt Test skips the test body, so no case runs without the list open
        // beneath it.
        QVERIFY(openPeopleList());
    }

    // The target index is counted while the moved item is still in its place. In a list of three,
    // 0 to 3 means after the last item, and 0 to 2 lands at index 1, because taking A out shifts B
    // and C down by one. A source index past the end leaves the list as it was.
    void reorderCountsBeforeTheMove_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("first to the end") << 0 << 3 << QStringList{"B", "C", "A"};
        QTest::newRow("last to the top") << 2 << 0 << QStringList{"C", "A", "B"};
        QTest::newRow("one down") << 0 << 2 << QStringList{"B", "A", "C"};
        QTest::newRow("out of range") << 5 << 0 << QStringList{"A", "B", "C"};
    }
    void reorderCountsBeforeTheMove() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, order);
        // Sections without fields are enough, as the order is judged by the titles alone.
        QList<FormSectionModel> sections{recordsSection("A", {}), recordsSection("B", {}), recordsSection("C", {})};
        form_rules::reorder(sections, from, to);
        QCOMPARE(recordsTitles(sections), order);
    }

    // An empty problem text means the section can be saved. The default title is refused on an
    // exact match, so "Nova Seção " with one trailing blank passes, while a title made up of
    // blanks counts as missing.
    void sectionChecks_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("withFields");
        QTest::addColumn<QString>("problem");
        QTest::newRow("new title") << "Nova Seção" << true << "Por favor, defina um título personalizado para a seção.";
        QTest::newRow("blanks") << "   " << true << "Por favor, defina um título personalizado para a seção.";
        QTest::newRow("new title and a blank") << "Nova Seção " << true << "";
        QTest::newRow("no fields") << "Contato" << false << "Adicione pelo menos um campo à seção antes de salvar.";
        QTest::newRow("valid") << "Contato" << true << "";
    }
    void sectionChecks() {
        QFETCH(QString, title);
        QFETCH(bool, withFields);
        QFETCH(QString, problem);
        const FormSectionModel s = withFields ? recordsSection(title, {"name"}) : recordsSection(title, {});
        QCOMPARE(form_rules::sectionSaveProblem(s.title, s.fields), problem);
        // The yes-or-no check has to agree with the message check in each row, or the form could
        // refuse a section without a reason to show.
        QCOMPARE(form_rules::sectionIsInvalid(s), !problem.isEmpty());
    }

    void mandatoryFieldsAndPicker() {
        QList<FormSectionModel> sections{recordsSection("Dados", {"birthday", "name", "email", "phone"}),
                                         recordsSection("Conta", {"documentNumber", "role", "gender"})};
        QVERIFY(!form_rules::allMandatoryFieldsAdded(sections));  // no password
        // Borrows the helper just to fetch the password field from the catalogue; the section
        // title "x" is thrown away.
        sections[1].fields << recordsSection("x", {"password"}).fields;
        QVERIFY(form_rules::allMandatoryFieldsAdded(sections));
        // Leaving out index 0 gives the second section's variables in field order, including the
        // password added a moment ago.
        QCOMPARE(form_rules::usedFieldsExcept(sections, 0), (QStringList{"documentNumber", "role", "gender", "password"}));

        // The second section's screen offers nothing used by the first or by itself.
        EditSectionScreenController screen;
        // The screen takes a section as a QVariantMap, so the model is converted through its JSON
        // form first.
        screen.setSection(json::toVariant(sections[1].toMap()).toMap());
        // Covers the four fields of the first section. The screen leaves out its own section's
        // fields by itself, which is why index 1 is excluded here.
        screen.setProperty("usedElsewhere", form_rules::usedFieldsExcept(sections, 1));
        const QVariantMap lists = screen.pickerLists();
        QVERIFY(lists.value("mandatory").toList().isEmpty());
        QCOMPARE(lists.value("optional").toList().size(), 9);
        QCOMPARE(lists.value("optional").toList().first().toMap().value("variable").toString(), QStringLiteral("bloodType"));
        // Taken out of its section, a field is offered again.
        screen.removeField(0);
        QCOMPARE(screen.pickerLists().value("mandatory").toList().first().toMap().value("variable").toString(),
                 QStringLiteral("documentNumber"));
        // Removing index 0 took out documentNumber and left role, gender and password, so the
        // count stays at 3 instead of rising to 4.
        screen.addField("gender");  // already in the section: once only
        QCOMPARE(screen.sectionFields().size(), 3);
    }

    // The edit screen works on its own copy of a section. Nothing reaches the list until the value
    // returned by onSave() is handed to putSection().
    void sectionScreenHandsBackWhatWasTyped() {
        FormNewsPeoplesPageController list;
        list.loadInitialJson();
        QCOMPARE(list.count(), 0);  // a church without settings
        // Attached while the list is still empty, so the signals of the later insertion and
        // replacement are checked for consistency too.
        QAbstractItemModelTester tester(list.sections(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        list.addSection();
        EditSectionScreenController screen;
        // If addSection() had produced no row, the screen would get an empty map and the title
        // check below would fail, without at(0) being called on an empty list.
        screen.setSection(list.sections()->get(0).isEmpty() ? QVariantMap{} :
                          json::toVariant(list.working().at(0).toMap()).toMap());
        QCOMPARE(screen.property("title").toString(), QStringLiteral("Nova Seção"));
        screen.addField("name");
        // An invalid QVariant is the sign of a refused save; the reason appears as a toast.
        QVERIFY(!screen.onSave().isValid());
        QCOMPARE(recordsPagesToasts().last(), QStringLiteral("Por favor, defina um título personalizado para a seção."));
        // Left without saving: the list's section keeps its empty field list.
        QVERIFY(list.working().at(0).fields.isEmpty());
        // The surrounding blanks are kept on purpose in the expectation below: the title comes
        // back as typed, not trimmed.
        screen.setProperty("title", " Contato ");
        const QVariant saved = screen.onSave();
        QVERIFY(list.putSection(0, saved));
        QCOMPARE(list.working().at(0).title, QStringLiteral(" Contato "));
        QCOMPARE(list.working().at(0).fields.at(0).variable, QStringLiteral("name"));
    }

    // Takes one page object through a refused, a failed and a successful save, so edits that got
    // lost on the way would show in the last request.
    void formSaveSendsTheSectionsAsTextsInOrder() {
        ChurchSettings settings;
        settings.membershipFormSettings = QList<FormSectionModel>{
            recordsSection("Pessoais", {"birthday", "name", "email", "password"}),
            recordsSection("Contato", {"phone", "documentNumber", "role"})};
        Church church("ibe-001", "ibe", "IBE", std::nullopt);
        church.settings = settings;
        // Has to come before loadInitialJson(), which fills the page's sections from the current
        // church.
        churchSM()->setCurrent(church);
        FormNewsPeoplesPageController page;
        page.loadInitialJson();
        QCOMPARE(recordsTitles(page.working()), (QStringList{"Pessoais", "Contato"}));
        // With two sections, target 2 means the end, so "Pessoais" moves behind "Contato". The new
        // section then lands at index 2 with the default title and no fields, which makes the form
        // invalid.
        page.onReorder(0, 2);
        page.addSection();
        page.onSaveForm();
        QCOMPARE(recordsPagesToasts().last(), QStringLiteral("Existem seções inválidas. Verifique se todas as seções têm "
                                                             "título personalizado e campos adicionados."));
        page.removeSection(2);
        // The check for invalid sections comes before any network call, so the gateway must not
        // have seen an update so far.
        QCOMPARE(m_gw.requestsTo("/_functions/church/v1/update").size(), size_t(0));

        // A failed save keeps the page and its edits.
        m_gw.reply("PUT", "church/v1/update", GatewayReply::failure("Sem permissão"));
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        auto* router = routers::Router::instance();
        // Puts the form's route on the stack so that an unwanted exit would show as a change in
        // depth.
        router->push(kRecordsPeoplePath + "/form");
        QTRY_COMPARE(router->depth(), 2);
        page.onSaveForm();
        QTRY_COMPARE(dialogs.size(), 1);
        // The argument at index 3 identifies the dialog to dialogClosed(). It is closed before the
        // depth is checked because leaving the page could be tied to that moment.
        presenter::ErrorSink::instance()->dialogClosed(dialogs.at(0).at(3).toInt());
        // Something that should not happen cannot be waited for with QTRY_, so the event loop gets
        // 50 ms in which a wrong navigation could take place.
        QTest::qWait(50);
        QCOMPARE(router->depth(), 2);
        QCOMPARE(recordsTitles(page.working()), (QStringList{"Contato", "Pessoais"}));

        // Replaces the failure reply set above; the page itself is not reloaded, so this save
        // sends the edits that survived.
        m_gw.reply("PUT", "church/v1/update", m_fixtures.reply("church/v1/update", {}, "PUT"));
        page.onSaveForm();
        QTRY_COMPARE(recordsPagesToasts().contains(QStringLiteral("Configurações atualizadas")), true);
        const Json body = m_gw.lastRequest().json();
        const Json texts = body["membershipFormSettings"];
        QCOMPARE(texts.size(), size_t(2));
        // Each section travels as a JSON text inside the array, not as a nested object, and so has
        // to be parsed a second time.
        QVERIFY(texts[0].is_string());
        const Json first = Json::parse(texts[0].get<std::string>());
        QVERIFY(first["title"] == Json("Contato"));
        QVERIFY(first["fields"][0]["variable"] == Json("phone"));
        QVERIFY(Json::parse(texts[1].get<std::string>())["title"] == Json("Pessoais"));
        // Zero after a failed and a successful save shows that whatever raised the loading count
        // was taken back on both paths.
        QCOMPARE(presenter::UiFeedback::instance()->loadingCount(), 0);
    }

    // Covers an import without a file, one the server refuses and one that succeeds, all with the
    // same page object.
    void importNeedsAFileAndKeepsThePageOnRefusal() {
        auto* router = routers::Router::instance();
        router->push(kRecordsPeoplePath + "/import");
        QTRY_COMPARE(router->depth(), 2);
        ImportPeoplePageController page;
        QVERIFY(page.property("allowInvalidData").toBool());
        QVERIFY(page.property("generateNewMemberNumber").toBool());
        // An address made of blanks counts as no file: the import stops with a toast and sends
        // nothing.
        page.onUploaded({"   "});
        page.importPeople();
        QCOMPARE(recordsPagesToasts().last(), QStringLiteral("Por favor, selecione um arquivo para prosseguir."));
        QCOMPARE(m_gw.requestsTo("/_functions/peoples/v1/import").size(), size_t(0));

        page.onUploaded({});  // an empty list keeps the address
        // With several addresses the first one is used.
        page.onUploaded({"https://files/p.xlsx", "https://files/q.xlsx"});
        QCOMPARE(page.fileUrl(), QStringLiteral("https://files/p.xlsx"));
        // Both switches start as true, so turning them off shows that the request carries the
        // page's values and not fixed defaults.
        page.setProperty("allowInvalidData", false);
        page.setProperty("generateNewMemberNumber", false);
        m_gw.reply("POST", "peoples/v1/import", m_fixtures.reply("peoples/v1/import", "refused", "POST"));
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        page.importPeople();
        QTRY_COMPARE(dialogs.size(), 1);
        // Index 1 of the signal's arguments holds the message shown in the dialog.
        QCOMPARE(dialogs.at(0).at(1).toString(), QStringLiteral("A planilha não segue o modelo de importação."));
        QCOMPARE(router->depth(), 2);
        const std::string sent = m_gw.lastRequest().body;
        // Compared as raw text, so the order of the keys and the unquoted false values count as
        // well, which a comparison of parsed JSON could miss.
        const std::string expected =
            "{\"church\":\"ibe-001\",\"fileUrl\":\"https://files/p.xlsx\",\"allowInvalidData\":false,"
            "\"generateNewMemberNumber\":false}";
        QCOMPARE(QString::fromStdString(sent), QString::fromStdString(expected));

        m_gw.reply("POST", "peoples/v1/import", m_fixtures.reply("peoples/v1/import", {}, "POST"));
        page.importPeople();
        // The results page takes the place of the import page. The stack still has two entries,
        // and going back from the results leads to the list.
        QTRY_COMPARE(recordsPagesLocations(), (QStringList{kRecordsPeoplePath, kRecordsPeoplePath + "/import/results"}));
        // The result is passed along in the route's record as a QVariant and read back by its
        // type.
        const QVariant passed = router->stack().last().record;
        QCOMPARE(passed.value<PeopleImportsResultEntity>().totalError, 1);
        QCOMPARE(presenter::UiFeedback::instance()->loadingCount(), 0);
    }

    void resultsShowTheLinesAsSent() {
        ResultImportPeoplePageController page;
        QAbstractItemModelTester tester(page.errorLines(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The total of 9 disagrees with the list lengths on purpose. The empty object in errorList
        // stands for a line without number or message, shown as "Linha 0" with an empty message.
        const auto result = PeopleImportsResultEntity::fromMap(
            {{"totalFilledLines", 9}, {"totalSuccess", 0}, {"successList", Json::array()},
             {"incompleteList", Json::array({{{"line", 4}, {"message", "Sem CEP"}}})}, {"errorList", Json::array({Json::object()})}});
        page.setRecord(QVariant::fromValue(result));
        QCOMPARE(page.totals().at(0).toMap().value("value").toString(), QStringLiteral("9"));  // not the lists' lengths
        QCOMPARE(page.successLines()->rowCount(), 0);
        QCOMPARE(page.incompleteLines()->get(0).value("title").toString(), QStringLiteral("Linha 4"));
        QCOMPARE(page.errorLines()->get(0).value("title").toString(), QStringLiteral("Linha 0"));
        QCOMPARE(page.errorLines()->get(0).value("message").toString(), QString());
        // A record of another type clears the lines of the previous result instead of leaving them
        // on the page.
        page.setRecord(QVariant(QStringLiteral("outra coisa")));
        QCOMPARE(page.errorLines()->rowCount(), 0);
    }

    void recordSheetRows() {
        const People p = recordsLink({{"tags", {"louvor", "jovens"}}, {"status", "accepted"}, {"role", "pastor"}});
        // The flag says whether the sections are for the shared picture; false asks for the
        // on-screen sheet.
        const QVariantList screen = recordSheetSections(p, false);
        QCOMPARE(recordsSheetRow(screen, "Documento").value("value").toString(), QStringLiteral("529.982.247-25"));
        QCOMPARE(recordsSheetRow(screen, "Tipo de Documento").value("value").toString(), QStringLiteral("CPF"));
        QCOMPARE(recordsSheetRow(screen, "Estado Civil").value("value").toString(), QStringLiteral("Casado(a)"));
        // A missing gender keeps its row and shows "-".
        QCOMPARE(recordsSheetRow(screen, "Gênero").value("value").toString(), QStringLiteral("-"));
        QCOMPARE(recordsSheetRow(screen, "Status").value("value").toString(), QStringLiteral("Ativo"));
        QCOMPARE(recordsSheetRow(screen, "Função").value("value").toString(), QStringLiteral("pastor"));
        QCOMPARE(recordsSheetRow(screen, "Número de Registro").value("value").toString(), QStringLiteral("-"));
        QCOMPARE(recordsSheetRow(screen, "Tags").value("value").toString(), QStringLiteral("louvor, jovens"));
        QCOMPARE(recordsSheetRow(screen, "Código de Aprovação").value("value").toString(), QStringLiteral("918273"));
        // The shared picture never carries the security code.
        const QVariantList shared = recordSheetSections(p, true);
        // An empty map means the row itself is gone, not just that its value is hidden.
        QVERIFY(recordsSheetRow(shared, "Código de Aprovação").isEmpty());
        QCOMPARE(recordsSheetRow(shared, "ID").value("value").toString(), QStringLiteral("ppl-5"));
        // A person without tags gets no Tags row at all, unlike gender or registration number,
        // which fall back to "-".
        QVERIFY(recordsSheetRow(recordSheetSections(recordsLink(), false), "Tags").isEmpty());

        PeopleDetailsPageController page;
        page.setRecord(QVariant::fromValue(p));
        // The name is stored as "ana Souza", so the initial has to be turned into upper case.
        QCOMPARE(page.initial(), QStringLiteral("A"));
        page.copyRow("Telefone", "+5511988887777");
        QCOMPARE(recordsPagesToasts().last(), QStringLiteral("Telefone copiado para a área de transferência"));
    }

    void addressesLoadOnePageOrClose() {
        auto* router = routers::Router::instance();
        router->push(kRecordsPeoplePath + "/detalhes/ppl-5/address", QVariant::fromValue(recordsLink()));
        QTRY_COMPARE(router->depth(), 2);
        AddressByPeopleInChurchPageController page;
        QAbstractItemModelTester tester(page.addresses(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The person has to be set before initState(), because the request takes its id from there
        // (id=ppl-5).
        page.setRecord(QVariant::fromValue(recordsLink()));
        page.initState();
        QTRY_VERIFY(page.loaded());
        const test::GatewayRequest req = m_gw.lastRequest();
        QCOMPARE(QString::fromStdString(req.path), QStringLiteral("/_functions/address/v1/list-by-people"));
        // The query is compared as one string, so the order of its parameters counts. It asks for
        // a single page of up to 60 entries from the start.
        QCOMPARE(QString::fromStdString(req.query), QStringLiteral("origin=app&id=ppl-5&skip=0&limit=60"));
        QVERIFY(page.addresses()->rowCount() >= 2);
        QCOMPARE(page.addresses()->get(0).value("nickname").toString(), QStringLiteral("Casa"));
        QCOMPARE(page.addresses()->get(0).value("basic").toString(), QStringLiteral("Avenida Paulista, 1578"));
        // addressAt() hands out the full Address, coordinates included, and not just the texts of
        // the row.
        QVERIFY(page.addressAt(0).value<Address>().latitude.has_value());

        m_gw.reply("GET", "address/v1/list-by-people", GatewayReply::failure("Pessoa não encontrada"));
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        // A new controller, since the first one is already loaded and could not show that a
        // failure leaves loaded() false.
        AddressByPeopleInChurchPageController failing;
        failing.setRecord(QVariant::fromValue(recordsLink()));
        failing.initState();
        QTRY_COMPARE(dialogs.size(), 1);
        QVERIFY(!failing.loaded());
        // Both spies start after the failure and before the dialog is closed, so they count just
        // what closing it causes.
        QSignalSpy back(presenter::KitState::instance(), &presenter::KitState::backRequested);
        QSignalSpy home(presenter::KitState::instance(), &presenter::KitState::navigateRequested);
        presenter::ErrorSink::instance()->dialogClosed(dialogs.at(0).at(3).toInt());
        // Leaving may go back or go home. Either is accepted, but exactly one of them has to
        // happen, once.
        QCOMPARE(back.size() + home.size(), 1);
    }

    void addressSheetRowsAndMap() {
        Address a = Address::fromMap({{"postalCode", "01.310-100"}, {"road", "Av. Paulista"}, {"number", "1578"},
                                      {"city", "São Paulo"}, {"state", "SP"}, {"country", "Brasil"},
                                      {"latitude", "-23.56"}, {"longitude", "-46.65"}});
        const QVariantList rows = addressDetailRows(a);
        // The number of rows is not tied to what is filled in: eight values are given and twelve
        // rows come back. An empty one reads "Não Informado" with hasValue false.
        QCOMPARE(rows.size(), 12);
        QCOMPARE(rows.at(5).toMap().value("label").toString(), QStringLiteral("Complemento"));
        QCOMPARE(rows.at(5).toMap().value("value").toString(), QStringLiteral("Não Informado"));
        QVERIFY(!rows.at(5).toMap().value("hasValue").toBool());
        QVERIFY(mapLinkFor(a).endsWith("/maps/@-23.56,-46.65,18.29z"));
        // A blank latitude counts as no coordinates, so the link changes from a map position to a
        // search by address text.
        a.latitude = QStringLiteral("  ");
        const QString place = mapLinkFor(a);
        // The text must be percent-encoded as UTF-8: "ã" becomes %C3%A3 and no raw blank remains.
        // The link is printed when the check fails.
        QVERIFY2(place.contains("/maps/place/") && !place.contains(' ') && place.contains("S%C3%A3o"), qPrintable(place));
    }

    void membershipCard() {
        Church church("ibe-001", "ibe", "Igreja Batista Esperança", std::nullopt);
        church.linkUrl = QStringLiteral("https://velmar.app/ibe");
        churchSM()->setCurrent(church);
        MembershipPageController page;
        page.setRecord(QVariant::fromValue(recordsLink()));
        // Built from the current church's linkUrl, a fixed path and the id of the person in the
        // record.
        QCOMPARE(page.verificationUrl(), QStringLiteral("https://velmar.app/ibe/verificacao/pessoa/ppl-5"));
        const QVariantMap card = page.card();
        QCOMPARE(card.value("role").toString(), QStringLiteral("Visitante"));
        QCOMPARE(card.value("churchInitial").toString(), QStringLiteral("I"));
        QCOMPARE(card.value("initial").toString(), QStringLiteral("A"));
        // A missing registration number is an empty string on the card, while the record sheet
        // shows "-" for it.
        QCOMPARE(card.value("registration").toString(), QString());
        // Stays empty although the record has a creation date, so that date is not used as a
        // substitute.
        QCOMPARE(card.value("memberSince").toString(), QString());
        QCOMPARE(card.value("document").toString(), QStringLiteral("529.982.247-25"));
    }

    void commemorationsChoiceAndPaging() {
        // Answers by the requested offset. The first reply announces 3 pages and the one for skip
        // 30 announces 1, so after 60 rows the list has nothing more to load: the totals of the
        // latest reply decide.
        m_gw.on("POST", "peoples/v1/list-by-church", [](const test::GatewayRequest& r) {
            const Json body = r.json();
            const bool second = body["skip"] == 30;
            return GatewayReply::envelope(recordsPeoplePage(30, second ? 1 : 3, second ? "p2-" : "p1-"));
        });
        CommemorativeDatesPageController page;
        QAbstractItemModelTester tester(page.list()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Without any choice by the user, the first request asks for birthdays on today's day and
        // month.
        page.initState();
        QTRY_VERIFY(page.list()->loaded());
        Json body = m_gw.lastRequest().json();
        QVERIFY(body["commemorativeDateTypes"] == Json::array({"birthday"}));
        QVERIFY(body["dateDay"] == Json(QDate::currentDate().day()));
        QVERIFY(body["dateMonth"] == Json(QDate::currentDate().month()));
        QVERIFY(page.list()->canLoadMore());  // 30 of 3 pages
        page.list()->loadMore();
        QTRY_COMPARE(page.list()->model()->rowCount(), 60);
        // The offset of the next page equals the 30 rows already loaded.
        QVERIFY(m_gw.lastRequest().json()["skip"] == Json(30));
        QTRY_VERIFY(!page.list()->canLoadMore());  // the last page

        page.onDateTypeChanged(true, "marriageDate");
        // The date is accepted in ISO form here and as "15/06/2026" in the next case; the day line
        // shows it day first.
        page.onDateSelected("2026-02-27");
        QVERIFY(page.filtersChanged());
        QCOMPARE(page.dayLine(), QStringLiteral("Dia 27/02/2026"));
        page.onDateTypeChanged(false, "birthday");
        page.onDateTypeChanged(false, "marriageDate");  // the last one stays
        QCOMPARE(recordsPagesToasts().last(), QStringLiteral("Você deve selecionar ao menos um tipo de data."));
        QCOMPARE(page.selectedTypes(), QStringList{"marriageDate"});
        // birthday was removed and is now added again, so it goes behind marriageDate. The request
        // below lists the types in that order.
        page.onDateTypeChanged(true, "birthday");
        // Applying the choice resets filtersChanged() and starts the list over at skip 0, although
        // 60 rows were loaded before.
        page.applyFilters();
        QVERIFY(!page.filtersChanged());
        QTRY_VERIFY(m_gw.lastRequest().json()["dateMonth"] == Json(2));
        body = m_gw.lastRequest().json();
        QVERIFY(body["commemorativeDateTypes"] == Json::array({"marriageDate", "birthday"}));
        QVERIFY(body["dateDay"] == Json(27));
        QVERIFY(body["skip"] == Json(0));
    }

    // "Aplicar" during a request: the older reply never lands over the newer choice.
    void newerChoiceSupersedesTheRequestInFlight() {
        // The older request is answered after 400 ms with three "old-" rows, the newer one at once
        // with a single "new-" row, so the replies arrive in reverse order.
        m_gw.on("POST", "peoples/v1/list-by-church", [](const test::GatewayRequest& r) {
            const bool old = r.json()["dateDay"] != 15;
            return GatewayReply::delayed(GatewayReply::envelope(recordsPeoplePage(old ? 3 : 1, 1, old ? "old-" : "new-")),
                                         old ? 400 : 0);
        });
        CommemorativeDatesPageController page;
        page.initState();
        page.onDateSelected("15/06/2026");
        page.applyFilters();
        QTRY_VERIFY(page.list()->loaded());
        // Longer than the 400 ms delay, so the older reply has had its time to arrive before the
        // rows are counted.
        QTest::qWait(600);
        QCOMPARE(page.list()->model()->rowCount(), 1);
        QCOMPARE(page.list()->model()->get(0).value("id").toString(), QStringLiteral("new-0"));
    }
};

// The Q_OBJECT class is defined in this source file, so the moc output has to be included here,
// after the class.
VELMAR_TEST_MAIN(TestPeopleRecordsPages)
#include "tst_people_records_pages.moc"
