/*
 * Follows settings from the page controller to stored preferences, and a bug report from its text
 * and image to the requests it causes. The plugin registry and the test gateway are set up once
 * and shared by the tests, while global stores, toasts and recorded requests are reset before each
 * one. One test starts this same program again as a child process, and an environment variable
 * tells the two runs apart. Smaller tests cover the permissions entry, colour strings, the
 * feedback record and the device details attached to a report.
 */
#include "tests/support/platform_fakes.h"
#include "tests/support/test_support.h"

#include "core/_app/settings/color_string.h"
#include "core/_app/settings/settings_page_controller.h"
#include "core/features/apis/feedback_api.h"
#include "core/shared/presenter/ui_feedback.h"
#include "dashboard/main/main_start.h"
#include "embedding/view_controller.h"
#include "plugins/preferences/preferences_plugin.h"

#include <QProcess>
#include <QSignalSpy>

using namespace velmar;
using app::SettingsPageController;
using test::GatewayReply;
using Json = nlohmann::ordered_json;

// The settings page writes each choice to the store and then to the real preferences store;
// a new process reads the same keys back at start-up. Then the bug report against the gateway.
class TestSettingsPage : public QObject {
    Q_OBJECT

    embedding::ViewController registry;
    test::TestGateway gw;

    // Reads through the same channel the application uses, not through the settings store, so it
    // shows what was really written. The type argument is left out when empty, and a missing key
    // gives an invalid QVariant.
    QVariant stored(const char* key, const char* type = "") {
        QVariantMap args{{"key", QString::fromLatin1(key)}};
        if (*type) args.insert("type", QString::fromLatin1(type));
        return test::await(embedding::channel(QLatin1String(plugins::names::kPreferences))->invokeMethod("get", args));
    }
    // True only in the process started by everyChoiceIsWrittenAndReadBackAfterARestart. It keeps
    // the child from starting another child, and makes readBackAtStart return at once in an
    // ordinary run, where it has no prepared values to check.
    static bool child() { return qEnvironmentVariableIsSet("VELMAR_SETTINGS_CHILD"); }

    void signIn() {
        User u;
        u.id = "u1";
        u.name = "Ana";
        u.accessToken = test::validJwt();
        userSM()->setCurrentUser(u);
    }

private slots:
    void initTestCase() {
        // The real plugin has to be registered before a test writes or reads a preference, since
        // it answers the channel that stored() calls.
        plugins::PreferencesPlugin::registerWithRegistrar(
            registry.registrarForPlugin(QLatin1String(plugins::names::kPreferences)));
        qputenv("VELMAR_CONNECTIVITY_HOST", "127.0.0.1");
        gw.useForThisProcess();
    }
    void init() {
        // Qt Test calls init() before each test function and again for each data row, so request
        // counts and toasts belong to a single row.
        test::PlatformFakes::resetGlobals();
        presenter::UiFeedback::instance()->resetForTests();
        gw.clearRequests();
    }

