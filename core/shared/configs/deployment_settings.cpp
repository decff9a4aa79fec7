/*
 * Resolves named deployment settings from three sources in turn: the environment, the settings
 * files and the defaults compiled into the build. The named accessors go through value(), which
 * moves on when a source gives an empty text. The files are parsed on the first lookup that needs
 * them and merged into one map guarded by a read-write lock; reloadSettingsFiles swaps in a fresh
 * map. On top of this, gatewayBaseUrl picks the scheme and path for the configured host.
 */
#include "core/shared/configs/deployment_settings.h"

#include "deployment_defaults.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QReadWriteLock>
#include <QDebug>
#include <QUrl>

namespace velmar {

namespace {
struct Entry {
    const char* name;
    const char* fallback;
};
// A setting must be listed here to be read from a file or to have a default; an unlisted name can
// only come from the environment.
constexpr Entry kDefaults[] = {
    {"VELMAR_GATEWAY_HOST", defaults::VELMAR_GATEWAY_HOST},
    {"VELMAR_API_KEY", defaults::VELMAR_API_KEY},
    {"VELMAR_CONNECTIVITY_HOST", defaults::VELMAR_CONNECTIVITY_HOST},
    {"VELMAR_OPERATOR_EMAIL", defaults::VELMAR_OPERATOR_EMAIL},
    {"VELMAR_WEBSITE_URL", defaults::VELMAR_WEBSITE_URL},
    {"VELMAR_VIDEO_CHECK_URL", defaults::VELMAR_VIDEO_CHECK_URL},
    {"VELMAR_DOCUMENT_VIEWER_URL", defaults::VELMAR_DOCUMENT_VIEWER_URL},
    {"VELMAR_SUPPORT_CHAT_URL", defaults::VELMAR_SUPPORT_CHAT_URL},
    {"VELMAR_SUPPORT_WHATSAPP", defaults::VELMAR_SUPPORT_WHATSAPP},
    {"VELMAR_WHATSAPP_SEND_URL", defaults::VELMAR_WHATSAPP_SEND_URL},
    {"VELMAR_MAPS_URL", defaults::VELMAR_MAPS_URL},
    {"VELMAR_SOUNDS_HOST", defaults::VELMAR_SOUNDS_HOST},
    {"VELMAR_MEDIA_STATIC_BASE", defaults::VELMAR_MEDIA_STATIC_BASE},
    {"VELMAR_CLOUD_API_KEY", defaults::VELMAR_CLOUD_API_KEY},
    {"VELMAR_CLOUD_APP_ID", defaults::VELMAR_CLOUD_APP_ID},
    {"VELMAR_CLOUD_SENDER_ID", defaults::VELMAR_CLOUD_SENDER_ID},
    {"VELMAR_CLOUD_PROJECT_ID", defaults::VELMAR_CLOUD_PROJECT_ID},
    {"VELMAR_CLOUD_STORAGE_BUCKET", defaults::VELMAR_CLOUD_STORAGE_BUCKET},
    {"VELMAR_CLOUD_BUNDLE_ID", defaults::VELMAR_CLOUD_BUNDLE_ID},
    {"VELMAR_EMAIL_CHECK_OFFSET", defaults::VELMAR_EMAIL_CHECK_OFFSET},
    {"VELMAR_PEOPLE_CHECK_OFFSET", defaults::VELMAR_PEOPLE_CHECK_OFFSET},
    {"VELMAR_SIM_PORT", defaults::VELMAR_SIM_PORT},
    {"VELMAR_MAX_REPLY_BYTES", defaults::VELMAR_MAX_REPLY_BYTES},
    {"VELMAR_PASSWORD_PUBLIC_KEY_PEM", defaults::VELMAR_PASSWORD_PUBLIC_KEY_PEM},
    // leisure
    {"VELMAR_BIBLE_FILE", defaults::VELMAR_BIBLE_FILE},
    {"VELMAR_BIBLE_VERSION_ABBREV", defaults::VELMAR_BIBLE_VERSION_ABBREV},
    {"VELMAR_BIBLE_VERSION_NAME", defaults::VELMAR_BIBLE_VERSION_NAME},
    // support
    {"VELMAR_AGENT_NERIO", defaults::VELMAR_AGENT_NERIO},
    {"VELMAR_AGENT_LUMEN_AI", defaults::VELMAR_AGENT_LUMEN_AI},
    {"VELMAR_AGENT_TOBIN", defaults::VELMAR_AGENT_TOBIN},
    {"VELMAR_AGENT_CORVEL", defaults::VELMAR_AGENT_CORVEL},
    // church
    {"VELMAR_BANK_LIST_HOST", defaults::VELMAR_BANK_LIST_HOST},
    // canvas
    {"VELMAR_CANVAS_PLACEHOLDER_URL", defaults::VELMAR_CANVAS_PLACEHOLDER_URL},
    // people
    {"VELMAR_PEOPLE_TEMPLATE_URL", defaults::VELMAR_PEOPLE_TEMPLATE_URL},
};

// Compares the text, not the pointer; null means the name is unknown.
const Entry* knownSetting(QByteArrayView name) {
    for (const auto& e : kDefaults)
        if (name == e.name) return &e;
    return nullptr;
}

void report(const QString& path, int line, const QString& what) {
    qWarning().noquote() << QStringLiteral("Velmar: %1:%2: %3; linha ignorada").arg(QDir::toNativeSeparators(path)).arg(line).arg(what);
}

// NAME=value lines; blank lines and lines starting with # are skipped. Values keep inner spaces
// and lose the outer ones. A name given twice keeps its last value.
void readSettingsFile(const QString& path, QHash<QByteArray, QString>& into) {
    QFile file(path);
    // A file that can't be opened adds nothing and isn't reported, so settings files are optional.
    if (!file.open(QIODevice::ReadOnly)) return;
    // Kept apart from into because two rules meet: within one file the last line wins, but between
    // files the first one read wins. Of two lines giving 1 and then 2, the 2 is offered, and
    // dropped if into already has the name.
    QHash<QByteArray, QString> own;
    int number = 0;
    while (!file.atEnd()) {
        ++number;
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        const qsizetype eq = line.indexOf('=');
        // Covers both a missing equals sign (-1) and an empty name (0). Only the first sign
        // splits, so a value may contain more, as in NAME=a=b.
        if (eq <= 0) {
            report(path, number, QStringLiteral("esperado NOME=valor"));
            continue;
        }
        const QByteArray name = line.left(eq).trimmed();
        if (!knownSetting(name)) {
            report(path, number, QStringLiteral("configuração desconhecida \"%1\"").arg(QString::fromUtf8(name)));
            continue;
        }
        // An empty value is stored too: NAME= in the user's file hides the system's entry, and
        // value() then uses the build's default.
        own.insert(name, QString::fromUtf8(line.mid(eq + 1).trimmed()));
    }
    // A more important file read before keeps its values.
    for (auto it = own.cbegin(); it != own.cend(); ++it)
        if (!into.contains(it.key())) into.insert(it.key(), it.value());
}

// The merged file values, shared between threads. The loaded flag tells files that gave nothing
// from files not read yet; touch it and values only under lock.
struct FileValues {
    QReadWriteLock lock;
    bool loaded = false;
    QHash<QByteArray, QString> values;
};
FileValues& fileValues() {
    static FileValues values;
    return values;
}

QHash<QByteArray, QString> readSettingsFiles() {
    QHash<QByteArray, QString> values;
    for (const QString& path : DeploymentSettings::settingsFiles()) readSettingsFile(path, values);
    return values;
}

QString fileValue(const char* name) {
    FileValues& files = fileValues();
    {
        // Once loaded, lookups need only the read lock and run side by side. The inner braces
        // release it before the write lock is requested; asking while still holding it would
        // deadlock.
        QReadLocker read(&files.lock);
        if (files.loaded) return files.values.value(name);
    }
    QWriteLocker write(&files.lock);
    // Another thread may have loaded the files between the two locks, so the flag is tested again.
    if (!files.loaded) {
        files.values = readSettingsFiles();
        files.loaded = true;
    }
    return files.values.value(name);
}
}  // namespace

QStringList DeploymentSettings::settingsFiles() {
    // Reads the environment directly: going through value() here could re-enter the lock that
    // fileValue holds.
    const QString relative = QStringLiteral("velmar/velmar.conf");
    QStringList folders;
    const QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
    folders << (home.isEmpty() ? QDir::home().filePath(QStringLiteral(".config")) : home);
    QString system = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (system.isEmpty()) system = QStringLiteral("/etc/xdg");
    for (const QString& f : system.split(u':', Qt::SkipEmptyParts)) folders << f;
    QStringList files;
    // Relative folders are dropped, since they would depend on the working directory. Existence
    // isn't checked here.
    for (const QString& f : folders)
        if (QDir::isAbsolutePath(f)) files << QDir(f).filePath(relative);
    return files;
}

void DeploymentSettings::reloadSettingsFiles() {
    // Parses before locking, so other threads can keep reading the old values meanwhile and wait
    // only for the swap.
    QHash<QByteArray, QString> values = readSettingsFiles();
    FileValues& files = fileValues();
    QWriteLocker write(&files.lock);
    files.values = std::move(values);
    files.loaded = true;
}

QString DeploymentSettings::value(const char* name) {
    const QByteArray env = qgetenv(name);
    // Set but empty counts as unset. This comes before the table check, so an unlisted name still
    // gets its environment value.
    if (!env.isEmpty()) return QString::fromUtf8(env);
    const Entry* known = knownSetting(name);
    if (!known) return {};
    const QString fromFile = fileValue(name);
    if (!fromFile.isEmpty()) return fromFile;
    return QString::fromUtf8(known->fallback);
}

QString DeploymentSettings::gatewayHost() { return value("VELMAR_GATEWAY_HOST"); }
QString DeploymentSettings::apiKey() { return value("VELMAR_API_KEY"); }
QString DeploymentSettings::connectivityHost() { return value("VELMAR_CONNECTIVITY_HOST"); }
QString DeploymentSettings::operatorEmail() { return value("VELMAR_OPERATOR_EMAIL"); }
QString DeploymentSettings::websiteUrl() { return value("VELMAR_WEBSITE_URL"); }
QString DeploymentSettings::videoCheckUrl() { return value("VELMAR_VIDEO_CHECK_URL"); }
QString DeploymentSettings::documentViewerUrl() { return value("VELMAR_DOCUMENT_VIEWER_URL"); }
QString DeploymentSettings::supportChatUrl() { return value("VELMAR_SUPPORT_CHAT_URL"); }
QString DeploymentSettings::supportWhatsapp() { return value("VELMAR_SUPPORT_WHATSAPP"); }
QString DeploymentSettings::whatsappSendUrl() { return value("VELMAR_WHATSAPP_SEND_URL"); }
QString DeploymentSettings::bankListHost() { return value("VELMAR_BANK_LIST_HOST"); }
QString DeploymentSettings::mapsUrl() { return value("VELMAR_MAPS_URL"); }
QString DeploymentSettings::soundsHost() { return value("VELMAR_SOUNDS_HOST"); }
QString DeploymentSettings::mediaStaticBase() { return value("VELMAR_MEDIA_STATIC_BASE"); }
QString DeploymentSettings::passwordPublicKeyPem() { return value("VELMAR_PASSWORD_PUBLIC_KEY_PEM"); }
// toInt gives 0 when the text isn't a number.
int DeploymentSettings::emailCheckOffset() { return value("VELMAR_EMAIL_CHECK_OFFSET").toInt(); }
int DeploymentSettings::peopleCheckOffset() { return value("VELMAR_PEOPLE_CHECK_OFFSET").toInt(); }
qint64 DeploymentSettings::maxReplyBytes() {
    bool ok = false;
    const qint64 bytes = value("VELMAR_MAX_REPLY_BYTES").toLongLong(&ok);
    // A mistyped value must not lift the bound: fall back to the build's own.
    if (ok && bytes > 0) return bytes;
    return QByteArray(defaults::VELMAR_MAX_REPLY_BYTES).toLongLong();
}

DeploymentSettings::CloudProjectOptions DeploymentSettings::cloudProjectOptions() {
    // Filled by position: the order must match the struct's members, and as all six are QString
    // the compiler wouldn't notice a swap.
    return {value("VELMAR_CLOUD_API_KEY"),    value("VELMAR_CLOUD_APP_ID"),
            value("VELMAR_CLOUD_SENDER_ID"),  value("VELMAR_CLOUD_PROJECT_ID"),
            value("VELMAR_CLOUD_STORAGE_BUCKET"), value("VELMAR_CLOUD_BUNDLE_ID")};
}

bool DeploymentSettings::isLoopbackHost(const QString& hostWithPort) {
    const QUrl url(QStringLiteral("http://") + hostWithPort);
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    // No name lookup happens: a host name other than localhost gives a null address and so false.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QString DeploymentSettings::gatewayBaseUrl(bool devGateway) {
    const QString host = gatewayHost();
    const QString scheme = isLoopbackHost(host) ? QStringLiteral("http") : QStringLiteral("https");
    // Both paths end in a slash because makeApiUrl appends its path without adding one. The host
    // goes in as configured, so localhost:8080 keeps its port.
    return scheme + QStringLiteral("://") + host +
           (devGateway ? QStringLiteral("/_functions-dev/") : QStringLiteral("/_functions/"));
}

}  // namespace velmar
