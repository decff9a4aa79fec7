/*
 * Declares the billboard facade and the record a new notice is created from; the other calls work
 * on the stored Billboard or its id.
 */
#pragma once

#include "core/features/billboard/domain/entities/billboard.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmar {

// Carries no id; the stored notice comes back from insert.
struct NewBillboard {
    QString church, description, title;
    bool visibility = false;
};

// The church's billboard notices.
class BillboardApi {
public:
    QCoro::Task<ListResponse<Billboard>> listDashboard(QString id, qint64 skip, std::optional<bool> visibility);
    QCoro::Task<Billboard> findById(QString id);
    QCoro::Task<Billboard> insert(NewBillboard billboard);
    QCoro::Task<Billboard> update(Billboard billboard);
    QCoro::Task<bool> remove(QString id);
};

}  // namespace velmar
