#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace velmar {

// The categories a testimony is filed under, in the order every category list shows them.
// A testimony stores the member's name ("financialLife") in its `category` text.
enum class TestimonyCategory { spiritualArea, marriage, family, health, work, financialLife, ministerialLife, others };

const QList<TestimonyCategory>& testimonyCategoryValues();
// "financialLife"
QString memberName(TestimonyCategory category);
// "TestimonyCategory.financialLife": how a category list tells its entries apart.
QString enumToString(TestimonyCategory category);
// "Vida Financeira"
QString label(TestimonyCategory category);
// The member named exactly by the text; none when no member is.
std::optional<TestimonyCategory> stringToTestimonyCategory(const QString& text);
// The label of a stored category text; a text that names no member is shown as it is.
QString testimonyCategoryLabel(const QString& stored);

}  // namespace velmar
