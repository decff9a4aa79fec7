/*
 * Searches a live QML scene and measures what a user could see of it. One depth-first walk feeds
 * the searches and the text list, each passing a visitor that decides whether to go on. Visibility
 * is worked out from geometry, by cutting an item's rectangle down to the window and its clipping
 * ancestors. The corner, label and glyph checks only convert the root to an item and pass it to
 * shared helpers. Some misuse is thrown into the JavaScript engine, so the calling test fails
 * instead of reading a plain false.
 */
#include "tests/support/qml/probe.h"

#include "tests/support/drawn_corners.h"

#include <QFile>
#include <QQuickWindow>
#include <QSet>
#include <QtQuickTest/quicktest.h>

#include <sys/stat.h>

namespace velmar::test {

namespace {

// Reads the property by name, so popups, controls and windows are handled alike; an object without
// it gives null.
QQuickItem* probeContentItemOf(QObject* object) {
    return qobject_cast<QQuickItem*>(object->property("contentItem").value<QObject*>());
}

// A content item above the walk's root (a window's, reached through an object that holds the
// window) would take the walk into the rest of the scene.
QQuickItem* probeContentBelow(QObject* object, const QQuickItem* root) {
    // The equality test is needed because isAncestorOf() is false for the item itself. When the
    // walk starts at something that is not an item, root is null and no content is held back.
    QQuickItem* content = probeContentItemOf(object);
    if (content && root && (content == root || content->isAncestorOf(root))) return nullptr;
    return content;
}

}  // namespace

// Visits root and everything below it once; a visitor answering false stops the walk.
template <typename Visit>
void Probe::walk(QObject* root, Visit&& visit) const {
    // A control's content item is usually also its visual child and would otherwise be visited
    // twice.
    QSet<QObject*> seen;
    QList<QObject*> pending{root};
    const auto* rootItem = qobject_cast<QQuickItem*>(root);
    while (!pending.isEmpty()) {
        QObject* object = pending.takeFirst();
        if (!object || seen.contains(object)) continue;
        seen.insert(object);
        if (!visit(object)) return;
        // Collected apart and put in front of pending, which gives the depth-first order. With
        // children A and B, and A1 under A, pending goes from [A, B] to [A1, B], so the visits run
        // root, A, A1, B.
        QList<QObject*> next;
        if (auto* item = qobject_cast<QQuickItem*>(object)) {
            for (QQuickItem* child : item->childItems()) next << child;
            // Popups declared inside an item are its object children, drawn elsewhere.
            for (QObject* child : item->children())
                if (!qobject_cast<QQuickItem*>(child))
                    if (QQuickItem* content = probeContentBelow(child, rootItem)) next << content;
        }
        // Needed besides the loop above for objects that are not items, such as a popup or window
        // given as root.
        if (QQuickItem* content = probeContentBelow(object, rootItem)) next << content;
        pending = next + pending;  // depth first, in tree order
    }
}

bool Probe::matches(QObject* object, const QJSValue& match) const {
    if (match.isCallable()) {
        const QJSValue answer = match.call({m_engine->toScriptValue(object)});
        if (answer.isError()) m_engine->throwError(answer);  // a broken predicate fails the test
        return !answer.isError() && answer.toBool();
    }
    // Unnamed objects never match, so searching for an empty string finds nothing instead of the
    // first unnamed object.
    return !object->objectName().isEmpty() && object->objectName() == match.toString();
}

QObject* Probe::find(QObject* root, const QJSValue& match) const {
    QObject* found = nullptr;
    walk(root, [&](QObject* object) {
        if (matches(object, match)) found = object;
        // False ends the walk at the first match, so later objects are not passed to the
        // predicate.
        return found == nullptr;
    });
    return found;
}

QVariantList Probe::findAll(QObject* root, const QJSValue& match) const {
    QVariantList found;
    walk(root, [&](QObject* object) {
        if (matches(object, match)) found << QVariant::fromValue(object);
        return true;
    });
    return found;
}

bool Probe::shown(QObject* object) const {
    // Asking about nothing is a slip in the test (a renamed objectName): fail it rather than
    // let a "not shown" check pass.
    if (!object) {
        m_engine->throwError(QStringLiteral("Probe.shown: no item"));
        return false;
    }
    auto* item = qobject_cast<QQuickItem*>(object);
    // isVisible() already takes the parents into account, unlike opacity, which is checked for
    // each ancestor below.
    if (!item || !item->window() || !item->isVisible()) return false;
    if (item->width() <= 0 || item->height() <= 0) return false;
    // In a window 1000 wide, a 100 wide item at x 950 keeps a 50 wide strip and counts as shown;
    // at x 1000 nothing is left.
    QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    area &= QRectF(0, 0, item->window()->width(), item->window()->height());
    for (QQuickItem* up = item; up && !area.isEmpty(); up = up->parentItem()) {
        if (up->opacity() <= 0) return false;
        // An item's own clip cuts its children, not itself, so it is skipped for the item asked
        // about.
        if (up != item && up->clip()) area &= up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
    }
    return !area.isEmpty();
}

bool Probe::laidOut(QObject* object) const {
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        m_engine->throwError(QStringLiteral("Probe.laidOut: no item"));
        return false;
    }
    // Ancestors are asked because a positioner places its children in its own polish step.
    // Siblings and children are not asked.
    for (QQuickItem* up = item; up; up = up->parentItem())
        if (QQuickTest::qIsPolishScheduled(up)) return false;
    return true;
}

