#pragma once

#include "core/features/church/domain/entities/church.h"

#include <QCoro/QCoroTask>

namespace velmar {

// The church record: lists, look-up, update, existence, removal, account validation.
class ChurchApi {
public:
    static constexpr qint64 kDashboardPageSize = 24;

    // The values of an update; every one left out is still sent, as null.
    struct UpdateValues {
        std::optional<QString> name, description, logo, cover, username, phone, institutionalVideo, color, category;
        std::optional<QStringList> tags, characteristics, membershipFormSettings;
        std::optional<double> creditCardFee;
        std::optional<bool> visibility, isVisitorAutomatic, isMemberAutomatic, isAttendeeAutomatic;
    };

    QCoro::Task<KycDetails> generateValidateAccount(QString id);
    // One page of the dashboard list, 24 churches from `skip`.
    QCoro::Task<QList<Church>> dashboard(qint64 skip = 0);
    QCoro::Task<QList<Church>> list();
    QCoro::Task<Church> findByUsernameOrId(QString church);
    QCoro::Task<Church> update(QString id, UpdateValues values = {});
    QCoro::Task<bool> exists(QString documentNumber);
    QCoro::Task<bool> remove(QString id);  // the table's `delete`
};

}  // namespace velmar
