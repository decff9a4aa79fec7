#pragma once

#include "core/features/ministry/domain/entities/ministry.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmar {

// What the details page sends for a new ministry.
struct MinistryFields {
    QString church;
    QString content;
    QString email;  // sent as null unless it holds text
    std::optional<QString> image;
    std::optional<QString> ministerialVideoUrl;
    std::optional<QString> phone;
    std::optional<QString> subtitle;
    QString title;
    bool visibility = true;
};

// The church's ministries and departments.
class MinistryApi {
public:
    static constexpr qint64 kPage = 30;

    // visibility: true (published), false or none for every ministry.
    QCoro::Task<ListResponse<Ministry>> listDashboard(QString churchId, qint64 skip,
                                                      std::optional<bool> visibility = std::nullopt);
    QCoro::Task<Ministry> findById(QString id);
    QCoro::Task<Ministry> insert(MinistryFields fields);
    QCoro::Task<Ministry> update(Ministry edited);
    QCoro::Task<bool> remove(QString id);
};

}  // namespace velmar
