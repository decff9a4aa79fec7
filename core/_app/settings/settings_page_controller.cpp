/*
 * Backs the settings page: it shows what the settings store holds, changes it, and sends bug
 * reports. A choice goes to the store first, which takes effect at once and signals the page, and
 * is then written to the preferences plug-in in the background. Platform work such as preferences,
 * links and application details goes through invoke(). A bug report runs from the feedback overlay
 * through a length check to runBugReport(), which uploads the screenshot before inserting the
 * report that refers to it.
 */
#include "core/_app/settings/settings_page_controller.h"

#include "core/_app/settings/color_string.h"

#include "core/commons/theme/theme.h"
#include "core/features/apis/api.h"
#include "core/features/apis/cloud_api.h"
#include "core/features/apis/feedback_api.h"
#include "core/shared/configs/globals.h"
#include "core/shared/presenter/feedback/feedback_overlay.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/valid.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include "core/shared/utils/pause.h"
#include <QDateTime>
#include <QUuid>

#include <chrono>

namespace velmar::app {

namespace {
namespace names = plugins::names;
using embedding::channel;
using presenter::UiFeedback;

// The method and arguments are taken by value so they stay in the coroutine's frame while the
// reply is awaited, even if the caller's temporaries are gone.
QCoro::Task<QVariant> invoke(const char* name, QString method, QVariantMap args = {}) {
    auto task = channel(QLatin1String(name))->invokeMethod(method, args);
    QVariant value = co_await std::move(task);
    co_return value;
}

// JSON of a route's arguments; a value with no JSON form fails the whole encoding.
Json toJson(const QVariant& value) {
    // Checked before the type switch, so a null value of a listed type also becomes JSON null.
    if (!value.isValid() || value.isNull()) return nullptr;
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    // The integer types share one signed 64-bit form.
    case QMetaType::ULongLong: return value.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float: return value.toDouble();
    case QMetaType::QString: return value.toString().toStdString();
    case QMetaType::QDateTime: return value.toDateTime().toString(Qt::ISODateWithMs).toStdString();
    case QMetaType::QDate: return value.toDate().toString(Qt::ISODate).toStdString();
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        Json list = Json::array();
        // Items are converted recursively, so one unsupported value deep inside a list or map
        // throws out of the outermost call.
        for (const QVariant& item : value.toList()) list.push_back(toJson(item));
        return list;
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        Json map = Json::object();
        // A hash is converted to a map here, so both kinds share one loop.
        const QVariantMap m = value.toMap();
        for (auto it = m.begin(); it != m.end(); ++it) map[it.key().toStdString()] = toJson(it.value());
        return map;
    }
    default: break;
    }
    // collectDeviceInfo() catches this and puts the message, with the type's name, in place of the
    // JSON.
    throw std::runtime_error(std::string("Converting object to an encodable object failed: ") +
                             (value.metaType().name() ? value.metaType().name() : "unknown"));
}

// Used both to ask whether the settings can be opened and to open them, so the two calls name the
// same section.
const QVariantMap kApplicationSettings{{QStringLiteral("section"), QStringLiteral("application")}};

QString infoText(const QVariantMap& info, const char* key) { return info.value(QLatin1String(key)).toString(); }
}  // namespace

SettingsPageController::SettingsPageController(QObject* parent) : PageController(parent) {
    connect(settingsSM(), &SettingsSMStore::colorChanged, this, &SettingsPageController::selectedColorChanged);
    connect(settingsSM(), &SettingsSMStore::fontSizeOptionChanged, this, &SettingsPageController::fontSizeChanged);
    connect(userSM(), &UserSMStore::currentChanged, this, &SettingsPageController::signedInChanged);
    // A braced list in a range-for needs a single element type, so a signal added here must have
    // the same parameters as the others.
    for (auto changed : {&SettingsSMStore::themeModeChanged, &SettingsSMStore::dataSavingModeChanged,
                         &SettingsSMStore::dynamicColorChanged, &SettingsSMStore::showOtherChurchesChanged})
        connect(settingsSM(), changed, this, &SettingsPageController::choicesChanged);
    // "Permissões do app" shows only where the desktop can open the application's settings.
    run([this](presenter::RequestGuard guard) -> QCoro::Task<void> {
        bool available = false;
        try {
            auto asking = invoke(names::kLinkOpener, QStringLiteral("canOpenSettings"), kApplicationSettings);
            available = (co_await guard(std::move(asking))).toBool();
        } catch (const std::exception&) {
            // A missing plug-in or a failed call counts as unavailable, without any message to the
            // user.
            available = false;
        }
        // The page's members are touched only after this check, because the answer may arrive
        // late.
        guard.endUnlessCurrent();
        if (available == m_appPermissionsAvailable) co_return;
        m_appPermissionsAvailable = available;
        emit appPermissionsAvailableChanged();
    }, {.presentation = Presentation::Silent, .setsBusy = false});
}

