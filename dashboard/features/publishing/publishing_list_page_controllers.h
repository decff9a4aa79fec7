#pragma once

#include "core/shared/presenter/state/record_list_page.h"

namespace velmar::publishing {

// The four publishing lists: 30 records a page under the publication chips, cards or table,
// the details page's result folded back. News, banners and billboard notices close after a
// failed load's dialog; downloads stay and offer "Tentar novamente" after a failed first page.

class NewsDashboardPageController : public presenter::RecordListPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit NewsDashboardPageController(QObject* parent = nullptr);

protected:
    QVariant recordOf(const QVariantMap& row) const override;
    QVariantMap rowOfResult(const QVariant& result) const override;
};

class BannersHomePageController : public presenter::RecordListPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit BannersHomePageController(QObject* parent = nullptr);
    // What a chip asks the service for: true for "Publicados", false for any other.
    static bool convertFilterToVisibility(const QString& chip);

protected:
    QVariant recordOf(const QVariantMap& row) const override;
    QVariantMap rowOfResult(const QVariant& result) const override;
};

class BillboardsDashboardPageController : public presenter::RecordListPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit BillboardsDashboardPageController(QObject* parent = nullptr);

protected:
    QVariant recordOf(const QVariantMap& row) const override;
    QVariantMap rowOfResult(const QVariant& result) const override;
};

class DownloadsHomePageController : public presenter::RecordListPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit DownloadsHomePageController(QObject* parent = nullptr);

protected:
    QVariant recordOf(const QVariantMap& row) const override;
    QVariantMap rowOfResult(const QVariant& result) const override;
};

}  // namespace velmar::publishing
