/*
 * Works out the kit's layout, text and colour decisions from plain values, so that QML only has to
 * apply them. The functions in the rules namespace take sizes, counts and strings and keep no
 * state between calls. The KitRules methods are what QML calls: several unpack variant lists or
 * maps, call the rule of the same name and pack its answer again, while the button, dialog,
 * tooltip and variable rules are worked out in the methods themselves. Button colours also depend
 * on the current Theme, which is read anew at each call.
 */
#include "core/shared/presenter/kit_rules.h"

#include "core/commons/theme/theme.h"
#include "core/shared/presenter/network_image_provider.h"

#include <QColor>
#include <QFontMetricsF>

#include <algorithm>

namespace velmar::presenter {

namespace rules {

bool isWide(qreal width) { return width >= kWideMin; }
bool opensDialog(qreal width) { return width > kDialogAbove; }
bool showsScrollbar(qreal width, bool vertical, bool scrollable) {
    return width > kScrollbarAbove && vertical && scrollable;
}

// A small, nearly square window. The height is checked before the division, and both ratio bounds
// are exclusive: 200 x 200 gives 1 and passes, 200 x 230 gives about 0.87 and does not.
bool isWatch(qreal width, qreal height) {
    if (width > kWatchMax || height > kWatchMax || height <= 0) return false;
    const qreal ratio = width / height;
    return ratio > 0.9 && ratio < 1.1;
}

WidthClass widthClass(qreal width, qreal height) {
    if (isWatch(width, height)) return WidthClass::Watch;
    return isWide(width) ? WidthClass::Wide : WidthClass::Narrow;
}

qreal modalWidth(qreal windowWidth) { return std::max(kModalMinWidth, windowWidth / 2); }

// One column more than the breakpoints strictly below the width. The list must be ascending, as
// the count stops at the first one not below: with {600, 900}, a width of 600 gives 1 column, 601
// gives 2 and 1000 gives 3.
int columnCount(qreal width, const QList<qreal>& breakpoints) {
    int count = 0;
    for (qreal b : breakpoints) {
        if (!(b < width)) break;
        ++count;
    }
    return count + 1;
}

// Takes the gaps between columns off before sharing out the width: 320 wide with 3 columns and a
// spacing of 10 gives (320 - 20) / 3 = 100. Gaps wider than the whole give 0, never a negative
// width.
qreal itemWidth(qreal width, int columns, qreal spacing) {
    if (columns < 1) columns = 1;
    return std::max<qreal>(0, (width - (columns - 1) * spacing) / columns);
}

// Whether a grid cell's row overlaps the view. A negative view height or index counts as in reach.
// Touching an edge is not enough: index 7 in 3 columns is row 2, so with rows of 100 and a spacing
// of 10 it starts at 220, and a view from 0 to 220 leaves it out.
bool cellInReach(int index, int columns, qreal rowHeight, qreal spacing, qreal viewTop, qreal viewHeight) {
    if (viewHeight < 0 || index < 0) return true;
    if (columns < 1) columns = 1;
    const qreal top = (index / columns) * (std::max<qreal>(0, rowHeight) + spacing);
    return top < viewTop + viewHeight && top + rowHeight > viewTop;
}

namespace {
const QString kMark = QStringLiteral("#@!");
const QString kHidden = QStringLiteral("••••");

// One walk of the marker rule with the given opening and closing characters.
QString markerPass(const QString& text, QChar open, QChar close, bool hide) {
    // Depth 2 means inside a doubled opening; count makes a hidden value yield one row of dots,
    // however long it is. The inner character of each pair becomes kMark, so the clean-up below
    // can tell the marker's outer character from a lone one in the text.
    int depth = 0;
    int count = 0;
    QChar previous;
    QString out;
    out.reserve(text.size() + 8);
    for (QChar c : text) {
        if (depth < 0) depth = 0;
        if (c == open) {
            ++depth;
            // An opening character that does not follow another starts afresh, so single ones far
            // apart never add up to a pair.
            if (previous != open) {
                depth = 1;
                count = 0;
            }
        }
        // Only the second of two closing characters lowers the depth; the first is still handled
        // as part of the value.
        if (c == close && previous == close) --depth;
        previous = c;
        if (depth != 2) {
            out += c;
        } else if (hide) {
            if (count == 0) out += kMark + kHidden;
            ++count;
        } else {
            out += (c == open || c == close) ? kMark : QString(c);
        }
    }
    // For "{{12}}" the walk leaves "{#@!12#@!}" when shown and "{#@!••••}" when hidden; these
    // three steps turn them into "12" and "••••".
    out.remove(QString(open) + kMark);
    out.remove(kMark + QString(close));
    out.replace(kHidden + QString(close), kHidden);
    return out;
}
}  // namespace

bool hasValueMarkers(const QString& text) {
    return text.contains(QLatin1String("{{")) && text.contains(QLatin1String("}}"));
}

// The walk runs with hide false too, since it is what takes the braces off a shown value.
QString maskValues(const QString& text, bool hide) {
    if (!hasValueMarkers(text)) return text;
    const QString braces = markerPass(text, QLatin1Char('{'), QLatin1Char('}'), hide);
    // Asterisks never reach depth 2 in this walk: values between them are left as written.
    return markerPass(braces, QLatin1Char('*'), QLatin1Char('*'), hide);
}

// A maxLines of 0 or less means a fixed height of minLines. The upper limit never falls below the
// lower: (0, 0) gives {1, 1}, (1, 5) gives {1, 5} and (3, 2) gives {3, 3}.
std::pair<int, int> lineLimits(int minLines, int maxLines) {
    const int low = std::max(1, minLines);
    if (maxLines > 0) return {low, std::max(low, maxLines)};
    return {low, low};
}

// Gives the target offset and the duration in milliseconds. Line and Page targets are not held to
// the content's range here: a line up from 40 gives -60.
ScrollMove scrollMove(ScrollStep step, bool down, qreal offset, qreal windowHeight, qreal maxExtent) {
    switch (step) {
    case ScrollStep::Line: return {offset + (down ? 100 : -100), 200};
    case ScrollStep::Page: return {offset + (down ? windowHeight : -windowHeight), 300};
    case ScrollStep::Home: return {0, 300};
    case ScrollStep::End: return {maxExtent, 300};
    }
    return {offset, 0};
}

ScaffoldPlan scaffoldPlan(const ScaffoldInput& in) {
    ScaffoldPlan plan;
    const bool wide = isWide(in.width);
    const bool watch = isWatch(in.width, in.height);
    // A page's own bottom bar replaces the whole menu choice: side bar, chips, navigation and
    // frame keep the defaults of ScaffoldPlan.
    if (in.bottomBarGiven) {
        plan.bottomSlotOccupied = true;
    } else {
        const QString& t = in.menuType;
        enum class Menu { None, Side, ChipTop, ChipBottom, BottomNav } menu = Menu::None;
        if (t == QLatin1String("sideBar")) menu = wide ? Menu::Side : Menu::None;
        else if (t == QLatin1String("topBar")) menu = Menu::ChipTop;
        else if (t == QLatin1String("bottomBar")) menu = Menu::BottomNav;
        else if (t == QLatin1String("dynamicTopBar")) menu = wide ? Menu::Side : Menu::ChipTop;
        else if (t == QLatin1String("dynamicBottomBar")) menu = wide ? Menu::Side : Menu::BottomNav;
        else menu = wide ? Menu::Side : (in.destinationCount <= 6 ? Menu::BottomNav : Menu::ChipBottom);

        const bool hasChips = in.destinationCount >= 1;
        switch (menu) {
        case Menu::Side: plan.sideBar = wide && in.destinationCount >= 2; break;
        case Menu::ChipTop: plan.chips = hasChips ? ScaffoldPlan::Chips::Top : ScaffoldPlan::Chips::None; break;
        case Menu::ChipBottom: plan.chips = hasChips ? ScaffoldPlan::Chips::Bottom : ScaffoldPlan::Chips::None; break;
        case Menu::BottomNav:
            // The order decides: too few destinations win over everything, and a menu that is not
            // selectable is Static even on a watch.
            if (in.destinationCount < 2) plan.bottomNav = ScaffoldPlan::BottomNav::Empty;
            else if (t == QLatin1String("dynamicBottomBar") && wide) plan.bottomNav = ScaffoldPlan::BottomNav::None;
            else if (!in.selectable) plan.bottomNav = ScaffoldPlan::BottomNav::Static;
            else if (watch) plan.bottomNav = ScaffoldPlan::BottomNav::Watch;
            else plan.bottomNav = ScaffoldPlan::BottomNav::Standard;
            break;
        case Menu::None: break;
        }
        // BottomNav::Empty differs from None, so it occupies the slot as well.
        plan.bottomSlotOccupied =
            plan.bottomNav != ScaffoldPlan::BottomNav::None || plan.chips == ScaffoldPlan::Chips::Bottom;
        if (in.border == QLatin1String("show")) plan.frame = true;
        else if (in.border == QLatin1String("hidden")) plan.frame = false;
        else plan.frame = wide && in.destinationCount > 0;
    }
    plan.inset = plan.frame ? 8 : 0;
    // A radius asked for gives way to square corners once something sits in the bottom slot;
    // without one, the frame alone decides between 16 and 0.
    if (in.hasBorderRadius) plan.radius = plan.bottomSlotOccupied ? 0 : in.borderRadius;
    else plan.radius = plan.frame ? 16 : 0;
    return plan;
}

bool isShownText(const QString& text) {
    const QString t = text.trimmed();
    return !t.isEmpty() && t != QLatin1String("null");
}

// Tries sizes downwards from normal in steps of 1 and returns the first at which the words fit the
// lines. The smallest is returned untested, so the label may still overflow there: from 14 to 11,
// it measures 14, 13 and 12, then settles for 11.
qreal labelSizeWithin(const QString& label, const QFont& font, qreal width, int lines, qreal normal, qreal smallest) {
    const QStringList words = label.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    auto wraps = [&](qreal px) {
        QFont sized(font);
        // Measured in whole pixels and at least 1, as setPixelSize takes only positive integers;
        // the size returned keeps its fraction.
        sized.setPixelSize(qMax(1, qRound(px)));
        const QFontMetricsF metrics(sized);
        const auto fits = [&](const QString& text) { return metrics.horizontalAdvance(text) <= width; };
        int used = 1;
        QString line;
        for (const QString& word : words) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (fits(longer)) {
                line = longer;
                continue;
            }
            // A word wider than the line fails the size at once, because words are never broken.
            // Otherwise it opens a new line, if one is left.
            if (!fits(word) || ++used > lines) return false;
            line = word;
        }
        return true;
    };
    for (qreal px = normal; px > smallest; px -= 1)
        if (wraps(px)) return px;
    return smallest;
}

}  // namespace rules

