// The one Qt Quick Test runner. Each CTest entry names its folder of QML tests (-input) and the
// set-up it needs (-setup service,member,...); see velmar_add_qml_test.

#include "core/commons/cache/image_cache.h"
#include "core/commons/icons/icon_adapter.h"
#include "core/features/donationDetail/domain/entities/donation_detail.h"
#include "core/features/event/domain/entities/event.h"
#include "core/features/ticketDetail/domain/entities/ticket_detail.h"
#include "core/features/ticketDetailIndividual/domain/entities/ticket_detail_individual.h"
#include "core/features/moduleSection/domain/entities/module_section.h"
#include "core/features/user/domain/entities/personal_data_user.h"
#include "core/features/user/domain/entities/user.h"
#include "core/main/factories/http/make_http_adapter.h"
#include "core/shared/configs/globals.h"
#include "core/shared/presenter/containers/kit_session.h"
#include "core/shared/presenter/kit_state.h"
#include "core/shared/presenter/network_image_provider.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/json_readers.h"
#include "dashboard/settings/routers/auto_data_fetcher.h"
#include "embedding/plugin_registry.h"
#include "plugins/plugin_names.h"
#include "plugins/share_sheet/share_sheet_plugin.h"
#include "core/shared/navigation/record_types.h"
#include "dashboard/settings/routers/route_table.h"
#include "dashboard/settings/routers/router.h"
#include "tests/support/qml_warnings.h"
#include "tests/support/sample_pictures.h"
#include "tests/support/sample_service.h"
#include "tests/support/test_support.h"

#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest/quicktest.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace velmar::test {

// What a QML test can ask of its set-up, as `testSetup` in every test file.
class QmlTestSetup : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString shotDir READ shotDir CONSTANT)

