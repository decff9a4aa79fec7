/*
 * Follows company registry data from the service's reply to card rows, status labels and page
 * state. Some tests call the formatting functions directly; the others script the replies for the
 * look-up and the certificate, trigger callApi() or viewPdf(), and wait for a state or signal. The
 * open church in the store supplies the id sent, the document type, the payment status and the
 * update time, so a test needing another church stores it before building its page.
 */
#include "tests/core/_app/auth/auth_test_fixture.h"

#include "dashboard/features/church/admin/company_registry_pages.h"
#include "core/shared/presenter/kit_state.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/utils/qz_format.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace velmar;
using namespace velmar::church;
using velmar::test::GatewayReply;

namespace {
// Gives the value of the first row with this label. The marker "<absent>" keeps a row that was
// left out apart from one that is present with an empty value.
QString registryRowValue(const QVariantList& rows, const QString& label) {
    for (const QVariant& row : rows)
        if (row.toMap().value("label").toString() == label) return row.toMap().value("value").toString();
    return QStringLiteral("<absent>");
}

// The document type decides whether the registry is asked at all: "cpf" sends no look-up, "cnpj"
// does. For kyc, nullopt and an empty KycDetails{} are different cases with different payment
// labels. updatedAt carries no time zone, which the card test depends on.
Church registrySampleChurch(const QString& documentType, std::optional<QString> status,
                            std::optional<KycDetails> kyc = std::nullopt) {
    Church church("ibe-001", "ibe", "IBE", std::nullopt);
    church.documentType = documentType;
    church.status = std::move(status);
    church.kycDetails = std::move(kyc);
    church.updatedAt = QStringLiteral("2026-11-20T14:05:00");
    return church;
}
}  // namespace