int KitRules::columnCount(qreal width, const QVariantList& breakpoints) const {
    QList<qreal> values;
    values.reserve(breakpoints.size());
    for (const QVariant& v : breakpoints) values.append(v.toReal());
    return rules::columnCount(width, values);
}

QVariantMap KitRules::scrollMove(const QString& step, bool down, qreal offset, qreal windowHeight,
                                 qreal maxExtent) const {
    // A step name not known here scrolls by a line.
    ScrollStep s = ScrollStep::Line;
    if (step == QLatin1String("page")) s = ScrollStep::Page;
    else if (step == QLatin1String("home")) s = ScrollStep::Home;
    else if (step == QLatin1String("end")) s = ScrollStep::End;
    const ScrollMove m = rules::scrollMove(s, down, offset, windowHeight, maxExtent);
    return {{QStringLiteral("target"), m.target}, {QStringLiteral("duration"), m.durationMs}};
}

QVariantMap KitRules::scaffoldPlan(const QVariantMap& input) const {
    ScaffoldInput in;
    // A missing menuType or border keeps the default of ScaffoldInput; the other missing keys read
    // as false or 0.
    in.menuType = input.value(QStringLiteral("menuType"), in.menuType).toString();
    in.border = input.value(QStringLiteral("border"), in.border).toString();
    in.bottomBarGiven = input.value(QStringLiteral("bottomBarGiven")).toBool();
    in.destinationCount = input.value(QStringLiteral("destinationCount")).toInt();
    in.selectable = input.value(QStringLiteral("selectable")).toBool();
    in.width = input.value(QStringLiteral("width")).toReal();
    in.height = input.value(QStringLiteral("height")).toReal();
    const QVariant radius = input.value(QStringLiteral("borderRadius"));
    // 0 is a real request for square corners; a negative, null or missing radius counts as not
    // given.
    in.hasBorderRadius = radius.isValid() && !radius.isNull() && radius.toReal() >= 0;
    in.borderRadius = radius.toReal();
    const ScaffoldPlan p = rules::scaffoldPlan(in);
    // Indexed by the enumerators' values, so both lists must keep the order of the enums in
    // ScaffoldPlan.
    static const char* chips[] = {"none", "top", "bottom"};
    static const char* nav[] = {"none", "empty", "static", "watch", "standard"};
    return {{QStringLiteral("sideBar"), p.sideBar},
            {QStringLiteral("chips"), QLatin1String(chips[int(p.chips)])},
            {QStringLiteral("bottomNav"), QLatin1String(nav[int(p.bottomNav)])},
            {QStringLiteral("frame"), p.frame},
            {QStringLiteral("bottomSlotOccupied"), p.bottomSlotOccupied},
            {QStringLiteral("inset"), p.inset},
            {QStringLiteral("radius"), p.radius}};
}

