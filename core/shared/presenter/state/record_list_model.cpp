/*
 * Serves records to list views in two parallel forms: maps that delegates read through roles, and
 * the records themselves for C++ code. m_rows and m_records are changed together, so a row number
 * means the same record in both. Roles come from setRoleKeys() or from the first batch that has
 * rows, after which new rows add none, even after reset(). The loading, error, paging and total
 * setters emit only when the visible value changes.
 */
#include "core/shared/presenter/state/record_list_model.h"

#include <algorithm>
#include <numeric>

#include <QMetaProperty>

namespace velmar::presenter {

namespace {
QVariant keptOf(const QVariant& record) {
    return record.metaType() == QMetaType::fromType<ListRecord>() ? record.value<ListRecord>().record : record;
}
QList<QVariant> keptOf(const QVariantList& records) {
    QList<QVariant> out;
    out.reserve(records.size());
    for (const QVariant& r : records) out.append(keptOf(r));
    return out;
}
}  // namespace

QVariantMap recordToMap(const QVariant& record) {
    if (record.typeId() == QMetaType::QVariantMap) return record.toMap();
    // ListRecord is no gadget, so without this case it would fall through to toMap() and give an
    // empty map.
    if (record.metaType() == QMetaType::fromType<ListRecord>()) return record.value<ListRecord>().map;
    const QMetaObject* meta = record.metaType().metaObject();
    // Pointers to QObjects can have a meta-object too, but readOnGadget() needs the gadget's own
    // memory, hence the test of the flag.
    if (!meta || !(record.metaType().flags() & QMetaType::IsGadget)) return record.toMap();
    QVariantMap map;
    // Starting at propertyOffset() leaves out properties inherited from a base gadget.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        map.insert(QString::fromLatin1(p.name()), p.readOnGadget(record.constData()));
    }
    return map;
}

RecordListModel::RecordListModel(QObject* parent) : QAbstractListModel(parent) {
    m_roles.insert(kRecordRole, QByteArrayLiteral("record"));
}

namespace {
// Names a delegate already has: a role named so would hide them, e.g. a record's own "index"
// field taking the place of the row a delegate reports when tapped. Such fields stay readable
// through "record".
bool delegateOwnsName(const QByteArray& name) {
    return name == "record" || name == "index" || name == "model" || name == "modelData";
}
}  // namespace

void RecordListModel::setRoleKeys(const QStringList& keys) {
    beginResetModel();
    m_roles.clear();
    m_roles.insert(kRecordRole, QByteArrayLiteral("record"));
    for (const QString& k : keys) {
        const QByteArray name = k.toUtf8();
        // The size already counts "record": the keys id, index, name give id kRecordRole + 1, skip
        // index and give name kRecordRole + 2.
        if (!delegateOwnsName(name)) m_roles.insert(kRecordRole + static_cast<int>(m_roles.size()), name);
    }
    m_rolesFixed = true;
    endResetModel();
}

void RecordListModel::learnRoles(const QList<QVariantMap>& rows) {
    // Roles are fixed once rows arrived: views read roleNames() once per model.
    if (m_rolesFixed || rows.isEmpty()) return;
    // All rows are scanned, since a field may be absent from the first: rows with {id} and {id,
    // name} yield both roles. A key that first appears in a later batch gets no role but stays
    // readable through "record".
    for (const QVariantMap& row : rows) {
        for (auto it = row.constBegin(); it != row.constEnd(); ++it) {
            const QByteArray name = it.key().toUtf8();
            if (delegateOwnsName(name) || m_roles.key(name, -1) != -1) continue;
            m_roles.insert(kRecordRole + static_cast<int>(m_roles.size()), name);
        }
    }
    m_rolesFixed = true;
}

int RecordListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const QVariantMap& row = m_rows.at(index.row());
    if (role == kRecordRole) return row;
    const auto it = m_roles.constFind(role);
    if (it == m_roles.constEnd()) return {};
    // A row without this key gives an invalid QVariant, since rows need not share the same keys.
    return row.value(QString::fromUtf8(it.value()));
}

QHash<int, QByteArray> RecordListModel::roleNames() const { return m_roles; }

bool RecordListModel::canFetchMore(const QModelIndex& parent) const {
    // m_loading stops a view from asking again while a page is on its way. hasMore() is false
    // while an error stands, so scrolling does not repeat a failed fetch.
    return !parent.isValid() && hasMore() && !m_loading && m_fetchMore;
}

void RecordListModel::fetchMore(const QModelIndex& parent) {
    if (canFetchMore(parent)) m_fetchMore();
}

void RecordListModel::setLoading(bool on) {
    if (m_loading == on) return;
    m_loading = on;
    emit loadingChanged();
}

void RecordListModel::setError(const QString& message) {
    if (m_error == message) return;
    // hasMore() also depends on the error text: with m_hasMore set, going from "" to a message
    // turns it from true to false, and clearing the message turns it back.
    const bool more = hasMore();
    m_error = message;
    emit errorChanged();
    if (more != hasMore()) emit canFetchMoreChanged();
}

void RecordListModel::setHasMore(bool more) {
    // Under a standing error hasMore() is false before and after, so the new value is stored
    // without a signal and shows once the error is cleared.
    const bool before = hasMore();
    m_hasMore = more;
    if (before != hasMore()) emit canFetchMoreChanged();
}

void RecordListModel::setTotalCount(int total) {
    if (total < 0) total = -1;
    if (m_totalCount == total) return;
    m_totalCount = total;
    emit totalCountChanged();
}

