#pragma once

#include "dashboard/features/people/people_list_state.h"

#include <QDate>

namespace velmar::people {

// The kinds of commemorative date, in chip order: {key, label}.
QVariantList commemorativeDateTypes();

// "Comemorações": the church's people with a commemorative date on one day of the year, 30 a
// page. Chips and the day only mark the choice; "Aplicar" or a pull-down loads it from page 0,
// and a reply to an older choice is dropped.
class CommemorativeDatesPageController : public PeopleListState {
    Q_OBJECT
    QML_ELEMENT
    // "yyyy-MM-dd" of the selected day (today at the start); only its day and month are sent.
    Q_PROPERTY(QString selectedDay READ selectedDay NOTIFY choiceChanged)
    // "Dia dd/MM/yyyy".
    Q_PROPERTY(QString dayLine READ dayLine NOTIFY choiceChanged)
    // [{key, label, selected}] of the six kinds.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY choiceChanged)
    // The choice changed since the last request: "Aplicar" shows.
    Q_PROPERTY(bool filtersChanged READ filtersChanged NOTIFY choiceChanged)
public:
    static constexpr int kMessageMs = 4000;

    explicit CommemorativeDatesPageController(QObject* parent = nullptr);

    QString selectedDay() const { return m_date.toString(Qt::ISODate); }
    QString dayLine() const;
    QVariantList chips() const;
    bool filtersChanged() const { return m_filtersChanged; }
    const QStringList& selectedTypes() const { return m_types; }

    // A chip changed; the last kind cannot go.
    Q_INVOKABLE void onDateTypeChanged(bool selected, const QString& key);
    // A day from the week strip ("yyyy-MM-dd") or the date picker ("dd/MM/yyyy"); no request.
    Q_INVOKABLE void onDateSelected(const QString& day);
    // "Aplicar" and pull-down: page 0 with the choice of this moment.
    Q_INVOKABLE void refreshPeoples();
    Q_INVOKABLE void applyFilters() { refreshPeoples(); }

signals:
    void choiceChanged();

protected:
    QCoro::Task<presenter::PageResult> fetchPage(presenter::PageRequest request) override;
    QVariant rowFor(const People& p) const override;

private:
    QVariantMap choiceFilters() const;
    void markChanged();

    QDate m_date;
    QStringList m_types;
    bool m_filtersChanged = false;
};

}  // namespace velmar::people