bool KitRules::isShownText(const QVariant& text) const {
    if (!text.isValid() || text.isNull()) return false;
    return rules::isShownText(text.toString());
}

// Keys are replaced as literal text, in the map's key order and over the result so far: {"a": "b",
// "b": "c"} turns "a" into "c".
QString KitRules::fillVariables(const QString& text, const QVariantMap& variables) const {
    QString out = text;
    for (auto it = variables.cbegin(); it != variables.cend(); ++it) out.replace(it.key(), it.value().toString());
    return out;
}

QString KitRules::networkImageSource(const QString& url) const {
    return url.trimmed().isEmpty() ? QString() : NetworkImageProvider::sourceFor(url.trimmed());
}

// The kinds rank primary, secondary, outlined, plain. As primary is true unless given, a caller
// must pass it as false for the others to count. A disabled button ignores its kind and its custom
// colours.
QVariantMap KitRules::buttonColors(const QVariantMap& input) const {
    const Theme* t = Theme::instance();
    const bool enabled = input.value(QStringLiteral("enabled"), true).toBool();
    const bool primary = input.value(QStringLiteral("primary"), true).toBool();
    const bool secondary = !primary && input.value(QStringLiteral("secondary")).toBool();
    const bool outlined = !primary && !secondary && input.value(QStringLiteral("outlined")).toBool();
    const QColor bg = input.value(QStringLiteral("backgroundColor")).value<QColor>();
    const QColor fg = input.value(QStringLiteral("foregroundColor")).value<QColor>();
    QColor text, fill, outline;
    if (!enabled) {
        text = t->onSurfaceVariant();
        fill = outline = t->surfaceContainerHighest();
    } else {
        if (fg.isValid()) text = fg;
        else if (primary) text = t->onPrimary();
        else if (secondary) text = t->onSecondaryContainer();
        else text = t->primary();

        // On an outlined button the background colour goes to the outline below, and the fill
        // stays transparent.
        if (bg.isValid()) fill = outlined ? QColor(Qt::transparent) : bg;
        else if (primary) fill = t->primary();
        else if (secondary) fill = t->secondaryContainer();
        else fill = t->surface();

        if (bg.isValid()) outline = bg;
        else if (primary) outline = t->primary();
        else if (secondary) outline = t->secondaryContainer();
        else if (outlined) outline = t->primary();
        else outline = t->surface();
    }
    return {{QStringLiteral("text"), text}, {QStringLiteral("fill"), fill}, {QStringLiteral("outline"), outline}};
}