QString SettingsPageController::themeMode() const { return settingsSM()->themeModeName(); }
bool SettingsPageController::dataSavingMode() const { return settingsSM()->dataSavingMode(); }
bool SettingsPageController::dynamicColor() const { return settingsSM()->dynamicColor(); }
bool SettingsPageController::showOtherChurches() const { return settingsSM()->showOtherChurches(); }

// A stored user whose id does not pass Valid::text counts as signed out.
bool SettingsPageController::signedIn() const {
    const auto& user = userSM()->current();
    return user && Valid::text(user->id);
}

// A colour's position here is the index used by colors(), selectedColor(), chooseColor() and
// previewColors(). The preference stores the ARGB value instead, so reordering keeps saved choices
// valid, while removing a colour makes selectedColor() return -1 for whoever had it.
const QList<quint32>& SettingsPageController::colorValues() {
    // Deep purple, purple, red, amber, yellow, green, blue, blue grey (the primary swatches), white.
    static const QList<quint32> values = {0xFF673AB7, 0xFF9C27B0, 0xFFF44336, 0xFFFFC107, 0xFFFFEB3B,
                                          0xFF4CAF50, 0xFF2196F3, 0xFF607D8B, 0xFFFFFFFF};
    return values;
}

QVariantList SettingsPageController::colors() const {
    // Paired with colorValues() by position. It needs a label for each colour, since the loop runs
    // over the colours and would otherwise read past the end of this array.
    static const char* const labels[] = {"deepPurple", "purple", "red", "amber", "yellow", "green", "blue", "blueGrey", "white"};
    QVariantList out;
    for (int i = 0; i < colorValues().size(); ++i)
        out << QVariantMap{{QStringLiteral("argb"), argbText(colorValues().at(i))},
                           {QStringLiteral("name"), QLatin1String(labels[i])}};
    return out;
}

QVariantList SettingsPageController::fontSizes() const {
    QVariantList out;
    for (const FontSizeInfo& info : fontSizeOptions())
        out << QVariantMap{{QStringLiteral("name"), QLatin1String(info.name)},
                           {QStringLiteral("label"), QString::fromUtf8(info.label)},
                           {QStringLiteral("description"), QString::fromUtf8(info.description)},
                           {QStringLiteral("scale"), info.scale}};
    return out;
}

int SettingsPageController::selectedColor() const {
    const auto& color = settingsSM()->color();
    // -1 covers both no chosen colour and a colour that is not in the palette.
    return color ? int(colorValues().indexOf(*color)) : -1;
}

QString SettingsPageController::fontSizeDescription() const {
    return QString::fromUtf8(fontSizeInfo(settingsSM()->fontSizeOption()).description);
}

// The enum's number serves as the index, which matches fontSizes() only while the enum and
// fontSizeOptions() keep the same order.
int SettingsPageController::fontSizeIndex() const { return int(settingsSM()->fontSizeOption()); }

// An invalid QVariant removes the key; any valid value is stored. Callers update the store
// beforehand, so the page does not wait for this write.
void SettingsPageController::writePreference(const QString& key, const QVariant& value) {
    // A failed write leaves the setting active for this run only.
    run([key, value]() -> QCoro::Task<void> {
        QVariantMap args{{QStringLiteral("key"), key}};
        QString method = QStringLiteral("remove");
        // false is a valid value, so switching an option off stores false and does not remove the
        // key.
        if (value.isValid()) {
            args.insert(QStringLiteral("value"), value);
            method = QStringLiteral("set");
        }
        try {
            auto task = invoke(names::kPreferences, method, args);
            co_await std::move(task);
        } catch (const std::exception& e) {
            // Caught here so that a failed write is only logged and run() sees a normal end.
            qWarning("velmar settings: preference %s not written: %s", qPrintable(key), e.what());
        }
    }, {.setsBusy = false});
}

void SettingsPageController::chooseColor(int index) {
    if (index < 0 || index >= colorValues().size()) return;
    const quint32 argb = colorValues().at(index);
    settingsSM()->setColor(argb);
    // Opaque colours do not fit a signed 32-bit integer: 0xFF673AB7 is 4284955319, above the limit
    // of 2147483647. Hence the 64-bit type.
    writePreference(QStringLiteral("color"), qlonglong(argb));
}

// Three modes share one boolean preference: false is light, true is dark, and an absent key
// follows the system. An unknown mode changes nothing.
void SettingsPageController::chooseThemeMode(const QString& mode) {
    using Mode = SettingsSMStore::ThemeMode;
    if (mode == QLatin1String("light")) {
        settingsSM()->setThemeMode(Mode::light);
        writePreference(QStringLiteral("ativo"), false);
    } else if (mode == QLatin1String("dark")) {
        settingsSM()->setThemeMode(Mode::dark);
        writePreference(QStringLiteral("ativo"), true);
    } else if (mode == QLatin1String("system")) {
        settingsSM()->setThemeMode(Mode::system);
        // The empty QVariant makes writePreference() remove the key.
        writePreference(QStringLiteral("ativo"), QVariant());
    }
}

