#pragma once

#include "dashboard/features/people/people_list_state.h"
#include "dashboard/features/people/people_rows.h"

namespace velmar::people {

// "Pessoas": the church's people, 30 a page, with the filter screen, the pin on the church
// home and the add flow.
class PeopleListPageController : public PeopleListState {
    Q_OBJECT
    QML_ELEMENT
    // The "totalCount" of the last reply; a person removed here does not lower it.
    Q_PROPERTY(int total READ total NOTIFY totalChanged)
    // "<total> pessoa" / "<total> pessoas".
    Q_PROPERTY(QString countLine READ countLine NOTIFY totalChanged)
    // "cuidada por sua igreja." / "cuidadas por sua igreja.".
    Q_PROPERTY(QString caredLine READ caredLine NOTIFY totalChanged)
    // The seven filter values, as the filter screen takes them.
    Q_PROPERTY(QVariantMap filterValues READ filterValues NOTIFY filterValuesChanged)
public:
    static constexpr const char* kFeatureId = "peoples_home_page";

    explicit PeopleListPageController(QObject* parent = nullptr);

    int total() const { return m_total; }
    QString countLine() const;
    QString caredLine() const;
    QVariantMap filterValues() const { return m_values.toVariantMap(); }

    // The filter screen's result: all seven values replace the current ones, then page 0.
    Q_INVOKABLE void applyFilters(const QVariantMap& result);
    // "Adicionar": the add flow; a person added there reloads the list from page 0.
    Q_INVOKABLE void addPerson();
    Q_INVOKABLE QString roleLabel(const QString& role) const { return people::roleLabel(role); }

signals:
    void totalChanged();
    void filterValuesChanged();

protected:
    QCoro::Task<presenter::PageResult> fetchPage(presenter::PageRequest request) override;
    QVariant rowFor(const People& p) const override { return listRow(p); }

private:
    PeopleFilterValues m_values;
    int m_total = 0;
};

}  // namespace velmar::people
