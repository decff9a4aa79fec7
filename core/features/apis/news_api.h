#pragma once

#include "core/features/news/domain/entities/news.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmar {

// What a new news item is sent with; an empty optional text goes as "".
struct NewNews {
    QString church, content, image, subtitle, title;
    bool visibility = false;
};

// The church's news.
class NewsApi {
public:
    // visibility none: published and drafts alike.
    QCoro::Task<ListResponse<News>> listByChurchDashboard(QString id, qint64 skip, std::optional<bool> visibility);
    QCoro::Task<News> findById(QString id);
    QCoro::Task<News> insert(NewNews news);
    QCoro::Task<News> update(News news);
    QCoro::Task<bool> remove(QString id);
};

}  // namespace velmar
