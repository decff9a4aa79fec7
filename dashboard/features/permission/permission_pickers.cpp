/*
 * Runs the two pickers that collect records to be given rights: modules for one person, or people
 * for one module. Both load rows, keep the ticks in an OrderedSelection apart from the rows, and
 * close by popping the ticked records as a list. The module picker holds its single reply in
 * m_modules and finds a record by row index; the people picker leaves the records in the paged
 * model and asks it for them. A tick goes first to the selection, then the row is rebuilt from it,
 * then selectionChanged goes out. The user or module id must be set before the fetch, which reads
 * it.
 */
#include "dashboard/features/permission/permission_pickers.h"

#include "core/features/apis/api.h"
#include "core/features/apis/module_church_api.h"
#include "core/features/apis/permission_api.h"
#include "dashboard/ui/shell/module_list_fold.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/configs/globals.h"

namespace velmar::permission {

SelectModuleChurchPageController::SelectModuleChurchPageController(QObject* parent)
    : PageController(parent), m_rows(new presenter::RecordListModel(this)) {
    m_rows->setRoleKeys({QStringLiteral("id"), QStringLiteral("title"), QStringLiteral("selected")});
}

void SelectModuleChurchPageController::setUserId(const QString& id) {
    if (id == m_userId) return;
    m_userId = id;
    emit userIdChanged();
}

namespace {
// The installation often names its module by id alone: the picked module then carries the
// installation's title, so the card it becomes shows the name the row showed.
Module pickedModule(const ModuleChurch& mc) {
    Module m = mc.module;
    if (m.title.isEmpty()) m.title = mc.title;
    return m;
}
}  // namespace

// The row's id is its index as text, so the third module has id "2". Callers must check the range
// first. The look-up uses the same title-filled copy that setSelected stores, so both sides
// compare like with like.
QVariantMap SelectModuleChurchPageController::rowOf(int row) const {
    const Module picked = pickedModule(m_modules.at(row));
    return {{QStringLiteral("id"), QString::number(row)},
            {QStringLiteral("title"), picked.title},
            {QStringLiteral("selected"), m_selection.contains(picked)}};
}

void SelectModuleChurchPageController::callApi() {
    run([this](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto call = Api::moduleChurch().listWithoutPermissions(ChurchSMStore::instance()->currentId(), m_userId);
        QList<ModuleChurch> list = co_await guard(std::move(call));
        // The modules are stored before the loop because rowOf reads m_modules. loadedChanged
        // comes last, so when the page learns of the load the rows are already in place. The
        // selection isn't cleared here: a module ticked before a second load shows ticked again if
        // it comes back equal.
        m_modules = std::move(list);
        QVariantList maps;
        for (int i = 0; i < m_modules.size(); ++i) maps << rowOf(i);
        m_rows->setRecords(maps);
        m_loaded = true;
        emit loadedChanged();
    }, {.overlay = true, .dialog = {.closesPage = true, .owner = this}, .lane = 0});
}

void SelectModuleChurchPageController::setSelected(int row, const QString& id, bool on) {
    // The id must agree with the row: row 2 with id "2" passes, row 2 with id "3" is ignored, as
    // is a row outside the current list.
    if (row < 0 || row >= m_modules.size() || id != QString::number(row)) return;
    m_selection.set(pickedModule(m_modules.at(row)), on);
    m_rows->replaceById(rowOf(row));
    emit selectionChanged();
}

void SelectModuleChurchPageController::toggle(int row, const QString& id) {
    // Only the range is checked here, since at() needs a valid index; a mismatched id is turned
    // away by setSelected.
    if (row < 0 || row >= m_modules.size()) return;
    setSelected(row, id, !m_selection.contains(pickedModule(m_modules.at(row))));
}

void SelectModuleChurchPageController::confirm() {
    // The result is a QList<Module> in tick order, and an empty list when nothing is ticked.
    navigatorKey()->popWithResult(QVariant::fromValue(m_selection.list()));
}

SelectUserPageController::SelectUserPageController(QObject* parent)
    : PageController(parent),
      m_list(new presenter::PagedListController(
          kPageSize, [this](presenter::PageRequest request) { return fetchPage(std::move(request)); }, this)) {
    m_list->model()->setRoleKeys({QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("role"), QStringLiteral("selected")});
    // Both presentations are set so that a failure on the first page and one on a later page end
    // alike, with the dialog and the page closing.
    m_list->setErrorPresentation(Presentation::Dialog, {.closesPage = true, .owner = this});
    m_list->setFirstPageErrorPresentation(Presentation::Dialog, {.closesPage = true, .owner = this});
    // The signal can come again with further pages; the flag lets loadedChanged out once only.
    connect(m_list, &presenter::PagedListController::pageLoaded, this, [this] {
        if (m_loaded) return;
        m_loaded = true;
        emit loadedChanged();
    });
}

void SelectUserPageController::setModuleId(const QString& id) {
    if (id == m_moduleId) return;
    m_moduleId = id;
    emit moduleIdChanged();
}

QString SelectUserPageController::roleLabel(const QString& role) {
    if (role == QLatin1String("admin")) return QStringLiteral("Administrador");
    if (role == QLatin1String("member")) return QStringLiteral("Membro");
    if (role == QLatin1String("visitor")) return QStringLiteral("Visitante");
    if (role == QLatin1String("attendee")) return QStringLiteral("Frequentador");
    return role;
}

// The whole People goes into the record beside the map of shown values, so toggle and setSelected
// can get it back from the model by type and no second list has to be kept in step with the pages.
QVariant SelectUserPageController::rowOf(const People& p) const {
    return QVariant::fromValue(presenter::ListRecord{QVariant::fromValue(p),
                                                     {{QStringLiteral("id"), p.id},
                                                      {QStringLiteral("name"), p.user.name},
                                                      {QStringLiteral("role"), roleLabel(p.role)},
                                                      {QStringLiteral("selected"), m_selection.contains(p)}}});
}

QCoro::Task<presenter::PageResult> SelectUserPageController::fetchPage(presenter::PageRequest request) {
    // The rows are built after the wait, from the page's selection.
    const presenter::RequestGuard guard(this);
    auto call =
        Api::permission().listWithoutPermissions(ChurchSMStore::instance()->currentId(), m_moduleId, request.offset);
    const ListResponse<People> page = co_await guard(std::move(call));
    presenter::PageResult result;
    result.totalPages = static_cast<int>(page.totalPages);
    // A person ticked while the request was under way, or on an earlier page, arrives here already
    // marked as selected.
    for (const People& p : page.items) result.items << rowOf(p);
    co_return result;
}

void SelectUserPageController::setSelected(int row, const QString& id, bool on) {
    // The model is asked with both row and id; when it has no such person nothing changes and no
    // signal goes out.
    const std::optional<People> person = m_list->model()->recordAt<People>(row, id);
    if (!person) return;
    m_selection.set(*person, on);
    // The new row is built after the selection changed, because rowOf takes "selected" from there.
    // The other order would show the old tick.
    m_list->model()->replaceById(rowOf(*person));
    emit selectionChanged();
}

void SelectUserPageController::toggle(int row, const QString& id) {
    const std::optional<People> person = m_list->model()->recordAt<People>(row, id);
    if (person) setSelected(row, id, !m_selection.contains(*person));
}

void SelectUserPageController::confirm() {
    navigatorKey()->popWithResult(QVariant::fromValue(m_selection.list()));
}

}  // namespace velmar::permission

#include "moc_permission_pickers.cpp"
