#pragma once

#include "dashboard/features/people/people_list_state.h"
#include "dashboard/features/people/people_rows.h"

#include <QTimer>

namespace velmar::people {

// The people picker another module opens: up to `maxSelections` of the church's people, sent
// back as People or as their users. The search waits 800 ms after the last key.
class SelectPeoplePageController : public PeopleListState {
    Q_OBJECT
    QML_ELEMENT
    // The route's map: "maxSelections", "returnType" ("People" or "User"), "module", "role".
    Q_PROPERTY(QVariantMap options READ options WRITE setOptions NOTIFY optionsChanged REQUIRED)
    // "Até <n> pessoa" with an "s" from 2 on.
    Q_PROPERTY(QString limitLine READ limitLine NOTIFY optionsChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY selectionChanged)
    Q_PROPERTY(QVariantMap filterValues READ filterValues NOTIFY filterValuesChanged)
public:
    static constexpr int kSearchDelayMs = 800;

    explicit SelectPeoplePageController(QObject* parent = nullptr);

    QVariantMap options() const { return m_options; }
    void setOptions(const QVariantMap& options);
    QString limitLine() const;
    int selectedCount() const { return int(m_selected.size()); }
    QVariantMap filterValues() const { return m_values.toVariantMap(); }
    const QList<People>& selected() const { return m_selected; }

    // Takes the person of `row` out of the selection, or adds it while under the maximum.
    Q_INVOKABLE void onPeopleSelected(int row, const QString& id);
    // What the picker closes with: the people or their users in selection order; an invalid
    // value (the picker stays) for an unknown return type.
    QVariant selectionResult() const;
    // "Confirmar Seleção": closes with selectionResult(), unless the return type is unknown.
    Q_INVOKABLE void onConfirmSelection();
    // Every change of the search text waits 800 ms again; then page 0 with that text.
    Q_INVOKABLE void onSearchChanged(const QString& text);
    Q_INVOKABLE void applyFilters(const QVariantMap& result);

signals:
    void optionsChanged();
    void selectionChanged();
    void filterValuesChanged();

protected:
    QCoro::Task<presenter::PageResult> fetchPage(presenter::PageRequest request) override;
    QVariant rowFor(const People& p) const override { return pickerRow(p, isSelected(p)); }

private:
    bool isSelected(const People& p) const { return m_selected.contains(p); }
    void markRow(const People& p);

    QVariantMap m_options;
    PeopleFilterValues m_values;
    QList<People> m_selected;
    QTimer m_searchDelay;
    QString m_pendingSearch;
};

}  // namespace velmar::people
