/*
 * Removes the open church through its page controller and checks what the user is left with, for a
 * confirmed, an unconfirmed and a refused deletion. Before each data row init() resets the flow to
 * the onboarding page and stores the church ibe-001, so the id sent and the final location have
 * known values. The outcome is read from shared singletons: the error sink for dialogs, the UI
 * feedback for toasts and the loading count.
 */
#include "tests/core/_app/auth/auth_test_fixture.h"

#include "core/shared/stores/church_sm_store.h"
#include "dashboard/features/church/admin/remove_church_page_controller.h"

using namespace velmar;
using namespace velmar::church;
using velmar::test::GatewayReply;

// The removal of the open church.
class TestChurchAdmin : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() { m_service.start(); }
    void init() {
        test::resetFlow(m_service, QStringLiteral("/auth/church/onboarding"));
        ChurchSMStore::instance()->setCurrent(Church("ibe-001", "ibe", "IBE", std::nullopt));
    }

    void removalSucceedsOnlyOnAYes_data() {
        QTest::addColumn<GatewayReply>("reply");
        QTest::addColumn<QString>("dialog");
        // An empty dialog text marks success, and the test body branches on it. A false envelope
        // still counts as a failure and gets a fixed text, while a refusal shows the service's own
        // message.
        QTest::newRow("yes") << GatewayReply::envelope(true) << "";
        QTest::newRow("no") << GatewayReply::envelope(false) << "Não foi possível concluir a exclusão. Tente novamente.";
        QTest::newRow("refused") << GatewayReply::failure("Igreja com saldo não pode ser excluída") << "Igreja com saldo não pode ser excluída";
    }
    void removalSucceedsOnlyOnAYes() {
        QFETCH(GatewayReply, reply);
        QFETCH(QString, dialog);
        m_gw.reply("DELETE", "church/v1/delete", reply);
        // Must exist before removeChurch(), as a spy records only what is emitted after its
        // construction.
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        RemoveChurchPageController page;
        page.removeChurch();
        // Runs the event loop until the request is recorded; the at(0) below depends on it.
        QTRY_COMPARE(m_gw.requestsTo("church/v1/delete").size(), size_t(1));
        QCOMPARE(m_gw.requestsTo("church/v1/delete").at(0).param("id"), std::string("ibe-001"));
        if (dialog.isEmpty()) {
            // The stack holds one page before and after: wait for the page itself to change.
            QTRY_VERIFY(test::topLocation() != u"/auth/church/onboarding");
            QCOMPARE(test::stackLocations().size(), 1);
            QTRY_COMPARE(presenter::UiFeedback::instance()->toasts().size(), 1);
            QCOMPARE(dialogs.size(), 0);
        } else {
            QTRY_COMPARE(dialogs.size(), 1);
            QCOMPARE(dialogs.at(0).at(1).toString(), dialog);
            QCOMPARE(test::topLocation(), "/auth/church/onboarding");
            QVERIFY(presenter::UiFeedback::instance()->toasts().isEmpty());
        }
        QCOMPARE(presenter::UiFeedback::instance()->loadingCount(), 0);
    }
};

VELMAR_TEST_MAIN(TestChurchAdmin)
#include "tst_church_admin.moc"
