/*
 * Copies the icon table's names for the chooser and works out its column count.
 */
#include "core/shared/presenter/pages/view_icons_list_page_state.h"

#include "core/commons/icons/icon_adapter.h"

#include <algorithm>
#include <cmath>

namespace velmar::presenter {

ViewIconsListPageState::ViewIconsListPageState(QObject* parent) : PageController(parent) {
    const auto& map = IconAdapter::map();
    m_names.reserve(qsizetype(map.size()));
    for (const auto& [name, glyph] : map) m_names.append(name);
}

int ViewIconsListPageState::columnsFor(qreal windowWidth) {
    // Written as a negation so that NaN also gives one column.
    if (!(windowWidth > 0)) return 1;
    // A width of 250 gives 2 columns, and 60 is raised to 1.
    return std::max(1, int(std::floor(windowWidth / 100.0)));
}

}  // namespace velmar::presenter

#include "moc_view_icons_list_page_state.cpp"
