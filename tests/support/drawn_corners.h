#pragma once

#include <QQuickItem>
#include <QStringList>

namespace velmar::test {

// The item and everything drawn inside it (a list's rows are its children only on screen).
void collectShown(QQuickItem* item, QList<QQuickItem*>& out);
// The item's box in the window.
QRectF sceneRect(const QQuickItem* item);
// Drawn: visible with all its parents and not wholly transparent.
bool drawn(const QQuickItem* item);
// The item's type, and the objectName of it or its nearest named parent, for a failure's text.
QString described(const QQuickItem* item);

// A picture under `root` still being read: until it has come, its corners cannot be judged.
bool picturesLoading(QQuickItem* root);

// What stands square over a rounded frame's corner under `root`, one line each: a clip is only
// ever a rectangle, so a picture not cut round as it is read, or a square fill inside the frame,
// covers the corner the frame rounds off. Looked at a pixel in from each corner.
QStringList squareCornerProblems(QQuickItem* root);

// Labels under `root` drawn in capitals although written otherwise, one line each: the controls'
// style writes buttons, tabs and tool buttons in capitals unless the font they inherit says not to.
QStringList capitalisedLabelProblems(QQuickItem* root);
// Short labels (a word or a few) drawn cut: a long name may end in "…", a label should fit.
QStringList cutLabelProblems(QQuickItem* root);
// Texts under `root` with a character that no font of the program draws (it shows as an empty
// box), one line each.
QStringList missingGlyphProblems(QQuickItem* root);
// Texts under `root` cut at a side, one line each: drawn past the window's left or right side,
// or past a clipping frame around them (a long word in a narrow window). A text in a list or
// strip that scrolls sideways can be scrolled into view, so it is left out.
QStringList pastTheSidesProblems(QQuickItem* root, qreal windowWidth);

}  // namespace velmar::test
