/*
 * Lets the user pick a limited number of people from a searchable, filtered list and returns them
 * to the opener. Search text and filter results both end up in m_values, which loadWith turns into
 * a new load. The choice lives in m_selected, apart from the loaded rows, so it outlasts a new
 * search, and fetchPage marks those people again as their rows arrive.
 */
#include "dashboard/features/people/select_people_page_controller.h"

#include "core/shared/configs/globals.h"

namespace velmar::people {

SelectPeoplePageController::SelectPeoplePageController(QObject* parent) : PeopleListState(parent) {
    list()->model()->setRoleKeys(pickerRowKeys());
    // A failed load closes the picker with no value after the dialog.
    list()->setErrorPresentation(Presentation::Dialog);
    // Only the first page's failure is set to close the picker. A further page failing shows the
    // dialog alone, and the choice made so far stays.
    list()->setFirstPageErrorPresentation(Presentation::Dialog, {.closesPage = true});
    list()->setExtraFilters(m_values.toVariantMap());
    m_searchDelay.setSingleShot(true);
    m_searchDelay.setInterval(kSearchDelayMs);
    // Runs once typing has paused for kSearchDelayMs, because each start() restarts the timer.
    // Typing "ana" quickly therefore loads once, with the whole word.
    connect(&m_searchDelay, &QTimer::timeout, this, [this] {
        m_values.searchName = m_pendingSearch;
        emit filterValuesChanged();
        loadWith(m_values.toVariantMap());
    });
}

void SelectPeoplePageController::setOptions(const QVariantMap& options) {
    if (m_options == options) return;
    m_options = options;
    emit optionsChanged();
}

// A limit of 1 gives "Até 1 pessoa" and 3 gives "Até 3 pessoas". A missing option reads as 0, and
// then onPeopleSelected adds nobody.
QString SelectPeoplePageController::limitLine() const {
    const int max = m_options.value(QStringLiteral("maxSelections")).toInt();
    return QStringLiteral("Até ") + QString::number(max) + (max >= 2 ? QStringLiteral(" pessoas") : QStringLiteral(" pessoa"));
}

void SelectPeoplePageController::onPeopleSelected(int row, const QString& id) {
    const std::optional<People> person = list()->model()->recordAt<People>(row, id);
    if (!person) return;
    // Toggles by equality of the records. Removal comes before the limit check, so a full choice
    // can still shrink: with a limit of 2 and A and B chosen, C is ignored until one of them is
    // tapped off.
    const qsizetype at = m_selected.indexOf(*person);
    if (at >= 0) m_selected.removeAt(at);
    else if (m_selected.size() < m_options.value(QStringLiteral("maxSelections")).toInt()) m_selected.append(*person);
    else return;
    // Comes after m_selected has changed, so that the rebuilt row can carry the new mark.
    markRow(*person);
    emit selectionChanged();
}

void SelectPeoplePageController::markRow(const People& p) { list()->model()->replaceById(rowFor(p)); }

// Both lists keep the order of choosing. An empty choice still gives a valid variant, so
// confirming it closes the picker with an empty list. Any other returnType gives an invalid one,
// and onConfirmSelection then leaves the page open.
QVariant SelectPeoplePageController::selectionResult() const {
    const QString type = m_options.value(QStringLiteral("returnType")).toString();
    if (type == QLatin1String("People")) return QVariant::fromValue(m_selected);
    if (type == QLatin1String("User")) {
        QList<User> users;
        for (const People& p : m_selected) users << p.user;
        return QVariant::fromValue(users);
    }
    return {};
}

void SelectPeoplePageController::onConfirmSelection() {
    const QVariant result = selectionResult();
    if (!result.isValid()) return;
    navigatorKey()->popWithResult(result);
}

void SelectPeoplePageController::onSearchChanged(const QString& text) {
    m_pendingSearch = text;
    m_searchDelay.start();
}

// Replaces all the values at once, the search name included, so the map has to be complete and not
// just the changed keys.
void SelectPeoplePageController::applyFilters(const QVariantMap& result) {
    m_values = PeopleFilterValues::fromVariantMap(result);
    emit filterValuesChanged();
    loadWith(m_values.toVariantMap());
}

QCoro::Task<presenter::PageResult> SelectPeoplePageController::fetchPage(presenter::PageRequest request) {
    const std::optional<QString> module = m_options.value(QStringLiteral("module")).toString();
    // Rows of people already chosen come back marked; the rows are built after the wait.
    const presenter::RequestGuard guard(this);
    return fetchPeoplePage(std::move(request), module,
                           [this, guard](const People& p) { return pickerRow(p, guard.alive() && isSelected(p)); });
}

}  // namespace velmar::people

#include "moc_select_people_page_controller.cpp"
