/*
 * Turns the scroll offset into the bar's height, and that height into the title's inset.
 */
#include "core/shared/presenter/app_bar_rules.h"

#include <algorithm>

namespace velmar::presenter::collapsing_bar {

qreal height(qreal scrolled, qreal expanded, qreal collapsed) {
    // A pull gives a negative offset, which counts as 0; 30 scrolled gives 120 - 30 = 90.
    return std::clamp(expanded - std::max<qreal>(scrolled, 0), collapsed, expanded);
}

qreal titleInset(qreal h, qreal expanded, qreal collapsed) {
    const qreal range = expanded - collapsed;
    // Without a range to divide by, the title takes its collapsed place, 42 + 48 = 90.
    if (range <= 0) return kExpandedInset + kInsetTravel;
    const qreal shown = std::clamp(h, collapsed, expanded);
    return kExpandedInset + kInsetTravel * (1 - (shown - collapsed) / range);
}

}  // namespace velmar::presenter::collapsing_bar

#include "moc_app_bar_rules.cpp"
