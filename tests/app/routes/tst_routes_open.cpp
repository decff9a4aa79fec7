#include "support/page_driver.h"
#include "support/qml_warnings.h"
#include "support/sample_pictures.h"
#include "support/sample_service.h"
#include "support/test_support.h"

#include "core/commons/icons/icon_adapter.h"
#include "core/features/auth/domain/entities/check_if_user_exists_params.h"
#include "core/features/church/domain/entities/church.h"
#include "core/features/church/domain/entities/register_church_params.h"
#include "core/features/church/domain/entities/register_payment_params_entity.h"
#include "core/features/cloud/domain/entities/cloud_file.h"
#include "core/features/cloud/domain/entities/cloud_folder.h"
#include "core/features/register/domain/entities/register_params.h"
#include "core/features/user/domain/entities/personal_data_user.h"
#include "core/features/user/domain/entities/user.h"
#include "core/shared/presenter/network_image_provider.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/user_sm_store.h"
#include "core/shared/utils/json_readers.h"
#include "dashboard/main/main_start.h"
#include "dashboard/settings/routers/auto_data_fetcher.h"
#include "dashboard/settings/routers/record_types.h"
#include "dashboard/settings/routers/route_table.h"
#include "dashboard/settings/routers/router.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>

#include <functional>
#include <map>

using namespace velmar;
using routers::RecordRule;
using routers::RouteDef;