// Puts the dismissing buttons before the confirming ones and keeps the given order within each
// group: OK, then an outlined Cancel, comes back as Cancel, OK.
QVariantList KitRules::dialogButtons(const QVariantList& buttons) const {
    QVariantList dismiss, confirm;
    for (const QVariant& entry : buttons) {
        QVariantMap b = entry.toMap();
        // Only a primary given as false marks a button as plain; one that leaves the key out
        // confirms, unless it is outlined or secondary.
        const bool plainAsked = b.contains(QStringLiteral("primary")) && !b.value(QStringLiteral("primary")).toBool();
        const bool dismissing = plainAsked || b.value(QStringLiteral("outlined")).toBool()
                                || b.value(QStringLiteral("secondary")).toBool();
        b.insert(QStringLiteral("role"), dismissing ? QStringLiteral("dismiss") : QStringLiteral("confirm"));
        // Overwrites the caller's value, since buttonColors lets primary win over outlined and
        // secondary.
        b.insert(QStringLiteral("primary"), !dismissing);
        (dismissing ? dismiss : confirm).append(b);
    }
    // An empty list still gets one button, so the result is never empty.
    if (dismiss.isEmpty() && confirm.isEmpty())
        confirm.append(QVariantMap{{QStringLiteral("label"), QStringLiteral("Fechar")},
                                   {QStringLiteral("role"), QStringLiteral("confirm")},
                                   {QStringLiteral("primary"), true}});
    return dismiss + confirm;
}

// The answer is relative to the control's top. Above is preferred: a tip of 30 gives -36 for a
// control at 100. For a control at 10 and 40 high, there is no room above, so it gives 46 if the
// window reaches 86. With room on neither side it stays above.
qreal KitRules::toolTipY(qreal controlTop, qreal controlHeight, qreal tipHeight, qreal windowHeight) const {
    constexpr qreal gap = 6;
    const bool roomAbove = controlTop - gap - tipHeight >= 0;
    const bool roomBelow = controlTop + controlHeight + gap + tipHeight <= windowHeight;
    return roomAbove || !roomBelow ? -tipHeight - gap : controlHeight + gap;
}

}  // namespace velmar::presenter

#include "moc_kit_rules.cpp"
