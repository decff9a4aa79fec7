#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace velmar::presenter {

// How a window of a given size is treated by the kit.
enum class WidthClass { Watch, Narrow, Wide };

// Which menu a page frame builds and how it frames its content.
struct ScaffoldPlan {
    enum class Chips { None, Top, Bottom };
    enum class BottomNav { None, Empty, Static, Watch, Standard };
    bool sideBar = false;
    Chips chips = Chips::None;
    BottomNav bottomNav = BottomNav::None;
    bool frame = false;
    bool bottomSlotOccupied = false;
    int inset = 0;
    qreal radius = 0;
};

struct ScaffoldInput {
    QString menuType = QStringLiteral("dynamic");  // sideBar, topBar, bottomBar, dynamic, dynamicTopBar, dynamicBottomBar
    QString border = QStringLiteral("automatic");  // automatic, hidden, show
    bool bottomBarGiven = false;
    int destinationCount = 0;
    bool selectable = false;  // both a selected index and a selection operation were given
    qreal width = 0;
    qreal height = 0;
    bool hasBorderRadius = false;
    qreal borderRadius = 0;
};

enum class ScrollStep { Line, Page, Home, End };

struct ScrollMove {
    qreal target = 0;
    int durationMs = 0;
};

// The kit's rules with numbers in them, in one place so QML only binds to them.
namespace rules {
constexpr qreal kWideMin = 580;        // at least this wide: side bar, framed content
constexpr qreal kDialogAbove = 500;    // wider: modal pages open as dialogs
constexpr qreal kScrollbarAbove = 600; // wider: vertical scroll views keep a scrollbar
constexpr qreal kWatchMax = 495;
constexpr qreal kModalMinWidth = 470;

bool isWide(qreal width);
bool opensDialog(qreal width);
bool showsScrollbar(qreal width, bool vertical, bool scrollable);
bool isWatch(qreal width, qreal height);
WidthClass widthClass(qreal width, qreal height);
qreal modalWidth(qreal windowWidth);

// Columns for a width: one plus each ascending breakpoint below the width.
int columnCount(qreal width, const QList<qreal>& breakpoints);
// Width of one item when n columns and their gaps fill the row exactly.
qreal itemWidth(qreal width, int columns, qreal spacing);
// Whether the grid cell at index, in rows of rowHeight plus spacing, reaches into the view
// [viewTop, viewTop + viewHeight] (grid coordinates). A negative viewHeight: no view, all are.
bool cellInReach(int index, int columns, qreal rowHeight, qreal spacing, qreal viewTop, qreal viewHeight);

// The double-brace value marking of kit texts: braces dropped, or "••••" while hidden.
QString maskValues(const QString& text, bool hide);
bool hasValueMarkers(const QString& text);

// Visible line range of a text field: {min, max}.
std::pair<int, int> lineLimits(int minLines, int maxLines /* <= 0: none */);

ScrollMove scrollMove(ScrollStep step, bool down, qreal offset, qreal windowHeight, qreal maxExtent);

ScaffoldPlan scaffoldPlan(const ScaffoldInput& in);

// A text the kit shows only when it is not blank and not "null".
bool isShownText(const QString& text);

// The largest whole pixel size from `normal` down to `smallest` at which `label`, wrapped word by
// word as a label wraps, takes at most `lines` lines of `width` in `font`; `smallest` when none.
qreal labelSizeWithin(const QString& label, const QFont& font, qreal width, int lines, qreal normal, qreal smallest);
}  // namespace rules

// QML face of the rules (singleton `KitRules`).
class KitRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit KitRules(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE bool isWide(qreal width) const { return rules::isWide(width); }
    Q_INVOKABLE bool opensDialog(qreal width) const { return rules::opensDialog(width); }
    Q_INVOKABLE bool showsScrollbar(qreal width, bool vertical, bool scrollable) const {
        return rules::showsScrollbar(width, vertical, scrollable);
    }
    Q_INVOKABLE bool isWatch(qreal width, qreal height) const { return rules::isWatch(width, height); }
    Q_INVOKABLE qreal modalWidth(qreal windowWidth) const { return rules::modalWidth(windowWidth); }
    Q_INVOKABLE int columnCount(qreal width, const QVariantList& breakpoints) const;
    Q_INVOKABLE qreal itemWidth(qreal width, int columns, qreal spacing) const {
        return rules::itemWidth(width, columns, spacing);
    }
    Q_INVOKABLE bool cellInReach(int index, int columns, qreal rowHeight, qreal spacing, qreal viewTop,
                                 qreal viewHeight) const {
        return rules::cellInReach(index, columns, rowHeight, spacing, viewTop, viewHeight);
    }
    Q_INVOKABLE QString maskValues(const QString& text, bool hide) const { return rules::maskValues(text, hide); }
    Q_INVOKABLE bool hasValueMarkers(const QString& text) const { return rules::hasValueMarkers(text); }
    Q_INVOKABLE int minLines(int minLines, int maxLines) const { return rules::lineLimits(minLines, maxLines).first; }
    Q_INVOKABLE int maxLines(int minLines, int maxLines) const { return rules::lineLimits(minLines, maxLines).second; }
    // step: "line", "page", "home", "end"; {target, duration}.
    Q_INVOKABLE QVariantMap scrollMove(const QString& step, bool down, qreal offset, qreal windowHeight,
                                       qreal maxExtent) const;
    // {sideBar, chips ("none"/"top"/"bottom"), bottomNav ("none"/"empty"/"static"/"watch"/"standard"),
    //  frame, bottomSlotOccupied, inset, radius}
    Q_INVOKABLE QVariantMap scaffoldPlan(const QVariantMap& input) const;
    Q_INVOKABLE bool isShownText(const QVariant& text) const;
    // Every key of `variables`, in order, replaced by its value's text.
    Q_INVOKABLE QString fillVariables(const QString& text, const QVariantMap& variables) const;
    // The image source ImageNetwork loads `url` through.
    Q_INVOKABLE QString networkImageSource(const QString& url) const;
    // Button colours by variant: {text, fill, outline} from the theme roles.
    Q_INVOKABLE QVariantMap buttonColors(const QVariantMap& input) const;
    // A dialog's buttons as drawn, left to right: each entry keeps its fields and gets `role`
    // ("dismiss" when it asks for an outlined, secondary or plain look, else "confirm"), and
    // `primary` (filled) only for a confirming one. Dismissing ones come first, so the
    // confirming action always ends the row. None given: one filled "Fechar".
    Q_INVOKABLE QVariantList dialogButtons(const QVariantList& buttons) const;
    // Where the shared tooltip stands, in its control's coordinates: above the control when
    // the window leaves room there, else below it, never over the control itself.
    Q_INVOKABLE qreal toolTipY(qreal controlTop, qreal controlHeight, qreal tipHeight, qreal windowHeight) const;
    Q_INVOKABLE qreal labelSizeWithin(const QString& label, const QFont& font, qreal width, int lines, qreal normal,
                                      qreal smallest) const {
        return rules::labelSizeWithin(label, font, width, lines, normal, smallest);
    }
};

}  // namespace velmar::presenter
