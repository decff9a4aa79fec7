#pragma once

#include "core/features/people/domain/entities/people.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace velmar::member {

// One link to a church: its status, the decision box of a pending link (approve or deny the
// church's invitation), what is shared and, for an active link, its cancellation. Closes with
// the changed link after an action, with nothing otherwise.
class ConnectionDetailsPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The People link passed with the navigation.
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged REQUIRED)
    Q_PROPERTY(QVariant church READ church NOTIFY recordChanged)
    Q_PROPERTY(QString status READ status NOTIFY recordChanged)
    Q_PROPERTY(QString statusLabel READ statusLabel NOTIFY recordChanged)
    Q_PROPERTY(QString statusLine READ statusLine NOTIFY recordChanged)
    // "" unless the link carries a code of at least 6 characters.
    Q_PROPERTY(QString securityCode READ securityCode NOTIFY recordChanged)
    // Pending: the member's own request waiting for the church (true) or the church's invitation.
    Q_PROPERTY(bool awaitsChurch READ awaitsChurch NOTIFY recordChanged)
    Q_PROPERTY(QString pendingSinceLine READ pendingSinceLine NOTIFY recordChanged)
    Q_PROPERTY(bool showsLogo READ showsLogo NOTIFY recordChanged)
    // The two section labels, by status.
    Q_PROPERTY(QString churchSectionLabel READ churchSectionLabel NOTIFY recordChanged)
    Q_PROPERTY(QString dataSectionLabel READ dataSectionLabel NOTIFY recordChanged)
    // "Cancelar conexão": active and not owned by "system".
    Q_PROPERTY(bool canCancel READ canCancel NOTIFY recordChanged)
public:
    explicit ConnectionDetailsPageController(QObject* parent = nullptr);

    QVariant record() const { return QVariant::fromValue(m_link); }
    void setRecord(const QVariant& record);
    QVariantMap church() const;
    QString status() const { return m_link.status; }
    QString statusLabel() const;
    QString statusLine() const;
    QString securityCode() const;
    bool awaitsChurch() const;
    QString pendingSinceLine() const;
    bool showsLogo() const;
    QString churchSectionLabel() const;
    QString dataSectionLabel() const;
    bool canCancel() const;

    // After the member confirmed: "Aprovar" (true) or "Negar" (false).
    Q_INVOKABLE void updateConnection(bool approve);
    // After the member confirmed "Desvincular".
    Q_INVOKABLE void cancellConnection();

signals:
    void recordChanged();

private:
    void unlinkTo(QString status);

    People m_link;
};

}  // namespace velmar::member