public:
    explicit QmlTestSetup(QStringList options) : m_options(std::move(options)) {}

    // The options this runner knows, checked before anything starts, so a typo fails the test.
    static QString unknownOption(const QStringList& options) {
        static const QStringList known{"service", "member", "church", "data_saving", "fonts", "church_c1", "plain_router",
                                       "speech", "share_sheet", "audio"};
        for (const QString& o : options)
            if (!known.contains(o)) return o;
        if (!options.contains(QStringLiteral("service")))
            for (const char* needsService : {"member", "church", "data_saving"})
                if (options.contains(QLatin1String(needsService))) return QLatin1String(needsService) + QStringLiteral(" (needs service)");
        return {};
    }

    QString shotDir() const { return qEnvironmentVariable("VELMAR_SHOT_DIR"); }

    // The sample member (the users/v1/find reply), signed in.
    Q_INVOKABLE void signIn() {
        User ana = User::fromMap(m_service.fixtures.message("users/v1/find"));
        ana.accessToken = validJwt();
        UserSMStore::instance()->setCurrentUser(ana);
    }
    Q_INVOKABLE void signOut() { UserSMStore::instance()->setCurrentUser(std::nullopt); }
    Q_INVOKABLE void setDevGateway(bool on) {
        startup().devGateway = on;
        presenter::KitSession::instance()->notifyStartupChanged();
    }
    // The user's churches for the church home's side strip, shown while the list is not empty.
    Q_INVOKABLE void showOtherChurches(const QVariantList& churches) {
        SettingsSMStore::instance()->setChurches(churches);
        SettingsSMStore::instance()->setShowOtherChurches(!churches.isEmpty());
    }
    // Opens the sample church again (the "church" set-up's), after a test chose another one.
    Q_INVOKABLE void openSampleChurch() {
        ChurchSMStore::instance()->setCurrentChurch(Church::fromMap(m_service.fixtures.message("church/v1/consult")));
    }
    // The report record of the sample reply with one record of each kind.
    Q_INVOKABLE QVariant personalDataRecords() const {
        return QVariant::fromValue(PersonalDataUser::fromJson(m_service.fixtures.message("users/v1/request-my-data", "records")));
    }
    // The church home's sections of the sample reply, as a page hands them to QML.
    Q_INVOKABLE QVariantList sampleSections() const {
        QVariantList sections;
        const Json page = m_service.fixtures.message("module_section/v1/dashboard");
        for (const Json& s : page["items"])
            sections << json::toVariant(ModuleSection::fromMap(s).toMap());
        return sections;
    }
    // One endpoint fails with `message` until serveSampleData() brings the sample answers back.
    Q_INVOKABLE void failRequests(const QString& method, const QString& path, const QString& message) {
        m_service.gateway.reply(method.toStdString(), path.toStdString(), GatewayReply::failure(message.toStdString()));
    }
    // One endpoint answers `message` (the envelope's message, as JSON text) until serveSampleData().
    Q_INVOKABLE void serveMessage(const QString& method, const QString& path, const QString& message) {
        m_service.gateway.reply(method.toStdString(), path.toStdString(),
                                GatewayReply::envelope(Json::parse(message.toStdString())));
    }
    // A fixture's envelope message as JSON text (`variant`: the file's "@variant"), for serveMessage.
    Q_INVOKABLE QString fixtureMessage(const QString& endpoint, const QString& variant = {}) const {
        return QString::fromStdString(m_service.fixtures.message(endpoint.toStdString(), variant.toStdString()).dump());
    }
    Q_INVOKABLE void serveSampleData() {
        m_service.gateway.clearHandlers();
        serveFixtures(m_service.gateway, m_service.fixtures);
        serveBanks();
    }
    // What reached the gateway since the last clearRequests(), oldest first; with `pathEnd`
    // ("event/v1/create") only the requests whose path ends so. Each is {method, path, query:
    // {name: value}, body: the parsed JSON (null when empty; the raw text when not JSON),
    // files: [field names of the multipart parts]}.
    Q_INVOKABLE QVariantList requests(const QString& pathEnd = {}) const {
        QVariantList list;
        for (const GatewayRequest& r : m_service.gateway.requests()) {
            const QString path = QString::fromStdString(r.path);
            if (!pathEnd.isEmpty() && !path.endsWith(pathEnd)) continue;
            QVariantMap query;
            for (const auto& [name, value] : r.params) query.insert(QString::fromStdString(name), QString::fromStdString(value));
            QVariant body;
            try {
                body = json::toVariant(r.json());
            } catch (const std::exception&) {
                body = QString::fromStdString(r.body);
            }
            QStringList files;
            for (const auto& part : r.files) files << QString::fromStdString(part.first);
            list << QVariantMap{{QStringLiteral("method"), QString::fromStdString(r.method)},
                                {QStringLiteral("path"), path},
                                {QStringLiteral("query"), query},
                                {QStringLiteral("body"), body},
                                {QStringLiteral("files"), files}};
        }
        return list;
    }
    // The same for one endpoint, as TestGateway::requestsTo names it ("auth/v1/login").
    Q_INVOKABLE QVariantList requestsTo(const QString& path) const {
        return requests(QStringLiteral("/_functions/") + path);
    }
    Q_INVOKABLE void clearRequests() { m_service.gateway.clearRequests(); }
    // The QML file of every route that has a page of its own, each once.
    Q_INVOKABLE QStringList routedPages() const {
        QStringList pages;
        for (const routers::RouteDef& route : routers::routeTable())
            if (!route.isPlaceholder() && !pages.contains(route.url)) pages << route.url;
        return pages;
    }
    // The typed record (a registered record type) of item `index` of a sample list reply, as a
    // navigation carries it.
    Q_INVOKABLE QVariant sampleRecord(const QString& type, const QString& endpoint, int index) const {
        routers::AutoDataFetcher::instance();  // registers the record types
        const navigation::RecordTypes::Codec* codec = navigation::RecordTypes::instance().byName(type);
        if (!codec) return {};
        // A paged reply holds its rows under "items"; a plain list is the rows.
        const auto message = m_service.fixtures.message(endpoint.toStdString());
        const auto& rows = message.is_object() ? message.value("items", decltype(message)::array()) : message;
        if (!rows.is_array() || size_t(index) >= rows.size()) return {};
        return codec->fromMap(rows[size_t(index)]);
    }
    // events: an event of the sample list, and a sample order with its admissions as the sales
    // list hands them to the sale page.
    Q_INVOKABLE QVariant sampleEvent(int index) const {
        const Json page = m_service.fixtures.message("event/v1/dashboard-list");
        return QVariant::fromValue(Event::fromMap(page["items"].at(size_t(index))));
    }
    // member: the sample paid donation or ticket order (the "find@paid" replies) with another
    // payment status, as the receipt receives it.
    Q_INVOKABLE QVariant memberReceiptRecord(bool donation, const QString& status) const {
        if (donation) {
            DonationDetail d = DonationDetail::fromMap(m_service.fixtures.message("donation_detail/v1/find", "paid"));
            d.paymentStatus = status;
            return QVariant::fromValue(d);
        }
        TicketDetail t = TicketDetail::fromMap(m_service.fixtures.message("ticket_details/v1/find", "paid"));
        t.paymentStatus = status;
        return QVariant::fromValue(t);
    }
    // member: the sample paid ticket order bought now, for an event ten days ahead (its refund
    // is still offered).
    Q_INVOKABLE QVariant refundableTicketOrder() const {
        TicketDetail t = TicketDetail::fromMap(m_service.fixtures.message("ticket_details/v1/find", "paid"));
        const QDateTime now = QDateTime::currentDateTimeUtc();
        t.createdAt = now.toString(Qt::ISODateWithMs);
        t.eventSaved.startDate = now.addDays(10).toString(Qt::ISODateWithMs);
        return QVariant::fromValue(t);
    }
    // A createdAt given replaces the order's (a sale still within its refund days).
    Q_INVOKABLE QVariantMap sampleSale(int index, const QString& createdAt = {}) const {
        const Json orders = m_service.fixtures.message("ticket_details/v1/dashboard-list");
        const Json admissions = m_service.fixtures.message("ticket_detail_individual/v1/dashboard-list");
        TicketDetail order = TicketDetail::fromMap(orders["items"].at(size_t(index)));
        if (!createdAt.isEmpty()) order.createdAt = createdAt;
        QVariantList own;
        for (const Json& a : admissions["items"]) {
            const TicketDetailIndividual one = TicketDetailIndividual::fromMap(a);
            if (order.id && one.ticketDetail == *order.id) own << QVariant::fromValue(one);
        }
        return {{QStringLiteral("ticketDetail"), QVariant::fromValue(order)}, {QStringLiteral("ticketDetailIndividuals"), own}};
    }