    void everyChoiceIsWrittenAndReadBackAfterARestart() {
        if (child()) return;
        SettingsPageController page;
        const int blue = int(SettingsPageController::colorValues().indexOf(0xFF2196F3));
        page.chooseColor(blue);
        page.chooseThemeMode("light");
        page.setDataSavingMode(true);
        page.setDynamicColor(true);
        page.setShowOtherChurches(true);
        page.chooseFontSize("extraLarge");
        page.chooseFontSize("gigante");  // not an option: nothing changes
        // The store changed at once; the preferences follow.
        QCOMPARE(settingsSM()->color(), std::optional<Argb>(0xFF2196F3));
        QCOMPARE(page.selectedColor(), blue);
        QCOMPARE(settingsSM()->fontSizeOption(), FontSizeOption::extraLarge);
        // The preferences are written asynchronously. Waiting for the font size, the last choice
        // made, lets the checks below read the other keys without waiting.
        QTRY_COMPARE(stored("fontSizeOption").toString(), QStringLiteral("extraLarge"));
        // The colour is 4280391411 as a number, too large for a signed 32-bit int, so it is
        // compared as a 64-bit value.
        QCOMPARE(stored("color", "int").toLongLong(), qlonglong(0xFF2196F3));
        // One key holds three theme states: false is light, and an absent key means following the
        // system, as the end of this test checks.
        QCOMPARE(stored("ativo", "bool").toBool(), false);
        QCOMPARE(stored("dataSavingMode", "bool").toBool(), true);
        QCOMPARE(stored("dynamicColor", "bool").toBool(), true);
        QCOMPARE(stored("showOtherChurches", "bool").toBool(), true);

        QProcess process;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("VELMAR_SETTINGS_CHILD", "1");
        env.insert("VELMAR_TEST_KEEP_ENV", "1");
        process.setProcessEnvironment(env);
        // The function name as argument makes Qt Test run just that test in the child. The child
        // inherits this environment plus the two variables above, and its output becomes the
        // failure message if it exits with a nonzero code.
        process.start(QCoreApplication::applicationFilePath(), {"readBackAtStart"});
        QVERIFY(process.waitForFinished(30000));
        QVERIFY2(process.exitCode() == 0, process.readAllStandardOutput().constData());

        // "Auto" removes the key, so the next start follows the system.
        page.chooseThemeMode("system");
        // This must come after the child has finished, because the child expects the light theme
        // to be stored still.
        QTRY_VERIFY(!stored("ativo").isValid());
    }

    void readBackAtStart() {
        if (!child()) return;
        // Nothing in this process has made a choice, so the values checked below can only come
        // from the stored preferences that getTheme() loads. It has to finish before the store is
        // read.
        test::await(shell::Main::getTheme());
        SettingsSMStore* s = settingsSM();
        QCOMPARE(s->themeMode(), SettingsSMStore::ThemeMode::light);
        QCOMPARE(s->color(), std::optional<Argb>(0xFF2196F3));
        QVERIFY(s->dataSavingMode());
        QVERIFY(s->dynamicColor());
        QVERIFY(s->showOtherChurches());
        QCOMPARE(s->fontSizeOption(), FontSizeOption::extraLarge);
        // The blue card carries the check mark after the restart.
        SettingsPageController page;
        QCOMPARE(page.selectedColor(), int(SettingsPageController::colorValues().indexOf(0xFF2196F3)));
    }

    // "Permissões do app" shows only where the desktop can open the application's settings.
    void appPermissionsFollowTheDesktop_data() {
        QTest::addColumn<QString>("desktop");  // "yes", "no", or "" for no link opener at all
        QTest::newRow("desktop with settings") << "yes";
        QTest::newRow("desktop without") << "no";
        QTest::newRow("no link opener") << "";
    }
    void appPermissionsFollowTheDesktop() {
        QFETCH(QString, desktop);
        QStringList asked;
        auto* opener = embedding::channel(QLatin1String(plugins::names::kLinkOpener));
        // An empty handler stands for a desktop with no link opener. The other handler captures
        // local variables by reference, so it is removed at the end of the test before they go out
        // of scope.
        if (desktop.isEmpty()) opener->setMethodCallHandler({});
        else
            opener->setMethodCallHandler([&](QString method, QVariant args) -> QCoro::Task<QVariant> {
                asked << method + ' ' + args.toMap().value("section").toString();
                co_return desktop == "yes";
            });
        SettingsPageController page;
        // The page asks about the settings by itself after construction, without being awaited.
        // The short wait lets the answer arrive, and that question is the first of the two calls
        // expected below.
        QTest::qWait(20);
        QCOMPARE(page.appPermissionsAvailable(), desktop == "yes");
        if (desktop == "yes") {
            page.openAppPermissions();
            QTRY_COMPARE(asked.size(), 2);
            QCOMPARE(asked, QStringList({"canOpenSettings application", "openSettings application"}));
        }
        opener->setMethodCallHandler({});
    }

