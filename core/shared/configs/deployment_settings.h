#pragma once

#include <QString>
#include <QStringList>

namespace velmar {

// Deployment settings: each is read from the environment variable of its name
// (VELMAR_GATEWAY_HOST, ...), then from the settings file "velmar/velmar.conf" of the user's XDG
// configuration folder, then from the system's, and falls back to the build's default.
class DeploymentSettings {
public:
    static QString value(const char* name);

    // The settings files, most important first (the user's, then each system folder's).
    static QStringList settingsFiles();
    // Reads the settings files again (start-up reads them once, at the first value asked).
    // A line that is not NAME=value, or names no setting, is reported on standard error with
    // its file and line, and left out.
    static void reloadSettingsFiles();

    static QString gatewayHost();
    static QString apiKey();
    static QString connectivityHost();
    static QString operatorEmail();
    static QString websiteUrl();
    static QString videoCheckUrl();
    // The online document viewer: scheme and host, no trailing slash.
    static QString documentViewerUrl();
    static QString supportChatUrl();
    static QString supportWhatsapp();
    static QString whatsappSendUrl();
    static QString mapsUrl();
    // The bank-list service of the payment-account wizard.
    static QString bankListHost();
    static QString soundsHost();
    // Static file base of the media store, ending in "/".
    static QString mediaStaticBase();
    static QString passwordPublicKeyPem();
    static int emailCheckOffset();
    // Shared with the service by the people CPF check.
    static int peopleCheckOffset();
    // Largest reply body read from the gateway, in bytes after decompression.
    static qint64 maxReplyBytes();

    // The six options of the cloud messaging and crash-reporting project.
    struct CloudProjectOptions {
        QString apiKey, appId, messagingSenderId, projectId, storageBucket, bundleId;
    };
    static CloudProjectOptions cloudProjectOptions();

    // True for 127.0.0.0/8, ::1 and "localhost", with or without a port.
    static bool isLoopbackHost(const QString& hostWithPort);
    // "https://<host>/_functions/" ("/_functions-dev/" for the development gateway);
    // plain http only for a loopback host.
    static QString gatewayBaseUrl(bool devGateway);
};

}  // namespace velmar
