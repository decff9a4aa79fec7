/*
 * Ties each testimony category to its stored name and to the Portuguese label shown on screen. The
 * value list fixes the display order and is also what a stored text is searched in. Reading a text
 * back compares it with memberName, so each name is spelled in one place for both directions. The
 * label of a stored text goes from text to value to label.
 */
#include "core/features/testimony/domain/entities/testimony_category.h"

namespace velmar {

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. A new category must be added here too, or stringToTestimonyCategory will not find it.
const QList<TestimonyCategory>& testimonyCategoryValues() {
    static const QList<TestimonyCategory> values{
        TestimonyCategory::spiritualArea, TestimonyCategory::marriage,      TestimonyCategory::family,
        TestimonyCategory::health,        TestimonyCategory::work,          TestimonyCategory::financialLife,
        TestimonyCategory::ministerialLife, TestimonyCategory::others};
    return values;
}

QString memberName(TestimonyCategory category) {
    switch (category) {
    case TestimonyCategory::spiritualArea: return QStringLiteral("spiritualArea");
    case TestimonyCategory::marriage: return QStringLiteral("marriage");
    case TestimonyCategory::family: return QStringLiteral("family");
    case TestimonyCategory::health: return QStringLiteral("health");
    case TestimonyCategory::work: return QStringLiteral("work");
    case TestimonyCategory::financialLife: return QStringLiteral("financialLife");
    case TestimonyCategory::ministerialLife: return QStringLiteral("ministerialLife");
    case TestimonyCategory::others: return QStringLiteral("others");
    }
    // Reached only by a value that is no enumerator, such as a cast integer. With no default case,
    // compilers can warn when a new category is missing.
    return {};
}

QString enumToString(TestimonyCategory category) { return QStringLiteral("TestimonyCategory.") + memberName(category); }

QString label(TestimonyCategory category) {
    switch (category) {
    case TestimonyCategory::spiritualArea: return QStringLiteral("Área Espiritual");
    case TestimonyCategory::marriage: return QStringLiteral("Casamento");
    case TestimonyCategory::family: return QStringLiteral("Família");
    case TestimonyCategory::health: return QStringLiteral("Saúde");
    case TestimonyCategory::work: return QStringLiteral("Trabalho");
    case TestimonyCategory::financialLife: return QStringLiteral("Vida Financeira");
    case TestimonyCategory::ministerialLife: return QStringLiteral("Vida Ministerial");
    case TestimonyCategory::others: return QStringLiteral("Outros");
    }
    return {};
}

std::optional<TestimonyCategory> stringToTestimonyCategory(const QString& text) {
    for (const TestimonyCategory category : testimonyCategoryValues()) {
        // The match is exact and case-sensitive: "family" is found, while "Family" and
        // "TestimonyCategory.family" are not.
        if (memberName(category) == text) return category;
    }
    return std::nullopt;
}

QString testimonyCategoryLabel(const QString& stored) {
    const std::optional<TestimonyCategory> category = stringToTestimonyCategory(stored);
    // "family" gives "Família"; an unlisted "youth" comes back as "youth".
    return category ? label(*category) : stored;
}

}  // namespace velmar
