#pragma once

#include "core/features/people/domain/entities/people.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace velmar::people {

// Which page the person route shows for a link.
enum class PersonPage { Approval, CodeEntry, NotAccepted, Detail };
// A pending link with a code of 6 or more characters (trimmed) waits for the church's approval;
// any other pending link for the code the person received; denied and cancelled links show the
// empty page; everything else the person's page.
PersonPage personPageFor(const People& link);

// The People a navigation carries; anything else is an empty link.
People linkOf(const QVariant& record);

// After a link was settled: the person route closes with `result` for its opener, then the
// pending list's route under it when `pastPendingList`, and the people module opens afresh in
// place of what is then on top. The church's home is never replaced: under the people module it
// stays below, and a people tab of its own takes the result where it is.
QCoro::Task<void> leaveToPeopleModule(QVariant result, bool pastPendingList);

// The base of the pages that show one link passed with the navigation.
class PersonRecordController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base of the person pages")
    // The People passed with the navigation; anything else leaves an empty link.
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged REQUIRED)
public:
    explicit PersonRecordController(QObject* parent = nullptr) : PageController(parent) {}

    QVariant record() const { return QVariant::fromValue(m_link); }
    void setRecord(const QVariant& record);
    const People& link() const { return m_link; }

signals:
    void recordChanged();

protected:
    People m_link;
};

// The person route: chooses the page from the link, each time the record is set.
class UpdatePeoplePageController : public PersonRecordController {
    Q_OBJECT
    QML_ELEMENT
    // "approval", "code", "notAccepted" or "detail".
    Q_PROPERTY(QString page READ page NOTIFY recordChanged)
public:
    explicit UpdatePeoplePageController(QObject* parent = nullptr) : PersonRecordController(parent) {}
    QString page() const;
};

// A link the church started: the church types the code the person received by e-mail.
class PeoplePendingController : public PersonRecordController {
    Q_OBJECT
    QML_ELEMENT
    // The six characters typed so far, as typed.
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged)
public:
    static constexpr int kCodeLength = 6;

    explicit PeoplePendingController(QObject* parent = nullptr) : PersonRecordController(parent) {}

    QString code() const { return m_code; }
    void setCode(const QString& code);

    // "Vincular à Igreja": only with exactly six characters; the linked person goes back to the
    // list and the people module opens afresh.
    Q_INVOKABLE void linkWithCode();
    // "Continuar depois".
    Q_INVOKABLE void later();

signals:
    void codeChanged();

private:
    QString m_code;
};

// A person's own join request, which the church approves or refuses.
class AwaitingChurchApprovalPageController : public PersonRecordController {
    Q_OBJECT
    QML_ELEMENT
    // "Pendente desde dd/MM/yyyy - HH:mm" (local time).
    Q_PROPERTY(QString pendingSince READ pendingSince NOTIFY recordChanged)
    // "" when the code is "000000" (no code to show).
    Q_PROPERTY(QString securityCode READ securityCode NOTIFY recordChanged)
    // "<name> deseja se vincular a sua igreja. ..."
    Q_PROPERTY(QString requestLine READ requestLine NOTIFY recordChanged)
public:
    explicit AwaitingChurchApprovalPageController(QObject* parent = nullptr) : PersonRecordController(parent) {}

    QString pendingSince() const;
    QString securityCode() const;
    QString requestLine() const;

    // The confirmation asked before a decision: {title, description, confirm}.
    Q_INVOKABLE QVariant confirmation(bool approve) const;
    // After the confirmation: approves (true) or refuses the link.
    Q_INVOKABLE void updateConnection(bool approve);
    // The link as handed back after a refusal: "cancelled" when it was accepted, else "denied".
    People refused() const;
    // The stored link after an approval, with the shown link's church and person.
    People approved(const People& stored) const;
};

}  // namespace velmar::people
