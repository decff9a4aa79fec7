#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace velmar::presenter::sections {

// The component table: the QML type drawing a section code; empty for the codes that draw
// nothing ("DIVIDER", "LHC01", unknown ones). Codes compare exactly, case and spaces included.
QString componentFor(const QString& code);
// Every code the table knows, in table order.
const QStringList& knownCodes();

// A section is drawn only with at least one module.
bool sectionShown(const QVariantMap& section);
// Space under a drawn section: none after the last, none after the church box (it keeps its own).
qreal gapAfter(const QString& widget, bool last);
constexpr qreal kSectionGap = 36;

// The heading shows when the icon, the title or the description is a text worth showing.
bool headerShown(const QVariantMap& section);

// Grids: margins, columns and spacings by the width available inside the margins.
constexpr qreal kGridMargin = 20;
int lgm01Columns(qreal width);
qreal lgm01ItemWidth(qreal width);
constexpr qreal kLgm01Spacing = 25;
constexpr qreal kLgm01RowSpacing = 20;
const QList<qreal>& gridBreakpoints(const QString& code);  // LGM02, LGM03, LGM04
int gridColumns(const QString& code, qreal width);
qreal gridHorizontalSpacing(const QString& code);
qreal gridVerticalSpacing(const QString& code);

// Strips: the scrolled row keeps 24 at both ends; items are 10 apart.
constexpr qreal kStripEnd = 24;
constexpr qreal kStripGap = 10;
qreal lhm03Width(qreal windowWidth, int count);
qreal lhm05Width(qreal windowWidth, int count);
qreal scheduleCardWidth(qreal windowWidth);
// The user's church cards: the whole window for one, else 82 %; never above 400.
qreal myChurchCardWidth(qreal windowWidth, int count);
qreal myChurchRowPadding(int count);

// The full verse view's column.
qreal verseColumnWidth(qreal width);

// Church cards.
QString capitalizeEachWord(const QString& text);
QString categoryLabel(const QVariant& category);
// A logo text shorter than 7 characters is no picture address.
bool logoShown(const QVariant& logo);

// The modules as the layouts draw them: a title or description that carries markup shows
// its words (emoji kept); everything else, links and markers included, stays as given.
QVariantList shownModules(const QVariantList& modules);

// The bible assistant's starting prompts: [{label, prompt}].
QVariantList assistantPrompts();

// Stands for "no icon name": resolves to the icon adapter's default icon.
inline constexpr const char* kDefaultIcon = "Icons.default";

// What the search box opens.
inline constexpr const char* kSearchRoute = "/suporte/search";
inline constexpr const char* kAssistantRoute = "/suporte/ai/biblia";

// The text copied and shared from the verse view.
QString verseShareText(const QString& reference, const QString& text);

class SectionRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal sectionGap READ sectionGap CONSTANT)
    Q_PROPERTY(qreal gridMargin READ gridMargin CONSTANT)
    Q_PROPERTY(qreal stripEnd READ stripEnd CONSTANT)
    Q_PROPERTY(qreal stripGap READ stripGap CONSTANT)
    Q_PROPERTY(QString searchRoute READ searchRoute CONSTANT)
    Q_PROPERTY(QString assistantRoute READ assistantRoute CONSTANT)
    Q_PROPERTY(QVariantList assistantPrompts READ prompts CONSTANT)
public:
    explicit SectionRules(QObject* parent = nullptr) : QObject(parent) {}
    qreal sectionGap() const { return kSectionGap; }
    qreal gridMargin() const { return kGridMargin; }
    qreal stripEnd() const { return kStripEnd; }
    qreal stripGap() const { return kStripGap; }
    QString searchRoute() const { return QString::fromLatin1(kSearchRoute); }
    QString assistantRoute() const { return QString::fromLatin1(kAssistantRoute); }
    QVariantList prompts() const { return assistantPrompts(); }

    // The QML file drawing a code ("LGM01.qml"), or "" for nothing.
    Q_INVOKABLE QString componentFile(const QString& code) const;
    // The drawn sections with the gap under each: [{section, gap}].
    Q_INVOKABLE QVariantList drawnSections(const QVariantList& sections) const;
    Q_INVOKABLE bool sectionShown(const QVariantMap& section) const { return sections::sectionShown(section); }
    Q_INVOKABLE bool headerShown(const QVariantMap& section) const { return sections::headerShown(section); }
    Q_INVOKABLE int lgm01Columns(qreal width) const { return sections::lgm01Columns(width); }
    Q_INVOKABLE qreal lgm01ItemWidth(qreal width) const { return sections::lgm01ItemWidth(width); }
    Q_INVOKABLE QVariantList gridBreakpoints(const QString& code) const;
    Q_INVOKABLE qreal gridHorizontalSpacing(const QString& code) const { return sections::gridHorizontalSpacing(code); }
    Q_INVOKABLE qreal gridVerticalSpacing(const QString& code) const { return sections::gridVerticalSpacing(code); }
    Q_INVOKABLE qreal lhm03Width(qreal windowWidth, int count) const { return sections::lhm03Width(windowWidth, count); }
    Q_INVOKABLE qreal lhm05Width(qreal windowWidth, int count) const { return sections::lhm05Width(windowWidth, count); }
    Q_INVOKABLE qreal scheduleCardWidth(qreal windowWidth) const { return sections::scheduleCardWidth(windowWidth); }
    Q_INVOKABLE qreal myChurchCardWidth(qreal windowWidth, int count) const {
        return sections::myChurchCardWidth(windowWidth, count);
    }
    Q_INVOKABLE qreal myChurchRowPadding(int count) const { return sections::myChurchRowPadding(count); }
    Q_INVOKABLE qreal verseColumnWidth(qreal width) const { return sections::verseColumnWidth(width); }
    Q_INVOKABLE QString capitalizeEachWord(const QString& text) const { return sections::capitalizeEachWord(text); }
    Q_INVOKABLE QString categoryLabel(const QVariant& category) const { return sections::categoryLabel(category); }
    Q_INVOKABLE bool logoShown(const QVariant& logo) const { return sections::logoShown(logo); }
    Q_INVOKABLE QString verseShareText(const QString& reference, const QString& text) const {
        return sections::verseShareText(reference, text);
    }
    // The icon a module's name gives; an absent name gives the adapter's default icon.
    Q_INVOKABLE QString iconName(const QVariant& icon) const;
    // A text the sections show: not blank and not "null".
    Q_INVOKABLE bool shown(const QVariant& text) const;
    // The module's plain texts for the full-width cards (markup and emoji removed).
    Q_INVOKABLE QString cleanText(const QString& text) const;
    Q_INVOKABLE QVariantList shownModules(const QVariantList& modules) const { return sections::shownModules(modules); }
    Q_INVOKABLE QString markupToText(const QString& text) const;
};

}  // namespace velmar::presenter::sections