    void hexStrings_data() {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("hex");
        QTest::newRow("blue") << QColor(0x21, 0x96, 0xF3) << "#2196F3";
        // Each channel takes two digits, so blue 0x0A stays "0A", and the alpha value 0x10 does
        // not appear.
        QTest::newRow("alpha dropped, padded") << QColor(0, 0, 0x0A, 0x10) << "#00000A";
        QTest::newRow("white") << QColor(Qt::white) << "#FFFFFF";
    }
    void hexStrings() {
        QFETCH(QColor, color);
        QFETCH(QString, hex);
        QCOMPARE(ColorString::toHexString(color), hex);
    }

    void feedbackRecord() {
        const FeedbackEntity f = FeedbackEntity::fromMap(Json{{"type", "bug"}, {"priority", 3.0}, {"image", nullptr}});
        QCOMPARE(f.priority, 3);
        QCOMPARE(f.title, QString());
        QVERIFY(!f.observation);
        const Json back = f.toMap();
        // Unset fields are written as null instead of being left out, so the map has its 12 keys
        // even though the input had three.
        QVERIFY(back["observation"].is_null());
        QCOMPARE(back.size(), size_t(12));
        QCOMPARE(FeedbackEntity::fromMap(back), f);
        QCOMPARE(FeedbackEntity::fromMap(Json::object()).priority, 0);
        QVERIFY(FeedbackApi::insertBody("t", "request", "d", 2, "o", std::nullopt)["image"].is_null());
    }

    void deviceInfoAndItsFallback() {
        const QVariantMap info{{"appName", "Velmar"}, {"packageName", "app.velmar"}, {"version", "1.0.0"}, {"buildNumber", "42"}};
        QList<RouteInfo> history{{{"/app/settings", QVariantMap{{"tab", 1}}}, QDateTime::currentDateTime()}};
        const Json ok = Json::parse(SettingsPageController::collectDeviceInfo(info, history).toStdString());
        QCOMPARE(ok["buildNumber"].get<std::string>(), std::string("42"));
        QCOMPARE(ok["navigationHistory"][0]["name"].get<std::string>(), std::string("/app/settings"));
        QCOMPARE(ok["navigationHistory"][0]["arguments"]["tab"].get<int>(), 1);
        QVERIFY(ok["navigationHistory"][0].contains("timestamp"));

        // A QObject pointer has no JSON form. One such argument turns the whole result into an
        // error text, although the first history entry is still valid, and no exception reaches
        // the caller.
        history << RouteInfo{{"/x", QVariant::fromValue<QObject*>(this)}, QDateTime::currentDateTime()};
        QVERIFY(SettingsPageController::collectDeviceInfo(info, history)
                    .startsWith(QStringLiteral("Erro ao coletar informações do dispositivo: ")));
    }

