#pragma once

#include "core/features/module/presenter/module_actions.h"
#include "core/features/moduleSection/domain/entities/module_section.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmar::headers {

// A module address with the church markers ("#churchId", then ":churchId") replaced by the id;
// unchanged without a church.
QString parseUrl(const QString& url, const std::optional<QString>& churchId);

// The module the location belongs to: the first one, in section order and then module order,
// whose resolved address starts the path. None on "/" and "/home". A module whose address
// resolves to "" matches every other location.
std::optional<Module> findCurrentModule(const QString& path, const QList<ModuleSection>& sections,
                                        const std::optional<QString>& churchId);

// The store's sections (maps as the service sent them) as records; unreadable ones are skipped.
QList<ModuleSection> sectionsFrom(const QVariantList& stored);

// The module menu: a fixed "Início" section, then the sections. Each entry is a map with
// "kind" ("title", "module", "home" or "divider"), "title", "icon" and, for "module", "module"
// (the module's map).
QVariantList moduleMenuEntries(const QList<ModuleSection>& sections);

// The church header's state: the current module and what the chips and buttons show, from the
// location, the church store and the dashboard sections.
class HeaderChurchWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Path of the current route; a new one searches the current module again.
    Q_PROPERTY(QString location READ location WRITE setLocation NOTIFY locationChanged)
    // The current module's map; empty when no module matches the location.
    Q_PROPERTY(QVariantMap currentModule READ currentModule NOTIFY currentModuleChanged)
    // Off the church root, with a current module whose title is a real text.
    Q_PROPERTY(bool showsModuleChip READ showsModuleChip NOTIFY currentModuleChanged)
    Q_PROPERTY(QString moduleTitle READ moduleTitle NOTIFY currentModuleChanged)
    // Icon name of the current module ("" for the adapter's default).
    Q_PROPERTY(QString moduleIcon READ moduleIcon NOTIFY currentModuleChanged)
    Q_PROPERTY(QString churchName READ churchName NOTIFY churchChanged)
    // The logo address when it is a real text, else "".
    Q_PROPERTY(QString churchLogo READ churchLogo NOTIFY churchChanged)
    // The location is the current church's own home.
    Q_PROPERTY(bool atChurchRoot READ atChurchRoot NOTIFY currentModuleChanged)
    // "Recarregar tela" on the church root, "Voltar para o dashboard" elsewhere.
    Q_PROPERTY(QString churchChipTooltip READ churchChipTooltip NOTIFY currentModuleChanged)
    // The church is public: the button to its public page shows.
    Q_PROPERTY(bool showsPublicPage READ showsPublicPage NOTIFY churchChanged)
    Q_PROPERTY(QString publicPageTooltip READ publicPageTooltip NOTIFY churchChanged)

public:
    explicit HeaderChurchWidgetState(QObject* parent = nullptr);

    QString location() const { return m_location; }
    void setLocation(const QString& location);
    QVariantMap currentModule() const;
    const std::optional<Module>& module() const { return m_module; }
    bool showsModuleChip() const;
    QString moduleTitle() const;
    QString moduleIcon() const;
    QString churchName() const;
    QString churchLogo() const;
    bool atChurchRoot() const;
    QString churchChipTooltip() const;
    bool showsPublicPage() const;
    QString publicPageTooltip() const;

    // Clears the current module and searches it again from the location.
    Q_INVOKABLE void findCurrentModuleAndSection();
    Q_INVOKABLE QString parseUrl(const QString& url) const;
    Q_INVOKABLE static QString replaceMarkers(const QString& text, const QString& marker, const QVariant& value);
    // The menu's entries as the menu opens (see moduleMenuEntries); the menu's records are kept
    // until it opens again.
    Q_INVOKABLE QVariantList menuEntries();
    // The entry at index of the last menuEntries(): "home" goes to the church's home, replacing
    // the stack; a module (moduleId: its id) opens as its press does. False, and nothing
    // happens, for an index or id that no longer names that entry.
    Q_INVOKABLE bool chooseMenuEntry(int index, const QString& moduleId);
    // The logo button: back to "/home", replacing the stack.
    Q_INVOKABLE void goHome();
    // The church chip: the church's home pushed with the church as the record.
    Q_INVOKABLE void openChurchHome();
    // The public-page button: the church's link, outside the program (web addresses only).
    Q_INVOKABLE void openPublicPage();

signals:
    void locationChanged();
    void currentModuleChanged();
    void churchChanged();

private:
    std::optional<QString> churchId() const;
    QString churchRoot() const;

    QString m_location;
    std::optional<Module> m_module;
    QVariantList m_menu;
    modules::ShownSections m_menuSections;
};

}  // namespace velmar::headers
