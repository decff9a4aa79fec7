/*
 * Plays the person pages and the add flow through their controllers: setRecord hands a page its
 * record, setters and properties take the place of typing, and an action such as save, review or
 * invite follows. Outcomes are read from the router's stack, from the request bodies the gateway
 * kept, and from dialogs and toasts. Where the opener's result matters, a small coroutine waits on
 * pushForResult and sets a flag once the page has closed. The controllers are built by hand beside
 * the routes, so a test must push the matching route first if the action is going to pop it.
 * Replies come from the sample service unless a test sets its own.
 */
#include "tests/support/test_support.h"

#include "tests/dashboard/features/people/people_page_test.h"
#include "tests/support/sample_service.h"
#include "dashboard/features/people/add_people_flow.h"
#include "core/shared/configs/globals.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/presenter/ui_feedback.h"
#include "dashboard/features/people/people_detail_page_controller.h"
#include "dashboard/features/people/person_link_pages.h"
#include "dashboard/settings/routers/router.h"

#include <QSignalSpy>
#include <QUrlQuery>

using namespace velmar;
using namespace velmar::people;
using velmar::test::GatewayReply;

namespace {
// The list's own route. The tests append the pages under it, such as "/detalhes/ppl-9" or
// "/pending".
const QString kPagesPeoplePath = test::PeoplePageTest::kPeopleListPath;

// The person and the church are given in full here, while the save and insert replies further down
// name the person by a bare id. A name found in a result therefore came from the page and not from
// the service.
People pagesLink(const std::string& status, std::optional<std::string> code = std::nullopt) {
    Json p{{"_id", "ppl-9"}, {"status", status}, {"role", "member"},
           {"user", {{"_id", "u-9"}, {"name", "Carla Dias"}, {"phone", "+5511988887777"}, {"email", "carla@exemplo.com"}}},
           {"church", {{"_id", "ibe-001"}, {"name", "IBE"}}}, {"_createdDate", "2026-03-01T12:00:00Z"},
           {"registrationNumber", 41}, {"note", "Visita às quartas"}};
    // Without a code the key is absent; an empty string is written as an empty code.
    if (code) p["approvalCode"] = *code;
    return People::fromMap(p);
}

// Counting back from today keeps the date limits true on whatever day the tests run.
QString pagesTypedDaysAgo(int days) { return QDate::currentDate().addDays(-days).toString(QStringLiteral("dd/MM/yyyy")); }

// Lists the routes from the bottom of the stack to the top, so a comparison covers the order as
// well as the depth.
QStringList pagesLocations() {
    QStringList out;
    for (const auto& e : routers::Router::instance()->stack()) out << e.location;
    return out;
}

// Reads the toasts the shared UiFeedback holds at this moment, which may include others; the tests
// therefore look for a text instead of comparing the whole list.
QStringList pagesToasts() {
    QStringList out;
    for (const QVariant& t : presenter::UiFeedback::instance()->toasts()) out << t.toMap().value("text").toString();
    return out;
}
}  // namespace

// The person pages and the add flow against the test gateway: which page a link opens, the
// detail page's checks and save, approvals, the code entry, the invitation and the new person.
class TestPeoplePages : public QObject, private test::PeoplePageTest {
    Q_OBJECT
private slots:
    void initTestCase() { m_service.start(test::SampleService::Replies::Sample); }
    void init() {
        QVERIFY(openPeopleList());
    }

