/*
 * Looks through a live Qt Quick item tree for visual faults and describes each as a line of text;
 * an empty list means none were found. The checks share one pattern: collectShown flattens the
 * tree, drawn filters out what is not seen, and class names and properties are read by name
 * through the meta-object system. Positions are compared in scene coordinates, so items at
 * different depths can be measured against each other.
 */
#include "tests/support/drawn_corners.h"

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QTextLayout>
#include <QJSValue>
#include <QUrl>

namespace velmar::test {

QRectF sceneRect(const QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

// Adds the item before its children and does not clear the list first. Hidden items are collected
// too, so callers filter with drawn.
void collectShown(QQuickItem* item, QList<QQuickItem*>& out) {
    out << item;
    for (QQuickItem* child : item->childItems()) collectShown(child, out);
}

// An item's opacity property does not include its parents', so the whole chain has to be walked: a
// full-opacity label in a faded-out page is not drawn.
bool drawn(const QQuickItem* item) {
    for (const QQuickItem* i = item; i; i = i->parentItem())
        if (!i->isVisible() || i->opacity() <= 0.0) return false;
    return true;
}

QString described(const QQuickItem* item) {
    // Types defined in QML carry a generated suffix in their class name; "Button_QMLTYPE_12"
    // becomes "Button", which keeps messages stable between runs.
    const QString name = QString::fromLatin1(item->metaObject()->className()).section(QLatin1String("_QML"), 0, 0);
    for (const QQuickItem* i = item; i; i = i->parentItem())
        if (!i->objectName().isEmpty()) return name + QStringLiteral(" in \"%1\"").arg(i->objectName());
    return name;
}

bool picturesLoading(QQuickItem* page) {
    QList<QQuickItem*> shown;
    collectShown(page, shown);
    for (const QQuickItem* item : std::as_const(shown))
        if (item->inherits("QQuickImage") && drawn(item) && item->property("status").toInt() == 2 /* Loading */) return true;
    return false;
}

QStringList squareCornerProblems(QQuickItem* page) {
    QStringList problems;
    QList<QQuickItem*> shown;
    collectShown(page, shown);
    for (QQuickItem* frame : shown) {
        if (!frame->inherits("QQuickRectangle") || !drawn(frame)) continue;
        const qreal radius = frame->property("radius").toReal();
        const QRectF box = sceneRect(frame);
        // Frames with hardly any rounding, or smaller than two radii either way, are skipped: a
        // radius of 12 needs a box of at least 24 by 24.
        if (radius < 2 || box.width() < 2 * radius || box.height() < 2 * radius) continue;
        // For a 100 by 40 box at the origin these are (1,1), (99,1), (1,39) and (99,39).
        const QList<QPointF> corners{box.topLeft() + QPointF(1, 1), box.topRight() + QPointF(-1, 1),
                                     box.bottomLeft() + QPointF(1, -1), box.bottomRight() + QPointF(-1, -1)};
        QList<QQuickItem*> inside;
        collectShown(frame, inside);
        for (QQuickItem* item : std::as_const(inside)) {
            // The collected list begins with the frame itself, which must not be judged against
            // its own corners.
            if (item == frame || !drawn(item)) continue;
            QString why;
            if (item->inherits("QQuickImage")) {
                const QString source = item->property("source").toUrl().toString();
                // Whether a picture is cut round is told from its URL alone: "round" or "radius="
                // anywhere in it counts.
                const bool cut = source.contains(QLatin1String("round")) || source.contains(QLatin1String("radius="));
                // A picture fitted whole into its box may leave the corners empty, so its box says
                // nothing about what is painted there.
                const bool fills = item->property("fillMode").toInt() != 1 /* PreserveAspectFit */;
                if (item->property("status").toInt() == 1 /* Ready */ && fills && !cut) why = QStringLiteral("a picture");
            } else if (item->inherits("QQuickRectangle") && item->property("radius").toReal() < 1) {
                // In the frame's own colour it squares that end on purpose (a row that joins the next).
                const QColor colour = item->property("color").value<QColor>();
                const QVariant gradient = item->property("gradient");
                // The gradient may arrive wrapped in a script value, where only an object counts
                // as one; an unset property must not pass for a gradient.
                const bool graded = gradient.canConvert<QJSValue>() ? gradient.value<QJSValue>().isObject() : !gradient.isNull();
                const bool ownColour = !graded && colour == frame->property("color").value<QColor>();
                // A fully transparent fill covers nothing. A gradient counts whatever the plain
                // colour says, since it is painted in its place.
                if ((colour.alpha() > 0 || graded) && !ownColour) why = QStringLiteral("a square fill");
            }
            if (why.isEmpty()) continue;
            const QRectF rect = sceneRect(item);
            for (const QPointF& corner : corners) {
                if (!rect.contains(corner)) continue;
                problems << QStringLiteral("%1 (%2, %3×%4 at %5,%6) stands square over the rounded corner of %7")
                                .arg(why, described(item)).arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y())
                                .arg(described(frame));
                // One covered corner is enough, so an item over all four corners gives one line
                // per frame, not four.
                break;
            }
        }
    }
    problems.removeDuplicates();
    return problems;
}

QStringList capitalisedLabelProblems(QQuickItem* root) {
    QStringList problems;
    QList<QQuickItem*> shown;
    collectShown(root, shown);
    for (const QQuickItem* item : std::as_const(shown)) {
        // A control's own text may stand for an icon; what draws it is its content.
        if (item->inherits("QQuickControl") || !drawn(item)) continue;
        if (item->parentItem() && item->parentItem()->inherits("QQuickIconLabel")) continue;  // told once
        const QVariant font = item->property("font");
        const QString text = item->property("text").toString();
        // Items without a font property give an invalid value and are passed over. Text that
        // equals its upper-case form, such as "OK" or "42", looks the same either way and cannot
        // be judged.
        if (font.metaType() != QMetaType::fromType<QFont>() || text == text.toUpper()) continue;
        if (font.value<QFont>().capitalization() == QFont::AllUppercase)
            problems << QStringLiteral("\"%1\" is drawn in capitals (%2)").arg(text, described(item));
    }
    return problems;
}

QStringList cutLabelProblems(QQuickItem* root) {
    // Longest text, in characters, still held to be a label: 24 are reported when cut, 25 are not.
    constexpr int kLabelLength = 24;
    QStringList problems;
    QList<QQuickItem*> shown;
    collectShown(root, shown);
    for (const QQuickItem* item : std::as_const(shown)) {
        // The kit's texts hand on their inner text's state: that one is told.
        // One of no width is not laid out yet: a list's row may be judged between two layouts.
        if (!item->inherits("QQuickText") || !drawn(item) || item->width() <= 0 || !item->property("truncated").toBool()) continue;
        const QString text = item->property("text").toString();
        if (text.size() <= kLabelLength)
            problems << QStringLiteral("\"%1\" is cut (%2, %3 wide)").arg(text, described(item)).arg(item->width());
    }
    // The same label cut in several rows at the same width gives identical lines; one is kept.
    problems.removeDuplicates();
    return problems;
}

QStringList missingGlyphProblems(QQuickItem* root) {
    QStringList problems;
    QList<QQuickItem*> shown;
    collectShown(root, shown);
    for (const QQuickItem* item : std::as_const(shown)) {
        if (!item->inherits("QQuickText") || !drawn(item)) continue;
        QString text = item->property("text").toString();
        // Marked-up texts draw their words, not their tags.
        if (text.isEmpty() || text.contains(QLatin1Char('<'))) continue;
        // QTextLayout breaks lines at this separator; a plain newline would be laid out as a
        // character and might itself seem to lack a glyph.
        text.replace(QLatin1Char('\n'), QChar::LineSeparator);
        QTextLayout layout(text, item->property("font").value<QFont>());
        layout.beginLayout();
        // The huge width keeps text from wrapping, so lines end only at the separators. The loop
        // stops when createLine finds no text left.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) line.setLineWidth(1e6);
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        // Index 0 is a font's "missing glyph". The layout has already tried fallback fonts by
        // then, so a zero means none of them had the character.
        const bool missing = std::any_of(runs.begin(), runs.end(), [](const QGlyphRun& run) {
            const QList<quint32> glyphs = run.glyphIndexes();
            return glyphs.contains(0u);
        });
        if (missing) problems << QStringLiteral("\"%1\" has a character no font draws (%2)").arg(text.left(40), described(item));
    }
    problems.removeDuplicates();
    return problems;
}

QStringList pastTheSidesProblems(QQuickItem* root, qreal windowWidth) {
    QStringList problems;
    QList<QQuickItem*> shown;
    collectShown(root, shown);
    for (const QQuickItem* item : std::as_const(shown)) {
        if (!item->inherits("QQuickText") || !drawn(item) || item->width() <= 0) continue;
        const QString text = item->property("text").toString().trimmed();
        if (text.isEmpty()) continue;
        bool scrolls = false;
        // Any ancestor whose content is more than a pixel wider than itself counts as scrolling
        // sideways.
        for (const QQuickItem* up = item->parentItem(); up && !scrolls; up = up->parentItem())
            scrolls = up->inherits("QQuickFlickable") && up->property("contentWidth").toReal() > up->width() + 1;
        if (scrolls) continue;
        // Where the words are drawn: a text wider than its box spills past it by its alignment,
        // unless it clips itself.
        const qreal wide = item->clip() ? item->width() : std::max(item->width(), item->property("contentWidth").toReal());
        // With a box 100 wide and words 140 wide, centred text starts at -20 and right-aligned
        // text at -40; left-aligned text starts at 0 and spills to the right.
        const int align = item->property("horizontalAlignment").toInt();
        qreal left = 0;
        if (align & Qt::AlignHCenter) left = (item->width() - wide) / 2;
        else if (align & Qt::AlignRight) left = item->width() - wide;
        const QRectF box = item->mapRectToScene(QRectF(left, 0, wide, item->height()));
        // The room it has: the window, narrowed by every frame around it that clips.
        qreal from = 0, to = windowWidth;
        // Each clipping ancestor can only shrink the room: in a window 400 wide, a frame from 16
        // to 384 leaves 16 to 384, whatever wider frames surround it.
        for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
            if (!up->clip()) continue;
            const QRectF frame = sceneRect(up);
            from = std::max(from, frame.left());
            to = std::min(to, frame.right());
        }
        if (box.right() <= from || box.left() >= to) continue;  // wholly hidden: not drawn
        // One pixel of slack absorbs fractional positions: with the room starting at 16, a left
        // edge at 15.2 passes and one at 14.5 is reported.
        if (box.left() < from - 1 || box.right() > to + 1)
            problems << QStringLiteral("\"%1\" is cut at the side (%2, drawn from %3 to %4 in a room from %5 to %6)")
                            .arg(text.left(40), described(item))
                            .arg(qRound(box.left())).arg(qRound(box.right())).arg(qRound(from)).arg(qRound(to));
    }
    problems.removeDuplicates();
    return problems;
}

}  // namespace velmar::test
