#pragma once

#include "core/features/banner/domain/entities/banner_highlight.h"
#include "core/features/billboard/domain/entities/billboard.h"
#include "core/features/download/domain/entities/download.h"
#include "core/features/news/domain/entities/news.h"
#include "core/shared/data/list_response.h"
#include "core/shared/presenter/state/paged_list_controller.h"

#include <QVariantMap>

#include <functional>
#include <optional>

namespace velmar::publishing {

// A list row: the record's map plus what its card and table show, already worked out
// ("hasImage", "updatedText", "secondLine", "cardLine").
QVariantMap rowOf(const News& news);
QVariantMap rowOf(const BannerHighlight& banner);
QVariantMap rowOf(const Billboard& billboard);
QVariantMap rowOf(const Download& download);

// "Atualizado em " and the date as "dd/MM/yyyy - HH:mm" in local time (nothing after the words
// when the date does not read).
QString updatedLine(const QString& updatedAt);

template <typename Record>
QVariant recordOf(const QVariantMap& row) {
    return QVariant::fromValue(Record::fromMap(json::fromVariant(row)));
}
template <typename Record>
QVariantMap rowOfResult(const QVariant& result) {
    if (result.metaType() != QMetaType::fromType<Record>()) return {};
    return rowOf(result.value<Record>());
}

// A module's listing: the church, the skip and the publication filter (none: every record).
template <typename Record>
using ListCall = std::function<QCoro::Task<ListResponse<Record>>(QString, qint64, std::optional<bool>)>;

template <typename Record>
QCoro::Task<presenter::PageResult> fetchPublishingPage(ListCall<Record> call, QString church, presenter::PageRequest request) {
    const QVariant wanted = request.filters.value(QStringLiteral("visibility"));
    auto listing = call(church, request.offset, wanted.isValid() ? std::optional<bool>(wanted.toBool()) : std::nullopt);
    const ListResponse<Record> page = co_await std::move(listing);
    presenter::PageResult result;
    for (const Record& r : page.items) result.items << rowOf(r);
    result.totalCount = int(page.totalCount);
    result.totalPages = int(page.totalPages);
    co_return result;
}

}  // namespace velmar::publishing
