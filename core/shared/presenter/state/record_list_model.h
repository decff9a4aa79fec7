#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QMetaObject>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "core/shared/utils/json_readers.h"

#include <functional>
#include <optional>

namespace velmar::presenter {

// A record with a JSON map (Church, Module, ...) as a list takes it: the record itself, which
// C++ acts on, and the map its delegates read.
struct ListRecord {
    QVariant record;
    QVariantMap map;
};

template <typename T>
QVariant listRecord(const T& record) {
    return QVariant::fromValue(ListRecord{QVariant::fromValue(record), json::toVariant(record.toMap()).toMap()});
}

inline QString recordIdText(const QString& id) { return id; }
inline QString recordIdText(const std::optional<QString>& id) { return id.value_or(QString()); }

// The record a tap on `row` of a view over `records` means, while that row still holds the
// record with `id`: a tap that arrives after the list changed is refused, never applied to
// another record.
template <typename T>
std::optional<T> recordAtRow(const QList<T>& records, int row, const QString& id) {
    if (id.isEmpty() || row < 0 || row >= records.size()) return std::nullopt;
    const T& record = records.at(row);
    if (recordIdText(record.id) != id) return std::nullopt;
    return record;
}

// What delegates read of a record: a QVariantMap as it is, a ListRecord's map, a Q_GADGET
// record by its properties.
QVariantMap recordToMap(const QVariant& record);

template <typename T>
QVariantList toVariantList(const QList<T>& records) {
    QVariantList out;
    out.reserve(records.size());
    for (const T& r : records) {
        if constexpr (requires { r.toMap(); }) out.append(listRecord(r));
        else out.append(QVariant::fromValue(r));
    }
    return out;
}

// The one list model every list page reads. Rows are records; each key of the records is a role
// (named as the key), and the role "record" hands the whole row to a delegate.
class RecordListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a page controller")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // A page is being fetched (first page, refresh or next page).
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // The last failure's message; "" when the last fetch succeeded.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    // More rows exist on the service and no failure waits to be retried.
    Q_PROPERTY(bool canFetchMore READ hasMore NOTIFY canFetchMoreChanged)
    // The service's total, when it reports one; -1 when unknown.
    Q_PROPERTY(int totalCount READ totalCount NOTIFY totalCountChanged)
public:
    static constexpr int kRecordRole = Qt::UserRole;

    explicit RecordListModel(QObject* parent = nullptr);

    // The key that identifies a record for replace-by-id and remove-by-id ("id" unless set;
    // "_id" is tried when a record has no such key).
    void setIdKey(const QString& key) { m_idKey = key; }
    const QString& idKey() const { return m_idKey; }
    // Fixes the roles before any row arrives (otherwise they come from the first rows' keys).
    void setRoleKeys(const QStringList& keys);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    int count() const { return static_cast<int>(m_rows.size()); }
    bool loading() const { return m_loading; }
    const QString& error() const { return m_error; }
    bool hasMore() const { return m_hasMore && m_error.isEmpty(); }
    int totalCount() const { return m_totalCount; }

    void setLoading(bool on);
    void setError(const QString& message);
    void setHasMore(bool more);
    void setTotalCount(int total);
    // Views call fetchMore; the owner of the paging answers it.
    void setFetchMoreHandler(std::function<void()> handler) { m_fetchMore = std::move(handler); }

    void setRecords(const QVariantList& records);
    void appendRecords(const QVariantList& records);
    // Puts one record at row (clamped to 0..count), e.g. a record created on a details page.
    Q_INVOKABLE void insertAt(int row, const QVariant& record);
    Q_INVOKABLE QVariantMap get(int row) const;
    // The record a row was given as (a ListRecord's record; otherwise what was given).
    QVariant recordAt(int row) const { return row >= 0 && row < count() ? m_records.at(row) : QVariant(); }
    // The record a tap on `row` means, while that row still holds the record with `id`: a tap
    // that arrives after the list changed is refused, never applied to another record.
    template <typename T>
    std::optional<T> recordAt(int row, const QVariant& id) const {
        if (row < 0 || row >= count() || !sameId(idOf(m_rows.at(row)), id)) return std::nullopt;
        const QVariant& record = m_records.at(row);
        if (record.metaType() != QMetaType::fromType<T>()) return std::nullopt;
        return record.value<T>();
    }
    Q_INVOKABLE int indexOfId(const QVariant& id) const;
    // Replaces the row with the record's id; false when no row has it.
    Q_INVOKABLE bool replaceById(const QVariant& record);
    Q_INVOKABLE bool removeById(const QVariant& id);
    // No rows, no error, not loading, nothing more to fetch, total unknown.
    Q_INVOKABLE void reset();
    // Reorders the rows by `less` over their maps; rows that compare equal keep their order.
    void sortRows(const std::function<bool(const QVariantMap&, const QVariantMap&)>& less);

signals:
    void countChanged();
    void loadingChanged();
    void errorChanged();
    void canFetchMoreChanged();
    void totalCountChanged();

private:
    QVariant idOf(const QVariantMap& row) const;
    static bool sameId(const QVariant& a, const QVariant& b);
    void learnRoles(const QList<QVariantMap>& rows);

    QList<QVariantMap> m_rows;
    QList<QVariant> m_records;  // beside m_rows, row for row
    QHash<int, QByteArray> m_roles;
    QString m_idKey = QStringLiteral("id");
    QString m_error;
    std::function<void()> m_fetchMore;
    int m_totalCount = -1;
    bool m_loading = false;
    bool m_hasMore = false;
    bool m_rolesFixed = false;
};

}  // namespace velmar::presenter

Q_DECLARE_METATYPE(velmar::presenter::ListRecord)