private:
    // The outside bank-list service's answer, which no fixture path serves.
    void serveBanks() { m_service.gateway.reply("GET", "/api/banks/v1", m_service.fixtures.reply("banks/v1/list")); }

public slots:
    void applicationAvailable() {
        qml_warnings::installHandler();
        initTestEnvironment();
        if (has("fonts")) registerIconFonts();
        if (has("church_c1"))
            ChurchSMStore::instance()->setCurrent(ChurchIdentity{"c1", "central", "Igreja Central", QStringLiteral("#1565C0")});
        if (has("plain_router")) routers::Router::instance()->setGlobalRedirect({});
        if (!has("service")) return;
        m_service.start();
        // A public document opens in the web viewer: from the test gateway, never from outside.
        qputenv("VELMAR_DOCUMENT_VIEWER_URL", QByteArray("http://127.0.0.1:") + QByteArray::number(m_service.gateway.port()));
        // The bank list, too, comes from the test gateway.
        qputenv("VELMAR_BANK_LIST_HOST", m_service.gateway.host().toUtf8());
        serveBanks();
        PlatformFakes::resetGlobals();
        if (has("member")) signIn();
        if (has("church")) ChurchSMStore::instance()->setCurrentChurch(Church::fromMap(m_service.fixtures.message("church/v1/consult")));
        if (has("data_saving")) SettingsSMStore::instance()->setDataSavingMode(true);
        // leisure: a speech engine that reads nothing aloud and ends a text when told.
        if (has("speech")) m_service.platform.installSpeech();
        // cloud: an audio player whose play and pause are answered at once.
        if (has("audio")) m_service.platform.installAudio();
        // The desktop's own share sheet, which copies texts; files it would open are not.
        if (has("share_sheet")) {
            auto plugin = std::make_unique<plugins::ShareSheetPlugin>();
            plugin->setOpener([](const QUrl&) { return false; });
            m_shareSheet = std::make_unique<embedding::PluginRegistrar>(QLatin1String(plugins::names::kShareSheet), nullptr, nullptr);
            plugins::bindPlugin(m_shareSheet.get(), std::move(plugin));
        }
    }
    // After the last test file, before the application goes. Qt 6.4 drops the clean-up a
    // finished or aborted request queues on its HTTP thread when the client is destroyed right
    // after (leaking the request's connection), and loses the answer of some concurrent host
    // lookups (the request then waits for good). So the downloads the images started end, those
    // still waiting are aborted, and the HTTP thread gets a moment.
    void cleanupTestCase() {
        QNetworkAccessManager* client = httpClientForThisThread();
        const QDeadlineTimer deadline(3000);
        while (!client->findChildren<QNetworkReply*>().isEmpty() && !deadline.hasExpired()) QTest::qWait(10);
        for (QNetworkReply* reply : client->findChildren<QNetworkReply*>()) reply->abort();
        QTest::qWait(200);
        // The pictures' caches close their index on their own threads now: a test run ends
        // without aboutToQuit, and the application's end tore the connections down under a
        // write still running there (a crash at exit under load).
        if (m_pictures) m_pictures->closeCache();
        cache::ImageCache::instance()->closeIndex();
    }
    Q_INVOKABLE void finishSpeech() { m_service.platform.finishSpeech(); }
    Q_INVOKABLE QStringList spokenTexts() const { return m_service.platform.speech.spoken; }
    // Each test file starts from a quiet kit: no toasts, amounts shown, no page to go back to.
    void qmlEngineAvailable(QQmlEngine* engine) {
        qml_warnings::install();  // Qt Quick Test has parsed its arguments by now; once for the run
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->rootContext()->setContextProperty(QStringLiteral("testSetup"), this);
        if (has("service")) {
            if (!m_pictures) m_pictures = std::make_unique<SamplePictures>();
            m_pictures->install(engine);
        } else {
            presenter::registerPresenterImageProvider(engine);
            embedding::refuseOutsideResources(engine);
        }
        presenter::UiFeedback::instance()->resetForTests();
        presenter::KitState::instance()->setHideAmounts(false);
        presenter::KitState::instance()->setCanGoBack(false);
    }

