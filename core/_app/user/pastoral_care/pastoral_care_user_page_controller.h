#pragma once

#include "core/features/pastoralCare/domain/entities/pastoral_care.h"
#include "core/_app/user/member/member_list_page.h"

#include <QStringList>

namespace velmar::member {

// The attendances churches recorded for the member, 30 a page. A row is the attendance's map
// plus "reasonLabel", "churchName" and "dateText".
class PastoralCareUserPageController : public MemberListPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PastoralCareUserPageController(QObject* parent = nullptr);

    static QVariant rowOf(const PastoralCare& care);
};

// One attendance as its details page shows it; the page changes nothing and loads nothing.
class PastoralCareDetailsPageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The PastoralCare passed with the navigation.
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged REQUIRED)
    Q_PROPERTY(QString reasonLabel READ reasonLabel NOTIFY recordChanged)
    // "Atendido por " and the name (alone when the name is missing).
    Q_PROPERTY(QString servedByLine READ servedByLine NOTIFY recordChanged)
    Q_PROPERTY(QString churchLine READ churchLine NOTIFY recordChanged)
    // dateOfService as "dd/MM/yyyy"; "" when it does not parse.
    Q_PROPERTY(QString dateText READ dateText NOTIFY recordChanged)
    Q_PROPERTY(QString content READ content NOTIFY recordChanged)
    // "<n> participante(s)".
    Q_PROPERTY(QString participantsLine READ participantsLine NOTIFY recordChanged)
    // In list order; one sent by id alone reads as careNameOf names it.
    Q_PROPERTY(QStringList participantNames READ participantNames NOTIFY recordChanged)
public:
    explicit PastoralCareDetailsPageController(QObject* parent = nullptr) : QObject(parent) {}

    QVariant record() const { return QVariant::fromValue(m_care); }
    void setRecord(const QVariant& record);
    QString reasonLabel() const;
    QString servedByLine() const { return QStringLiteral("Atendido por ") + m_care.servedBy.name; }
    QString churchLine() const { return QStringLiteral("Em ") + m_care.church.name; }
    QString dateText() const;
    QString content() const { return m_care.content; }
    QString participantsLine() const;
    QStringList participantNames() const;

signals:
    void recordChanged();

private:
    PastoralCare m_care;
};

}  // namespace velmar::member