    void bugReport_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("uploadWorks");
        QTest::addColumn<bool>("sent");
        QTest::newRow("sent") << "O botão salvar não responde" << true << true;
        // The text is nine characters long but only three after trimming, below the minimum of
        // six.
        QTest::newRow("three letters with blanks") << "   abc   " << true << false;
        QTest::newRow("upload refused") << "O botão salvar não responde" << false << false;
    }
    void bugReport() {
        if (child()) return;
        QFETCH(QString, text);
        QFETCH(bool, uploadWorks);
        QFETCH(bool, sent);
        signIn();
        embedding::channel(QLatin1String(plugins::names::kAppInfo))->setMethodCallHandler([](QString, QVariant) {
            return test::readyValue(QVariantMap{{"appName", "Velmar"}, {"packageName", "app.velmar"},
                                                {"version", "1.0.0"}, {"buildNumber", "42"}});
        });
        // The upload address points back at the test gateway, so the file upload is recorded like
        // the other requests and its query can be checked.
        const std::string upload = gw.baseUrl().toStdString() + "storage/put?sig=abc";
        gw.reply("POST", "cloud/v1/get-upload-url",
                 GatewayReply::envelope(Json::array({{{"fileId", "f1"}, {"url", upload}, {"mediaType", "image"},
                                                      {"mimeType", "image/png"}}})));
        gw.reply("POST", "storage/put",
                 uploadWorks ? GatewayReply::json({{"file", {{"url", "https://cdn.example/feedback.png"}}}})
                             : GatewayReply::text(403, "denied"));
        gw.reply("POST", "feedback/v1/insert",
                 GatewayReply::envelope({{"_id", "fb1"}, {"title", "Bug Report"}, {"priority", 5}}));

        SettingsPageController page;
        QSignalSpy finished(&page, &SettingsPageController::bugReportFinished);
        // The length is given explicitly: one byte for \x89 and eight for the rest.
        page.sendBugReport(text, QByteArray("\x89PNG fake", 9));
        // wait() counts only signals that arrive after it begins. The page must therefore report
        // its result from the event loop even when it rejects the text without sending anything.
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().at(0).toBool(), sent);
        auto* ui = presenter::UiFeedback::instance();
        // The loading indicator must be closed on each path: success, rejected text and refused
        // upload.
        QCOMPARE(ui->loadingCount(), 0);

        if (text.trimmed().size() < 6) {
            QCOMPARE(gw.requests().size(), size_t(0));
            QCOMPARE(ui->toasts().first().toMap().value("text").toString(),
                     QStringLiteral("Por favor, escreva um feedback ou relato de bug com no mínimo 6 caracteres."));
            return;
        }
        const auto asks = gw.requestsTo("cloud/v1/get-upload-url");
        QCOMPARE(asks.size(), size_t(1));
        const Json asked = Json::parse(asks.front().body);
        QCOMPARE(asked["id"].get<std::string>(), std::string("u1"));
        QCOMPARE(asked["type"].get<std::string>(), std::string("feedback"));
        QCOMPARE(asked["typeProfile"].get<std::string>(), std::string("user"));
        QCOMPARE(asked["newVersion"].get<bool>(), true);
        QCOMPARE(asked["filesData"][0]["fileName"].get<std::string>(), std::string("feedback.png"));

        const auto puts = gw.requestsTo("storage/put");
        QCOMPARE(puts.size(), size_t(1));
        QCOMPARE(puts.front().header("Authorization"), std::string());  // no user credential
        QCOMPARE(puts.front().param("sig"), std::string("abc"));        // the signed query is kept
        QCOMPARE(puts.front().param("filename"), std::string("feedback.png"));
        QVERIFY(puts.front().header("Content-Type").rfind("multipart/form-data", 0) == 0);

        const auto inserts = gw.requestsTo("feedback/v1/insert");
        // A refused upload ends the whole report: it is not inserted without its image.
        if (!sent) {
            QCOMPARE(inserts.size(), size_t(0));
            return;
        }
        QCOMPARE(inserts.size(), size_t(1));
        const Json body = Json::parse(inserts.front().body);
        // ordered_json keeps keys in the order they were sent, so this comparison checks the order
        // of the fields as well as their names.
        QStringList keys;
        for (const auto& [k, v] : body.items()) keys << QString::fromStdString(k);
        QCOMPARE(keys, QStringList({"title", "type", "description", "priority", "observation", "image"}));
        QCOMPARE(body["image"].get<std::string>(), std::string("https://cdn.example/feedback.png"));
        QCOMPARE(body["priority"].get<int>(), 5);
        // The observation is itself JSON stored as a string inside the body, so it has to be
        // parsed a second time to reach the application name.
        QCOMPARE(Json::parse(body["observation"].get<std::string>())["appName"].get<std::string>(), std::string("Velmar"));
        QCOMPARE(ui->toasts().last().toMap().value("text").toString(), QStringLiteral("Feedback enviado com sucesso!"));
    }
};

VELMAR_TEST_MAIN(TestSettingsPage)
#include "tst_settings_page.moc"
