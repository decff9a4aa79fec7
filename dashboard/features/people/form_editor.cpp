/*
 * Edits a church's membership form as a working list of sections and checks it before saving. The
 * page controller loads the list from the current church, changes it in memory and calls rebuild()
 * after a change so the row model follows. editSection() opens a second screen, whose controller
 * edits a copy of one section and returns it as a map; putSection() turns that map back into a
 * section. The functions in form_rules hold the checks and list operations the two controllers
 * rely on.
 */
#include "dashboard/features/people/form_editor.h"

#include "dashboard/features/people/people_list_state.h"

#include "core/shared/configs/globals.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_update.h"

#include <QUrl>

namespace velmar::people {

namespace form_rules {

bool sectionIsInvalid(const FormSectionModel& section) {
    return section.title == QString::fromUtf8(kNewSectionTitle) || section.title.trimmed().isEmpty() ||
           section.fields.isEmpty();
}

bool allMandatoryFieldsAdded(const QList<FormSectionModel>& sections) {
    // No section has index -1, so this collects the variables of the whole form.
    const QStringList used = usedFieldsExcept(sections, -1);
    for (const FormFieldModel& f : mandatoryFields())
        if (!used.contains(f.variable)) return false;
    return true;
}

QStringList usedFieldsExcept(const QList<FormSectionModel>& sections, int index) {
    QStringList used;
    for (qsizetype i = 0; i < sections.size(); ++i) {
        if (i == index) continue;
        for (const FormFieldModel& f : sections[i].fields) used << f.variable;
    }
    return used;
}

QList<FormFieldModel> pickable(const QList<FormFieldModel>& catalogue, const QStringList& used) {
    QList<FormFieldModel> out;
    for (const FormFieldModel& f : catalogue)
        if (!used.contains(f.variable)) out << f;
    return out;
}

void reorder(QList<FormSectionModel>& sections, int oldIndex, int newIndex) {
    // newIndex may equal the size, which means a drop after the last section.
    if (oldIndex < 0 || oldIndex >= sections.size() || newIndex < 0 || newIndex > sections.size()) return;
    // Taking the section out shifts the later ones down by one, so a target behind it must shift
    // too. With A, B, C, moving 0 to 2 inserts at 1 and gives B, A, C; moving 0 to 3 gives B, C,
    // A.
    if (oldIndex < newIndex) --newIndex;
    const FormSectionModel moved = sections.takeAt(oldIndex);
    sections.insert(newIndex, moved);
}

// The title is checked first, so a section lacking both title and fields gets the title message.
QString sectionSaveProblem(const QString& title, const QList<FormFieldModel>& fields) {
    if (title.trimmed().isEmpty() || title == QString::fromUtf8(kNewSectionTitle))
        return QStringLiteral("Por favor, defina um título personalizado para a seção.");
    if (fields.isEmpty()) return QStringLiteral("Adicione pelo menos um campo à seção antes de salvar.");
    return {};
}

QVariantList fieldRows(const QList<FormFieldModel>& fields) {
    QVariantList rows;
    for (const FormFieldModel& f : fields)
        rows << QVariantMap{{QStringLiteral("name"), f.name},
                            {QStringLiteral("variable"), f.variable},
                            {QStringLiteral("isRequired"), f.isRequired}};
    return rows;
}

}  // namespace form_rules

namespace detail_form_editor {
void snack(const QString& text) { presenter::UiFeedback::instance()->showToast(text, FormNewsPeoplesPageController::kMessageMs); }

// Looks through the required fields before the optional ones and returns a copy, or nullopt for a
// variable in neither list.
std::optional<FormFieldModel> catalogueField(const QString& variable) {
    for (const auto* list : {&mandatoryFields(), &optionalFields()})
        for (const FormFieldModel& f : *list)
            if (f.variable == variable) return f;
    return std::nullopt;
}

QVariantList pickerRows(const QList<FormFieldModel>& fields) {
    QVariantList rows;
    for (const FormFieldModel& f : fields)
        rows << QVariantMap{{QStringLiteral("variable"), f.variable}, {QStringLiteral("name"), f.name}};
    return rows;
}
}  // namespace detail_form_editor

FormNewsPeoplesPageController::FormNewsPeoplesPageController(QObject* parent)
    : PageController(parent), m_model(new presenter::RecordListModel(this)) {
    // These role keys must match the keys rebuild() writes into each row.
    m_model->setRoleKeys({QStringLiteral("title"), QStringLiteral("description"), QStringLiteral("fields")});
}

// The church, its settings or its form may be absent; the list is then cleared. Either way a
// reload replaces unsaved edits.
void FormNewsPeoplesPageController::loadInitialJson() {
    const auto& church = churchSM()->current();
    if (church && church->settings && church->settings->membershipFormSettings)
        m_sections = *church->settings->membershipFormSettings;
    else m_sections.clear();
    rebuild();
}

// m_sections is the source and the model a projection of it: a change to the list that skips this
// call leaves the rows and the count on screen out of date.
void FormNewsPeoplesPageController::rebuild() {
    QVariantList rows;
    for (const FormSectionModel& s : m_sections)
        rows << QVariantMap{{QStringLiteral("title"), s.title},
                            {QStringLiteral("description"), s.description},
                            {QStringLiteral("fields"), form_rules::fieldRows(s.fields)}};
    m_model->setRecords(rows);
    emit sectionsChanged();
}

void FormNewsPeoplesPageController::addSection() {
    // The new section carries the placeholder title and no fields, so onSaveForm() refuses the
    // form until it has been edited or removed.
    m_sections.append(FormSectionModel{QString::fromUtf8(form_rules::kNewSectionTitle),
                                       QStringLiteral("Descrição da nova seção"), {}});
    rebuild();
}

void FormNewsPeoplesPageController::removeSection(int index) {
    if (index < 0 || index >= m_sections.size()) return;
    m_sections.removeAt(index);
    rebuild();
}

void FormNewsPeoplesPageController::onReorder(int oldIndex, int newIndex) {
    form_rules::reorder(m_sections, oldIndex, newIndex);
    rebuild();
}

bool FormNewsPeoplesPageController::allMandatoryFieldsAdded() const { return form_rules::allMandatoryFieldsAdded(m_sections); }

QStringList FormNewsPeoplesPageController::getUsedFieldsExcept(int index) const {
    return form_rules::usedFieldsExcept(m_sections, index);
}

bool FormNewsPeoplesPageController::putSection(int index, const QVariant& result) {
    if (index < 0 || index >= m_sections.size() || result.typeId() != QMetaType::QVariantMap) return false;
    // fromMap() runs before the assignment, so a map it throws on leaves the old section in place
    // and the model untouched.
    try {
        m_sections[index] = FormSectionModel::fromMap(json::fromVariant(result));
    } catch (const std::exception&) {
        return false;
    }
    rebuild();
    return true;
}

void FormNewsPeoplesPageController::editSection(int index) {
    if (index < 0 || index >= m_sections.size()) return;
    const FormSectionModel section = m_sections[index];
    const QVariantMap properties{{QStringLiteral("section"), json::toVariant(section.toMap())},
                                 {QStringLiteral("usedElsewhere"), getUsedFieldsExcept(index)}};
    run(
        [this, index, section, properties](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto call = navigatorKey()->pushPageForResult(
                QUrl(QStringLiteral("qrc:/Velmar/Dashboard/People/EditSectionScreen.qml")), properties);
            const QVariant result = co_await guard(std::move(call));
            // A reorder while the screen was open moves the section: put it where it now is.
            const int at = int(m_sections.indexOf(section));
            // A result that is not a map is turned down by putSection(), so the section stays as
            // it was.
            putSection(at >= 0 ? at : index, result);
        },
        RunOptions{.setsBusy = false});
}

void FormNewsPeoplesPageController::onSaveForm() {
    // Stops at the first invalid section, so a single message appears however many are wrong, and
    // the required fields are looked at only when the sections pass.
    for (const FormSectionModel& s : m_sections) {
        if (!form_rules::sectionIsInvalid(s)) continue;
        detail_form_editor::snack(QStringLiteral("Existem seções inválidas. Verifique se todas as seções têm título "
                                                 "personalizado e campos adicionados."));
        return;
    }
    if (!allMandatoryFieldsAdded()) {
        detail_form_editor::snack(QStringLiteral("Você precisa adicionar todos os campos obrigatórios."));
        return;
    }
    updateSettings();
}

void FormNewsPeoplesPageController::updateSettings() {
    // The sections and the church id are read before the task starts and captured by value, so
    // edits or a change of church during the wait do not alter this request.
    QStringList texts;
    for (const FormSectionModel& s : m_sections) texts << s.toJson();
    const QString church = currentChurchId();
    run(
        [church, texts](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto call = church_update::updateChurch(church, {.membershipFormSettings = texts});
            co_await guard(std::move(call));
            presenter::UiFeedback::instance()->showToast(QStringLiteral("Configurações atualizadas"));
        },
        // The editor stays with its edits after the dialog, so nothing typed is lost.
        RunOptions{.overlay = true});
}

QVariantMap EditSectionScreenController::section() const {
    return json::toVariant(FormSectionModel{m_title, m_description, m_fields}.toMap()).toMap();
}

void EditSectionScreenController::setSection(const QVariantMap& map) {
    // When fromMap() throws, s keeps its default values, and the screen takes those instead of
    // holding on to the previous section.
    FormSectionModel s;
    try {
        s = FormSectionModel::fromMap(json::fromVariant(map));
    } catch (const std::exception&) {
    }
    m_title = s.title;
    m_description = s.description;
    m_fields = s.fields;
    emit textsChanged();
    emit fieldsChanged();
}

// Joins both sources, so a variable is held back whether it sits in another section or already in
// this one.
QStringList EditSectionScreenController::usedVariables() const {
    QStringList used = m_usedElsewhere;
    for (const FormFieldModel& f : m_fields) used << f.variable;
    return used;
}

QVariantMap EditSectionScreenController::pickerLists() const {
    const QStringList used = usedVariables();
    return {{QStringLiteral("mandatory"), detail_form_editor::pickerRows(form_rules::pickable(mandatoryFields(), used))},
            {QStringLiteral("optional"), detail_form_editor::pickerRows(form_rules::pickable(optionalFields(), used))}};
}

void EditSectionScreenController::addField(const QString& variable) {
    // Checked here as well as in pickerLists(), so a second call with the same variable, for
    // instance from a double tap, adds nothing.
    if (usedVariables().contains(variable)) return;
    const std::optional<FormFieldModel> field = detail_form_editor::catalogueField(variable);
    if (!field) return;
    m_fields.append(*field);
    emit fieldsChanged();
}

void EditSectionScreenController::removeField(int index) {
    if (index < 0 || index >= m_fields.size()) return;
    m_fields.removeAt(index);
    emit fieldsChanged();
}

QVariant EditSectionScreenController::onSave() {
    const QString problem = form_rules::sectionSaveProblem(m_title, m_fields);
    if (!problem.isEmpty()) {
        detail_form_editor::snack(problem);
        // The working values stay as they are, so the user can correct them and try again.
        return {};
    }
    return section();
}

}  // namespace velmar::people

#include "moc_form_editor.cpp"
