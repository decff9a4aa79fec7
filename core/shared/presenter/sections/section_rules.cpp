/*
 * Decides how sections are laid out and worded: which QML component draws a section code, how wide
 * and how far apart its items stand, and which texts are shown. The rules are free functions that
 * keep no state beyond constant tables; SectionRules hands them to QML and converts results into
 * types QML can read. drawnSections drops the empty sections and sets the gaps, componentFile
 * gives a code its file, and the width functions size items from the window or the available
 * width.
 */
#include "core/shared/presenter/sections/section_rules.h"

#include "core/shared/presenter/kit_rules.h"
#include "core/shared/utils/text/clean_text.h"

#include <QHash>

#include <algorithm>

namespace velmar::presenter::sections {

namespace {
struct Entry {
    const char* code;
    const char* component;  // "" draws nothing
};
// In the order the service documents them; the first equal code wins.
constexpr Entry kTable[] = {
    {"LGM01", "LGM01"}, {"LGM02", "LGM02"}, {"LGM03", "LGM03"}, {"LGM04", "LGM04"},
    {"LHM01", "LHM01"}, {"LHM02", "LHM02"}, {"LHM03", "LHM03"}, {"LHM04", "LHM04"},
    {"LHM05", "LHM05"}, {"LHM06", "LHM06"}, {"LHM07", "LHM07"},
    {"LVM01", "LVM01"}, {"LVM02", "LVM02"}, {"LVM03", "LVM03"}, {"LVM04", "LVM04"},
    {"LVC01", "LVC01"}, {"DIVIDER", ""}, {"LHC01", ""}, {"LHWS01", "LHWS01"},
    {"VERSE_BOX", "VerseBox"}, {"MY_CHURCH_BOX", "MyChurchBox"}, {"SEARCH_BOX", "SearchBox"},
    {"LUMEN_AI_BOX", "LumenAiBox"},
};

const QList<qreal> kLgm02{150, 300, 450, 600, 750, 900, 1050, 1200, 1350, 1500, 1900, 2100, 2300};
const QList<qreal> kLgm03{150, 330, 450, 600, 750, 900, 1050, 1300};
const QList<qreal> kLgm04{330, 600, 900, 1200, 1650};
// Serves the codes without a list, so gridBreakpoints can return a reference in every case.
const QList<qreal> kNone;
}  // namespace

// An empty result has two sources, a code listed with "" and a code not listed; callers that test
// isEmpty treat both alike.
QString componentFor(const QString& code) {
    for (const Entry& e : kTable)
        if (code == QLatin1String(e.code)) return QString::fromLatin1(e.component);
    return {};
}

const QStringList& knownCodes() {
    // Built once, at the first call, so the returned reference stays valid; codes that draw
    // nothing are included.
    static const QStringList codes = [] {
        QStringList out;
        for (const Entry& e : kTable) out << QString::fromLatin1(e.code);
        return out;
    }();
    return codes;
}

// A missing "module" key, or a value that cannot become a list, gives an empty list and so hides
// the section.
bool sectionShown(const QVariantMap& section) { return !section.value(QStringLiteral("module")).toList().isEmpty(); }

qreal gapAfter(const QString& widget, bool last) {
    if (last || widget == QLatin1String("MY_CHURCH_BOX")) return 0;
    return kSectionGap;
}

bool headerShown(const QVariantMap& section) {
    return rules::isShownText(section.value(QStringLiteral("icon")).toString()) ||
           rules::isShownText(section.value(QStringLiteral("title")).toString()) ||
           rules::isShownText(section.value(QStringLiteral("description")).toString());
}

// The limits belong to the lower count: 825 gives one column, 826 two, 1650 still two, and
// anything wider three.
int lgm01Columns(qreal width) {
    if (width <= 825) return 1;
    if (width <= 1650) return 2;
    return 3;
}

qreal lgm01ItemWidth(qreal width) { return rules::itemWidth(width, lgm01Columns(width), kLgm01Spacing); }

const QList<qreal>& gridBreakpoints(const QString& code) {
    if (code == QLatin1String("LGM02")) return kLgm02;
    if (code == QLatin1String("LGM03")) return kLgm03;
    if (code == QLatin1String("LGM04")) return kLgm04;
    return kNone;
}

int gridColumns(const QString& code, qreal width) { return rules::columnCount(width, gridBreakpoints(code)); }

qreal gridHorizontalSpacing(const QString& code) { return code == QLatin1String("LGM04") ? 25 : 10; }

qreal gridVerticalSpacing(const QString& code) {
    if (code == QLatin1String("LGM02") || code == QLatin1String("LGM04")) return 25;
    return 10;
}

// A single item gives up 50 of the window, several give up 70: at 600 wide that is 550 or 530.
// From 680 or 700 on, the cap of 630 holds.
qreal lhm03Width(qreal windowWidth, int count) { return std::min<qreal>(windowWidth - (count > 1 ? 70 : 50), 630); }

// A single item has a floor of 290 but no upper limit, so a window of 1000 gives 950. With
// several, 70 % of the window is kept between 290 and 340: 450 gives 315, 1000 gives 340.
qreal lhm05Width(qreal windowWidth, int count) {
    if (count <= 1) return std::max<qreal>(windowWidth - 50, 290);
    return std::clamp<qreal>(windowWidth * 0.7, 290, 340);
}

// A window of 300 gives 240. The floor of 180 holds up to 225, the cap of 320 from 400 on.
qreal scheduleCardWidth(qreal windowWidth) { return std::clamp<qreal>(windowWidth * 0.8, 180, 320); }

qreal myChurchCardWidth(qreal windowWidth, int count) {
    return std::min<qreal>(count <= 1 ? windowWidth : windowWidth * 0.82, 400);
}

qreal myChurchRowPadding(int count) { return count >= 2 ? 24 : 0; }

qreal verseColumnWidth(qreal width) { return std::min<qreal>(width, 480); }

QString capitalizeEachWord(const QString& text) {
    // Lowercased first, so "IGREJA DA PAZ" becomes "Igreja Da Paz". Double spaces give empty
    // pieces, which must be skipped before p[0] and which the join turns back into spaces.
    QStringList pieces = text.toLower().split(QLatin1Char(' '));
    for (QString& p : pieces)
        if (!p.isEmpty()) p[0] = p[0].toUpper();
    return pieces.join(QLatin1Char(' '));
}

QString categoryLabel(const QVariant& category) {
    static const QHash<QString, QString> labels{
        {"catholic", "Católica"},          {"protestant", "Protestante"},
        {"orthodox", "Ortodoxa"},          {"lutheran", "Luterana"},
        {"calvinist", "Calvinista"},       {"anglican", "Anglicana"},
        {"baptist", "Batista"},            {"methodist", "Metodista"},
        {"presbyterian", "Presbiteriana"}, {"pentecostal", "Pentecostal"},
        {"adventist", "Adventista"},       {"evangelical", "Evangélica"},
        {"neopentecostal", "Neopentecostal"}, {"nonDenominational", "Não-Denominacional"},
        {"mormon", "Mórmon"},              {"jehovahsWitness", "Testemunhas de Jeová"},
    };
    const QString value = category.isNull() ? QString() : category.toString();
    if (!rules::isShownText(value)) return QStringLiteral("Sem categoria");
    // An unlisted value is shown as it came; keys match by exact case, so "Catholic" stays
    // "Catholic".
    return labels.value(value, value);
}

bool logoShown(const QVariant& logo) { return !logo.isNull() && logo.toString().size() > 6; }

QVariantList assistantPrompts() {
    auto p = [](const char* label, const char* prompt) {
        return QVariantMap{{QStringLiteral("label"), QString::fromUtf8(label)},
                           {QStringLiteral("prompt"), QString::fromUtf8(prompt)}};
    };
    // Each prompt ends in a space, open for the words that complete it.
    return {p("Pesquisar versículos", "Pesquise na bíblia qualquer versículo com as palavras: "),
            p("Estudo sobre um capítulo da Bíblia", "Crie um estudo de capítulo bíblico sobre "),
            p("Tradução de Grego e Hebraico", "Me dê o significado em hebraico e grego da palavra "),
            p("O que Jesus faria?", "O que Jesus Cristo faria nessa seguinte situação: ")};
}

QString verseShareText(const QString& reference, const QString& text) { return reference + u'\n' + text; }

QString SectionRules::componentFile(const QString& code) const {
    const QString name = componentFor(code);
    return name.isEmpty() ? QString() : name + QStringLiteral(".qml");
}

QVariantList SectionRules::drawnSections(const QVariantList& all) const {
    // Filtered before the gaps are set, so the last drawn section gets 0 even when empty ones
    // followed it.
    QVariantList kept;
    for (const QVariant& s : all)
        if (sections::sectionShown(s.toMap())) kept << s;
    QVariantList out;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const QVariantMap section = kept[i].toMap();
        const qreal gap = gapAfter(section.value(QStringLiteral("widget")).toString(), i == kept.size() - 1);
        out << QVariantMap{{QStringLiteral("section"), section}, {QStringLiteral("gap"), gap}};
    }
    return out;
}

