#pragma once

#include "core/shared/presenter/state/page_controller.h"
#include "dashboard/ui/shell/own_route.h"

#include <QString>

namespace velmar::people {

// "Ajustes" of the people module: the registration link, the approval policy per role (saved
// on the church at every change), and the entries to the form editor and the import.
class SettingsPeoplePageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // True: a new profile of that role is approved automatically. From the current church's
    // settings when the page opens (true, false, true without them); a failed save puts the
    // church's stored value back on the switch that was pressed.
    Q_PROPERTY(bool isVisitorAutomatic READ isVisitorAutomatic NOTIFY policyChanged)
    Q_PROPERTY(bool isMemberAutomatic READ isMemberAutomatic NOTIFY policyChanged)
    Q_PROPERTY(bool isAttendeeAutomatic READ isAttendeeAutomatic NOTIFY policyChanged)
    // The church's `linkUrl` + "/register"; "" while the church has no link.
    Q_PROPERTY(QString registrationLink READ registrationLink NOTIFY churchChanged)
    // Shown inside the church's home: no back control, a wider gap before the title.
    Q_PROPERTY(bool atChurchRoot READ atChurchRoot CONSTANT)
public:
    explicit SettingsPeoplePageController(QObject* parent = nullptr);

    bool atChurchRoot() const { return m_atChurchRoot; }

    bool isVisitorAutomatic() const { return m_visitor; }
    bool isMemberAutomatic() const { return m_member; }
    bool isAttendeeAutomatic() const { return m_attendee; }
    QString registrationLink() const;
    // The share sheet's text and subject for the current church.
    QString shareMessage() const;
    QString shareSubject() const;

    // role: "visitor", "member" or "attendee". Pressing the option already shown does nothing;
    // the other one changes the flag and saves all three.
    Q_INVOKABLE void choose(const QString& role, bool automatic);
    Q_INVOKABLE void copyLink();
    Q_INVOKABLE void shareLink();
    // "Baixar planilha modelo": the template's address (a setting) outside the program.
    Q_INVOKABLE void openTemplate();
    // "Editar campos" and "Importar XLSX": the form editor's and the import's routes, awaited.
    Q_INVOKABLE void editFields();
    Q_INVOKABLE void importSpreadsheet();

signals:
    void policyChanged();
    void churchChanged();

private:
    const bool m_atChurchRoot;
    const dashboard::OwnRoute m_ownRoute;
    void updateSettings(const QString& role);
    bool* flagOf(const QString& role);
    void pushAwaited(const QString& tail);
    bool m_visitor = true;
    bool m_member = false;
    bool m_attendee = true;
};

}  // namespace velmar::people
