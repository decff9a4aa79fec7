#pragma once

#include "core/features/user/domain/entities/personal_data_user.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QStringList>
#include <QVariantList>

namespace velmar {

// The personal-data request: one check box per category shown, "Selecionar Tudo" over exactly
// those, and the request with the chosen wire names in category order.
class RequestPersonalDataPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool selectAll READ selectAll NOTIFY selectionChanged)
    // One row per category: {category (wire name), label, selected}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY selectionChanged)
public:
    explicit RequestPersonalDataPageController(QObject* parent = nullptr);

    // The categories the page offers, in order: all of them, "Dispositivos" included.
    static const QList<PersonalDataCategory>& shownCategories();

    bool selectAll() const;
    QVariantList rows() const;
    // The wire names of the chosen categories, in category order.
    QStringList selectedNames() const;

    Q_INVOKABLE void setSelected(const QString& category, bool on);
    Q_INVOKABLE void toggleSelectAll(bool on);
    // "Solicitar Dados": nothingSelected, or the request and then the report page.
    Q_INVOKABLE void request();

signals:
    void selectionChanged();
    void nothingSelected();

private:
    QList<bool> m_selected;
};

// The report page: the three information records as labelled lines and one collapsible
// section per list category the service counted.
class PersonalDataReportController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The report passed with the navigation.
    Q_PROPERTY(QVariant personalData READ personalData WRITE setPersonalData NOTIFY reportChanged REQUIRED)
    // [{title, lines: [text]}] for the information records shown.
    Q_PROPERTY(QVariantList infoBlocks READ infoBlocks NOTIFY reportChanged)
    // [{title, header, lines: [text], expanded}] for the list sections shown.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY reportChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY reportChanged)
public:
    explicit PersonalDataReportController(QObject* parent = nullptr) : QObject(parent) {}

    QVariant personalData() const { return QVariant::fromValue(m_report); }
    void setPersonalData(const QVariant& value);
    void setReport(const PersonalDataUser& report);
    QVariantList infoBlocks() const;
    QVariantList sections() const;
    bool empty() const { return infoBlocks().isEmpty() && sections().isEmpty(); }
    Q_INVOKABLE void setExpanded(int index, bool open);

    static QString label(const QString& key);
    static QString capitalize(const QString& text);
    static QString formatField(const QString& key, const QString& value);
    // One line of text for a record of a list section.
    static QString itemToString(const Json& item);

signals:
    void reportChanged();

private:
    PersonalDataUser m_report;
    QList<bool> m_expanded;
};

}  // namespace velmar
