#pragma once

#include "core/features/church/domain/entities/church.h"
#include "core/shared/presenter/state/page_controller.h"
#include "core/shared/presenter/state/record_list_model.h"

#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace velmar::people {

namespace form_rules {
inline constexpr const char* kNewSectionTitle = "Nova Seção";
// Still titled "Nova Seção", a blank title, or no fields.
bool sectionIsInvalid(const FormSectionModel& section);
// Every variable of the catalogue's required fields is placed in some section.
bool allMandatoryFieldsAdded(const QList<FormSectionModel>& sections);
// The variables of every section but the one at `index`, in section order.
QStringList usedFieldsExcept(const QList<FormSectionModel>& sections, int index);
// The catalogue's fields whose variable is not used, in catalogue order.
QList<FormFieldModel> pickable(const QList<FormFieldModel>& catalogue, const QStringList& used);
// A drop at `newIndex` (counted before the section leaves its place); out-of-range indexes do nothing.
void reorder(QList<FormSectionModel>& sections, int oldIndex, int newIndex);
// The section screen's refusal for these values, or "" when it may be saved.
QString sectionSaveProblem(const QString& title, const QList<FormFieldModel>& fields);
// {name, variable, isRequired} of each field, for the rows.
QVariantList fieldRows(const QList<FormFieldModel>& fields);
}  // namespace form_rules

// "Formulário de Cadastro": the working copy of the church's membership form. Nothing is saved
// before "Salvar configurações"; a failed save keeps every edit on the page.
class FormNewsPeoplesPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // One row per section: {title, description, fields: [{name, variable, isRequired}]}.
    Q_PROPERTY(velmar::presenter::RecordListModel* sections READ sections CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY sectionsChanged)
public:
    static constexpr int kMessageMs = 4000;

    explicit FormNewsPeoplesPageController(QObject* parent = nullptr);

    presenter::RecordListModel* sections() const { return m_model; }
    int count() const { return int(m_sections.size()); }
    const QList<FormSectionModel>& working() const { return m_sections; }

    // Opening: the current church's stored form, or nothing.
    Q_INVOKABLE void loadInitialJson();
    Q_INVOKABLE void addSection();
    Q_INVOKABLE void removeSection(int index);
    // Opens the section screen; a section it hands back takes the place at `index`.
    Q_INVOKABLE void editSection(int index);
    Q_INVOKABLE void onReorder(int oldIndex, int newIndex);
    Q_INVOKABLE bool allMandatoryFieldsAdded() const;
    Q_INVOKABLE QStringList getUsedFieldsExcept(int index) const;
    // The two checks, then the church update.
    Q_INVOKABLE void onSaveForm();
    // A section as the screen hands it back; false when it is no section.
    bool putSection(int index, const QVariant& result);

signals:
    void sectionsChanged();

private:
    void rebuild();
    void updateSettings();

    QList<FormSectionModel> m_sections;
    presenter::RecordListModel* m_model;
};

// "Editar Seção": the section's texts and a copy of its fields; the section changes only when
// the screen saves.
class EditSectionScreenController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The section being edited, as a map (FormSectionModel keys).
    Q_PROPERTY(QVariantMap section READ section WRITE setSection NOTIFY fieldsChanged)
    // Variables of the fields of every other section.
    Q_PROPERTY(QStringList usedElsewhere MEMBER m_usedElsewhere NOTIFY fieldsChanged)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY textsChanged)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY textsChanged)
    // {name, variable, isRequired} of the working fields, in order.
    Q_PROPERTY(QVariantList fields READ fields NOTIFY fieldsChanged)
public:
    explicit EditSectionScreenController(QObject* parent = nullptr) : PageController(parent) {}

    QVariantMap section() const;
    void setSection(const QVariantMap& map);
    QVariantList fields() const { return form_rules::fieldRows(m_fields); }
    const QList<FormFieldModel>& sectionFields() const { return m_fields; }

    // The picker's two cards: {mandatory: [{variable, name}], optional: [...]}, without any
    // variable used elsewhere or in this section.
    Q_INVOKABLE QVariantMap pickerLists() const;
    // The catalogue field of that variable joins the section (once).
    Q_INVOKABLE void addField(const QString& variable);
    Q_INVOKABLE void removeField(int index);
    // The checks; the section as typed when they pass (then the screen closes with it), else
    // undefined after the snack bar.
    Q_INVOKABLE QVariant onSave();

signals:
    void textsChanged();
    void fieldsChanged();

private:
    QStringList usedVariables() const;

    QString m_title;
    QString m_description;
    QList<FormFieldModel> m_fields;
    QStringList m_usedElsewhere;
};

}  // namespace velmar::people
