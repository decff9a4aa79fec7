#pragma once

#include "core/shared/presenter/state/record_list_page.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

namespace velmar::member {

// The list page of the member's own records (prayers, testimonies, notes, ...): the kit's list
// page under the member's profile routes, with no pin. Its rows keep their typed record, which a
// row opens its details with. Any failed load shows its dialog and then leaves the page.
class MemberListPage : public presenter::RecordListPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base of the member lists' page controllers")
    // At least one record is loaded: the app bar's title and the chip strip show.
    Q_PROPERTY(bool hasRecords READ hasRecords NOTIFY hasRecordsChanged)
    // The chip strip shows: a record is loaded, or a chip other than the first is chosen (its
    // empty answer keeps the strip, so another chip can be chosen).
    Q_PROPERTY(bool showsChips READ showsChips NOTIFY hasRecordsChanged)

public:
    ~MemberListPage() override;

    bool hasRecords() const { return list()->model()->count() > 0; }
    bool showsChips() const;

    // Pull-to-refresh: the first page again, the rows dropped meanwhile.
    Q_INVOKABLE void refresh() { list()->restart(); }
    // The help centre.
    Q_INVOKABLE void openHelp();

    // The signed-in member's id ("" when signed out).
    static QString userId();
    // "/u/<member>/profile/<segment>".
    static QString profilePath(const QString& segment);

    // A record a details page closed with comes back as the row rowOfResult makes of it.
    void foldBackResult(const QVariant& result, const QVariant& openedId) override;

signals:
    void hasRecordsChanged();

protected:
    // The list row of a record a details page closed with; invalid for anything else.
    using RowOfResult = std::function<QVariant(const QVariant&)>;
    // setup.moduleSegment: "prayers" opens /u/<id>/profile/prayers/detalhes/<record id>.
    MemberListPage(Setup setup, RowOfResult rowOfResult, QObject* parent);

    QVariant recordOf(const QVariantMap& row) const override;
    QString detailsLocation(const QString& id) const override;
    QString newLocation() const override;

private:
    RowOfResult m_rowOfResult;
};

// The record of type T that a navigation brings or a details page closes with; none for
// anything else.
template <typename T>
std::optional<T> memberRecordOf(const QVariant& value) {
    if (value.metaType() != QMetaType::fromType<T>()) return std::nullopt;
    return value.value<T>();
}

// The fold-back of a list whose details pages close with a T: the T's row, else nothing.
template <typename T>
std::function<QVariant(const QVariant&)> memberRowsOf(QVariant (*rowOf)(const T&)) {
    return [rowOf](const QVariant& result) {
        const auto record = memberRecordOf<T>(result);
        return record ? rowOf(*record) : QVariant();
    };
}

// The help centre ("/suporte/home") over the page.
void pushHelpCentre(presenter::PageController* page);

// A record as a list row: the record C++ keeps and the map the delegates read (its JSON map
// plus the row's display texts).
template <typename T>
QVariant memberRow(const T& record, const QVariantMap& extra) {
    QVariantMap map = json::toVariant(record.toMap()).toMap();
    for (auto it = extra.cbegin(); it != extra.cend(); ++it) map.insert(it.key(), it.value());
    return QVariant::fromValue(presenter::ListRecord{QVariant::fromValue(record), map});
}

// The page of a ListResponse as the list takes it, each record through rowOf.
template <typename Response, typename RowOf>
presenter::PageResult memberPage(const Response& page, RowOf rowOf) {
    presenter::PageResult result;
    for (const auto& r : page.items) result.items << rowOf(r);
    result.totalCount = int(page.totalCount);
    result.totalPages = int(page.totalPages);
    return result;
}

}  // namespace velmar::member