void SettingsPageController::setDataSavingMode(bool on) {
    settingsSM()->setDataSavingMode(on);
    writePreference(QStringLiteral("dataSavingMode"), on);
}

void SettingsPageController::setDynamicColor(bool on) {
    settingsSM()->setDynamicColor(on);
    writePreference(QStringLiteral("dynamicColor"), on);
}

void SettingsPageController::setShowOtherChurches(bool on) {
    settingsSM()->setShowOtherChurches(on);
    writePreference(QStringLiteral("showOtherChurches"), on);
}

// The option is looked up by name and the name is what gets saved. An unknown name leaves both the
// store and the preference alone.
void SettingsPageController::chooseFontSize(const QString& name) {
    for (const FontSizeInfo& info : fontSizeOptions()) {
        if (name != QLatin1String(info.name)) continue;
        settingsSM()->setFontSizeOption(info.option);
        writePreference(QStringLiteral("fontSizeOption"), name);
        return;
    }
}

QVariantMap SettingsPageController::previewColors(int index) const {
    if (index < 0 || index >= colorValues().size()) return {};
    // Built for the brightness in force at the time of the call, so a preview must be requested
    // again after switching between light and dark.
    const ThemeScheme scheme = Theme::schemeFor(QColor::fromRgba(colorValues().at(index)), Theme::instance()->dark());
    return {{QStringLiteral("surface"), scheme.surface},
            {QStringLiteral("primary"), scheme.primary},
            {QStringLiteral("onSurface"), scheme.onSurface},
            {QStringLiteral("onPrimary"), scheme.onPrimary},
            {QStringLiteral("primaryContainer"), scheme.primaryContainer},
            {QStringLiteral("secondaryContainer"), scheme.secondaryContainer}};
}

void SettingsPageController::openAppPermissions() {
    run([]() -> QCoro::Task<void> {
        auto task = invoke(names::kLinkOpener, QStringLiteral("openSettings"), kApplicationSettings);
        co_await std::move(task);
    }, {.presentation = Presentation::Toast, .setsBusy = false});
}

QString SettingsPageController::transparencyUrl() const {
    // Trailing slashes are all removed, so the path joined below has exactly one slash before it.
    QString site = DeploymentSettings::websiteUrl();
    while (site.endsWith(QLatin1Char('/'))) site.chop(1);
    return site + QStringLiteral("/transparencia");
}

void SettingsPageController::openTransparency() {
    const QString url = transparencyUrl();
    run([url]() -> QCoro::Task<void> {
        QVariantMap args{{QStringLiteral("url"), url}};
        try {
            auto inApp = invoke(names::kWebView, QStringLiteral("open"), args);
            co_await std::move(inApp);
            // Leaves the coroutine once the page has opened inside the application, so the system
            // browser is not opened as well.
            co_return;
        } catch (const embedding::ChannelError&) {
            // Without an in-application browser the page opens in the system's browser.
        }
        // Placed after the try block because C++ does not allow co_await inside a catch handler.
        // Only a ChannelError leads here; any other exception goes straight to run().
        auto outside = invoke(names::kLinkOpener, QStringLiteral("launch"), args);
        co_await std::move(outside);
    }, {.presentation = Presentation::Toast, .setsBusy = false});
}

void SettingsPageController::startBugReport() {
    feedback::FeedbackOverlay* overlay = feedback::FeedbackOverlay::instance();
    // If the overlay was opened earlier and nothing was submitted, the old connection still
    // stands. Connecting again would send the next report twice.
    if (!m_submission) {
        m_submission = connect(overlay, &feedback::FeedbackOverlay::submitted, this, [this](const QVariantMap& report) {
            // One connection serves one report. Clearing the handle lets the next startBugReport()
            // connect anew.
            disconnect(m_submission);
            m_submission = {};
            sendBugReport(report.value(QStringLiteral("text")).toString(),
                          report.value(QStringLiteral("screenshot")).toByteArray());
        });
    }
    overlay->open();
}