namespace {

// The sample list whose first item gives each path parameter its value.
const std::map<QString, std::string> kIdSources = {
    {"trackId", "journey_tracks/v1/dashboard-list"},      {"stageId", "journey_stages/v1/dashboard-list"},
    {"stepId", "journey_steps/v1/dashboard-list"},        {"peopleId", "peoples/v1/list-by-church.post"},
    {"connectionId", "peoples/v1/connections"},           {"podcastId", "podcast/v1/dashboard-list"},
    {"episodeId", "episode/v1/dashboard-list"},           {"moduleId", "moduleChurch/v1/installed"},
    {"albumId", "album/v1/dashboard-list"},               {"accountFinanceId", "finance/v1/account/list"},
    {"transactionFinanceId", "finance/v1/transaction/list.post"},
    {"costCenterFinanceId", "finance/v1/costCenter/list"}, {"categoryFinanceId", "finance/v1/category/list"},
    {"testimonyId", "testimony/v1/dashboard-list"},       {"scheduleId", "schedule/v1/dashboard-list"},
    {"prayerId", "prayer/v1/dashboard-list"},             {"playlistId", "playlist/v1/dashboard-list"},
    {"pastoralCareId", "pastoral_care/v1/list-by-user"},  {"fileId", "cloud/v1/list-files.post"},
    {"folderId", "cloud/v1/list-files.post"},             {"eventId", "event/v1/dashboard-list"},
    {"donationId", "donation_detail/v1/list-by-user"},    {"categoryId", "faq_category/v1/list"},
    {"questionId", "faq_question/v1/list"},               {"videoExploreId", "explore/v1/list"},
    {"articleExploreId", "explore/v1/list"},              {"shortExploreId", "explore/v1/list"},
    {"ticketId", "ticket_details/v1/list-by-user"},       {"saleId", "ticket_details/v1/dashboard-list"},
    {"sermonId", "sermon/v1/dashboard-list"},             {"onlineWorshipId", "online_worship/v1/dashboard-list"},
    {"onlineRadioId", "online_radio/v1/dashboard-list"},  {"noteId", "post/v1/list-alls"},
    {"newsId", "news/v1/dashboard-list"},                 {"ministryId", "ministry/v1/dashboard-list"},
    {"groupId", "group/v1/dashboard-list"},               {"downloadId", "download/v1/dashboard-list"},
    {"documentId", "document/v1/dashboard-list.post"},    {"channelId", "channel/v1/dashboard-list"},
    {"canteenId", "canteen/v1/dashboard-list"},           {"billboardId", "billboard/v1/dashboard-list"},
    {"bannerId", "banner/v1/dashboard-list"},             {"addressId", "address/v1/list-by-user"},
};

// The sample list whose first item is the record a route of that type carries.
const std::map<QString, std::string> kRecordSources = {
    {"Address", "address/v1/list-by-user"},
    {"Event", "event/v1/dashboard-list"},
    {"TicketDetail", "ticket_details/v1/list-by-user"},
    {"People", "peoples/v1/list-by-church.post"},
    {"TransactionFinanceEntity", "finance/v1/transaction/list.post"},
    {"AccountFinanceEntity", "finance/v1/account/list"},
    {"CategoryFinanceEntity", "finance/v1/category/list"},
    {"CostCenterFinanceEntity", "finance/v1/costCenter/list"},
    {"PastoralCare", "pastoral_care/v1/list-by-user"},
    {"Testimony", "testimony/v1/dashboard-list"},
    {"Prayer", "prayer/v1/dashboard-list"},
    {"Schedule", "schedule/v1/dashboard-list"},
    {"Canteen", "canteen/v1/dashboard-list"},
    {"JourneyTrack", "journey_tracks/v1/dashboard-list"},
    {"Ministry", "ministry/v1/dashboard-list"},
    {"Group", "group/v1/dashboard-list"},
    {"Donation", "donation/v1/dashboard-list"},
    {"DonationDetail", "donation_detail/v1/list-by-user"},
    {"Podcast", "podcast/v1/dashboard-list"},
    {"Episode", "episode/v1/dashboard-list"},
    {"Channel", "channel/v1/dashboard-list"},
    {"Playlist", "playlist/v1/dashboard-list"},
    {"Sermon", "sermon/v1/dashboard-list"},
    {"OnlineRadio", "online_radio/v1/dashboard-list"},
    {"OnlineWorship", "online_worship/v1/dashboard-list"},
    {"News", "news/v1/dashboard-list"},
    {"BannerHighlight", "banner/v1/dashboard-list"},
    {"Billboard", "billboard/v1/dashboard-list"},
    {"Download", "download/v1/dashboard-list"},
    {"DocumentEntity", "document/v1/dashboard-list.post"},
    {"Album", "album/v1/dashboard-list"},
    {"FaqCategory", "faq_category/v1/list"},
    {"FaqQuestion", "faq_question/v1/list"},
    {"ExploreEntity", "explore/v1/list"},
    {"PostEntity", "post/v1/list-alls"},
    {"PermissionItem", "permission/v1/list-modules-by-church"},
    {"Module", "moduleChurch/v1/not-installed"},
    {"ModuleChurch", "moduleChurch/v1/installed"},
    {"OperationsParams", ""},
    {"CheckIfPeopleExistsParams", ""},
    {"PeopleImportsResultEntity", "peoples/v1/import.post"},
};

// Routes whose page is an empty box in this product (the account's payments page).
const QStringList kBlankByDesign = {QStringLiteral("/igreja/:churchId/account/payments")};

// A page shows something: a text, a picture, or a drawn part (a bar, a card) smaller than the
// page, which a bare background is not.
bool showsSomething(const QQuickItem* item, qreal pageArea) {
    for (const QQuickItem* child : item->childItems()) {
        if (!child->isVisible() || child->opacity() <= 0.0) continue;
        const qreal area = child->width() * child->height();
        if (area > 0) {
            const QString cls = QString::fromLatin1(child->metaObject()->className());
            if (!child->property("text").toString().trimmed().isEmpty()) return true;
            if (cls.contains(QLatin1String("Image")) || cls.contains(QLatin1String("Shape")) ||
                cls.contains(QLatin1String("Canvas")))
                return true;
            if (child->flags().testFlag(QQuickItem::ItemHasContents) && area < 0.9 * pageArea) return true;
        }
        if (showsSomething(child, pageArea)) return true;
    }
    return false;
}

bool showsSomething(const QQuickItem* page) { return showsSomething(page, page->width() * page->height()); }

}  // namespace

