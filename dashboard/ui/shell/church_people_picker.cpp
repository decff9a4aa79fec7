/*
 * Pushes the current church's people picker route, waits for it to close and turns its result into
 * users. The conversion stands apart from the navigation, so it can be applied to any result
 * value.
 */
#include "dashboard/ui/shell/church_people_picker.h"

#include "core/features/people/domain/entities/people.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/configs/globals.h"

namespace velmar::dashboard {

std::optional<QList<User>> usersOfPickedPeople(const QVariant& result) {
    // The type must match exactly. An empty list of People still gives an empty list, so a caller
    // can tell it from nullopt, a close without a list.
    if (result.metaType() != QMetaType::fromType<QList<People>>()) return std::nullopt;
    QList<User> users;
    for (const People& p : result.value<QList<People>>()) users << p.user;
    return users;
}

QCoro::Task<std::optional<QList<User>>> pickChurchPeople(int maxSelections, QString module, QVariant role) {
    const QString location =
        QStringLiteral("/igreja/%1/manager/peoples/select").arg(ChurchSMStore::instance()->currentId());
    // The returnType asked for here has to agree with the list type usersOfPickedPeople accepts.
    const QVariantMap options{{QStringLiteral("maxSelections"), maxSelections},
                              {QStringLiteral("returnType"), QStringLiteral("People")},
                              {QStringLiteral("module"), module},
                              {QStringLiteral("role"), role}};
    const QVariant result = co_await navigatorKey()->pushForResult(location, options);
    co_return usersOfPickedPeople(result);
}

}  // namespace velmar::dashboard
