#pragma once

#include "dashboard/features/people/people_rows.h"

#include "core/shared/presenter/state/page_controller.h"

#include <QtQml/qqmlregistration.h>

namespace velmar::people {

// The filter screen works on copies of the caller's values; only "Aplicar" hands them back.
class FiltersPeopleScreenController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The caller's seven values (the keys of PeopleFilterValues::toVariantMap).
    Q_PROPERTY(QVariantMap values READ values WRITE setValues NOTIFY changed REQUIRED)
    // [{title, key, options: [{value, label}]}], in screen order.
    Q_PROPERTY(QVariantList sections READ sections CONSTANT)
    Q_PROPERTY(double ageStart READ ageStart NOTIFY changed)
    Q_PROPERTY(double ageEnd READ ageEnd NOTIFY changed)
    // "Idade: <start> - <end>", whole years.
    Q_PROPERTY(QString ageText READ ageText NOTIFY changed)
    // The search field's text; "" when the caller had none.
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY changed)
public:
    explicit FiltersPeopleScreenController(QObject* parent = nullptr) : PageController(parent) {}

    QVariantMap values() const { return m_given; }
    void setValues(const QVariantMap& values);
    QVariantList sections() const { return filterSections(); }
    double ageStart() const { return m_work.ageStart; }
    double ageEnd() const { return m_work.ageEnd; }
    QString ageText() const;
    QString searchText() const { return m_work.searchName.value_or(QString()); }
    void setSearchText(const QString& text);

    // Whether the option's wire value is in the section's working list.
    Q_INVOKABLE bool isSelected(const QString& sectionKey, const QString& value) const;
    // Appends the value, or takes it out when it is there.
    Q_INVOKABLE void toggle(const QString& sectionKey, const QString& value);
    Q_INVOKABLE void setAgeRange(double start, double end);
    // "Aplicar": the seven keys; "searchName" is the field's text, "" included.
    Q_INVOKABLE QVariantMap result() const;

signals:
    void changed();

private:
    QStringList* listOf(const QString& sectionKey);
    const QStringList* listOf(const QString& sectionKey) const;

    QVariantMap m_given;
    PeopleFilterValues m_work;
};

}  // namespace velmar::people
