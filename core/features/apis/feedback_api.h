#pragma once

#include "core/features/feedback/domain/entities/feedback_item.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmar {

// The feedback facade: one insert for bug reports and feature requests.
class FeedbackApi {
public:
    // Body in the service's order; image null when none is given.
    static Json insertBody(const QString& title, const QString& type, const QString& description, int priority,
                           const QString& observation, const std::optional<QString>& image);
    QCoro::Task<FeedbackEntity> insert(QString description, QString observation, int priority, QString title,
                                       QString type, std::optional<QString> image = std::nullopt) const;
};

}  // namespace velmar
