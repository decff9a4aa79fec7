#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace velmar::finance {

// The three accounting views the overview shows its figures under.
enum class RegimeContabil { fluxoCaixa, efetivado, projecoes };

struct RegimeDisplayName {
    QString label;
    QString description;
};

// The three views in declaration order.
const QList<RegimeContabil>& regimeValues();
// "RegimeContabil.efetivado".
QString regimeText(RegimeContabil regime);
RegimeDisplayName displayName(RegimeContabil regime);
// The view of a drop-down index; out of range is the cash-flow view.
RegimeContabil regimeAt(int index);
// [{value: index, label, description}] for the drop-downs.
QVariantList regimeChoices();

// What the tutorial explains for a view.
struct RegimeTutorial {
    QString title;
    QStringList paragraphs;
    QString summary;
    // The paragraphs one blank line apart.
    QString explanation() const { return paragraphs.join(QStringLiteral("\n\n")); }
};
RegimeTutorial tutorialOf(RegimeContabil regime);

}  // namespace velmar::finance