QVariantList shownModules(const QVariantList& modules) {
    QVariantList out;
    out.reserve(modules.size());
    for (const QVariant& item : modules) {
        QVariantMap module = item.toMap();
        for (const QString key : {QStringLiteral("title"), QStringLiteral("description")}) {
            const QVariant value = module.value(key);
            // Values of other types stay as they are, and a missing key is not added, since its
            // value has no string type.
            if (value.typeId() == QMetaType::QString) module.insert(key, velmar::markupToText(value.toString()));
        }
        out << module;
    }
    return out;
}

QVariantList SectionRules::gridBreakpoints(const QString& code) const {
    QVariantList out;
    // The sections:: prefix is needed: the member of the same name would hide the free function.
    for (qreal b : sections::gridBreakpoints(code)) out << b;
    return out;
}

bool SectionRules::shown(const QVariant& text) const {
    return !text.isNull() && text.isValid() && rules::isShownText(text.toString());
}

QString SectionRules::iconName(const QVariant& icon) const {
    const QString name = icon.isNull() ? QString() : icon.toString();
    return name.isEmpty() ? QString::fromLatin1(kDefaultIcon) : name;
}

QString SectionRules::cleanText(const QString& text) const { return velmar::cleanText(text); }
QString SectionRules::markupToText(const QString& text) const { return velmar::markupToText(text); }

}  // namespace velmar::presenter::sections

#include "moc_section_rules.cpp"
