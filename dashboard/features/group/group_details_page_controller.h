#pragma once

#include "core/features/group/domain/entities/group.h"
#include "core/shared/presenter/state/record_form_page.h"

#include <QtQml/qqmlregistration.h>

namespace velmar::group {

// A new group or an existing one to edit (groups are not deleted here). Leaders and
// participants come from the people picker, merged without repeating a person. The page closes
// with the stored group.
class GroupDetailsPageController : public presenter::RecordFormPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER m_title NOTIFY formChanged)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY formChanged)
    // The cover's address; "" without one (also while a new upload runs).
    Q_PROPERTY(QString cover MEMBER m_cover NOTIFY formChanged)
    Q_PROPERTY(QString groupContact MEMBER m_contact NOTIFY formChanged)
    // "private", "unlisted", "public", or a stored value outside them (no entry chosen).
    Q_PROPERTY(QString visibilityStatus MEMBER m_visibilityStatus NOTIFY formChanged)
    // "open", "closed", or a stored value outside them.
    Q_PROPERTY(QString subscriptionStatus MEMBER m_subscription NOTIFY formChanged)
    Q_PROPERTY(bool automaticApproval MEMBER m_automaticApproval NOTIFY formChanged)
    Q_PROPERTY(bool canMembersSendMessages MEMBER m_canSend NOTIFY formChanged)
    // [{id, name}] of the leaders and of the participants, in order.
    Q_PROPERTY(QVariantList leaders READ leaders NOTIFY peopleChanged)
    Q_PROPERTY(QVariantList participants READ participants NOTIFY peopleChanged)

public:
    static constexpr int kLeadersPerPick = 5;
    static constexpr int kParticipantsPerPick = 20;

    explicit GroupDetailsPageController(QObject* parent = nullptr);

    QVariantList leaders() const { return chipsOf(m_leaders); }
    QVariantList participants() const { return chipsOf(m_participants); }
    const QList<User>& leaderList() const { return m_leaders; }
    const QList<User>& participantList() const { return m_participants; }

    // The people picker for leaders (up to 5 a pick) or participants (up to 20 a pick).
    Q_INVOKABLE void addLeaders() { pickPeople(true); }
    Q_INVOKABLE void addParticipants() { pickPeople(false); }
    Q_INVOKABLE void removeLeader(int index);
    Q_INVOKABLE void removeParticipant(int index);

    // What the picker closed with (a list of People), added to leaders or participants
    // without repeating a person already there; anything else changes nothing.
    void takePicked(const QVariant& result, bool leaders);

    // "Salvar": title and description must be given (a blank counts as given).
    std::optional<Problem> firstProblem() const override;

signals:
    void peopleChanged();

protected:
    // Fills the form from the group to edit (a Group).
    bool load(const QVariant& record) override;
    QCoro::Task<QVariant> submit() const override;
    bool removable() const override { return false; }
    QCoro::Task<bool> removeRecord() const override;
    QString savedToast(bool editing) const override;

private:
    static QVariantList chipsOf(const QList<User>& people);
    void pickPeople(bool leaders);

    std::optional<Group> m_group;
    QString m_title, m_description, m_cover, m_type, m_contact;
    QString m_visibilityStatus = QStringLiteral("private");
    QString m_subscription = QStringLiteral("open");
    bool m_automaticApproval = false;
    bool m_canSend = false;
    QList<User> m_leaders;
    QList<User> m_participants;
};

}  // namespace velmar::group