QStringList Probe::texts(QObject* root) const {
    QStringList out;
    walk(root, [&](QObject* object) {
        const QVariant text = object->property("text");
        // Only string properties count. Objects that are not items fail shown() and drop out,
        // while a shown item with an empty text still adds an entry.
        if (text.metaType().id() == QMetaType::QString && shown(object)) out << text.toString();
        return true;
    });
    return out;
}

QStringList Probe::squareCorners(QObject* root) const {
    auto* item = qobject_cast<QQuickItem*>(root);
    // A root that is not an item gives a one-entry list, so a test expecting an empty list fails.
    return item ? squareCornerProblems(item) : QStringList{QStringLiteral("not an item")};
}

bool Probe::picturesLoading(QObject* root) const {
    auto* item = qobject_cast<QQuickItem*>(root);
    // The qualifier is needed because the member of the same name hides the free function. A root
    // that is not an item answers false.
    return item && test::picturesLoading(item);
}

QStringList Probe::capitalisedLabels(QObject* root) const {
    auto* item = qobject_cast<QQuickItem*>(root);
    return item ? capitalisedLabelProblems(item) : QStringList{QStringLiteral("not an item")};
}

QStringList Probe::missingGlyphs(QObject* root) const {
    auto* item = qobject_cast<QQuickItem*>(root);
    return item ? missingGlyphProblems(item) : QStringList{QStringLiteral("not an item")};
}

int Probe::fileMode(const QString& path) const {
    struct stat st {};
    // stat() follows symbolic links, so the target's mode is reported; any failure of the call
    // gives -1.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    // The mask drops the file type and special bits: 0100600 becomes 0600, which QML sees as 384.
    return int(st.st_mode & 0777);
}

int Probe::ownedCount(QObject* owner, const QString& className) const {
    if (!owner) return 0;
    const QByteArray name = className.toLatin1();
    int count = 0;
    // inherits() also accepts base classes, so "QObject" counts every direct child; grandchildren
    // are not counted.
    for (const QObject* child : owner->children())
        if (child->inherits(name.constData())) ++count;
    return count;
}

int Probe::windowCursor(QObject* item) const {
    auto* quick = qobject_cast<QQuickItem*>(item);
    // -1 cannot be mistaken for a cursor, since the shapes start at 0 for the arrow.
    return quick && quick->window() ? int(quick->window()->cursor().shape()) : -1;
}

}  // namespace velmar::test

#include "moc_probe.cpp"
