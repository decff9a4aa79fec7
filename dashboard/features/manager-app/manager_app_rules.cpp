/*
 * Pure functions shared by the store and settings pages: text search over modules, and the wording
 * and colours for availability. For a search, the typed text and the module's texts both pass
 * through foldForSearch, so accents and case cannot keep them apart. Nothing here holds state.
 */
#include "dashboard/features/manager-app/manager_app_rules.h"

namespace velmar::manager_app {

QString foldForSearch(const QString& text) {
    // Form D splits an accented letter into its base and a combining mark, and the loop drops the
    // marks: "Gestão" becomes "gestao".
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing) out.append(c);
    return out.toLower();
}

QStringList searchTerms(const QString& text) {
    // For example, " Gestão  de " gives "gestao" and "de".
    return foldForSearch(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool moduleMatches(const Module& module, const QStringList& terms) {
    // The fields are joined with spaces and a term contains none, so a term cannot match across
    // two fields: title "Bom" and description "Dia" do not match "bomdia".
    const QString haystack = foldForSearch(QStringList{module.title, module.description,
                                                       module.overview.value_or(QString()),
                                                       module.slug.value_or(QString())}
                                               .join(QLatin1Char(' ')));
    // Terms match anywhere inside a word and in any order, but each one has to occur.
    for (const QString& term : terms)
        if (!haystack.contains(term)) return false;
    return true;
}

QString availabilityDotColor(const std::optional<QString>& availability) {
    const QString value = availability.value_or(QString());
    if (value == u"available") return QStringLiteral("green");
    if (value == u"maintenance") return QStringLiteral("orange");
    // Catches all the rest: "comingSoon", "discontinued", unknown values and a missing
    // availability.
    return QStringLiteral("red");
}

QVariantMap availabilityBadge(const std::optional<QString>& availability) {
    const QString value = availability.value_or(QString());
    const auto badge = [](const QString& label, const char* box, const char* labelColor) {
        return QVariantMap{{QStringLiteral("label"), label},
                           {QStringLiteral("box"), QString::fromLatin1(box)},
                           {QStringLiteral("labelColor"), QString::fromLatin1(labelColor)}};
    };
    if (value == u"available") return badge(QStringLiteral("Disponível"), "green", "black");
    if (value == u"comingSoon") return badge(QStringLiteral("Em breve"), "red", "white");
    if (value == u"maintenance") return badge(QStringLiteral("Em manutenção"), "orange", "black");
    if (value == u"discontinued") return badge(QStringLiteral("Descontinuado"), "red", "white");
    // An unknown value becomes its own label; a missing one gives an empty label.
    return badge(value, "red", "white");
}

bool isCustomised(const QString& title, const QString& description, const QString& icon, const Module& module) {
    // A catalogue module without an icon counts as having an empty one, so an empty icon is no
    // difference.
    return title != module.title || description != module.description || icon != module.icon.value_or(QString());
}

QString availabilityLine(const std::optional<QStringList>& type) {
    const bool members = type && type->contains(QStringLiteral("members"));
    const bool dashboard = type && type->contains(QStringLiteral("dashboard"));
    // Tested before the single cases, which would otherwise name just one of the two places.
    if (members && dashboard) return QStringLiteral("Disponível para os membros / Disponível no painel de gestão");
    if (members) return QStringLiteral("Disponível para os membros");
    if (dashboard) return QStringLiteral("Disponível no painel de gestão");
    return {};
}

}  // namespace velmar::manager_app
