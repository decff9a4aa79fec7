/*
 * Holds the form of a group, for creating one or editing an existing one. load copies a Group into
 * the form's fields and keeps the whole record in m_group; submit later looks at m_group to choose
 * between update and insert. Leaders and participants are two separate lists, changed by index
 * when a chip is removed and by takePicked when the people picker returns. Each real change to
 * them emits peopleChanged, which also follows a load.
 */
#include "dashboard/features/group/group_details_page_controller.h"

#include "core/shared/stores/church_sm_store.h"
#include "core/features/apis/api.h"
#include "core/features/apis/group_api.h"
#include "core/features/people/domain/entities/people.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/configs/globals.h"
#include "dashboard/ui/shell/module_list_fold.h"

#include <QSet>

#include <stdexcept>

namespace velmar::group {

GroupDetailsPageController::GroupDetailsPageController(QObject* parent) : RecordFormPage(parent) {}

// Anything but a Group is refused before a field is touched, so m_group stays as it was.
bool GroupDetailsPageController::load(const QVariant& record) {
    if (record.metaType() != QMetaType::fromType<Group>()) return false;
    const Group g = record.value<Group>();
    // The full record is kept so that submit can send back the fields this form does not edit.
    m_group = g;
    m_title = g.title;
    m_description = g.description;
    // A missing cover or contact becomes empty text here, and submit sends it as such.
    m_cover = g.cover.value_or(QString());
    m_type = g.type;
    m_contact = g.groupContact.value_or(QString());
    m_visibilityStatus = g.visibilityStatus;
    m_subscription = g.subscriptionStatus;
    m_automaticApproval = g.automaticApproval;
    m_canSend = g.canMembersSendMessages;
    m_leaders = g.moderators;
    m_participants = g.participants;
    emit peopleChanged();
    return true;
}

// Chips keep the order of the list, so a chip's position is the index removeLeader and
// removeParticipant expect.
QVariantList GroupDetailsPageController::chipsOf(const QList<User>& people) {
    QVariantList out;
    for (const User& u : people) out.append(QVariantMap{{QStringLiteral("id"), u.id}, {QStringLiteral("name"), u.name}});
    return out;
}

void GroupDetailsPageController::removeLeader(int index) {
    // An index outside the list, for instance one left over from before a removal, is ignored
    // without a signal.
    if (index < 0 || index >= m_leaders.size()) return;
    m_leaders.removeAt(index);
    emit peopleChanged();
}

void GroupDetailsPageController::removeParticipant(int index) {
    if (index < 0 || index >= m_participants.size()) return;
    m_participants.removeAt(index);
    emit peopleChanged();
}

// Merges picked people into one list, skipping ids already there. With a and b in the list, a pick
// of b, c and c leaves a, b and c. The other list is not consulted, so a person can be both leader
// and participant.
void GroupDetailsPageController::takePicked(const QVariant& result, bool leaders) {
    // A picker closed without a list of people returns another type and changes nothing.
    if (result.metaType() != QMetaType::fromType<QList<People>>()) return;
    QList<User>& list = leaders ? m_leaders : m_participants;
    QSet<QString> ids;
    for (const User& u : list) ids.insert(u.id);
    bool added = false;
    for (const People& p : result.value<QList<People>>()) {
        if (ids.contains(p.user.id)) continue;
        // Recording the id at once also catches a person who appears twice in the same pick.
        ids.insert(p.user.id);
        list.append(p.user);
        added = true;
    }
    // One signal for the whole pick, and none when everyone was already in the list.
    if (added) emit peopleChanged();
}

void GroupDetailsPageController::pickPeople(bool leaders) {
    const QString location = dashboard::churchAreaLocation(QStringLiteral("/manager/peoples/select"));
    if (location.isEmpty()) return;
    // The limit applies to one visit to the picker, not to the list: takePicked appends without a
    // cap, so repeated picks can exceed it.
    const QVariantMap options{{QStringLiteral("maxSelections"), leaders ? kLeadersPerPick : kParticipantsPerPick},
                              {QStringLiteral("returnType"), QStringLiteral("People")},
                              {QStringLiteral("module"), QStringLiteral("GROUP")},
                              {QStringLiteral("role"), QVariant::fromValue(nullptr)}};
    run(
        [this, location, options, leaders](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto picking = navigatorKey()->pushForResult(location, options);
            // The coroutine waits here for as long as the picker is open; leaders is captured by
            // value, so the result goes to the list the pick was started for.
            const QVariant result = co_await guard(std::move(picking));
            takePicked(result, leaders);
        },
        RunOptions{.setsBusy = false});
}

// Title and description share one message, and the problem names no field.
std::optional<presenter::RecordFormPage::Problem> GroupDetailsPageController::firstProblem() const {
    if (m_title.isEmpty() || m_description.isEmpty())
        return Problem{QString(), QStringLiteral("Preencha todos os campos obrigatórios.")};
    return std::nullopt;
}

QCoro::Task<QVariant> GroupDetailsPageController::submit() const {
    if (m_group) {
        // Edits a copy, since submit is const: m_group keeps the loaded values and the copy
        // carries over its id and unedited fields.
        Group edited = *m_group;
        edited.title = m_title;
        edited.description = m_description;
        edited.cover = m_cover;  // an empty cover or contact goes as "", not null
        edited.type = m_type;
        edited.groupContact = m_contact;
        edited.visibilityStatus = m_visibilityStatus;
        edited.subscriptionStatus = m_subscription;
        edited.automaticApproval = m_automaticApproval;
        edited.canMembersSendMessages = m_canSend;
        edited.moderators = m_leaders;
        edited.participants = m_participants;
        return presenter::storedRecord(Api::group().update(edited));
    }
    // Without a loaded group this is a creation, placed in the church that is current when the
    // form is sent.
    return presenter::storedRecord(Api::group().insert({.automaticApproval = m_automaticApproval,
                                                        .canMembersSendMessages = m_canSend,
                                                        .church = ChurchSMStore::instance()->currentId(),
                                                        .cover = m_cover,
                                                        .description = m_description,
                                                        .groupContact = m_contact,
                                                        .moderators = m_leaders,
                                                        .participants = m_participants,
                                                        .subscriptionStatus = m_subscription,
                                                        .title = m_title,
                                                        .type = m_type,
                                                        .visibilityStatus = m_visibilityStatus}));
}

// Not a coroutine, so the exception leaves at the call itself and not when a task is awaited.
QCoro::Task<bool> GroupDetailsPageController::removeRecord() const {
    throw std::logic_error("groups are not deleted from their form");
}

QString GroupDetailsPageController::savedToast(bool editing) const {
    return editing ? QStringLiteral("Grupo atualizado com sucesso") : QStringLiteral("Grupo criado com sucesso");
}

}  // namespace velmar::group

#include "moc_group_details_page_controller.cpp"