    void personPageByStatus_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("page");
        // The spaces do not count: trimmed, the code has six characters, which is what leads to
        // the approval page.
        QTest::newRow("own request with code") << "pending" << " 123456 " << "approval";
        // A pending link with a code of any other length, here five, is treated like one without a
        // code.
        QTest::newRow("code of five") << "pending" << "12345" << "code";
        QTest::newRow("no code") << "pending" << "" << "code";
        QTest::newRow("denied") << "denied" << "" << "notAccepted";
        // The status is decided before the code: six characters do not bring a cancelled link to
        // the approval page.
        QTest::newRow("cancelled") << "cancelled" << "123456" << "notAccepted";
        QTest::newRow("accepted") << "accepted" << "" << "detail";
        // A status that is not recognised falls through to the detail page.
        QTest::newRow("unknown") << "" << "" << "detail";
    }
    void personPageByStatus() {
        QFETCH(QString, status);
        QFETCH(QString, code);
        QFETCH(QString, page);
        UpdatePeoplePageController chooser;
        // The code column is always a string, so the rows without a code pass an empty
        // approvalCode, not a missing one.
        chooser.setRecord(QVariant::fromValue(pagesLink(status.toStdString(), code.toStdString())));
        QCOMPARE(chooser.page(), page);
    }

    void detailDateLimits_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("problem");
        // An empty problem means the date is accepted, so today itself does not count as the
        // future.
        QTest::newRow("today") << pagesTypedDaysAgo(0) << "";
        // The limit is counted in days: 36,500 is 100 times 365, without leap days, so it falls
        // some three weeks short of 100 calendar years.
        QTest::newRow("36,499 days ago") << pagesTypedDaysAgo(36499) << "";
        // Its midnight lies before this moment less 36,500 days.
        QTest::newRow("36,500 days ago") << pagesTypedDaysAgo(36500) << "A data não pode ser superior a 100 anos atrás.";
        QTest::newRow("36,501 days ago") << pagesTypedDaysAgo(36501) << "A data não pode ser superior a 100 anos atrás.";
        QTest::newRow("next year") << QDate::currentDate().addYears(1).toString("dd/MM/yyyy") << "A data não pode ser no futuro.";
        // Has the full ten characters but is not a day of the calendar, so the length alone is not
        // enough.
        QTest::newRow("31 February") << "31/02/2020" << "Data inválida.";
        QTest::newRow("half typed") << "12/05" << "Data inválida.";
    }
    void detailDateLimits() {
        QFETCH(QString, typed);
        QFETCH(QString, problem);
        // dateProblem returns no value for a good date; value_or turns that into the empty text
        // used in the rows.
        QCOMPARE(PeopleDetailPageController::dateProblem(typed, QDate::currentDate()).value_or(QString()), problem);
    }

    void detailOpensWithTheLinksValues() {
        PeopleDetailPageController page;
        People p = pagesLink("accepted");
        // The hour is close to midnight UTC on purpose for the day shown: at three hours behind
        // UTC, 02:00 on 10 January is 23:00 on the 9th. copyWith changes the two named fields and
        // keeps the others.
        p = p.copyWith({.memberSince = QStringLiteral("2020-01-10T02:00:00Z"), .role = QStringLiteral("admin")});
        page.setRecord(QVariant::fromValue(p));
        // The expected day is worked out in the machine's own time zone, so the test holds
        // wherever it runs.
        const QDateTime instant = QDateTime(QDate(2020, 1, 10), QTime(2, 0), Qt::UTC).toLocalTime();
        QCOMPARE(page.property("memberSince").toString(), instant.toString("dd/MM/yyyy"));
        QCOMPARE(page.property("registrationNumber").toString(), QStringLiteral("41"));
        const QVariantList cards = page.infoCards();
        const QVariantList bond = cards.at(0).toMap().value("rows").toList();
        // The stored role "admin" is shown by its label, not by its key.
        QCOMPARE(bond.at(1).toMap().value("value").toString(), QStringLiteral("Administrador"));
        const QVariantList more = cards.at(3).toMap().value("rows").toList();
        // This row has no value in the link, and the card says so instead of leaving a blank.
        QCOMPARE(more.at(2).toMap().value("value").toString(), QStringLiteral("Não Informado"));
        QCOMPARE(PeopleDetailPageController::columnsFor(450), 1);
        QCOMPARE(PeopleDetailPageController::columnsFor(1251), 4);
        // Each card goes to the column that is shortest so far. 100 goes to column 0 and 50 to
        // column 1; 30 sees 100 against 50 and goes to 1, making 80; 40 sees 100 against 80 and
        // goes to 1 as well.
        QCOMPARE(PeopleDetailPageController::masonry({100, 50, 30, 40}, 2), (QVariantList{0, 1, 1, 1}));
    }

    // Refusals open their dialogs and send nothing: a date's reason first, then the general one.
    void detailRefusesBeforeSending() {
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        PeopleDetailPageController page;
        page.setRecord(QVariant::fromValue(pagesLink("accepted")));
        page.setProperty("memberSince", QDate::currentDate().addYears(1).toString("dd/MM/yyyy"));
        page.save();
        // One save opens two dialogs, since the date reports its own reason before the general
        // refusal. In the signal's arguments, 0 is the title and 1 the message.
        QCOMPARE(dialogs.size(), 2);
        QCOMPARE(dialogs.at(0).at(1).toString(), QStringLiteral("A data não pode ser no futuro."));
        QCOMPARE(dialogs.at(1).at(1).toString(), QStringLiteral("Preencha os campos corretamente."));
        QCOMPARE(dialogs.at(1).at(0).toString(), QStringLiteral("Verifique todas as informações"));
        // Emptying the date removes that problem, so the note alone must stop the next save. It
        // adds one dialog, the general one.
        page.setProperty("memberSince", QString());
        page.setProperty("note", QStringLiteral("abc"));
        // The note's error is there before save is called. Three characters are too few, while an
        // empty note is accepted, as the save test below shows.
        QVERIFY(!page.noteError().isEmpty());
        page.save();
        QCOMPARE(dialogs.size(), 3);
        // Gives a request sent by mistake the time to reach the gateway before the count.
        QTest::qWait(50);
        QCOMPARE(m_gw.requestsTo("peoples/v1/update").size(), size_t(0));
    }

    // An empty member number keeps the stored one, an empty note goes empty, tags repeat, and the
    // opener gets the stored link with the page's full person.
    void detailSaveHandsBackThePerson() {
        // Echoes what was sent but cuts the person down to an id, as a stored record would have
        // it. The page must then put the full person back before it answers its opener.
        m_gw.on("PUT", "peoples/v1/update", [](const test::GatewayRequest& r) {
            Json stored = r.json();
            stored["user"] = "u-9";
            return GatewayReply::envelope(stored);
        });
        auto* router = routers::Router::instance();
        const People shown = pagesLink("accepted");
        QVariant handed;
        bool closed = false;
        // The coroutine uses its captures after it resumes, so the lambda and the variables it
        // refers to must outlive it. That is why it is a named local and not called in place.
        auto opening = [&]() -> QCoro::Task<void> {
            handed = co_await router->pushForResult(kPagesPeoplePath + "/detalhes/ppl-9", QVariant::fromValue(shown));
            closed = true;
        };
        // Runs up to the co_await, which pushes the page; the rest waits until that page is
        // popped.
        auto task = opening();
        QTRY_COMPARE(router->depth(), 2);
        PeopleDetailPageController page;
        page.setRecord(QVariant::fromValue(shown));
        page.setProperty("registrationNumber", QString());
        page.setProperty("note", QString());
        // The same tag is entered twice to show that repeats are kept and sent.
        page.setProperty("tagEntry", QStringLiteral("jovens"));
        page.addTag();
        page.setProperty("tagEntry", QStringLiteral("jovens"));
        page.addTag();
        page.setProperty("receptionDate", pagesTypedDaysAgo(10));
        page.save();
        // The flag is set after the result is stored, so `handed` is complete once this passes.
        QTRY_VERIFY(closed);
        const Json body = m_gw.lastRequest().json();
        // The field was emptied, yet the link's 41 is sent; the note emptied in the same way goes
        // out as "".
        QVERIFY(body["registrationNumber"] == Json(41));
        QVERIFY(body["note"] == Json(""));
        QVERIFY(body["tags"] == Json::array({"jovens", "jovens"}));
        // The date travels as it was typed, in day/month/year form.
        QVERIFY(body["receptionDate"] == Json(pagesTypedDaysAgo(10).toStdString()));
        QCOMPARE(handed.value<People>().user.name, QStringLiteral("Carla Dias"));
        // Removing a tag takes out one of the two entries, not both.
        page.removeTag(QStringLiteral("jovens"));
        QCOMPARE(page.tags(), QStringList{QStringLiteral("jovens")});
    }

    // Closed while its save waits: the stored reply closes nothing and shows nothing.
    void detailClosedWhileSavingLeavesTheStack() {
        // The answer waits 300 ms, which leaves time to destroy the page while its save is under
        // way.
        m_gw.on("PUT", "peoples/v1/update", [](const test::GatewayRequest& r) {
            Json stored = r.json();
            stored["user"] = "u-9";
            return GatewayReply::delayed(GatewayReply::envelope(stored), 300);
        });
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        auto* router = routers::Router::instance();
        router->push(kPagesPeoplePath + "/detalhes/ppl-9", QVariant::fromValue(pagesLink("accepted")));
        QTRY_COMPARE(router->depth(), 2);
        // Made with new so that it can be deleted in the middle of the save, as closing the page
        // would do.
        auto* page = new PeopleDetailPageController;
        page->setRecord(QVariant::fromValue(pagesLink("accepted")));
        page->save();
        delete page;
        // The request still reaches the gateway although the page is gone, so the save is not
        // taken back.
        QTRY_COMPARE(m_gw.requestsTo("peoples/v1/update").size(), size_t(1));
        // Longer than the reply's 300 ms, so the answer has come by the time the stack and the
        // dialogs are checked.
        QTest::qWait(500);
        QCOMPARE(router->depth(), 2);
        QCOMPARE(dialogs.size(), 0);
        // The loading count must return to zero even though the page that started the save no
        // longer exists, or the wait display would stay up.
        QCOMPARE(presenter::UiFeedback::instance()->loadingCount(), 0);
    }

    void detailChatLinkCarriesTheGreeting() {
        PeopleDetailPageController page;
        page.setRecord(QVariant::fromValue(pagesLink("accepted")));
        // Parsed as a URL because the greeting holds spaces, a comma and accents, which travel
        // encoded; the text is decoded in full before it is compared.
        const QUrl link(page.chatLink());
        QVERIFY(link.path().endsWith(QStringLiteral("/send")));
        const QUrlQuery query(link);
        // The stored "+5511988887777" loses its plus sign in the link.
        QCOMPARE(query.queryItemValue("phone"), QStringLiteral("5511988887777"));
        QCOMPARE(query.queryItemValue("text", QUrl::FullyDecoded), QStringLiteral("Olá, Carla Dias. Somos da IBE."));
    }

    // Approving sends no code and hands back the stored link with the shown person; refusing a
    // pending link hands back "denied". Either way the people module opens afresh, over what lay
    // under it: from the pending list's own route, from the people menu's "Pendentes" (the
    // church home stays under the module, so its back arrow too), or from a people tab of the
    // church home (which stays).
    static void landingRows() {
        // `below` is the stack before the person's page opens, `landed` the stack after the
        // answer.
        QTest::addColumn<QStringList>("below");
        QTest::addColumn<QStringList>("landed");
        const QString church = QStringLiteral("/igreja/ibe-001");
        // Two routes become one: the pending list is closed and the people list takes its place.
        QTest::newRow("pending route") << QStringList{kPagesPeoplePath, kPagesPeoplePath + "/pending"} << QStringList{kPagesPeoplePath};
        QTest::newRow("people menu") << QStringList{church, kPagesPeoplePath} << QStringList{church, kPagesPeoplePath};
        // The person was opened straight from the church home, so nothing but the person's page is
        // removed.
        QTest::newRow("church home tab") << QStringList{church} << QStringList{church};
    }
    void approveAndRefuse_data() { landingRows(); }
    void approveAndRefuse() {
        QFETCH(QStringList, below);
        QFETCH(QStringList, landed);
        auto* router = routers::Router::instance();
        // Both answers are tried on each starting stack. go() drops what the first round left, so
        // the second starts from one route again.
        for (bool approve : {true, false}) {
            router->go(below.first());
            QTRY_COMPARE(router->depth(), 1);
            // The pushes are not checked one by one; the stack as a whole is compared once it has
            // settled.
            for (const QString& location : below.mid(1)) router->push(location);
            QTRY_COMPARE(pagesLocations(), below);
            QVariant handed;
            bool closed = false;
            auto opening = [&]() -> QCoro::Task<void> {
                handed = co_await router->pushForResult(kPagesPeoplePath + "/detalhes/ppl-9",
                                                        QVariant::fromValue(pagesLink("pending", "654321")));
                closed = true;
            };
            auto task = opening();
            // The person's page lies on top of the starting stack, so the depth is 2 or 3
            // depending on the row.
            QTRY_COMPARE(router->depth(), int(below.size()) + 1);
            AwaitingChurchApprovalPageController page;
            page.setRecord(QVariant::fromValue(pagesLink("pending", "654321")));
            QCOMPARE(page.securityCode(), QStringLiteral("654321"));
            // True approves the link, false refuses it.
            page.updateConnection(approve);
            QTRY_VERIFY(closed);
            QTRY_COMPARE(pagesLocations(), landed);
            // Checks the stack a second time after a short wait, so a navigation that arrives
            // late, on top of the right stack, is noticed.
            QTest::qWait(20);
            QCOMPARE(pagesLocations(), landed);
            const People result = handed.value<People>();
            if (approve) {
                // The link has the code 654321, but the body carries null in its place.
                QVERIFY(m_gw.lastRequest().json()["approvalCode"].is_null());
                QCOMPARE(result.user.name, QStringLiteral("Carla Dias"));
                QCOMPARE(result.church.name, QStringLiteral("IBE"));
            } else {
                // Refusing deletes the link instead of updating it, and the opener still receives
                // a record, with "denied" as its status.
                QVERIFY(m_gw.lastRequest().method == std::string("DELETE"));
                QCOMPARE(result.status, QStringLiteral("denied"));
            }
        }
    }

    void approvalWithoutCodeShowsNone() {
        AwaitingChurchApprovalPageController noCode;
        // Six zeros count as no code, so the page has nothing to show.
        noCode.setRecord(QVariant::fromValue(pagesLink("pending", "000000")));
        QCOMPARE(noCode.securityCode(), QString());
    }

    void approvalFailureKeepsThePage() {
        // The request itself succeeds here; the value false inside the reply is what makes the
        // refusal fail.
        m_gw.reply("DELETE", "peoples/v1/unlink", GatewayReply::envelope(false));
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        auto* router = routers::Router::instance();
        router->push(kPagesPeoplePath + "/detalhes/ppl-9", QVariant::fromValue(pagesLink("pending", "654321")));
        QTRY_COMPARE(router->depth(), 2);
        AwaitingChurchApprovalPageController page;
        page.setRecord(QVariant::fromValue(pagesLink("pending", "654321")));
        page.updateConnection(false);
        QTRY_COMPARE(dialogs.size(), 1);
        // Nothing is popped after the failure, so the user can try again, and the loading count
        // below is back at zero.
        QCOMPARE(router->depth(), 2);
        QCOMPARE(presenter::UiFeedback::instance()->loadingCount(), 0);
    }

    // The code needs six characters; once linked, the people module opens afresh over what lay
    // under the pending list, as after an approval: never a second people list over the first.
    void codeEntryNeedsSixCharacters_data() { landingRows(); }
    // Uses the same rows as the approval test, because both ways of settling a link must leave the
    // same stack.
    void codeEntryNeedsSixCharacters() {
        QFETCH(QStringList, below);
        QFETCH(QStringList, landed);
        auto* router = routers::Router::instance();
        router->go(below.first());
        QTRY_COMPARE(router->depth(), 1);
        for (const QString& location : below.mid(1)) router->push(location);
        QTRY_COMPARE(pagesLocations(), below);
        // This link has no code, which is the case where the page asks for one.
        router->push(kPagesPeoplePath + "/detalhes/ppl-9", QVariant::fromValue(pagesLink("pending")));
        QTRY_COMPARE(router->depth(), int(below.size()) + 1);
        PeoplePendingController page;
        page.setRecord(QVariant::fromValue(pagesLink("pending")));
        // Five characters are refused on the page itself. The short wait that follows lets a stray
        // request show up before the count.
        page.setCode(QStringLiteral("AB12C"));
        page.linkWithCode();
        QTest::qWait(50);
        QCOMPARE(m_gw.requestsTo("peoples/v1/link").size(), size_t(0));
        // Letters and digits are both accepted, and the code is sent exactly as entered.
        page.setCode(QStringLiteral("AB12CD"));
        page.linkWithCode();
        QTRY_COMPARE(pagesLocations(), landed);
        QTest::qWait(20);
        QCOMPARE(pagesLocations(), landed);
        QVERIFY(m_gw.lastRequest().json()["approvalCode"] == Json("AB12CD"));
        QVERIFY(pagesToasts().contains(QStringLiteral("Usuário vinculado com sucesso")));
    }

    void checkFailureDecides_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("outcome");
        // A failed check answers with a text, and its form decides: a CPF means the form can open
        // for that document, a CNPJ is turned away, and other text is shown as an error. The
        // outcome travels as an int to fit a plain column.
        QTest::newRow("cpf") << "529.982.247-25" << int(CheckFailure::OpenForm);
        QTest::newRow("cnpj") << "11.222.333/0001-81" << int(CheckFailure::OnlyCpf);
        QTest::newRow("message") << "Sem conexão" << int(CheckFailure::ShowError);
    }
    void checkFailureDecides() {
        QFETCH(QString, text);
        QFETCH(int, outcome);
        QCOMPARE(int(afterCheckFailure(text)), outcome);
    }

    void checkRefusesABadCpfWithoutSending() {
        CheckUserExistsPageController page;
        // The last digit is missing. The error appears on pressing, and no request goes out.
        page.setDocument(QStringLiteral("529.982.247-2"));
        page.onPressed();
        QCOMPARE(page.errorText(), QStringLiteral("Digite um CPF válido"));
        // A complete CPF clears the error without another press. Since the button is not pressed
        // again, the count below stays at zero.
        page.setDocument(QStringLiteral("529.982.247-25"));
        QCOMPARE(page.errorText(), QString());
        QCOMPARE(m_gw.requestsTo("peoples/v1/check-if-exists").size(), size_t(0));
    }

    void newPersonBirthday_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("valid");
        QTest::newRow("31 February") << "31/02/2023" << false;
        // Valid because 2024 is a leap year; the date is checked against the calendar, not just
        // against its pattern.
        QTest::newRow("29 February, leap year") << "29/02/2024" << true;
        // A real day, but written with one digit, so it is short of the ten characters needed.
        QTest::newRow("nine characters") << "1/02/2024" << false;
    }
    void newPersonBirthday() {
        QFETCH(QString, typed);
        QFETCH(bool, valid);
        QCOMPARE(AddPeoplePageController::isValidBirthday(typed), valid);
    }

    // A CNPJ carried from the check blocks the review for good, with no field error shown.
    void newPersonWithCnpjNeverReachesTheReview() {
        AddPeoplePageController form;
        QSignalSpy ready(&form, &AddPeoplePageController::reviewReady);
        form.setRecord(QStringLiteral("11.222.333/0001-81"));
        // The form shows "Sem CPF" instead of the CNPJ it was given.
        QCOMPARE(form.document(), QStringLiteral("Sem CPF"));
        form.setName(QStringLiteral("Carla Dias"));
        form.setBirthday(QStringLiteral("10/05/1990"));
        form.setEmail(QStringLiteral("carla@exemplo.com"));
        // The phone field reports the number together with its own verdict; the form takes the
        // true as it comes.
        form.phoneReported(QStringLiteral("+5511988887777"), true);
        form.review();
        // Name, birthday, email and phone are all good, so the document alone holds the review
        // back. The toast is the one sign the user gets.
        QCOMPARE(ready.size(), 0);
        QVERIFY(form.nameError().isEmpty() && form.birthdayError().isEmpty() && form.emailError().isEmpty());
        QVERIFY(pagesToasts().contains(QStringLiteral("Preencha os campos inválidos.")));
    }

    // The address part: a CEP of nine characters finds nothing; the look-up fills the place; the
    // number and complement fall back; "Alterar CEP" clears the place.
    void newPersonAddress() {
        AddPeoplePageController form;
        // One digit short: the full form "01.310-100" has ten characters, counting the dot and the
        // dash.
        form.editPostalCode(QStringLiteral("01.310-10"));
        QVERIFY(!form.isValidCep());
        form.editPostalCode(QStringLiteral("01.310-100"));
        // The place comes from a look-up that answers later, so the CEP becomes valid after a wait
        // and not at once.
        QTRY_VERIFY(form.isValidCep());
        form.editField(QStringLiteral("number"), QString());
        // Without its spaces the text is one character, under the minimum of two. The helper line
        // says so, and the address uses "Sem complemento" instead of the typed text.
        form.editField(QStringLiteral("complement"), QStringLiteral(" a "));
        QCOMPARE(form.complementHelper(), QStringLiteral("Mínimo de 2 caracteres."));
        form.toggleNoReferencePoint();
        QCOMPARE(form.city(), QStringLiteral("São Paulo"));
        // The address is optional: it exists here because the CEP was found, and it must be
        // checked before its fields are read.
        const std::optional<Address> address = form.reviewAddress();
        QVERIFY(address.has_value());
        QCOMPARE(*address->number, QStringLiteral("S/N"));
        QCOMPARE(*address->complement, QStringLiteral("Sem complemento"));
        QCOMPARE(*address->referencePoint, QStringLiteral("Não tem ponto de referência"));
        QCOMPARE(address->postalCode, QStringLiteral("01.310-100"));
        QCOMPARE(address->type, QStringLiteral("user"));
        form.changeCep();
        QVERIFY(!form.isValidCep());
        QVERIFY(form.city().isEmpty() && form.postalCode().isEmpty());
        // With the place cleared there is no address at all, not one with empty fields.
        QVERIFY(!form.reviewAddress());
    }

    // The whole add flow: the check page's failure text opens the form, the review creates the
    // person, and the list beneath gets the new link with the person as typed; no page of the
    // flow is left.
    void addFlowEndToEnd() {
        // The service reports a person it does not know as a failure whose text is the CPF itself,
        // and that text opens the form.
        m_gw.reply("POST", "peoples/v1/check-if-exists", GatewayReply::failure("529.982.247-25"));
        m_gw.on("POST", "peoples/v1/insert", [](const test::GatewayRequest&) {
            // Gives ids for the person and the church and no name, so the name checked at the end
            // can come from the form alone.
            return GatewayReply::envelope(Json{{"_id", "ppl-new"}, {"status", "accepted"}, {"role", "member"},
                                               {"user", "u-new"}, {"church", "ibe-001"}});
        });
        auto* router = routers::Router::instance();
        QVariant handed;
        bool closed = false;
        auto listing = [&]() -> QCoro::Task<void> {
            // The list's side of the flow: it opens the check page and waits through the form and
            // the review for one result.
            handed = co_await router->pushForResult(kPagesPeoplePath + "/check-user");
            closed = true;
        };
        auto task = listing();
        QTRY_COMPARE(router->depth(), 2);
        CheckUserExistsPageController check;
        check.setDocument(QStringLiteral("529.982.247-25"));
        check.onPressed();
        // The form opens over the check page, which stays beneath it until the flow ends.
        QTRY_COMPARE(router->depth(), 3);
        QCOMPARE(router->stack().last().record.toString(), QStringLiteral("529.982.247-25"));

        AddPeoplePageController form;
        QSignalSpy ready(&form, &AddPeoplePageController::reviewReady);
        // Hands the form the document found in the route's record just above.
        form.setRecord(QStringLiteral("529.982.247-25"));
        form.setName(QStringLiteral("Carla Dias"));
        form.setBirthday(QStringLiteral("10/05/1990"));
        form.setEmail(QStringLiteral("carla@exemplo.com"));
        // Manual mode needs a member number, and none is typed. The first review therefore stops
        // for two reasons: the missing phone gets a field error, the number a toast.
        form.setRegistrationMode(QStringLiteral("manual"));
        form.review();
        QCOMPARE(ready.size(), 0);
        QCOMPARE(form.phoneError(), QStringLiteral("Digite um telefone válido"));
        QVERIFY(pagesToasts().contains(QStringLiteral("Digite um número de matrícula válido")));
        // A good report clears the phone error at once, without another review.
        form.phoneReported(QStringLiteral("+5511988887777"), true);
        QVERIFY(form.phoneError().isEmpty());
        // Automatic mode asks for no number, so the second review goes through and the signal
        // fires for the first time.
        form.setRegistrationMode(QStringLiteral("automatic"));
        form.review();
        QCOMPARE(ready.size(), 1);

        ReviewAddPeoplePageController review;
        QSignalSpy sheet(&review, &ReviewAddPeoplePageController::closeSheet);
        // The review page knows the new person through this map alone, which the form sent with
        // its signal.
        review.setValues(ready.at(0).at(0).toMap());
        QVERIFY(review.addressLines().isEmpty());
        QVERIFY(review.personalLines().contains(QStringLiteral("Número de matrícula: Automático")));
        QVERIFY(review.personalLines().contains(QStringLiteral("CPF: 529.982.247-25")));
        review.submit();
        QTRY_VERIFY(closed);
        QCOMPARE(sheet.size(), 1);
        // The check page and the form are both gone, and the list is the single route left.
        QCOMPARE(pagesLocations(), QStringList{kPagesPeoplePath});
        const Json body = m_gw.lastRequest().json();
        // No address was entered and the number is left to the service, so both are sent as null.
        QVERIFY(body["address"].is_null() && body["registrationNumber"].is_null());
        QVERIFY(body["church"] == Json("ibe-001"));
        const People added = handed.value<People>();
        // The ids come from the reply and the name from the form, joined in one record for the
        // list.
        QCOMPARE(added.id, QStringLiteral("ppl-new"));
        QCOMPARE(added.user.id, QStringLiteral("u-new"));
        QCOMPARE(added.user.name, QStringLiteral("Carla Dias"));
    }

    void cnpjFromTheCheckShowsTheCpfOnlyMessage() {
        // The CPF typed is valid; the CNPJ in the failure text is what decides here.
        m_gw.reply("POST", "peoples/v1/check-if-exists", GatewayReply::failure("11.222.333/0001-81"));
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        CheckUserExistsPageController check;
        check.setDocument(QStringLiteral("529.982.247-25"));
        check.onPressed();
        QTRY_COMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.at(0).at(1).toString(),
                 QStringLiteral("Atualmente, o sistema permite adicionar apenas pessoas físicas com CPF."));
        // No form was opened: the stack still holds just the people list.
        QCOMPARE(routers::Router::instance()->depth(), 1);
    }

    // The invitation sends the token and the role; the new link's page opens over the pending
    // list, which took the check page's place.
    void invitationLandsOnThePersonPage() {
        auto* router = routers::Router::instance();
        router->push(kPagesPeoplePath + "/check-user");
        QTRY_COMPARE(router->depth(), 2);
        const CheckIfPeopleExistsParams found = CheckIfPeopleExistsParams::fromMap(Json{{"token", "a.b.c"}});
        // The record found by the check goes along with the route, and its token is what the
        // invitation needs.
        router->push(kPagesPeoplePath + "/user-exists", QVariant::fromValue(found));
        QTRY_COMPARE(router->depth(), 3);
        UserExistsPageController page;
        page.setRecord(QVariant::fromValue(found));
        page.setRole(QStringLiteral("visitor"));
        page.invite();
        // The depth is three before and after the invitation, so the location check that follows
        // is the one that waits for the move.
        QTRY_COMPARE(router->depth(), 3);
        QTRY_VERIFY(router->stack().last().location.startsWith(kPagesPeoplePath + "/detalhes/"));
        // Index 1 held the check page before. Going back from the person thus leads to the pending
        // list and not into the finished flow.
        QCOMPARE(router->stack().at(1).location, kPagesPeoplePath + "/pending");
        const Json body = m_gw.lastRequest().json();
        QVERIFY(body["token"] == Json("a.b.c"));
        QVERIFY(body["role"] == Json("visitor"));
    }
};

VELMAR_TEST_MAIN(TestPeoplePages)
#include "tst_people_pages.moc"
