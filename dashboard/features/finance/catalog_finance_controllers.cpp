/*
 * Backs the finance catalogue screens: two paged lists, for categories and cost centres, and the
 * two forms that create or edit their records. A fetch coroutine turns a page from the API into
 * list records that pair the typed entity with a display map. Tapping a row hands that entity to a
 * form, whose load() keeps it as m_stored; whether m_stored is set then decides between update and
 * insert. What the form returns comes back through foldBackResult(), which patches the list
 * without fetching it again. Text checks and entity building sit in free functions, apart from the
 * controllers' state.
 */
#include "dashboard/features/finance/catalog_finance_controllers.h"
#include "core/shared/configs/globals.h"

#include "dashboard/features/finance/account_finance_crud_page_controller.h"

#include "core/commons/theme/colors.h"
#include "core/features/apis/api.h"
#include "core/shared/utils/valid.h"

#include <QColor>

namespace velmar::finance {

namespace detail_catalog {
// The description shown in a list: a text when there is one.
void putDescription(QVariantMap& row, const std::optional<QString>& description) {
    // The two keys answer different questions: a description that is present but that Valid::text
    // rejects gives hasDescription false, while descriptionText still carries it. The placeholder
    // stands in only when the optional is empty.
    row.insert(QStringLiteral("hasDescription"), description && Valid::text(*description));
    row.insert(QStringLiteral("descriptionText"), description ? *description : QStringLiteral("Nenhuma descrição"));
}
// HexRgb leaves alpha out, and the upper case gives one spelling per colour, so the form can
// compare colours as plain strings.
QString hexOf(const QColor& c) { return c.name(QColor::HexRgb).toUpper(); }
// For new records, where an empty field means no description at all. Edits go through
// editedDescription() instead, which can send the empty text.
std::optional<QString> unlessEmpty(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// Asks for the exact metatype before unpacking. QVariant::value() alone would hand back a
// default-constructed T on a mismatch, and an empty entity would then pass for a real record.
template <typename T>
std::optional<T> recordIn(const QVariant& v) {
    if (v.metaType() != QMetaType::fromType<T>()) return std::nullopt;
    return v.value<T>();
}

QCoro::Task<presenter::PageResult> fetchCategories(presenter::PageRequest request) {
    // Both kinds: the page sorts them out itself.
    auto call = Api::finance().listCategories(currentChurchId(), request.limit, request.offset, std::nullopt);
    const ListResponse<CategoryFinanceEntity> page = co_await std::move(call);
    // Items start empty and are filled below; the totals come from the response, not from the
    // number of rows on this page.
    presenter::PageResult result{{}, static_cast<int>(page.totalCount), static_cast<int>(page.totalPages)};
    // Both halves come from the same entity: the typed one is what a form is opened with, the map
    // is what the row displays.
    for (const CategoryFinanceEntity& c : page.items)
        result.items.append(QVariant::fromValue(presenter::ListRecord{QVariant::fromValue(c), categoryRow(c)}));
    co_return result;
}

// Same shape as fetchCategories(), without a kind argument.
QCoro::Task<presenter::PageResult> fetchCostCenters(presenter::PageRequest request) {
    auto call = Api::finance().listCostCenter(currentChurchId(), request.limit, request.offset);
    const ListResponse<CostCenterFinanceEntity> page = co_await std::move(call);
    presenter::PageResult result{{}, static_cast<int>(page.totalCount), static_cast<int>(page.totalPages)};
    for (const CostCenterFinanceEntity& c : page.items)
        result.items.append(QVariant::fromValue(presenter::ListRecord{QVariant::fromValue(c), costCenterRow(c)}));
    co_return result;
}
}  // namespace detail_catalog

QVariantMap categoryRow(const CategoryFinanceEntity& c) {
    // The entity's own map goes in first, so the display keys inserted after it win if a name is
    // ever shared.
    QVariantMap row = json::toVariant(c.toMap()).toMap();
    row.insert(QStringLiteral("colorHex"), detail_catalog::hexOf(colorConvert(c.color)));
    row.insert(QStringLiteral("contrastColor"), detail_catalog::hexOf(getContrastingColor(c.color)));
    detail_catalog::putDescription(row, c.description);
    return row;
}

QVariantMap costCenterRow(const CostCenterFinanceEntity& c) {
    QVariantMap row = json::toVariant(c.toMap()).toMap();
    detail_catalog::putDescription(row, c.description);
    return row;
}

QString categoriesEmptyText(const QString& label) {
    if (label == QLatin1String("Receitas")) return QStringLiteral("Ainda não há categorias de entradas. Cadastre uma para começar.");
    if (label == QLatin1String("Despesas")) return QStringLiteral("Ainda não há categorias de saídas. Cadastre uma para começar.");
    // Any label other than the two kinds ends here, which covers "Todas" after a refresh.
    return QStringLiteral("Ainda não há categorias financeiras. Cadastre uma para começar.");
}

// --- the shared list ---

CatalogListController::CatalogListController(int pageSize, presenter::PagedListController::Fetch fetch,
                                             QString routeSegment, QStringList emptyTexts, QObject* parent)
    : RecordListPage({.moduleSegment = std::move(routeSegment),
                      .emptyTexts = std::move(emptyTexts),
                      .fetch = std::move(fetch),
                      .pageSize = pageSize},
                     parent) {
    // Any failed page shows the dialog and leaves the list once it is closed.
    list()->setClosesOnFirstPageFailure(false);
    list()->setErrorPresentation(Presentation::Dialog, {.closesPage = true, .owner = this});
    list()->setNewRecordsFirst(true);
}

void CatalogListController::refresh() { list()->refresh(); }

QVariant CatalogListController::recordOf(const QVariantMap& row) const { return loadedRecordOf(row); }

// With segment "category" and id "7" the path handed to financeLocation() is
// "/category/detalhes/7/edit". The segment comes from the setup given at construction, so both
// lists share this code.
QString CatalogListController::detailsLocation(const QString& id) const {
    return financeLocation(QStringLiteral("/") + setup().moduleSegment + QStringLiteral("/detalhes/") + id +
                           QStringLiteral("/edit"));
}

QString CatalogListController::newLocation() const {
    return financeLocation(QStringLiteral("/") + setup().moduleSegment + QStringLiteral("/new"));
}

// The row keeps the typed record, so a later tap opens the form with it.
void CatalogListController::foldBackResult(const QVariant& result, const QVariant& openedId) {
    // A bool carries no record to convert, so it goes to the list as it is, together with the id
    // of the row that was opened.
    if (result.typeId() == QMetaType::Bool) {
        list()->foldBack(result, openedId);
        return;
    }
    // A result that listRecordOf() does not recognise, such as an empty variant from a form closed
    // without saving, leaves the list untouched.
    if (const auto saved = listRecordOf(result)) list()->foldBack(QVariant::fromValue(*saved), openedId);
}

// --- categories ---

CategoriesFinanceHomeController::CategoriesFinanceHomeController(QObject* parent)
    : CatalogListController(kPageSize, &detail_catalog::fetchCategories, QStringLiteral("category"), {}, parent),
      m_shown(new KindChipModel(this)) {
    // m_shown is a filtered view over the list's model, so its row numbers differ from the
    // model's; openShown() translates them. The starting kind is set on the model directly, with
    // no change signals.
    m_shown->setSourceModel(list()->model());
    m_shown->setKind(QStringLiteral("income"));
}

// Changes only the filter over the loaded rows and requests nothing. An unknown label, or the kind
// already shown, returns before any signal. emptyText() is derived from the selected label, so its
// signal has to go out along with the filter's.
void CategoriesFinanceHomeController::setSelectedFilter(const QString& label) {
    const std::optional<QString> kind = KindChipModel::kindOfLabel(label);
    if (!kind || *kind == m_shown->kind()) return;
    m_shown->setKind(*kind);
    emit selectedFilterChanged();
    emit emptyTextChanged();
}

// The filter is reset before the reload. The base method is called by its qualified name because
// refresh() is virtual and a plain call would recurse into this override.
void CategoriesFinanceHomeController::refresh() {
    setSelectedFilter(QStringLiteral("Todas"));
    CatalogListController::refresh();
}

void CategoriesFinanceHomeController::openShown(int row) {
    // `row` counts the filtered rows, while recordAt() and open() work on the full list. If the
    // first loaded row is an expense and the second an income, shown row 0 under "Receitas" is
    // source row 1.
    const int source = m_shown->sourceRow(row);
    const auto c = detail_catalog::recordIn<CategoryFinanceEntity>(list()->model()->recordAt(source));
    if (!c || c->system) return;
    open(source);
}

std::optional<presenter::ListRecord> CategoriesFinanceHomeController::listRecordOf(const QVariant& result) const {
    const auto c = detail_catalog::recordIn<CategoryFinanceEntity>(result);
    if (!c) return std::nullopt;
    // The incoming variant is reused as the record half and the row is built anew from it, so the
    // name, colour and description displayed follow what was saved.
    return presenter::ListRecord{result, categoryRow(*c)};
}

// --- cost centres ---

CostCenterFinanceHomeController::CostCenterFinanceHomeController(QObject* parent)
    : CatalogListController(kPageSize, &detail_catalog::fetchCostCenters, QStringLiteral("cost-center"),
                            {QStringLiteral("Ainda não há centro de custos cadastrados. Cadastre um para começar.")}, parent) {}

std::optional<presenter::ListRecord> CostCenterFinanceHomeController::listRecordOf(const QVariant& result) const {
    const auto c = detail_catalog::recordIn<CostCenterFinanceEntity>(result);
    if (!c) return std::nullopt;
    return presenter::ListRecord{result, costCenterRow(*c)};
}

// --- the forms ---

std::optional<std::pair<QString, QString>> nameAndDescriptionProblem(const QString& name, const QString& description,
                                                                     const QString& nameMessage) {
    // The name is checked first, so when both fields are bad only its message is returned. "Ab"
    // fails and "Abc" passes.
    if (name.size() < 3) return std::pair{QStringLiteral("Nome inválido"), nameMessage};
    // The description is optional: length 0 passes, 1 and 2 fail, 3 or more passes.
    if (description.size() == 1 || description.size() == 2)
        return std::pair{QStringLiteral("Descrição inválida"), QStringLiteral("A descrição deve ter pelo menos 3 caracteres.")};
    return std::nullopt;
}

std::optional<QString> editedDescription(const QString& field, const std::optional<QString>& stored) {
    // With nothing stored, an empty field gives nullopt. With "Sede" stored, the same empty field
    // gives "", which is how clearing it reaches the service.
    if (field.isEmpty() && !stored) return std::nullopt;
    return field;
}

// The colour is rewritten as upper-case #RRGGBB here, the same form setColor() stores. An edit
// therefore saves that spelling even when the colour was never touched.
CategoryForm categoryFormOf(const CategoryFinanceEntity& c) {
    return {.name = c.name,
            .description = c.description.value_or(QString()),
            .icon = c.icon,
            .color = detail_catalog::hexOf(colorConvert(c.color)),
            .kind = c.type};
}

std::optional<std::pair<QString, QString>> categoryProblem(const CategoryForm& f) {
    return nameAndDescriptionProblem(f.name, f.description,
                                     QStringLiteral("O nome da categoria deve ter pelo menos 3 caracteres."));
}

FinanceApi::NewCategory newCategoryOf(const CategoryForm& f, const QString& church) {
    return {.church = church, .name = f.name, .type = f.kind, .icon = f.icon, .color = f.color,
            .description = detail_catalog::unlessEmpty(f.description)};
}

// Starts from the stored record and passes only the editable fields. The kind is left out, in line
// with setKind() refusing changes while editing.
CategoryFinanceEntity editedCategory(const CategoryForm& f, const CategoryFinanceEntity& stored) {
    return stored.copyWith({.name = f.name,
                            .description = editedDescription(f.description, stored.description),
                            .icon = f.icon,
                            .color = f.color});
}

CategoryFinanceCrudPageController::CategoryFinanceCrudPageController(QObject* parent) : FinanceFormPage(parent) {}

bool CategoryFinanceCrudPageController::load(const QVariant& record) {
    // Assigning the optional also drops a record held from before when `record` has another type,
    // so a stale one cannot turn an insert into an update.
    m_stored = detail_catalog::recordIn<CategoryFinanceEntity>(record);
    return m_stored.has_value();
}

void CategoryFinanceCrudPageController::initState() {
    // Has to run first: m_stored, read on the next line, decides whether the form shows a record
    // or the defaults of CategoryForm.
    initLoading();
    m_form = m_stored ? categoryFormOf(*m_stored) : CategoryForm{};
    emit formChanged();
}

void CategoryFinanceCrudPageController::setName(const QString& text) {
    // Returning on equal text keeps a two-way bound field from signalling itself again. For a
    // system category the write is dropped silently.
    if (text == m_form.name || isSystem()) return;
    m_form.name = text;
    emit formChanged();
}

void CategoryFinanceCrudPageController::setDescription(const QString& text) {
    if (text == m_form.description || isSystem()) return;
    m_form.description = text;
    emit formChanged();
}

void CategoryFinanceCrudPageController::setColor(const QString& hex) {
    // fromString() also takes colour names, so " red " is trimmed and stored as "#FF0000". Invalid
    // text leaves the current colour in place.
    const QColor c = QColor::fromString(hex.trimmed());
    if (!c.isValid() || detail_catalog::hexOf(c) == m_form.color) return;
    m_form.color = detail_catalog::hexOf(c);
    emit formChanged();
}

void CategoryFinanceCrudPageController::setKind(const QString& kind) {
    // The kind can be chosen only for a new category, and only the two kinds named here are
    // accepted.
    if (editing() || kind == m_form.kind || (kind != QLatin1String("income") && kind != QLatin1String("expense"))) return;
    m_form.kind = kind;
    emit formChanged();
}

QStringList CategoryFinanceCrudPageController::colors() const { return accountColors(); }

void CategoryFinanceCrudPageController::chooseIcon(const QVariant& name) {
    // The icon sheet may answer with something other than a name; a non-string or an empty string
    // keeps the present icon.
    if (name.typeId() != QMetaType::QString || name.toString().isEmpty()) return;
    m_form.icon = name.toString();
    emit formChanged();
}

QCoro::Task<QVariant> CategoryFinanceCrudPageController::submit() const {
    // m_stored picks the call: an update built on the stored record, or an insert under the church
    // that is current at the moment of submitting.
    if (m_stored) return presenter::storedRecord(Api::finance().updateCategory(editedCategory(m_form, *m_stored)));
    return presenter::storedRecord(Api::finance().insertCategory(newCategoryOf(m_form, currentChurchId())));
}

QString CategoryFinanceCrudPageController::savedToast(bool editing) const {
    return editing ? QStringLiteral("Categoria atualizada") : QStringLiteral("Categoria cadastrada");
}

CostCenterFinanceCrudPageController::CostCenterFinanceCrudPageController(QObject* parent) : FinanceFormPage(parent) {}

bool CostCenterFinanceCrudPageController::load(const QVariant& record) {
    m_stored = detail_catalog::recordIn<CostCenterFinanceEntity>(record);
    return m_stored.has_value();
}

void CostCenterFinanceCrudPageController::initState() {
    initLoading();
    // The entity calls this field title while the form calls it name; submit() maps it back the
    // same way.
    m_name = m_stored ? m_stored->title : QString();
    m_description = m_stored ? m_stored->description.value_or(QString()) : QString();
    emit formChanged();
}

void CostCenterFinanceCrudPageController::setName(const QString& text) {
    if (text == m_name) return;
    m_name = text;
    emit formChanged();
}

void CostCenterFinanceCrudPageController::setDescription(const QString& text) {
    if (text == m_description) return;
    m_description = text;
    emit formChanged();
}

// The message stays as the service's clients have always shown it.
FinanceFormPage::TitledProblem CostCenterFinanceCrudPageController::titledProblem() const {
    return nameAndDescriptionProblem(m_name, m_description,
                                     QStringLiteral("O nome o centro de custo deve ter pelo menos 3 caracteres."));
}

QCoro::Task<QVariant> CostCenterFinanceCrudPageController::submit() const {
    if (m_stored)
        return presenter::storedRecord(Api::finance().updateCostCenter(
            m_stored->copyWith({.title = m_name, .description = editedDescription(m_description, m_stored->description)})));
    return presenter::storedRecord(Api::finance().insertCostCenter(currentChurchId(), m_name, detail_catalog::unlessEmpty(m_description)));
}

QCoro::Task<bool> CostCenterFinanceCrudPageController::removeRecord() const {
    // Needs a loaded record, since m_stored is dereferenced directly; a record without an id sends
    // an empty one.
    return Api::finance().deleteCostCenter(m_stored->id.value_or(QString()));
}

QString CostCenterFinanceCrudPageController::savedToast(bool editing) const {
    return editing ? QStringLiteral("Centro de custo atualizado") : QStringLiteral("Centro de custo cadastrado");
}

}  // namespace velmar::finance

#include "moc_catalog_finance_controllers.cpp"