// The text and screenshot are copied into both lambdas because they are needed after this function
// has returned. A short text ends in the outer run, so the overlay and error dialog set for the
// inner run belong to the sending alone.
void SettingsPageController::sendBugReport(QString text, QByteArray screenshotPng) {
    run([this, text, screenshotPng](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto pause = pauseFor(std::chrono::milliseconds(250));
        co_await guard(std::move(pause));
        // Surrounding spaces do not count towards the minimum: "  bug  " has a length of 3. The
        // text is sent as typed, untrimmed.
        if (text.trimmed().size() < kMinimumReportLength) {
            UiFeedback::instance()->showToast(
                QStringLiteral("Por favor, escreva um feedback ou relato de bug com no mínimo 6 caracteres."));
            emit bugReportFinished(false);
            co_return;
        }
        RunOptions options{.setsBusy = false, .overlay = true, .dialog = {.title = QStringLiteral("Erro")}};
        // Together with the short-text branch above and the success at the end of runBugReport(),
        // this tells the page how the report ended.
        options.onError = [this](const QString&) { emit bugReportFinished(false); };
        run([this, text, screenshotPng](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto task = runBugReport(guard, text, screenshotPng);
            co_await std::move(task);
        }, options);
    }, {.setsBusy = false});
}

// Collecting details must not stop a report: a failure here returns an explanation as ordinary
// text, which is sent in place of the JSON. The JSON is all or nothing, so one route argument that
// toJson() cannot convert replaces the application details too.
QString SettingsPageController::collectDeviceInfo(const QVariantMap& info, const QList<RouteInfo>& history) {
    try {
        Json object = Json::object();
        object["appName"] = infoText(info, "appName").toStdString();
        object["packageName"] = infoText(info, "packageName").toStdString();
        object["version"] = infoText(info, "version").toStdString();
        object["buildNumber"] = infoText(info, "buildNumber").toStdString();
        Json entries = Json::array();
        for (const RouteInfo& entry : history) {
            Json item = Json::object();
            item["name"] = entry.route.name.toStdString();
            item["arguments"] = toJson(entry.route.arguments);
            // Same millisecond ISO form that toJson() gives date-times, so times in the arguments
            // and in the history can be compared.
            item["timestamp"] = entry.timestamp.toString(Qt::ISODateWithMs).toStdString();
            entries.push_back(std::move(item));
        }
        object["navigationHistory"] = std::move(entries);
        return QString::fromStdString(object.dump());
    } catch (const std::exception& e) {
        return QStringLiteral("Erro ao coletar informações do dispositivo: ") + QString::fromUtf8(e.what());
    }
}

// Not awaited through the guard: a report the user sent goes out even when the page closed meanwhile.
QCoro::Task<void> SettingsPageController::runBugReport(presenter::RequestGuard guard, QString text,
                                                       QByteArray screenshotPng) {
    // The steps are sequential because each needs an earlier result: the user's id for an upload
    // address, the address for the upload, the uploaded image for the report. An exception in any
    // of them skips the rest.
    auto infoTask = invoke(names::kAppInfo, QStringLiteral("getInfo"));
    const QVariantMap info = (co_await std::move(infoTask)).toMap();
    const QString observation = collectDeviceInfo(info, MyNavigatorObserver::instance()->navigationHistory());

    // Read after the first wait, so it reflects who is signed in now. The reference points into
    // the store and is last used before the next wait, during which the user could change.
    const auto& user = userSM()->current();
    if (!user) throw std::runtime_error("Entre na sua conta para enviar um relato.");
    // The file name is the same for each report; the new UUID is what differs.
    const UploadFileData file{QUuid::createUuid().toString(QUuid::WithoutBraces), QStringLiteral("image"),
                              QStringLiteral("image/png"), QStringLiteral("feedback.png")};
    auto slotsTask = Api::cloud().generateUrlsUpload({file}, user->id, QStringLiteral("feedback"),
                                                     QStringLiteral("user"));
    const QList<UploadSlot> uploadSlots = co_await std::move(slotsTask);
    // An empty list and a slot without a url both end as an empty address, so one check below
    // covers them before anything is uploaded.
    const QString address = uploadSlots.isEmpty() ? QString() : uploadSlots.first().value(QStringLiteral("url"));
    if (address.isEmpty()) throw std::runtime_error("O serviço não devolveu um endereço para o envio da imagem.");

    auto uploadTask = Api::cloud().uploadFile(screenshotPng, QStringLiteral("feedback.png"), QStringLiteral("image"),
                                              QStringLiteral("image/png"), address);
    const QString image = co_await std::move(uploadTask);

    // Runs last, so a failed upload leaves no report without its image. If this call fails, the
    // image has already been uploaded.
    auto insertTask = Api::feedback().insert(text, observation, 5, QStringLiteral("Bug Report"), QStringLiteral("bug"), image);
    co_await std::move(insertTask);

    UiFeedback::instance()->showToast(QStringLiteral("Feedback enviado com sucesso!"));
    // The toast above does not depend on the page, but the signal does: the page may have closed
    // during the waits, so it is emitted only while the page is alive.
    if (guard.alive()) emit bugReportFinished(true);
}

}  // namespace velmar::app

#include "moc_settings_page_controller.cpp"