// Every route of the table opens in the program's root view, signed in against the sample
// service, with sample identifiers and records: no QML warning, no crash, no empty page.
class TestRoutesOpen : public QObject, private test::UsesSampleService {
    Q_OBJECT

    test::SamplePictures m_pictures;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_root;
    User m_user;

    routers::Router* router() const { return routers::Router::instance(); }

    void signIn() {
        UserSMStore::instance()->setCurrentUser(m_user);
        ChurchSMStore::instance()->setCurrentChurch(Church::fromMap(m_fixtures.message("church/v1/consult")));
    }

    // The first record of a sample reply: a page of items, a bare list or one record.
    Json firstOf(const std::string& endpoint) const {
        const Json reply = m_fixtures.message(endpoint);
        if (reply.is_array()) return reply.at(0);
        return reply.contains("items") ? reply["items"].at(0) : reply;
    }

    QString firstId(const std::string& endpoint) const { return json::readText(firstOf(endpoint), {"_id", "id"}); }

    QString location(const QString& pattern) const {
        QStringList parts = pattern.split(u'/');
        for (QString& part : parts) {
            if (!part.startsWith(u':')) continue;
            const QString name = part.mid(1);
            if (name == QLatin1String("churchId")) part = ChurchSMStore::instance()->current()->id;
            else if (name == QLatin1String("userId")) part = m_user.id;
            else if (auto source = kIdSources.find(name); source != kIdSources.end()) part = firstId(source->second);
        }
        return parts.join(u'/');
    }

    // What the route's own check asks to be carried; nothing for a type without a sample.
    QVariant recordFor(const RouteDef& route) const {
        const routers::RecordCheck& check = route.check;
        switch (check.rule) {
        case RecordRule::Text:
            return route.pattern.startsWith(QLatin1String("/auth/church")) ? QStringLiteral("11222333000181")
                                                                            : QStringLiteral("ana@velmar.app");
        case RecordRule::Number: return 15000;
        case RecordRule::AnyMap: return QVariantMap{};
        case RecordRule::KeysMap: {
            QVariantMap map;
            for (const QString& key : check.keys) map.insert(key, QVariant::fromValue(nullptr));
            map.insert(QStringLiteral("maxSelections"), 1);
            return map;
        }
        case RecordRule::Type:
        case RecordRule::TypeOrNone: return typedRecord(check.type);
        default: return {};
        }
    }

    QVariant typedRecord(const QString& type) const {
        static const std::map<QString, std::function<QVariant(const test::FixtureStore&)>> unregistered = {
            {"RegisterParams", [](auto&) { return QVariant::fromValue(RegisterParams::fromMap(Json::object())); }},
            {"CheckIfUserExistsParams",
             [](auto&) { return QVariant::fromValue(CheckIfUserExistsParams::fromMap({{"email", "ana@velmar.app"}})); }},
            {"RegisterChurchParams", [](auto&) { return QVariant::fromValue(RegisterChurchParams{}); }},
            {"RegisterPaymentChurch", [](auto&) { return QVariant::fromValue(RegisterPaymentChurch{}); }},
            {"PersonalDataUser",
             [](auto& f) { return QVariant::fromValue(PersonalDataUser::fromJson(f.message("users/v1/request-my-data", "records"))); }},
            {"CloudFile",
             [](auto& f) { return QVariant::fromValue(CloudFile::fromMap(f.message("cloud/v1/list-files.post")["items"].at(0))); }},
            {"CloudFolder",
             [](auto&) { return QVariant::fromValue(CloudFolder::fromMap({{"id", "fd-001"}, {"name", "Documentos"}})); }},
        };
        if (auto make = unregistered.find(type); make != unregistered.end()) return make->second(m_fixtures);
        routers::AutoDataFetcher::instance();  // registers the record types
        const routers::RecordTypes::Codec* codec = routers::RecordTypes::instance().byName(type);
        const auto source = kRecordSources.find(type);
        if (!codec || source == kRecordSources.end()) return {};
        if (source->second.empty()) return codec->fromMap(Json::object());
        return codec->fromMap(firstOf(source->second));
    }

