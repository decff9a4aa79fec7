#pragma once

#include "dashboard/features/people/people_rows.h"

#include "core/shared/presenter/state/page_controller.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace velmar::people {

// One section of the export: its title and its field keys with their labels, in screen order.
struct ExportFieldGroup {
    QString title;
    QList<std::pair<QString, QString>> fields;  // key, label
};
// "Dados da Pessoa", "Dados do Vínculo com a Igreja", "Dados do Endereço": 31 keys.
const QList<ExportFieldGroup>& exportFieldGroups();

// How many of the seven filters are in use (0 to 7): each non-empty list, a non-empty search,
// and an age range other than 0 to 120.
int countActiveFilters(const PeopleFilterValues& values);

// The spreadsheet export sheet: every field chosen and every section closed at the start, the
// people filters, and the request that hands back the download link.
class ExportReportListController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // [{title, open, allSelected, fields: [{key, label, checked}]}], in screen order.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY sectionsChanged)
    // The number on the filter card.
    Q_PROPERTY(int activeFilters READ activeFilters NOTIFY filtersChanged)
    // The seven filter values, as the filter screen takes them.
    Q_PROPERTY(QVariantMap filterValues READ filterValues NOTIFY filtersChanged)
public:
    explicit ExportReportListController(QObject* parent = nullptr);

    QVariantList sections() const;
    int activeFilters() const { return countActiveFilters(m_filters); }
    QVariantMap filterValues() const { return m_filters.toVariantMap(); }

    Q_INVOKABLE void toggleOpen(int section);
    // The select-all button: all off when every field is on, otherwise all on.
    Q_INVOKABLE void toggleAll(int section);
    Q_INVOKABLE void setField(int section, const QString& key, bool checked);
    // The filter screen's result (nothing: nothing changes). No request is sent.
    Q_INVOKABLE void applyFilters(const QVariant& result);
    // The chosen keys, section by section in screen order.
    Q_INVOKABLE QStringList selectedFields() const;
    // "Baixar dados da membresia": with no field chosen only a toast; otherwise the request, the
    // link opened outside and `downloaded` (the page closes the sheet and shows the result).
    Q_INVOKABLE void download();

signals:
    void sectionsChanged();
    void filtersChanged();
    void downloaded(const QString& link);

private:
    QList<QList<bool>> m_checked;  // per section, per field
    QList<bool> m_open;
    PeopleFilterValues m_filters;
};

// The result sheet: the link, offered once more.
class ResultReportPeoplesController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString link READ link WRITE setLink NOTIFY linkChanged REQUIRED)
public:
    using PageController::PageController;
    QString link() const { return m_link; }
    void setLink(const QString& link);
    // "Baixar planilha": the link outside the program again.
    Q_INVOKABLE void openLink();

signals:
    void linkChanged();

private:
    QString m_link;
};

}  // namespace velmar::people
