#pragma once

#include "core/features/user/domain/entities/user.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QVariant>

#include <optional>

namespace velmar::dashboard {

// The church's people picker ("/igreja/<id>/manager/peoples/select") asked for People records
// of a module: the users of the people chosen, in the picker's order, or none when it closed
// without a list. role travels as the route requires it (null when QVariant()).
QCoro::Task<std::optional<QList<User>>> pickChurchPeople(int maxSelections, QString module, QVariant role = {});

// What the picker closed with, as the users of the chosen people; none for anything else.
std::optional<QList<User>> usersOfPickedPeople(const QVariant& result);

}  // namespace velmar::dashboard