    // Until the page on top has stopped changing: no transition, no redirect, no request for a
    // while, or five seconds.
    void waitUntilSettled() {
        const test::PageDriver page(m_window.get());
        QDeadlineTimer deadline(5000);
        QElapsedTimer quiet;
        quiet.start();
        QString lastLocation;
        size_t lastRequests = size_t(-1);
        QObject* lastTop = nullptr;
        while (!deadline.hasExpired()) {
            QTest::qWait(20);
            const QString now = router()->currentMap().value(QStringLiteral("location")).toString();
            const size_t requests = m_gw.requestCount();
            QObject* top = page.top();
            if (now != lastLocation || requests != lastRequests || top != lastTop || !page.settled()) {
                lastLocation = now;
                lastRequests = requests;
                lastTop = top;
                quiet.restart();
            } else if (quiet.elapsed() >= 200) {
                return;
            }
        }
    }

private slots:
    void initTestCase() {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        m_service.start();
        test::PlatformFakes::resetGlobals();
        m_user = User::fromMap(m_fixtures.message("users/v1/find"));
        m_user.accessToken = test::validJwt();
        signIn();
        registerIconFonts();
        shell::installRouterServices();
        qputenv("VELMAR_START_ROUTE", "/home");

        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        m_pictures.install(m_engine.get());
        router()->setEngine(m_engine.get());
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(1280, 800);
        QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/Velmar/Dashboard/Main/MyApp.qml")));
        m_root.reset(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(m_root, qPrintable(component.errorString()));
        m_root->setParentItem(m_window->contentItem());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        waitUntilSettled();
    }

    void cleanupTestCase() {
        m_root.reset();
        m_window.reset();
        router()->reset();
        m_engine.reset();
    }

    void opensClean_data() {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QVariant>("record");
        QTest::addColumn<QString>("sampleProblem");
        for (const RouteDef& route : routers::routeTable()) {
            QString path = route.pattern, problem;
            QVariant record;
            try {
                path = location(route.pattern);
                record = recordFor(route);
            } catch (const std::exception& e) {
                problem = QStringLiteral("the samples do not read: %1").arg(QString::fromUtf8(e.what()));
            }
            QTest::newRow(qPrintable(route.pattern)) << path << record << problem;
        }
    }

    void opensClean() {
        QFETCH(QString, location);
        QFETCH(QVariant, record);
        QFETCH(QString, sampleProblem);
        QVERIFY2(sampleProblem.isEmpty(), qPrintable(sampleProblem));
        signIn();  // the sign-out route ends the session
        test::qml_warnings::Capture capture;
        router()->go(location, record);
        waitUntilSettled();

        // A page that fades its content in shows it within a few seconds.
        const test::PageDriver page(m_window.get());
        QVERIFY2(page.top(), "no page is shown");
        if (!kBlankByDesign.contains(QString::fromUtf8(QTest::currentDataTag()))) {
            QTRY_VERIFY2_WITH_TIMEOUT(page.top() && showsSomething(page.top()),
                                      qPrintable(QStringLiteral("the page at %1 shows nothing")
                                                     .arg(router()->currentMap().value(QStringLiteral("location")).toString())),
                                      5000);
        }

        const QString test = test::qml_warnings::currentTestName();
        QStringList unexpected, known;
        for (const QString& warning : capture.take()) {
            bool listed = false;
            for (const test::qml_warnings::Known& k : test::qml_warnings::knownList())
                listed = listed || k.matches(test, warning);
            (listed ? known : unexpected) << warning;
        }
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QStringLiteral("\n"))));
        if (!known.isEmpty()) {
            QEXPECT_FAIL("", "a known warning of another page's owner (known_qml_warnings.txt)", Continue);
            QVERIFY2(known.isEmpty(), qPrintable(known.join(QStringLiteral("\n"))));
        }
    }
};

VELMAR_TEST_MAIN(TestRoutesOpen)
#include "tst_routes_open.moc"