void RecordListModel::setRecords(const QVariantList& records) {
    QList<QVariantMap> rows;
    rows.reserve(records.size());
    for (const QVariant& r : records) rows.append(recordToMap(r));
    const int before = count();
    beginResetModel();
    // Done inside the reset, because views read roleNames() again after it. An empty list leaves
    // the roles open for the next batch.
    learnRoles(rows);
    m_rows = std::move(rows);
    m_records = keptOf(records);
    endResetModel();
    if (before != count()) emit countChanged();
}

void RecordListModel::appendRecords(const QVariantList& records) {
    if (records.isEmpty()) return;
    QList<QVariantMap> rows;
    rows.reserve(records.size());
    for (const QVariant& r : records) rows.append(recordToMap(r));
    if (!m_rolesFixed) {
        // The first rows define the roles, so views must see them through a reset.
        QList<QVariantMap> all = m_rows + rows;
        beginResetModel();
        learnRoles(all);
        m_rows = std::move(all);
        m_records.append(keptOf(records));
        endResetModel();
    } else {
        // The last row is inclusive: 10 rows added to 20 give 20 to 29. An empty batch would give
        // 20 to 19, which is why it returned above.
        beginInsertRows({}, count(), count() + static_cast<int>(rows.size()) - 1);
        m_rows.append(rows);
        m_records.append(keptOf(records));
        endInsertRows();
    }
    emit countChanged();
}

void RecordListModel::insertAt(int row, const QVariant& record) {
    // With 5 rows, -1 becomes 0 and 99 becomes 5, the position after the last row.
    const int at = std::clamp(row, 0, count());
    QVariantMap map = recordToMap(record);
    if (!m_rolesFixed) {
        QList<QVariantMap> all = m_rows;
        all.insert(at, std::move(map));
        beginResetModel();
        learnRoles(all);
        m_rows = std::move(all);
        m_records.insert(at, keptOf(record));
        endResetModel();
    } else {
        beginInsertRows({}, at, at);
        m_rows.insert(at, std::move(map));
        m_records.insert(at, keptOf(record));
        endInsertRows();
    }
    emit countChanged();
    // An unknown total (-1) stays unknown.
    if (m_totalCount >= 0) setTotalCount(m_totalCount + 1);
}

QVariantMap RecordListModel::get(int row) const {
    return row >= 0 && row < count() ? m_rows.at(row) : QVariantMap{};
}

void RecordListModel::sortRows(const std::function<bool(const QVariantMap&, const QVariantMap&)>& less) {
    QList<qsizetype> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts row numbers instead of rows, so that one order rebuilds both lists: names c, a, b give
    // 1, 2, 0. `less` must be a strict ordering, false for equal rows.
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return less(m_rows.at(a), m_rows.at(b)); });
    QList<QVariantMap> rows;
    QList<QVariant> records;
    rows.reserve(order.size());
    records.reserve(order.size());
    for (qsizetype i : order) {
        rows.append(m_rows.at(i));
        records.append(m_records.at(i));
    }
    beginResetModel();
    m_rows = std::move(rows);
    m_records = std::move(records);
    endResetModel();
}

QVariant RecordListModel::idOf(const QVariantMap& row) const {
    const auto it = row.constFind(m_idKey);
    // "_id" is tried only when the key is absent; a key present with a null value returns that
    // null, which matches no row.
    if (it != row.constEnd()) return it.value();
    return row.value(QStringLiteral("_id"));
}

// Compares as text, so the number 7 matches "7". Null and empty ids match nothing, which keeps two
// records without an id from passing as the same one.
bool RecordListModel::sameId(const QVariant& a, const QVariant& b) {
    if (!a.isValid() || a.isNull() || !b.isValid() || b.isNull()) return false;
    const QString wanted = b.toString();
    return !wanted.isEmpty() && a.toString() == wanted;
}

int RecordListModel::indexOfId(const QVariant& id) const {
    for (int i = 0; i < count(); ++i) {
        if (sameId(idOf(m_rows.at(i)), id)) return i;
    }
    return -1;
}

bool RecordListModel::replaceById(const QVariant& record) {
    QVariantMap row = recordToMap(record);
    // The id has to be read before the map is moved into its row. If several rows share it, only
    // the first is replaced.
    const int at = indexOfId(idOf(row));
    if (at < 0) return false;
    m_rows[at] = std::move(row);
    m_records[at] = keptOf(record);
    const QModelIndex i = index(at);
    emit dataChanged(i, i);
    return true;
}

bool RecordListModel::removeById(const QVariant& id) {
    const int at = indexOfId(id);
    if (at < 0) return false;
    beginRemoveRows({}, at, at);
    m_rows.removeAt(at);
    m_records.removeAt(at);
    endRemoveRows();
    emit countChanged();
    // Stops at 0, since one less would be -1, the mark for an unknown total.
    if (m_totalCount > 0) setTotalCount(m_totalCount - 1);
    return true;
}

// Roles, id key and fetch handler survive, so the model can be filled again without being set up
// anew.
void RecordListModel::reset() {
    const int before = count();
    beginResetModel();
    m_rows.clear();
    m_records.clear();
    endResetModel();
    if (before != 0) emit countChanged();
    setLoading(false);
    setError({});
    setHasMore(false);
    setTotalCount(-1);
}

}  // namespace velmar::presenter

#include "moc_record_list_model.cpp"