// The company card and the cadastral situation of the open church.
class TestCompanyRegistryPages : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() { m_service.start(); }
    void init() {
        test::resetFlow(m_service, QStringLiteral("/auth/church/onboarding"));
        ChurchSMStore::instance()->setCurrent(registrySampleChurch("cnpj", QString("active")));
    }

    void cardRowsFromTheRegistry() {
        const CompanyEntity full = CompanyEntity::fromMap(m_fixtures.message("cnpj/v1/find"));
        const QVariantList rows = companyCardRows(full);
        QCOMPARE(registryRowValue(rows, "CNPJ"), QStringLiteral("12.345.678/0001-95"));
        QCOMPARE(registryRowValue(rows, "Natureza Jurídica"), QStringLiteral("3999 - Associação Privada"));
        // The expected text goes through the same formatter, so the check does not depend on how
        // that formatter handles time zones.
        QCOMPARE(registryRowValue(rows, "Abertura"), QzFormat::convertDate("1987-03-12T00:00:00Z", "dd/MM/yyyy"));
        QCOMPARE(registryRowValue(rows, "E-mail"),
                 QStringLiteral("contato@batistaesperanca.org.br, secretaria@batistaesperanca.org.br"));
        QCOMPARE(registryRowValue(rows, "Telefone"), QStringLiteral("(19) 3234 5678"));
        QCOMPARE(registryRowValue(rows, "CEP"), QStringLiteral("13.010-111"));
        QCOMPARE(registryRowValue(rows, "Endereço"), QStringLiteral("Rua das Flores, 120 - Centro, Campinas - SP"));
        // Several activities share one row, parted by a semicolon and a blank line, with no
        // separator after the last.
        QCOMPARE(registryRowValue(rows, "Secundárias"),
                 QStringLiteral("8599699 - Outras atividades de ensino não especificadas anteriormente;\n\n"
                                "8230001 - Serviços de organização de feiras, congressos, exposições e festas"));
        QCOMPARE(rows.first().toMap().value("label").toString(), QStringLiteral("CNPJ"));
        QCOMPARE(rows.last().toMap().value("section").toString(), QStringLiteral("cnae"));

        // The least the registry may give: rows without a value are left out.
        const CompanyEntity bare = CompanyEntity::fromMap(Json::parse(R"({"documentNumber": "1234", "corporateName": "X",
            "openingDate": "sem data", "zipCode": "1301011", "secondaryCNAEs": [], "phones": [{"area": "1", "number": "2"}],
            "legalNature": {"id": 1, "description": "A"}, "mainCNAE": {"id": 2, "description": "B"}})"));
        // Gaps are handled in three ways. The number 1234 and the phone with a one-digit area
        // become "Sem CNPJ" and "Sem telefone", and a missing capital becomes 0. The postal code
        // 1301011 has seven digits instead of eight and is shown as received. The remaining rows
        // are dropped.
        const QVariantList few = companyCardRows(bare);
        QCOMPARE(registryRowValue(few, "CNPJ"), QStringLiteral("Sem CNPJ"));
        QCOMPARE(registryRowValue(few, "Capital Social"), QStringLiteral("0"));
        QCOMPARE(registryRowValue(few, "CEP"), QStringLiteral("1301011"));
        QCOMPARE(registryRowValue(few, "Telefone"), QStringLiteral("Sem telefone"));
        // The opening date was supplied, but "sem data" cannot be read as a date, so its row
        // disappears rather than showing the raw text. An empty list of secondary activities is
        // treated like a missing one.
        for (const char* hidden : {"Abertura", "Nome Fantasia", "Porte", "Situação Cadastral", "E-mail", "Endereço", "Secundárias"})
            QCOMPARE(registryRowValue(few, QString::fromUtf8(hidden)), QStringLiteral("<absent>"));

        // An address line skips what is missing, and the separator before it.
        const std::pair<AddressCompanyEntity, const char*> addresses[] = {
            {{"Rua A", std::nullopt, std::nullopt, "Campinas", "SP", std::nullopt}, "Rua A, Campinas - SP"},
            {{"Rua A", QString("10"), QString("Centro"), "Campinas", "SP", std::nullopt}, "Rua A, 10 - Centro, Campinas - SP"},
            {{"Rua A", QString("10"), QString("Itaim Bibi"), "", "SP", std::nullopt}, "Rua A, 10 - Itaim Bibi - SP"},
            {{"", std::nullopt, QString("Itaim Bibi"), "São Paulo", "", std::nullopt}, "Itaim Bibi, São Paulo"}};
        // In the third case the empty city takes its comma along, giving "Itaim Bibi - SP". In the
        // fourth there is neither street nor state, so the line starts at the district with no
        // leading dash and ends at the city.
        for (const auto& [address, text] : addresses) QCOMPARE(companyAddressText(address), QString::fromUtf8(text));
    }

    void cardLoadsCopiesAndOpensTheCertificate() {
        m_gw.on("GET", "cnpj/v1/find", [this](const test::GatewayRequest&) { return m_fixtures.reply("cnpj/v1/find"); });
        m_gw.on("GET", "cnpj/v1/certificate", [this](const test::GatewayRequest&) { return m_fixtures.reply("cnpj/v1/certificate"); });
        CnpjHomePageState page;
        QVERIFY(!page.loaded());
        page.callApi();
        QTRY_VERIFY(page.loaded());
        QCOMPARE(m_gw.requestsTo("cnpj/v1/find").at(0).param("id"), std::string("ibe-001"));
        // The stored time has no zone, while the expected text is built from the same time with a
        // Z: the page must show it as it would a UTC time.
        QCOMPARE(page.updatedText(), QStringLiteral("Atualizado em ") +
                                         QzFormat::convertDate("2026-11-20T14:05:00Z", "dd/MM/yyyy - HH:mm"));

        // The index counts card rows from zero: row 0 is the CNPJ, row 1 the corporate name. The
        // value goes to the clipboard and the label into the toast.
        page.copyRow(1);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("IGREJA BATISTA ESPERANCA DE CAMPINAS"));
        QCOMPARE(presenter::UiFeedback::instance()->toasts().last().toMap().value("text").toString(),
                 QStringLiteral("Nome Empresarial foi copiado"));

        QSignalSpy ready(&page, &CnpjHomePageState::certificateReady);
        page.viewPdf();
        QTRY_COMPARE(ready.count(), 1);
        QCOMPARE(ready.at(0).at(0).toString(), QStringLiteral("https://files.example.org/cnpj/comprovante-12345678000195.pdf"));
        QCOMPARE(m_gw.requestsTo("cnpj/v1/certificate").at(0).param("type"), std::string("cnpj"));
        QCOMPARE(presenter::UiFeedback::instance()->loadingCount(), 0);
    }

    // A failed look-up closes the page once its dialog is closed; a failed certificate does not.
    void failures() {
        m_gw.on("GET", "cnpj/v1/find", [](const test::GatewayRequest&) { return GatewayReply::failure("CNPJ não encontrado"); });
        m_gw.on("GET", "cnpj/v1/certificate", [](const test::GatewayRequest&) { return GatewayReply::failure("Receita indisponível"); });
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        // Leaving the page may show up as a back request or as a navigation, so both are watched
        // and their counts added. The sum must be 0 while the page stays and exactly 1 once it
        // closes.
        QSignalSpy back(presenter::KitState::instance(), &presenter::KitState::backRequested);
        QSignalSpy home(presenter::KitState::instance(), &presenter::KitState::navigateRequested);
        CnpjHomePageState page;
        // The certificate is requested before any look-up, so viewPdf() must work on a card that
        // has not loaded.
        page.viewPdf();
        QTRY_COMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.at(0).at(1).toString(), QStringLiteral("Receita indisponível"));
        // Argument 3 of the signal identifies the dialog, and handing it back plays the user
        // closing it. Only after this step can the test tell whether the page closes as well.
        presenter::ErrorSink::instance()->dialogClosed(dialogs.at(0).at(3).toInt());
        QCOMPARE(back.count() + home.count(), 0);
        QCOMPARE(presenter::UiFeedback::instance()->loadingCount(), 0);

        page.callApi();
        // The spy keeps the certificate's dialog at index 0, so the failed look-up brings the
        // count to 2 and is read at index 1.
        QTRY_COMPARE(dialogs.count(), 2);
        QCOMPARE(dialogs.at(1).at(0).toString(), QStringLiteral("Ocorreu um erro"));
        QCOMPARE(dialogs.at(1).at(1).toString(), QStringLiteral("CNPJ não encontrado"));
        QVERIFY(!page.loaded());
        presenter::ErrorSink::instance()->dialogClosed(dialogs.at(1).at(3).toInt());
        QCOMPARE(back.count() + home.count(), 1);
    }

    void paymentStatusLabels_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("label");
        QTest::newRow("pending") << "pending" << "Pendente";
        QTest::newRow("partially denied") << "partially_denied" << "Travado para movimentações";
        QTest::newRow("approved") << "approved" << "Aprovado";
        QTest::newRow("denied") << "denied" << "Negado";
        // Matching is case-sensitive: "APPROVED" is not "approved" and gets the same fallback
        // label as an empty status.
        QTest::newRow("capitals") << "APPROVED" << "Status Desconhecido";
        QTest::newRow("nothing") << "" << "Status Desconhecido";
    }
    void paymentStatusLabels() {
        QFETCH(QString, status);
        QFETCH(QString, label);
        QCOMPARE(paymentStatusLabel(status), label);
    }

    void situationReadsTheChurchAndTheRegistry() {
        // Without KYC details the church's own status answers both payment lines.
        ChurchSMStore::instance()->setCurrent(registrySampleChurch("cpf", QString("pending")));
        CadastralSituationPageState cpf;
        cpf.callApi();
        // Checked straight after callApi(), with no wait: a church without a CNPJ has nothing to
        // load.
        QVERIFY(!cpf.loading());
        QVERIFY(!cpf.hasCnpj());
        QCOMPARE(cpf.paymentStatus(), QStringLiteral("Pendente"));
        QCOMPARE(cpf.paymentReason(), QStringLiteral("Motivo Desconhecido"));
        QCOMPARE(cpf.accountStatus(), QStringLiteral("Pendente"));
        // Leaves time for a request that should not be sent; without the pause the empty list
        // would prove little.
        QTest::qWait(50);
        QVERIFY(m_gw.requestsTo("cnpj/v1/find").empty());

        // Empty KYC details win over the church's status.
        ChurchSMStore::instance()->setCurrent(registrySampleChurch("cnpj", QString("pending"), KycDetails{}));
        m_gw.on("GET", "cnpj/v1/find", [](const test::GatewayRequest&) {
            return GatewayReply::envelope(Json::parse(R"({"updatedDate": "x", "corporateName": "IBE LTDA",
                "legalNature": {"id": 1}, "mainCNAE": {"id": 2}})"));
        });
        CadastralSituationPageState cnpj;
        // The church is "pending" as in the first half, yet the label is no longer "Pendente":
        // once KYC details are present they decide, even when they hold no status.
        QCOMPARE(cnpj.paymentStatus(), QStringLiteral("Status Desconhecido"));
        QCOMPARE(cnpj.paymentReason(), QStringLiteral("Motivo Desconhecido"));
        // For a CNPJ church the page is already loading before callApi() is called, and stays so
        // until the reply has been handled.
        QVERIFY(cnpj.loading());
        cnpj.callApi();
        QTRY_VERIFY(!cnpj.loading());
        QCOMPARE(cnpj.corporateName(), QStringLiteral("IBE LTDA"));
        // The reply has no registry status, which gives an empty text rather than a fallback
        // label. Its updatedDate "x" is not a date, so only the fixed prefix remains, with its
        // trailing space.
        QCOMPARE(cnpj.registrySituation(), QString());
        QCOMPARE(cnpj.registryUpdatedText(), QStringLiteral("Atualizado em "));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included here,
// after the declaration it refers to.
VELMAR_TEST_MAIN(TestCompanyRegistryPages)
#include "tst_company_registry_pages.moc"
