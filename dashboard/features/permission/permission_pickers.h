#pragma once

#include "core/features/moduleChurch/domain/entities/module_church.h"
#include "core/features/people/domain/entities/people.h"
#include "core/shared/presenter/state/paged_list_controller.h"
#include "core/shared/presenter/state/record_list_model.h"

#include <QHash>
#include <QtQml/qqmlregistration.h>

#include <algorithm>

namespace velmar::permission {

// Ticked records by value, in the order they were ticked; membership is a hash look-up, so a
// record that comes again on a later page counts as the same one.
template <typename T>
class OrderedSelection {
public:
    bool contains(const T& r) const { return m_members.contains(r); }
    // A tick or an untick is one hash operation, however many are ticked.
    void set(const T& r, bool on) {
        if (on == contains(r)) return;
        if (on) m_members.insert(r, m_nextTick++);
        else m_members.remove(r);
    }
    void toggle(const T& r) { set(r, !contains(r)); }
    // The ticked records, in the order they were ticked.
    QList<T> list() const {
        QList<std::pair<quint64, T>> ticks;
        ticks.reserve(m_members.size());
        for (auto it = m_members.cbegin(); it != m_members.cend(); ++it) ticks.append({it.value(), it.key()});
        std::sort(ticks.begin(), ticks.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        QList<T> out;
        out.reserve(ticks.size());
        for (auto& t : ticks) out.append(std::move(t.second));
        return out;
    }
    int size() const { return int(m_members.size()); }

private:
    QHash<T, quint64> m_members;  // the record and when it was ticked
    quint64 m_nextTick = 0;
};

// "Permitir aplicativos": the church's modules on which the person has no right yet (one
// request, at most 60). A failed load closes the picker after its dialog.
class SelectModuleChurchPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The person's id, the record of the route.
    Q_PROPERTY(QString userId READ userId WRITE setUserId NOTIFY userIdChanged REQUIRED)
    // One map per loaded module: id, title, selected.
    Q_PROPERTY(velmar::presenter::RecordListModel* rows READ rows CONSTANT)
    // The list has arrived (the empty state shows only then).
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectionChanged)
public:
    explicit SelectModuleChurchPageController(QObject* parent = nullptr);

    QString userId() const { return m_userId; }
    void setUserId(const QString& id);
    presenter::RecordListModel* rows() const { return m_rows; }
    bool loaded() const { return m_loaded; }
    int selectedCount() const { return m_selection.size(); }
    QList<Module> selected() const { return m_selection.list(); }

    Q_INVOKABLE void callApi();
    // A tap on the row flips it; the checkbox sets it.
    Q_INVOKABLE void toggle(int row, const QString& id);
    Q_INVOKABLE void setSelected(int row, const QString& id, bool on);
    // "Definir permissões": closes with the ticked modules.
    Q_INVOKABLE void confirm();

signals:
    void userIdChanged();
    void loadedChanged();
    void selectionChanged();

private:
    QVariantMap rowOf(int row) const;

    QString m_userId;
    QList<ModuleChurch> m_modules;
    OrderedSelection<Module> m_selection;
    presenter::RecordListModel* m_rows;
    bool m_loaded = false;
};

// "Permitir pessoas": the church's people without a right on the module, 30 a page with
// "Carregar mais". Ticks survive further pages; any failed page closes the picker after its
// dialog.
class SelectUserPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The module's id, the record of the route.
    Q_PROPERTY(QString moduleId READ moduleId WRITE setModuleId NOTIFY moduleIdChanged REQUIRED)
    // Rows: id, name, role (its label), selected.
    Q_PROPERTY(velmar::presenter::PagedListController* list READ list CONSTANT)
    // The first page has arrived.
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectionChanged)
public:
    static constexpr int kPageSize = 30;

    explicit SelectUserPageController(QObject* parent = nullptr);

    QString moduleId() const { return m_moduleId; }
    void setModuleId(const QString& id);
    presenter::PagedListController* list() const { return m_list; }
    bool loaded() const { return m_loaded; }
    int selectedCount() const { return m_selection.size(); }
    QList<People> selected() const { return m_selection.list(); }

    Q_INVOKABLE void fetchPeoples() { m_list->restart(); }
    Q_INVOKABLE void loadMore() { m_list->fetchMore(); }
    Q_INVOKABLE void toggle(int row, const QString& id);
    Q_INVOKABLE void setSelected(int row, const QString& id, bool on);
    Q_INVOKABLE void confirm();

    // "admin" -> "Administrador", ...; any other value as it comes.
    static QString roleLabel(const QString& role);

signals:
    void moduleIdChanged();
    void loadedChanged();
    void selectionChanged();

private:
    QCoro::Task<presenter::PageResult> fetchPage(presenter::PageRequest request);
    QVariant rowOf(const People& p) const;

    QString m_moduleId;
    OrderedSelection<People> m_selection;
    presenter::PagedListController* m_list;
    bool m_loaded = false;
};

}  // namespace velmar::permission
