/*
 * Checks an address and hands it to the desktop, or to the replacement set by setOpener. Links
 * from the program must pass acceptedUrl, while settings pages come from the fixed table in
 * settingsUrl and bypass that check, since their schemes would be refused. Both end in
 * openWithDesktop, which filters log messages for the length of the call when the address has a
 * query, fragment or user part. The opener, platform and log state are function statics, shared by
 * all instances.
 */
#include "plugins/link_opener/link_opener_plugin.h"

#include "plugins/plugin_names.h"

#include <QDesktopServices>
#include <QSysInfo>

namespace velmar::plugins {

namespace {
LinkOpenerPlugin::Opener& opener() {
    static LinkOpenerPlugin::Opener instance;
    return instance;
}
QString& platformOverride() {
    static QString platform;
    return platform;
}
QString runningPlatform() {
    return platformOverride().isEmpty() ? QSysInfo::productType() : platformOverride();
}
// Where no browser is found, the toolkit warns with the whole link: its query (a download's
// signed token) and its user part stay out of the log, which names the address only.
struct HiddenParts {
    // The spellings of the link to look for in a message, since the text may hold it decoded,
    // percent-encoded or in display form.
    QStringList whole;
    QString shown;
};
HiddenParts& hiddenParts() {
    static HiddenParts parts;
    return parts;
}
// The handler that was active before the filter; it receives the filtered messages and is put back
// afterwards.
QtMessageHandler& outerHandler() {
    static QtMessageHandler handler = nullptr;
    return handler;
}
// While installed, this sees every Qt message of the process, not just those about the link. Text
// without one of the spellings passes on unchanged.
void logWithoutLinkSecrets(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    QString text = message;
    for (const QString& whole : std::as_const(hiddenParts().whole)) text.replace(whole, hiddenParts().shown);
    outerHandler()(type, context, text);
}
bool openWithDesktop(const QUrl& url) {
    const auto open = [&url] { return opener() ? opener()(url) : QDesktopServices::openUrl(url); };
    // With nothing to hide, the process-wide message handler is left alone.
    if (!url.hasQuery() && !url.hasFragment() && url.userInfo().isEmpty()) return open();
    // Filled before the filter is installed, so the first message already finds the spellings to
    // replace. A link ending in /f?t=1 is logged as ending in /f.
    hiddenParts() = {{url.toString(), url.toString(QUrl::FullyEncoded), url.toDisplayString()},
                     url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString()};
    outerHandler() = qInstallMessageHandler(logWithoutLinkSecrets);
    const bool opened = open();
    // Restored before the hidden parts are cleared, so the filter does not outlive its data.
    qInstallMessageHandler(outerHandler());
    hiddenParts() = {};
    return opened;
}
}  // namespace

void LinkOpenerPlugin::setOpener(Opener o) { opener() = std::move(o); }
void LinkOpenerPlugin::setPlatform(const QString& platform) { platformOverride() = platform; }

// An invalid QUrl stands for both an unknown section and a platform without an address, and the
// callers treat the two alike.
QUrl LinkOpenerPlugin::settingsUrl(const QString& section, const QString& platform) {
    const bool security = section == QLatin1String("security");
    if (!security && section != QLatin1String("application")) return {};
    if (platform == QLatin1String("macos") || platform == QLatin1String("osx")) {
        return QUrl(security ? QStringLiteral("x-apple.systempreferences:com.apple.preference.security?General")
                             : QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy"));
    }
    if (platform == QLatin1String("windows")) {
        return QUrl(security ? QStringLiteral("ms-settings:signinoptions") : QStringLiteral("ms-settings:appsfeatures"));
    }
    // Linux desktops have no common address for their settings.
    return {};
}

void LinkOpenerPlugin::registerWithRegistrar(embedding::PluginRegistrar* registrar) {
    bindPlugin(registrar, std::make_unique<LinkOpenerPlugin>());
}

QUrl LinkOpenerPlugin::acceptedUrl(const QString& text) {
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    // An address without a scheme counts as relative, so a bare host name is refused and not
    // completed with http.
    if (!url.isValid() || url.isRelative()) return {};
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        return url.host().isEmpty() ? QUrl() : url;
    }
    if (scheme == QLatin1String("mailto") || scheme == QLatin1String("tel")) {
        // These schemes have no host; the recipient or number is the path. A mailto with only a
        // subject in its query is therefore refused.
        return url.path().trimmed().isEmpty() ? QUrl() : url;
    }
    return {};
}

QCoro::Task<QVariant> LinkOpenerPlugin::handle(QString method, QVariant args) {
    if (method == QLatin1String("canLaunch")) co_return acceptedUrl(requireArg(args, "url").toString()).isValid();
    if (method == QLatin1String("launch")) {
        // Checked here again, so launch does not depend on an earlier canLaunch.
        const QUrl url = acceptedUrl(requireArg(args, "url").toString());
        if (!url.isValid()) {
            throw ChannelError(QStringLiteral("refused"),
                               QStringLiteral("Este link não pode ser aberto: só são aceitos endereços http, https, "
                                              "mailto e tel."));
        }
        if (!openWithDesktop(url)) {
            throw ChannelError(QStringLiteral("not_opened"),
                               QStringLiteral("Não foi possível abrir o link neste computador."));
        }
        co_return true;
    }
    if (method == QLatin1String("canOpenSettings")) {
        // Tells only whether an address exists; nothing is opened to find out.
        co_return settingsUrl(requireArg(args, "section").toString(), runningPlatform()).isValid();
    }
    if (method == QLatin1String("openSettings")) {
        const QUrl url = settingsUrl(requireArg(args, "section").toString(), runningPlatform());
        // On Linux the address is invalid, so the desktop is not asked and the error is the same
        // as for a failed opening.
        if (!url.isValid() || !openWithDesktop(url)) {
            throw ChannelError(QStringLiteral("not_opened"),
                               QStringLiteral("Não foi possível abrir as configurações deste computador."));
        }
        co_return true;
    }
    unknownMethod(QLatin1String(names::kLinkOpener), method);
}

}  // namespace velmar::plugins
