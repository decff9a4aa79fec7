#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QMetaObject>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace velmar::presenter {

// A record as the list holds it: a QVariantMap as it is, a Q_GADGET record by its properties.
QVariantMap recordToMap(const QVariant& record);

template <typename T>
QVariantList toVariantList(const QList<T>& records) {
    QVariantList out;
    out.reserve(records.size());
    for (const T& r : records) out.append(QVariant::fromValue(r));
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
    Q_INVOKABLE int indexOfId(const QVariant& id) const;
    // Replaces the row with the record's id; false when no row has it.
    Q_INVOKABLE bool replaceById(const QVariant& record);
    Q_INVOKABLE bool removeById(const QVariant& id);
    // No rows, no error, not loading, nothing more to fetch, total unknown.
    Q_INVOKABLE void reset();

signals:
    void countChanged();
    void loadingChanged();
    void errorChanged();
    void canFetchMoreChanged();
    void totalCountChanged();

private:
    QVariant idOf(const QVariantMap& row) const;
    void learnRoles(const QList<QVariantMap>& rows);

    QList<QVariantMap> m_rows;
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
