/*
 * Switches the tutorial's accounting view; title, explanation and summary are computed from that
 * one value, so one signal refreshes them all.
 */
#include "dashboard/features/finance/tutorial_metric_finance_page_state.h"

namespace velmar::finance {

void TutorialMetricFinancePageState::setRegime(int index) {
    // The range check must precede regimeAt, which receives the index unchecked.
    if (index < 0 || index >= regimeValues().size()) return;
    const RegimeContabil next = regimeAt(index);
    if (next == m_regime) return;
    m_regime = next;
    emit regimeChanged();
}

}  // namespace velmar::finance

#include "moc_tutorial_metric_finance_page_state.cpp"
