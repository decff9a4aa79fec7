#pragma once

#include "core/shared/configs/my_navigator_observer.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QByteArray>
#include <QList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velmar::app {

// The settings page: each choice goes to SettingsSMStore first and is written to the
// preferences store after it, under the key start-up reads back. Also sends bug reports.
class SettingsPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The colour cards in display order: {argb (#AARRGGBB), name}.
    Q_PROPERTY(QVariantList colors READ colors CONSTANT)
    // The four text sizes: {name, label, description, scale}.
    Q_PROPERTY(QVariantList fontSizes READ fontSizes CONSTANT)
    // Index into colors of the card carrying the check mark; -1 when none matches.
    Q_PROPERTY(int selectedColor READ selectedColor NOTIFY selectedColorChanged)
    // Description of the text size in force.
    Q_PROPERTY(QString fontSizeDescription READ fontSizeDescription NOTIFY fontSizeChanged)
    Q_PROPERTY(int fontSizeIndex READ fontSizeIndex NOTIFY fontSizeChanged)
    // A user with a real id is signed in: help button, bug report and help centre rows.
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged)
    // The desktop can open the application's settings ("Permissões do app"); false until it said so.
    Q_PROPERTY(bool appPermissionsAvailable READ appPermissionsAvailable NOTIFY appPermissionsAvailableChanged)
    // The store's choices the page shows: "light", "dark" or "system", and the three switches.
    Q_PROPERTY(QString themeMode READ themeMode NOTIFY choicesChanged)
    Q_PROPERTY(bool dataSavingMode READ dataSavingMode NOTIFY choicesChanged)
    Q_PROPERTY(bool dynamicColor READ dynamicColor NOTIFY choicesChanged)
    Q_PROPERTY(bool showOtherChurches READ showOtherChurches NOTIFY choicesChanged)

public:
    static constexpr int kMinimumReportLength = 6;

    explicit SettingsPageController(QObject* parent = nullptr);

    static const QList<quint32>& colorValues();
    QVariantList colors() const;
    QVariantList fontSizes() const;
    int selectedColor() const;
    QString fontSizeDescription() const;
    int fontSizeIndex() const;
    bool signedIn() const;
    bool appPermissionsAvailable() const { return m_appPermissionsAvailable; }
    QString themeMode() const;
    bool dataSavingMode() const;
    bool dynamicColor() const;
    bool showOtherChurches() const;

    Q_INVOKABLE void chooseColor(int index);
    // "light", "dark" or "system".
    Q_INVOKABLE void chooseThemeMode(const QString& mode);
    Q_INVOKABLE void setDataSavingMode(bool on);
    Q_INVOKABLE void setDynamicColor(bool on);
    Q_INVOKABLE void setShowOtherChurches(bool on);
    // A name that is not an option changes nothing.
    Q_INVOKABLE void chooseFontSize(const QString& name);
    // The colour card's preview roles {surface, primary, onSurface, primaryContainer,
    // secondaryContainer} from the scheme seeded with that colour, in the brightness shown.
    Q_INVOKABLE QVariantMap previewColors(int index) const;

    // "Permissões do app": the desktop's settings page of the application.
    Q_INVOKABLE void openAppPermissions();
    // Terms of use and privacy policy: the public site's transparency page.
    Q_INVOKABLE void openTransparency();
    Q_INVOKABLE QString transparencyUrl() const;

    // "Feedback / Relatar bug": opens the feedback overlay; its submission becomes a report.
    Q_INVOKABLE void startBugReport();
    // Steps after the overlay closed: check, upload the screenshot, send the report.
    void sendBugReport(QString text, QByteArray screenshotPng);

    // The observation attached to a bug report, or the error text when it cannot be built.
    static QString collectDeviceInfo(const QVariantMap& packageInfo, const QList<RouteInfo>& history);

signals:
    void selectedColorChanged();
    void fontSizeChanged();
    void signedInChanged();
    void appPermissionsAvailableChanged();
    void choicesChanged();
    // A bug report finished: sent (true) or ended in the "Erro" dialog / the length toast.
    void bugReportFinished(bool sent);

private:
    QCoro::Task<void> runBugReport(presenter::RequestGuard guard, QString text, QByteArray screenshotPng);
    void writePreference(const QString& key, const QVariant& value);
    QMetaObject::Connection m_submission;
    bool m_appPermissionsAvailable = false;
};

}  // namespace velmar::app
