/*
 * Limits a card's width to its bounds and leaves the text test to Valid::text.
 */
#include "core/shared/presenter/cards/card_rules.h"

#include "core/shared/utils/valid.h"

#include <algorithm>

namespace velmar::presenter {

qreal CardRules::cardWidth(qreal windowWidth, qreal share, qreal minimum, qreal maximum) {
    // The minimum must not exceed the maximum, as std::clamp requires.
    return std::clamp(windowWidth * share, minimum, maximum);
}

bool CardRules::shown(const QVariant& text) const { return Valid::text(text); }

}  // namespace velmar::presenter

#include "moc_card_rules.cpp"