private:
    bool has(const char* option) const { return m_options.contains(QLatin1String(option)); }

    QStringList m_options;
    SampleService m_service;
    std::unique_ptr<SamplePictures> m_pictures;
    std::unique_ptr<embedding::PluginRegistrar> m_shareSheet;
};

}  // namespace velmar::test

int main(int argc, char** argv) {
    // -name and -setup are the runner's own; everything else goes to Qt Quick Test.
    QByteArray name("tst_qml");
    QStringList options;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-name") == 0 && i + 1 < argc) name = argv[++i];
        else if (std::strcmp(argv[i], "-setup") == 0 && i + 1 < argc)
            options = QString::fromUtf8(argv[++i]).split(u',', Qt::SkipEmptyParts);
        else rest.push_back(argv[i]);
    }
    if (const QString unknown = velmar::test::QmlTestSetup::unknownOption(options); !unknown.isEmpty()) {
        std::fprintf(stderr, "unknown -setup option: %s\n", qPrintable(unknown));
        return 2;
    }
    velmar::test::QmlTestSetup setup(options);
    // The web view (a public document) needs a shared GL context before the application exists;
    // its sandbox cannot run as the CI's root user.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    rest.push_back(nullptr);
    int result = quick_test_main_with_setup(int(rest.size()) - 1, rest.data(), name.constData(), nullptr, &setup);
    velmar::test::qml_warnings::uninstall();
    if (result == 0 && velmar::test::qml_warnings::strayCount() > 0) result = 1;
    return result;
}

#include "qml_test_runner.moc"
