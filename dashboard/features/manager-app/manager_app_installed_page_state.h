#pragma once

#include "core/features/moduleChurch/domain/entities/module_church.h"
#include "core/shared/presenter/state/page_controller.h"

#include <optional>

namespace velmar::manager_app {

// "/igreja/:churchId/manager/apps/:moduleId/edit": how one installed module presents itself to
// the members; closes with the saved record, or with true once uninstalled.
class ManagerAppInstalledPageState : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The ModuleChurch passed with the navigation.
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged REQUIRED)
    // The catalogue module as a map ({} without a record); the header shows its own title.
    Q_PROPERTY(QVariantMap catalogue READ catalogue NOTIFY recordChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY formChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY formChanged)
    Q_PROPERTY(QString selectedIcon READ selectedIcon WRITE setSelectedIcon NOTIFY formChanged)
    // The presentation differs from the catalogue's: "Voltar ao padrão" shows.
    Q_PROPERTY(bool customised READ customised NOTIFY formChanged)
    // The module runs in the administration panel: "Ver app" shows.
    Q_PROPERTY(bool opensInPanel READ opensInPanel NOTIFY recordChanged)
    // Where the module runs, in words; empty when its type names neither place.
    Q_PROPERTY(QString availabilityText READ availabilityText NOTIFY recordChanged)
    Q_PROPERTY(QString iconPickerLocation READ iconPickerLocation CONSTANT)

public:
    static constexpr int kTitleMax = 32;
    static constexpr int kDescriptionMax = 260;

    using PageController::PageController;

    QVariant record() const { return m_record; }
    void setRecord(const QVariant& record);
    QVariantMap catalogue() const;
    QString title() const { return m_title; }
    // Typing: marks the presentation as customised.
    void setTitle(const QString& text);
    QString description() const { return m_description; }
    void setDescription(const QString& text);
    QString selectedIcon() const { return m_icon; }
    // A chosen icon does not by itself mark the presentation as customised.
    void setSelectedIcon(const QString& icon);
    bool customised() const { return m_customised; }
    bool opensInPanel() const;
    QString availabilityText() const;
    QString iconPickerLocation() const;

    // The catalogue module's title, description and icon (kept when it has none) again.
    Q_INVOKABLE void restoreDefaults();
    // Asks for the icon picker and takes the name it closes with.
    Q_INVOKABLE void pickIcon();
    Q_INVOKABLE void viewApp();
    Q_INVOKABLE void save();
    // After the user confirmed: removes the module; a failure closes the page with its dialog.
    Q_INVOKABLE void removeApp();

signals:
    void recordChanged();
    void formChanged();

private:
    QVariant m_record;
    std::optional<ModuleChurch> m_installed;
    QString m_title;
    QString m_description;
    QString m_icon;
    bool m_customised = false;
};

}  // namespace velmar::manager_app
