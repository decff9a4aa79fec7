/*
 * Covers the share texts, the page state drawn from the open church, and the copy and share
 * actions. The page reads the church and settings stores, so a test fills those singletons before
 * building the page, and a later store change must reach the page already built. init() puts a
 * recording handler on the share sheet's channel, so what share() hands over ends up in m_shared.
 */
#include "tests/core/_app/auth/auth_test_fixture.h"

#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/settings_sm_store.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"
#include "dashboard/features/church/admin/share_church_app_page_controller.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace velmar;
using namespace velmar::church;

namespace {
// The id and name are fixed because the expected paths and texts repeat them; visibility, link and
// logo are what the tests vary. A nullopt link stands for a church that has no address to share.
Church sharedSampleChurch(bool visible, std::optional<QString> link, std::optional<QString> logo = std::nullopt) {
    Church church("ibe-001", "ibe", "Igreja Esperança", std::nullopt);
    church.visibility = visible;
    church.linkUrl = std::move(link);
    church.logo = std::move(logo);
    return church;
}
}  // namespace

// The sharing page: its links and texts follow the open church as the store holds it.
class TestChurchSharing : public QObject, private test::UsesSampleService {
    Q_OBJECT
    QList<QVariantMap> m_shared;

private slots:
    void initTestCase() { m_service.start(); }
    void init() {
        test::resetFlow(m_service, QStringLiteral("/auth/church/onboarding"));
        // The store is a singleton that outlives a test. Sections left from an earlier one would
        // make canMakeVisible() true before pageFollowsTheStoredChurch has set them.
        SettingsSMStore::instance()->setSectionsDashboard({});
        m_shared.clear();
        // The handler merges the method name into the argument map, so a test reads both from one
        // entry; an argument itself called "method" would be overwritten. It has no co_await, so
        // the call is recorded without suspending, and it captures this, so m_shared must be alive
        // whenever the channel is called.
        embedding::channel(QString::fromLatin1(plugins::names::kShareSheet))
            ->setMethodCallHandler([this](QString method, QVariant args) -> QCoro::Task<QVariant> {
                QVariantMap call = args.toMap();
                call.insert(QStringLiteral("method"), method);
                m_shared.append(call);
                co_return QVariant();
            });
    }

    void shareTextsCarryTheChurchAndTheLink() {
        const ShareMessage church = churchShareMessage("Igreja Esperança", "https://ibe.example.org");
        QCOMPARE(church.subject, QStringLiteral("Conheça o app da Igreja Esperança"));
        QCOMPARE(church.text, QStringLiteral("*Experimente o App da Igreja Esperança como eu!* 🙌\n\n"
                                             "Baixe o app agora e comece a viver essa conexão:\n"
                                             "https://ibe.example.org"));
        // The address is passed with /register already on it and appears unchanged in the text.
        // Adding the suffix is the page's part, checked through memberFormLinkText() below.
        const ShareMessage form = memberFormShareMessage("Igreja Esperança", "https://ibe.example.org/register");
        QCOMPARE(form.subject, QStringLiteral("Faça parte da Igreja Esperança"));
        QCOMPARE(form.text, QStringLiteral("*Preencha a ficha de membresia da Igreja Esperança como eu!* 🙌\n\n"
                                           "Baixe o app agora e comece a viver essa conexão:\n"
                                           "https://ibe.example.org/register"));
    }

    void pageFollowsTheStoredChurch() {
        ChurchSMStore::instance()->setCurrent(sharedSampleChurch(false, QString("https://ibe.example.org"), QString("ab.png")));
        ShareChurchAppPageController page;
        QVERIFY(!page.churchVisible());
        QCOMPARE(page.logo(), QString());  // six characters: the church icon stands in
        QCOMPARE(page.memberFormLinkText(), QStringLiteral("https://ibe.example.org/register"));
        QVERIFY(!page.canMakeVisible());   // sections not loaded

        QSignalSpy changed(&page, &ShareChurchAppPageController::churchChanged);
        ChurchSMStore::instance()->setCurrent(
            sharedSampleChurch(true, QString("https://ibe.example.org"), QString("https://x.example.org/l.png")));
        // One store change may emit the signal more than once, so only a lower bound is checked.
        // The page is not rebuilt, so the values that follow must come from the existing object.
        QVERIFY(changed.count() >= 1);
        QVERIFY(page.churchVisible());
        QCOMPARE(page.logo(), QStringLiteral("https://x.example.org/l.png"));

        // canMakeVisible() turns true once the sections list the profile edit page, even though
        // the church is already visible here. editLocation() then fills the pattern's :churchId
        // with the stored id: /igreja/:churchId/profile/edit becomes /igreja/ibe-001/profile/edit.
        SettingsSMStore::instance()->setSectionsDashboard(
            {QVariantMap{{"title", "Igreja"}, {"module", QVariantList{QVariantMap{{"title", "Editar"}, {"url", "/igreja/:churchId/profile/edit"}}}}}});
        QVERIFY(page.canMakeVisible());
        QCOMPARE(page.editLocation(), QStringLiteral("/igreja/ibe-001/profile/edit"));
    }

    void copyAndShareHandTheLinkOn() {
        ChurchSMStore::instance()->setCurrent(sharedSampleChurch(false, QString("https://ibe.example.org")));
        ShareChurchAppPageController page;
        // Copying has to be done when the call returns, since clipboard and toast are compared
        // without running the event loop. Sharing passes through the channel and is waited for
        // instead.
        page.copy(ShareChurchAppPageController::MemberFormLink);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://ibe.example.org/register"));
        QCOMPARE(presenter::UiFeedback::instance()->toasts().size(), 1);

        page.share(ShareChurchAppPageController::ChurchLink);
        QTRY_COMPARE(m_shared.size(), 1);
        QCOMPARE(m_shared.at(0).value("method").toString(), QStringLiteral("shareText"));
        QCOMPARE(m_shared.at(0).value("subject").toString(), QStringLiteral("Conheça o app da Igreja Esperança"));
        // The leading line break shows that the link has a line to itself, and the ending that it
        // is the church link, without /register.
        QVERIFY(m_shared.at(0).value("text").toString().endsWith(u"\nhttps://ibe.example.org"));
    }

    // Without a link from the service there is nothing to copy or share.
    void churchWithoutLinkOffersNothing() {
        ChurchSMStore::instance()->setCurrent(sharedSampleChurch(true, std::nullopt));
        ShareChurchAppPageController page;
        QCOMPARE(page.churchLink(), QString());
        // The form link is derived from the church link, so a missing one must give an empty text
        // and not a bare "/register".
        QCOMPARE(page.memberFormLinkText(), QString());
        // A known text is placed on the clipboard first, so that an unwanted copy, even of an
        // empty string, would show.
        QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
        page.copy(ShareChurchAppPageController::ChurchLink);
        page.share(ShareChurchAppPageController::MemberFormLink);
        // Nothing is expected to happen, so there is no condition to wait for; the pause gives a
        // stray share call time to arrive.
        QTest::qWait(50);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("antes"));
        QVERIFY(m_shared.isEmpty());
        QVERIFY(presenter::UiFeedback::instance()->toasts().isEmpty());
    }
};

VELMAR_TEST_MAIN(TestChurchSharing)
#include "tst_church_sharing.moc"
